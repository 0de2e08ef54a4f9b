#pragma once
#include "progression/levelscreen/BaseLevelRewardItem.h"

namespace UI::Root::ScreensNavigator::Screens::Level {

// A soap: 🧼 and its name.
class SoapLevelRewardItem final : public BaseLevelRewardItem {
protected:
    void FillContent() override;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Level
