/*
 * Walks a canvas's objects from the root down and hands the visitor one element per enabled
 * graphic. Each node first reads its own components, then reports its graphics, then adds its clip
 * rect, and only then descends, so children inherit what the node adds. The clip list belongs to
 * the caller and only grows during a walk, which keeps the indices stored in elements valid.
 */
#include "engine/ui/CanvasTraversal.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// What a node inherits from its parents. It is passed by value, so a change made for one subtree
// never reaches its siblings.
struct State {
    float alpha = 1;
    bool blocks = true;
    int clip = -1;
};

class Walker {
public:
    Walker(CanvasTraversal::Visitor& v, std::vector<Rect>& clips) : visitor_(v), clips_(clips) {}

    void Node(Transform* t, const RectTransform* own, const Matrix4x4& parentMatrix, Vector2 parentSize,
              Vector2 parentPivot, State state, bool root) {
        GameObject* go = t->GetGameObject();
        // The root is exempt because Walk has already tested it, including its parents. Returning
        // here skips the whole subtree.
        if (!root && (!go->ActiveSelf() || go->IsDestroyed())) return;

        RectTransform* rect = nullptr;
        Graphic* graphics[4];
        int graphicCount = 0;
        bool clips = false;
        Graphic* maskGraphic = nullptr;
        bool hideMaskGraphic = false;
        // Objects without a rect carry no UI; those with one list their UI components.
        static const std::vector<UiComponent*> none;
        for (UiComponent* u : own ? own->Components().ui : none) {
            if (u->IsDestroyed()) continue;
            const unsigned kind = u->UiKind();
            if (kind & UiComponent::kRectTransform) {
                rect = static_cast<RectTransform*>(u);
            } else if (kind & UiComponent::kGraphic) {
                if (u->IsEnabled() && graphicCount < 4) graphics[graphicCount++] = static_cast<Graphic*>(u);
            } else if (kind & UiComponent::kCanvasGroup) {
                auto* g = static_cast<CanvasGroup*>(u);
                if (!g->IsEnabled()) continue;
                if (g->GetIgnoreParentGroups()) {
                    // Replaces the inherited values instead of combining with them: under a parent
                    // at 0.5, a group at 0.8 gives 0.4, or 0.8 if it ignores its parents.
                    state.alpha = g->GetAlpha();
                    state.blocks = g->GetBlocksRaycasts();
                } else {
                    state.alpha *= g->GetAlpha();
                    state.blocks = state.blocks && g->GetBlocksRaycasts();
                }
            } else if (kind & UiComponent::kClip) {
                if (!u->IsEnabled()) continue;
                clips = true;
                if (auto* m = dynamic_cast<Mask*>(u)) hideMaskGraphic = !m->GetShowMaskGraphic();
            }
        }

        Vector2 size, pivot;
        Matrix4x4 m;
        if (rect) {
            size = rect->SizeIn(parentSize);
            pivot = rect->GetPivot();
            // Must come before the local matrix is built below, which reads the Transform this
            // call brings up to date.
            if (!root) rect->SyncWith(parentSize, parentPivot);
        }
        if (!root)
            m = parentMatrix *
                Matrix4x4::TRS(t->GetLocalPosition(), t->GetLocalRotation(), t->GetLocalScale());
        // The local origin is the pivot: a 100x40 rect with its pivot at (0.5, 0.5) starts at
        // (-50, -20).
        const Rect local(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);

        // Only the first enabled graphic counts as the mask's own; others on the same object stay
        // visible when it is hidden.
        if (clips && graphicCount > 0) maskGraphic = graphics[0];
        for (int i = 0; i < graphicCount; ++i) {
            UiElement e;
            e.graphic = graphics[i];
            e.canvasFromLocal = m;
            e.rect = local;
            e.groupAlpha = state.alpha;
            e.blocksRaycasts = state.blocks;
            e.hidden = hideMaskGraphic && graphics[i] == maskGraphic;
            // Still the inherited clip, as this node's own rect is added after the loop.
            e.clip = state.clip;
            e.order = order_++;
            visitor_.Visit(e);
        }

        if (clips) {
            Rect box = CanvasBox(m, local);
            // Each stored rect already includes the clips above it, so a consumer needs to apply
            // just the one an element names.
            if (state.clip >= 0) box = Intersect(box, clips_[static_cast<size_t>(state.clip)]);
            clips_.push_back(box);
            state.clip = static_cast<int>(clips_.size()) - 1;
        }
        for (int i = 0; i < t->GetChildCount(); ++i) {
            Transform* child = t->GetChild(i);
            const RectTransform* childRect =
                own ? own->ChildRect(i) : child->GetGameObject()->GetComponent<RectTransform>();
            Node(child, childRect, m, size, pivot, state, false);
        }
    }

private:
    static Rect CanvasBox(const Matrix4x4& m, const Rect& r) {
        Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(-Mathf::Infinity, -Mathf::Infinity);
        // All four corners are needed because rotation can make any of them the outermost. The
        // result encloses a rotated rect rather than following its edges.
        for (Vector2 c : {r.Min(), Vector2(r.XMin(), r.YMax()), r.Max(), Vector2(r.XMax(), r.YMin())}) {
            const Vector2 p(m.MultiplyPoint3x4(c));
            lo = Vector2::Min(lo, p);
            hi = Vector2::Max(hi, p);
        }
        return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    }
    static Rect Intersect(const Rect& a, const Rect& b) {
        const float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
        const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
        // Rects that do not overlap would give a maximum below the minimum. Clamping turns them
        // into an empty rect: spans 0..10 and 20..30 give 20..20.
        return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
    }

    CanvasTraversal::Visitor& visitor_;
    std::vector<Rect>& clips_;
    int order_ = 0;
};

}  // namespace

void CanvasTraversal::Walk(Canvas& canvas, Visitor& visitor, std::vector<Rect>& clips) {
    // Cleared before the early return, so an inactive canvas leaves no clip rects from an earlier
    // walk.
    clips.clear();
    if (!canvas.GetGameObject() || !canvas.GetGameObject()->ActiveInHierarchy()) return;
    Walker w(visitor, clips);
    w.Node(canvas.GetTransform(), canvas.GetRectTransform(), Matrix4x4::Identity(), {}, {}, State{}, true);
}

}  // namespace engine
