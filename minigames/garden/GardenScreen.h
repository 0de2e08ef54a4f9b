#pragma once
// The garden tab. The garden itself is a scene still to come. Header-only, so that the main screen,
// below this library, can open it.
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/main/StandInTabScreen.h"

namespace UI::Root::ScreensNavigator::Screens::Garden {

class GardenScreen final : public Main::StandInTabScreen {
public:
    static constexpr Navigation::ScreenTypeName<GardenScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Garden.GardenScreen"};
};

}  // namespace UI::Root::ScreensNavigator::Screens::Garden
