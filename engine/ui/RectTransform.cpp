/*
 * Keeps a rect's anchored position and its Transform's local position in step. The local position
 * is the anchor reference, a point in the parent's space set by anchors and pivot, plus the
 * anchored position. Absorb takes in moves made directly on the Transform; Apply writes the result
 * back and records it, so that Absorb can tell such moves from its own writes. Setters absorb,
 * change fields, then apply, and SyncChain does this from the topmost rect down before world-space
 * queries. Component, child and parent lookups are cached against UiComponent::Generation().
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Plane.h"
#include "engine/core/Ray.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutIgnorer.h"

namespace engine {
namespace {

Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

}  // namespace

RectTransform* RectTransform::Create(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    // Puts the pivot on the anchor reference. Otherwise the new object's local position would be
    // read as an offset from it: local x 0 under a 200 wide parent with pivot 0.5 and anchors at 0
    // means an anchored x of 100.
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

// Unlike Create, an added rect is not moved to its anchors, so the object stays where it was. Null
// gives null.
RectTransform* RectTransform::Ensure(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

// Rebuilds the lists when the component count or the generation has changed. The reference
// returned is to the cache itself, so a rebuild during a caller's loop would invalidate its
// iterators; don't add or remove components while looping.
const RectTransform::ObjectComponents& RectTransform::Components() const {
    const GameObject* go = GetGameObject();
    const size_t count = go ? go->Components().size() : 0;
    if (count == componentCount_ && componentsGeneration_ == UiComponent::Generation()) return components_;
    components_.ui.clear();
    components_.elements.clear();
    components_.ignorers.clear();
    if (go)
        for (const auto& c : go->Components()) {
            if (auto* u = dynamic_cast<UiComponent*>(c.get())) components_.ui.push_back(u);
            // The interface pointer is stored next to the Component pointer, since callers need
            // the latter for the destroyed and enabled checks.
            if (auto* e = dynamic_cast<ILayoutElement*>(c.get()))
                components_.elements.push_back({e, c.get()});
            if (auto* i = dynamic_cast<ILayoutIgnorer*>(c.get()))
                components_.ignorers.push_back({i, c.get()});
        }
    componentCount_ = count;
    componentsGeneration_ = UiComponent::Generation();
    return components_;
}

// Null for an index out of range and for a child without a RectTransform.
RectTransform* RectTransform::ChildRect(int index) const {
    const Transform* t = GetTransform();
    if (!t || index < 0 || index >= t->GetChildCount()) return nullptr;
    if (childRectsGeneration_ != UiComponent::Generation()) {
        childRects_.clear();
        childRectsGeneration_ = UiComponent::Generation();
    }
    const Transform* child = t->GetChild(index);
    const size_t i = static_cast<size_t>(index);
    if (childRects_.size() <= i) childRects_.resize(i + 1, {nullptr, nullptr});
    auto& slot = childRects_[i];
    // Comparing the child pointer catches reordered or replaced children within one generation. A
    // null result is cached too, so it stands until the generation or the child at this index
    // changes.
    if (slot.first != child) slot = {child, child->GetGameObject()->GetComponent<RectTransform>()};
    return slot.second;
}

void RectTransform::Awake() {
    Absorb();
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* t = GetTransform();
    const Transform* p = t ? t->GetParent() : nullptr;
    if (p != cachedParent_ || UiComponent::Generation() != cachedGeneration_) {
        cachedParent_ = p;
        cachedGeneration_ = UiComponent::Generation();
        cachedParentRect_ = p ? p->GetGameObject()->GetComponent<RectTransform>() : nullptr;
    }
    return cachedParentRect_;
}

// Zero without a parent rect, which makes the anchor reference zero and the anchored position
// equal to the local one.
Vector2 RectTransform::ParentSize() const {
    const RectTransform* p = ParentRect();
    return p ? p->GetSize() : Vector2::Zero();
}

Vector2 RectTransform::ParentPivot() const {
    const RectTransform* p = ParentRect();
    return p ? p->pivot_ : Vector2::Zero();
}

// Blends the anchors by this rect's own pivot, then measures from the parent's pivot, which is the
// origin of local positions. For anchors 0 to 1, pivot 0.25 and a 200 wide parent with pivot 0.5,
// x is 200 * (0.25 - 0.5) = -50.
Vector2 RectTransform::AnchorReference(Vector2 parentSize, Vector2 parentPivot) const {
    const Vector2 a = Lerp2(anchorMin_, anchorMax_, pivot_);
    return {parentSize.x * (a.x - parentPivot.x), parentSize.y * (a.y - parentPivot.y)};
}

void RectTransform::Absorb(Vector2 parentSize, Vector2 parentPivot) const {
    const Transform* t = GetTransform();
    if (!t) return;
    const Vector3 lp = t->GetLocalPosition();
    // Exact comparison is intended: any difference from the last written x or y is a move from
    // outside. z plays no part in the anchoring.
    if (synced_ && lp.x == written_.x && lp.y == written_.y) return;
    // Moved by someone else: relative to the reference it was written against, unless the parent
    // changed, when the new parent's reference is the one the new local position means.
    const Vector2 base =
        synced_ && writtenParent_ == t->GetParent() ? writtenRef_ : AnchorReference(parentSize, parentPivot);
    anchored_ = {lp.x - base.x, lp.y - base.y};
    written_ = {lp.x, lp.y};
    writtenRef_ = base;
    writtenParent_ = t->GetParent();
    synced_ = true;
}

// Recomputes the local position from the current parent size, so a parent resize moves the child
// while its anchored position stays the same.
void RectTransform::Apply(Vector2 parentSize, Vector2 parentPivot) const {
    Transform* t = GetTransform();
    if (!t) return;
    const Vector2 ref = AnchorReference(parentSize, parentPivot);
    const Vector2 want = ref + anchored_;
    const Vector3 lp = t->GetLocalPosition();
    // Skips the write when nothing moved, and passes z through because it belongs to the Transform
    // alone.
    if (lp.x != want.x || lp.y != want.y) t->SetLocalPosition({want.x, want.y, lp.z});
    written_ = want;
    writtenRef_ = ref;
    writtenParent_ = t->GetParent();
    synced_ = true;
}

// The order matters: applying first would overwrite an outside move before it was taken in.
void RectTransform::SyncWith(Vector2 parentSize, Vector2 parentPivot) const {
    Absorb(parentSize, parentPivot);
    Apply(parentSize, parentPivot);
}

// Goes from the topmost rect down because each rect's reference depends on its parent's size and
// pivot. The chain ends at the first ancestor without a RectTransform.
void RectTransform::SyncChain() const {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* r = this; r; r = r->ParentRect()) chain.push_back(r);
    Vector2 size, pivot;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->SyncWith(size, pivot);
        size = (*it)->SizeIn(size);
        pivot = (*it)->pivot_;
    }
}

Vector2 RectTransform::GetAnchoredPosition() const {
    // Lets a move made on the Transform show up here without a sync.
    Absorb();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    const Vector2 ps = ParentSize(), pp = ParentPivot();
    Absorb(ps, pp);
    anchored_ = v;
    Apply(ps, pp);
}

void RectTransform::SetAnchoredPositionX(float x) {
    // Reading the other axis through the getter absorbs an outside move first, so that axis keeps
    // it.
    SetAnchoredPosition({x, GetAnchoredPosition().y});
}

void RectTransform::SetAnchoredPositionY(float y) {
    SetAnchoredPosition({GetAnchoredPosition().x, y});
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, anchorMax_);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    const Vector2 ps = ParentSize(), pp = ParentPivot();
    // Has to come before the anchors change, since Absorb may compute the reference from them and
    // Apply would overwrite an outside move.
    Absorb(ps, pp);
    anchorMin_ = min;
    anchorMax_ = max;
    Apply(ps, pp);
}

// Finds the rect's corners, then solves size delta and anchored position for the new anchors. A
// 100 wide rect centred in a 200 wide parent spans 50 to 150; with anchors 0 to 1 the offsets are
// 50 and -50, so the size delta is -100 and, at pivot 0.5, the anchored x is 0.
void RectTransform::SetAnchorsKeepingRect(Vector2 min, Vector2 max) {
    const Vector2 ps = ParentSize(), pp = ParentPivot();
    Absorb(ps, pp);
    // The rect's corners in the parent's space, measured from the parent rect's lower-left corner.
    const Vector2 size = SizeIn(ps);
    // Adding the parent's pivot times its size moves the origin from the parent's pivot to its
    // lower-left corner, where anchor fractions start.
    const Vector2 pivotAt = AnchorReference(ps, pp) + anchored_ + Vector2::Scale(pp, ps);
    const Vector2 lo = pivotAt - Vector2::Scale(pivot_, size);
    const Vector2 hi = lo + size;
    anchorMin_ = min;
    anchorMax_ = max;
    const Vector2 offMin = lo - Vector2::Scale(ps, min);
    const Vector2 offMax = hi - Vector2::Scale(ps, max);
    sizeDelta_ = offMax - offMin;
    anchored_ = offMin + Vector2::Scale(sizeDelta_, pivot_);
    Apply(ps, pp);
}

// Keeps the anchored position, not the rect: with both anchors at one point, a 100 wide rect going
// from pivot 0 to 1 ends up 100 further left.
void RectTransform::SetPivot(Vector2 v) {
    const Vector2 ps = ParentSize(), pp = ParentPivot();
    Absorb(ps, pp);
    pivot_ = v;
    Apply(ps, pp);
}

void RectTransform::SetSizeDelta(Vector2 v) {
    const Vector2 ps = ParentSize(), pp = ParentPivot();
    Absorb(ps, pp);
    sizeDelta_ = v;
    Apply(ps, pp);
}

// The lower-left corner relative to the lower-left anchor: anchored x 0, size delta -100 and pivot
// 0.5 give 50, and GetOffsetMax gives -50.
Vector2 RectTransform::GetOffsetMin() const {
    return GetAnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::GetOffsetMax() const {
    return GetAnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

// Moves one corner and leaves the other. Raising the offset by 20 at pivot 0.5 shrinks the size
// delta by 20 and shifts the anchored position by 10, so the upper offset is unchanged.
// GetOffsetMin has already absorbed, so anchored_ is current when it is used below.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - GetOffsetMin();
    sizeDelta_ -= offset;
    SetAnchoredPosition(anchored_ + Vector2::Scale(offset, Vector2::One() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - GetOffsetMax();
    sizeDelta_ += offset;
    SetAnchoredPosition(anchored_ + Vector2::Scale(offset, pivot_));
}

void RectTransform::SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta,
                              Vector2 anchoredPosition) {
    const Vector2 ps = ParentSize(), pp = ParentPivot();
    Absorb(ps, pp);
    // An outside move was absorbed above, so it fails this comparison and is overwritten by the
    // requested layout. On a match Apply is skipped, and a parent resize is left to a later sync.
    if (anchorMin_ == anchorMin && anchorMax_ == anchorMax && sizeDelta_ == sizeDelta &&
        anchored_ == anchoredPosition)
        return;
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    sizeDelta_ = sizeDelta;
    anchored_ = anchoredPosition;
    Apply(ps, pp);
}

// The arguments are insets from the parent's edges. Left 10 and right 30 give a size delta of -40
// and, at pivot 0.5, an anchored x of 10 - 20 = -10.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
    const Vector2 ps = ParentSize(), pp = ParentPivot();
    Absorb(ps, pp);
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    anchored_ = Vector2(left, bottom) + Vector2::Scale(sizeDelta_, pivot_);
    Apply(ps, pp);
}

// Local space with the pivot at the origin: width 100 and pivot 0.25 span -25 to 75.
Rect RectTransform::GetRect() const {
    const Vector2 s = GetSize();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// Subtracts the share that the anchors already take from the parent: size 150 in a 400 wide parent
// with anchors 0.25 to 0.75 needs a delta of 150 - 200 = -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 ps = ParentSize();
    Vector2 d = sizeDelta_;
    if (axis == Axis::Horizontal)
        d.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const Vector2 ps = ParentSize(), pp = ParentPivot();
    Absorb(ps, pp);
    const int axis = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
    const bool far = edge == Edge::Top || edge == Edge::Right;
    const float end = far ? 1.0f : 0.0f;
    anchorMin_[axis] = end;
    anchorMax_[axis] = end;
    sizeDelta_[axis] = size;
    // The anchored position is that of the pivot, so its distance from the near side is added. At
    // pivot 0.5, inset 10 and size 100 give 60 from the left edge and -60 from the right.
    anchored_[axis] = far ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Apply(ps, pp);
}

// Order: lower-left, upper-left, upper-right, lower-right.
std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3(r.XMin(), r.YMin(), 0), Vector3(r.XMin(), r.YMax(), 0), Vector3(r.XMax(), r.YMax(), 0),
            Vector3(r.XMax(), r.YMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // Brings the Transforms of this rect and its parent rects up to date before the matrix is
    // read.
    SyncChain();
    auto c = GetLocalCorners();
    const Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    for (auto& p : c) p = m.MultiplyPoint3x4(p);
    return c;
}

// Intersects the pointer's ray with the rect's plane, so the point may lie outside the rect's
// edges. On false, worldPoint is left as it was.
bool RectTransform::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                       const Camera* camera, Vector3& worldPoint) {
    if (!rect) return false;
    rect->SyncChain();
    const Transform* t = rect->GetTransform();
    // Without a camera, world x and y are taken as screen pixels, and the ray starts far back on z
    // so that it meets the canvas from the front.
    const Ray ray = camera ? camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0})
                           : Ray({screenPoint.x, screenPoint.y, -1.0e6f}, Vector3::Forward());
    const Plane plane(t->TransformDirection(Vector3::Back()), t->GetPosition());
    float enter = 0;
    if (!plane.Raycast(ray, enter)) return false;
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                       const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = Vector2(rect->GetTransform()->InverseTransformPoint(world));
    return true;
}

// Adds the bounds check that the point conversions leave out; a ray that misses the plane counts
// as outside.
bool RectTransform::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                 const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect->GetRect().Contains(local);
}

Vector2 RectTransform::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    return camera ? Vector2(camera->WorldToScreenPoint(worldPoint)) : Vector2(worldPoint);
}

}  // namespace engine
