#pragma once
// The need screens of the home scene's need-screen stack, built from the UI kit, as one template list.
#include <vector>

#include "foundation/navigation/ScreenTemplate.h"

namespace UI::Scenes::Quorbeline::Screens {

class NeedScreensPrefabs {
public:
    static std::vector<Navigation::ScreenTemplate> Templates();
};

}  // namespace UI::Scenes::Quorbeline::Screens
