#pragma once
// One walk over a root canvas's tree in drawing order (depth first, siblings by index), shared by the
// batcher and the graphic ray caster. On the way down it brings each rect's Transform up to date and
// carries the canvas-space matrix, the canvas groups' alpha and raycast blocking, and the clip rects of
// RectMask2D and Mask (axis-aligned in canvas space; a mask's own graphic is not clipped by itself).
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"

namespace engine {

class Canvas;
class Graphic;

struct UiElement {
    Graphic* graphic = nullptr;
    Matrix4x4 canvasFromLocal;
    Rect rect;             // the graphic's rect in its local space
    float groupAlpha = 1;  // canvas groups, multiplied
    bool blocksRaycasts = true;
    bool hidden = false;  // a mask that does not show its graphic
    int clip = -1;        // index into the walk's clip rects; -1: not clipped
    int order = 0;        // position in drawing order
};

class CanvasTraversal {
public:
    class Visitor {
    public:
        virtual ~Visitor() = default;
        virtual void Visit(const UiElement& element) = 0;
    };

    // clips receives the clip rects (canvas space) the elements refer to.
    static void Walk(Canvas& canvas, Visitor& visitor, std::vector<Rect>& clips);
};

}  // namespace engine
