#pragma once
// The rectangle of a UI element, laid out relative to its parent's rectangle. The anchors (0..1 of the
// parent's rect, min and max) say where the element is attached; when they differ on an axis the
// element stretches with the parent on that axis. The pivot (0..1 of the own rect) is the point that
// anchoredPosition places relative to the anchors, and the one rotation and scale turn about.
//
// The object's Transform stays authoritative for where it is: the rect writes the Transform's local x
// and y whenever its layout changes, and a direct move of the Transform (a world-space tween,
// SetParent keeping the world pose) is read back into anchoredPosition. Local z, rotation and scale
// are the Transform's own. An element without a RectTransform parent has a zero-size parent rect.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Camera;
class ILayoutElement;
class ILayoutIgnorer;
class GameObject;
class Transform;

class RectTransform final : public UiComponent {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // A new object with a RectTransform at the centre of its parent (anchoredPosition 0, size 100x100).
    static RectTransform* Create(const std::string& name, Transform* parent = nullptr);
    // The object's RectTransform, added when it has none.
    static RectTransform* Ensure(GameObject* go);

    Vector2 GetAnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 GetAnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    // New anchors with the rect left where it is in the parent (offsets recomputed).
    void SetAnchorsKeepingRect(Vector2 min, Vector2 max);
    Vector2 GetPivot() const { return pivot_; }
    void SetPivot(Vector2 v);

    // The pivot's position relative to the anchor reference point.
    Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPositionX(float x);
    void SetAnchoredPositionY(float y);
    // The size minus the anchors' span of the parent's size.
    Vector2 GetSizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 v);
    // Anchors, size delta and anchored position at once, as layout groups drive their children.
    void SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 anchoredPosition);
    // Stretches over the parent with these insets.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // In local space: (x, y) is the lower-left corner relative to the pivot.
    Rect GetRect() const;
    Vector2 GetSize() const { return SizeIn(ParentSize()); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    RectTransform* ParentRect() const;

    // Screen pixels (bottom-left origin) to and from a rect's plane. camera nullptr stands for an
    // overlay canvas, whose world units are screen pixels. False when the ray misses the plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);

    // For layout and canvas walks, which know the parent's rect already.
    Vector2 SizeIn(Vector2 parentSize) const {
        return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    // Reads a direct move of the Transform, then writes its local x and y from the layout.
    void SyncWith(Vector2 parentSize, Vector2 parentPivot) const;
    // Brings this rect and its ancestors' Transforms up to date, from the top down.
    void SyncChain() const;

    unsigned UiKind() const override { return kRectTransform; }
    void Awake() override;

    // The object's UI components and layout elements and ignorers, cached until a component is added
    // to or removed from the object or any UI component is made or destroyed.
    struct ObjectComponents {
        template <class I>
        struct Entry {
            I* as;
            const Component* component;
        };
        std::vector<UiComponent*> ui;
        std::vector<Entry<ILayoutElement>> elements;
        std::vector<Entry<ILayoutIgnorer>> ignorers;
    };
    const ObjectComponents& Components() const;
    // The RectTransform of child i of this object's Transform (nullptr when it has none), cached like
    // Components().
    RectTransform* ChildRect(int index) const;

private:
    Vector2 ParentSize() const;
    Vector2 ParentPivot() const;
    Vector2 AnchorReference(Vector2 parentSize, Vector2 parentPivot) const;
    void Absorb(Vector2 parentSize, Vector2 parentPivot) const;
    void Apply(Vector2 parentSize, Vector2 parentPivot) const;
    void Absorb() const { Absorb(ParentSize(), ParentPivot()); }
    void Apply() const { Apply(ParentSize(), ParentPivot()); }

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchored_;
    // What the last write left in the Transform, to tell a direct move from our own.
    mutable Vector2 written_;
    mutable Vector2 writtenRef_;
    mutable const Transform* writtenParent_ = nullptr;
    mutable bool synced_ = false;
    // Layout asks for the parent's rect constantly; the lookup is redone when the parent changes or
    // any rect transform is made or destroyed.
    mutable const Transform* cachedParent_ = nullptr;
    mutable RectTransform* cachedParentRect_ = nullptr;
    mutable std::uint64_t cachedGeneration_ = 0;
    mutable ObjectComponents components_;
    mutable size_t componentCount_ = 0;
    mutable std::uint64_t componentsGeneration_ = 0;
    mutable std::vector<std::pair<const Transform*, RectTransform*>> childRects_;
    mutable std::uint64_t childRectsGeneration_ = 0;
};

}  // namespace engine
