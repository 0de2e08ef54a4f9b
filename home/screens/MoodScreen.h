#pragma once
// The mood context's screen: squeezing the pet is the activity, so the screen keeps out of the way.
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace UI::Scenes::Quorbeline::Screens {

class MoodScreen final : public UI::Kit::Screens::FadingStackScreen {
public:
    static constexpr Navigation::ScreenTypeName<MoodScreen> TypeName{"UI.Scenes.Quorbeline.Screens.MoodScreen"};
};

}  // namespace UI::Scenes::Quorbeline::Screens
