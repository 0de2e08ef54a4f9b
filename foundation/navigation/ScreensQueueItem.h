#pragma once
#include <string>

#include "engine/core/Object.h"
#include "foundation/navigation/QueueScreen.h"

namespace Navigation {

struct ScreensQueueItem {
    std::string Key;  // a new GUID per enqueue
    engine::Ref<QueueScreen> Screen;
};

}  // namespace Navigation
