#pragma once
#include "progression/levelscreen/BaseLevelRewardItem.h"

namespace UI::Root::ScreensNavigator::Screens::Level {

// Garden energy: 🪴 and the amount, on the coins card's look.
class GardenActionRewardItem final : public BaseLevelRewardItem {
protected:
    void FillContent() override;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Level
