/*
 * Orders hits front to back; ties return false both ways, as a sort comparator needs, and
 * sortingOrder is not consulted, only canvasIndex.
 */
#include "engine/ui/RaycastResult.h"

namespace engine {

bool RaycastResult::Before(const RaycastResult& a, const RaycastResult& b) {
    if (a.isUi != b.isUi) return a.isUi;
    if (a.isUi) {
        if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
        return a.depth > b.depth;
    }
    if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    return a.distance < b.distance;
}

}  // namespace engine
