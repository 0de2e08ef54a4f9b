/*
 * Turns a pointer position into hits on the graphics of one root canvas. Raycast converts the
 * position to canvas space, lets CanvasTraversal walk the elements with a HitVisitor, then appends
 * one result per graphic hit. Results are left in traversal order, and depth carries the draw
 * order for whoever sorts them.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

class HitVisitor final : public CanvasTraversal::Visitor {
public:
    HitVisitor(Vector2 point, const std::vector<Rect>& clips) : point_(point), clips_(clips) {}

    void Visit(const UiElement& e) override {
        Graphic& g = *e.graphic;
        if (!g.IsRaycastTarget() || !e.blocksRaycasts) return;
        // A negative clip index means no clip applies. Clips are tested with the canvas-space
        // point, the element's rect with the point taken into its own space, so rotated or scaled
        // elements are hit correctly.
        if (e.clip >= 0 && !clips_[static_cast<size_t>(e.clip)].Contains(point_)) return;
        const Vector2 local(e.canvasFromLocal.Inverse().MultiplyPoint3x4({point_.x, point_.y, 0}));
        if (!e.rect.Contains(local) || !g.HitTest(local, e.rect)) return;
        hits.push_back({&g, e.order});
    }

    struct Hit {
        Graphic* graphic;
        int order;
    };
    std::vector<Hit> hits;

private:
    Vector2 point_;
    const std::vector<Rect>& clips_;
};

}  // namespace

Camera* GraphicRaycaster::GetEventCamera() const {
    const Canvas* c = GetComponent<Canvas>();
    return c ? c->GetEventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetComponent<Canvas>();
    // Only a root canvas is walked; a raycaster on a nested one adds nothing.
    if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) return;
    Camera* cam = canvas->GetEventCamera();
    if (cam && (!cam->IsActiveAndEnabled() || !cam->GetPixelRect().Contains(data.position))) return;
    Vector2 point;
    if (!canvas->ScreenToCanvas(data.position, point)) return;
    std::vector<Rect> clips;
    // The visitor holds clips by reference and Walk fills it, so both must get this same vector.
    HitVisitor v(point, clips);
    CanvasTraversal::Walk(*canvas, v, clips);
    if (v.hits.empty()) return;
    const Matrix4x4 world = canvas->GetTransform()->LocalToWorldMatrix();
    const Vector3 worldPoint = world.MultiplyPoint3x4({point.x, point.y, 0});
    const Vector3 normal = canvas->GetTransform()->TransformDirection(Vector3::Back());
    const int canvasIndex = UiSystem::Current().DrawIndex(canvas);
    for (const auto& h : v.hits) {
        RaycastResult r;
        r.gameObject = Ref<GameObject>(h.graphic->GetGameObject());
        r.module = Ref<BaseRaycaster>(this);
        // All hits of one call share a world point and so a distance; only depth tells them apart.
        r.distance = cam ? Vector3::Distance(cam->GetTransform()->GetPosition(), worldPoint) : 0;
        r.worldPosition = worldPoint;
        r.worldNormal = normal;
        r.screenPosition = data.position;
        r.isUi = true;
        r.sortingOrder = canvas->GetSortingOrder();
        r.canvasIndex = canvasIndex;
        r.depth = h.order;
        results.push_back(r);
    }
}

}  // namespace engine
