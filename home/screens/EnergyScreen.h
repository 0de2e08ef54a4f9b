#pragma once
// The energy context's screen; the sleep controls come with the time skip.
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace UI::Scenes::Quorbeline::Screens {

class EnergyScreen final : public UI::Kit::Screens::FadingStackScreen {
public:
    static constexpr Navigation::ScreenTypeName<EnergyScreen> TypeName{"UI.Scenes.Quorbeline.Screens.EnergyScreen"};
};

}  // namespace UI::Scenes::Quorbeline::Screens
