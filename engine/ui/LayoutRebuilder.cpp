/*
 * Forwards to the current UiSystem's canvas update; the rect is never read, so null is accepted.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform*) {
    UiSystem::Current().UpdateCanvases();
}

}  // namespace engine
