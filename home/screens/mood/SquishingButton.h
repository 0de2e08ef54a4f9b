#pragma once
// On the mood screen's squishing button: swaps the mood screen for the squeezing screen. It shows only
// once the game-flow tutorial is done.
#include <memory>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"

namespace engine {
class Button;
}
namespace Navigation {
class StackNavigator;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::Tutorial {
class ITutorialService;
}

namespace UI::Scenes::Quorbeline::Screens::Mood::Components {

class SquishingButton final : public engine::Component {
public:
    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    void HandleButtonClick();

private:
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Navigation::StackNavigator> _stackNavigator;
    engine::Ref<engine::Button> _button;
    engine::Callbacks<>::Id _click = 0;
};

}  // namespace UI::Scenes::Quorbeline::Screens::Mood::Components
