#pragma once
#include <string>

#include "engine/core/Object.h"
#include "foundation/navigation/StackScreen.h"

namespace Navigation {

struct ScreensStackItem {
    std::string Key;  // a new GUID per push
    engine::Ref<StackScreen> Screen;
};

}  // namespace Navigation
