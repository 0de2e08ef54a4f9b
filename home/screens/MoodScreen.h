#pragma once
// The mood screen lives with its buttons in home/screens/mood/; code that names the need screens side by
// side keeps finding it here.
#include "home/screens/mood/MoodScreen.h"

namespace UI::Scenes::Quorbeline::Screens {
using Mood::MoodScreen;
}
