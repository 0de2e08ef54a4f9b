#pragma once
// The level-up screen of the root stack. Only its type exists so far: the rate-us prompt waits while one
// (or a screen derived from it) is current. Header-only, so that the foundation, below this library, can
// test the current screen against it.
#include "foundation/navigation/ScreenTypeName.h"
#include "foundation/navigation/StackScreen.h"

namespace UI::Root::ScreensNavigator::Screens::LevelUp {

class LevelUpScreen : public Navigation::StackScreen {
public:
    static constexpr Navigation::ScreenTypeName<LevelUpScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.LevelUp.LevelUpScreen"};
};

}  // namespace UI::Root::ScreensNavigator::Screens::LevelUp
