#pragma once
// The satiety context's screen; the food shelf and the fridge come with feeding.
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace UI::Scenes::Quorbeline::Screens::Feeding {

class SatietyScreen final : public UI::Kit::Screens::FadingStackScreen {
public:
    static constexpr Navigation::ScreenTypeName<SatietyScreen> TypeName{"UI.Scenes.Quorbeline.Screens.Feeding.SatietyScreen"};
};

}  // namespace UI::Scenes::Quorbeline::Screens::Feeding
