#pragma once
#include "progression/levelscreen/BaseLevelRewardItem.h"

namespace UI::Root::ScreensNavigator::Screens::Level {

// The coins of a level: 🪙 and the amount.
class CoinsLevelRewardItem final : public BaseLevelRewardItem {
protected:
    void FillContent() override;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Level
