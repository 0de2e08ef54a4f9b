#pragma once
// The preview card of a customization item: its name under the 🎩, when the item is in use.
#include <memory>

#include "progression/tasksscreen/LevelRewardPreviewItem.h"

namespace Game::Services::Customization {
class ICustomizationService;
}

namespace UI::Root::ScreensNavigator::Screens::Tasks {

class CustomizationRewardPreviewItem final : public LevelRewardPreviewItem {
public:
    void Inject(engine::Injector& in) override;

protected:
    void ShowReward() override;

private:
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks
