#pragma once
// Base of everything a canvas draws: a colour, an optional material (UI/Default otherwise) and the
// geometry of its rect. Graphics draw in hierarchy order (parents before children, siblings by index),
// so a later sibling covers an earlier one and is hit first by pointer ray casts. A graphic is a
// raycast target unless told otherwise; a fully transparent one still catches pointers, which is how a
// full-screen input blocker is made.
#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

class Canvas;
class RectTransform;
class Transform;

class Graphic : public UiComponent {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float GetAlpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    // Multiplies the colour when drawn; selectable transitions write it, leaving the colour to game code.
    Color GetTint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    bool IsRaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    // nullptr: the shared UI/Default material.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

    RectTransform* GetRectTransform() const;
    // The root canvas this graphic draws in, or nullptr.
    Canvas* GetCanvas() const;

    // The geometry for this rect at this many pixels per canvas unit, rebuilt only when something
    // changed.
    const UiGeometry& GetGeometry(const Rect& rect, float pixelScale);
    void SetVerticesDirty() { dirty_ = true; }
    // Text lines up with the pixel grid; the canvas moves such graphics by the sub-pixel remainder.
    virtual bool SnapsToPixels() const { return false; }
    // Whether a point inside the rect (local space) catches the pointer.
    virtual bool HitTest(Vector2 localPoint, const Rect& rect) const;

    unsigned UiKind() const override { return kGraphic; }
    void Awake() override;

protected:
    virtual void PopulateMesh(UiGeometry& out, const Rect& rect, float pixelScale) = 0;
    virtual bool DependsOnPixelScale() const { return false; }

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
    UiGeometry geometry_;
    Rect builtRect_;
    float builtScale_ = 0;
    bool dirty_ = true;
    // The canvas lookup walks the parents casting every component, so it is kept until a UI component
    // is made or destroyed or the object moves to another parent or another root.
    mutable Ref<Canvas> canvas_;
    mutable std::uint64_t canvasGeneration_ = 0;
    mutable const Transform* canvasParent_ = nullptr;
    mutable const Transform* canvasRoot_ = nullptr;
    mutable RectTransform* rect_ = nullptr;
    mutable std::uint64_t rectGeneration_ = 0;
};

}  // namespace engine
