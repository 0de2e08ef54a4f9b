#pragma once
#include "progression/levelscreen/BaseLevelRewardItem.h"

namespace UI::Root::ScreensNavigator::Screens::Level {

// A food: its picture and name.
class FoodLevelRewardItem final : public BaseLevelRewardItem {
protected:
    void FillContent() override;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Level
