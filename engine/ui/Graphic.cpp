/*
 * Finds the rect and root canvas of a drawable UI object and keeps its mesh between draws. Both
 * lookups are cached against the shared UiComponent generation, while the mesh is rebuilt through
 * PopulateMesh when it is dirty or its inputs differ.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    RectTransform::Ensure(GetGameObject());
}

RectTransform* Graphic::GetRectTransform() const {
    if (!GetGameObject()) return nullptr;
    if (rectGeneration_ != UiComponent::Generation() || !rect_) {
        rect_ = RectTransform::Ensure(GetGameObject());
        // Read after Ensure, so a change of generation during that call does not void the new
        // entry.
        rectGeneration_ = UiComponent::Generation();
    }
    return rect_;
}

Canvas* Graphic::GetCanvas() const {
    Transform* t = GetTransform();
    if (!t) return nullptr;
    const Transform* parent = t->GetParent();
    const Transform* root = t->Root();
    // The root is compared as well because moving a distant ancestor leaves the direct parent
    // unchanged. A null canvas is cached like any other.
    if (canvasGeneration_ == UiComponent::Generation() && canvasParent_ == parent && canvasRoot_ == root)
        return canvas_.Get();
    Canvas* c = GetComponentInParent<Canvas>();
    if (c) c = c->GetRootCanvas();
    canvas_ = Ref<Canvas>(c);
    canvasGeneration_ = UiComponent::Generation();
    canvasParent_ = parent;
    canvasRoot_ = root;
    return c;
}

bool Graphic::HitTest(Vector2, const Rect&) const {
    return true;
}

const UiGeometry& Graphic::GetGeometry(const Rect& rect, float pixelScale) {
    const bool scaleChanged = DependsOnPixelScale() && pixelScale != builtScale_;
    if (dirty_ || rect != builtRect_ || scaleChanged) {
        geometry_.Clear();
        PopulateMesh(geometry_, rect, pixelScale);
        builtRect_ = rect;
        builtScale_ = pixelScale;
        dirty_ = false;
    }
    return geometry_;
}

}  // namespace engine
