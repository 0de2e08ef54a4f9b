#pragma once
// Lights on the pet tab while a need the games would not help with is low: from its start (a pet left
// alone for hours has its dot at once) and at each change of those needs. It stays dark until the
// mini-game tutorial step was done when it was made.
#include <memory>
#include <vector>

#include "engine/di/Injector.h"
#include "pet/needs/AbstractProperty.h"
#include "ui/main/tabs/badges/BaseTabBadge.h"

namespace Game::Services::Properties {
class IPropertiesService;
}
namespace Services::Tutorial {
class ITutorialService;
}

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges {

class QuorbelineTabBadge final : public BaseTabBadge {
public:
    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandlePropetyLevelChange(float previous, float current);
    // Whether some watched need is at or below its threshold.
    bool AnyNeedLow() const;
    void UpdateNotificationStatus() override;

    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
    std::shared_ptr<Services::Tutorial::ITutorialService> _tutorialService;
    bool _isGamesTutorCompleted = false;
    std::vector<std::pair<std::shared_ptr<Game::Properties::AbstractProperty>, float>> _watched;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges
