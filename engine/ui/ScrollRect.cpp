/*
 * Moves a content rect inside a view by rewriting its anchored position, and reports the result as
 * a normalised position. UpdateBounds caches both rects in the view's local space. CalculateOffset
 * reads that cache to find the gap a proposed move would open, so the bounds must be refreshed
 * before it is asked. Dragging places the content from where the drag began, while LateUpdate
 * springs or coasts it once released. LateUpdate also measures the drag's speed and fires the
 * change callback, comparing against the state it kept from the frame before.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// How far an overstretch of `over` shows: less and less, never beyond the view's size.
float RubberDelta(float over, float viewSize) {
    // A view without size would otherwise be divided by below.
    if (viewSize <= 0) return 0;
    // With a view of 400, an overstretch of 100 shows as about 48: 100 * 0.55 / 400 + 1 = 1.1375,
    // and (1 - 1 / 1.1375) * 400 = 48.4. The sign of the overstretch is kept.
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(over);
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    content_ = Ref<RectTransform>(content);
    // Makes the next LateUpdate record a fresh baseline instead of reporting the swap as a scroll.
    hasPrev_ = false;
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = Ref<RectTransform>(viewport);
    hasPrev_ = false;
}

// An unset or expired viewport falls back to this object's own rect; the result is null when there
// is neither.
RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return GetGameObject() ? GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

// Const because it only refreshes the mutable bounds, which lets the position getters call it.
// Without a view the old bounds stay as they are.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = ViewRect();
    RectTransform* content = content_.Get();
    if (!view) return;
    viewBounds_ = view->GetRect();
    if (!content) {
        // With equal bounds CalculateOffset(zero) finds no gap and the normalised position reads
        // 0.
        contentBounds_ = viewBounds_;
        return;
    }
    const auto corners = content->GetWorldCorners();
    view->SyncChain();
    const Matrix4x4 toView = view->GetTransform()->WorldToLocalMatrix();
    Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(-Mathf::Infinity, -Mathf::Infinity);
    // The box is taken around all four corners in the view's space, so scaled or rotated content
    // is measured by the axis-aligned area it covers there.
    for (const Vector3& c : corners) {
        const Vector2 p(toView.MultiplyPoint3x4(c));
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    // Content smaller than the view is treated as the view's size, grown about the content's pivot.
    const Vector2 pivot = content->GetPivot();
    for (int a = 0; a < 2; ++a) {
        const float excess = viewBounds_.Size()[a] - (hi[a] - lo[a]);
        // A content 300 tall in a view of 400 has an excess of 100. With pivot y = 1 the low edge
        // drops by 100 and the top stays, so short content rests against the top; with pivot 0.5
        // each side gains 50.
        if (excess > 0) {
            lo[a] -= excess * pivot[a];
            hi[a] += excess * (1 - pivot[a]);
        }
    }
    contentBounds_ = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// Returns the correction to add to a move of `delta` that has not been applied yet, so that no gap
// shows inside the view. For a view of 0..400 and content of -600..400, a delta of -50 puts the
// top at 350 and gives +50. Axes switched off give 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movement_ == MovementType::Unrestricted) return offset;
    const bool axes[2] = {horizontal_, vertical_};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        const float lo = contentBounds_.Min()[a] + delta[a], hi = contentBounds_.Max()[a] + delta[a];
        // UpdateBounds makes the content at least as large as the view, so a gap can open at one
        // end only and a single branch is enough.
        if (lo > viewBounds_.Min()[a])
            offset[a] = viewBounds_.Min()[a] - lo;
        else if (hi < viewBounds_.Max()[a])
            offset[a] = viewBounds_.Max()[a] - hi;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Vector2 now = content->GetAnchoredPosition();
    // An axis that is switched off keeps its present value, whatever the caller worked out for it.
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position != now) {
        content->SetAnchoredPosition(position);
        // Later reads in the same frame need bounds that match the new position.
        UpdateBounds();
    }
}

bool ScrollRect::PointerToView(const PointerEventData& data, Vector2& local) const {
    return RectTransform::ScreenPointToLocalPointInRectangle(ViewRect(), data.position,
                                                             data.PressEventCamera(), local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    // Stops coasting content at this earlier event, without waiting for OnBeginDrag.
    if (data.button == PointerButton::Left) velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !content_) return;
    UpdateBounds();
    // If the pointer cannot be mapped into the view, dragging_ stays false and OnDrag ignores the
    // events that follow.
    if (!PointerToView(data, pointerStart_)) return;
    contentStart_ = content_->GetAnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || data.button != PointerButton::Left || !content_) return;
    Vector2 local;
    if (!PointerToView(data, local)) return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so the rubber effect is
    // applied once to the whole pull and does not build up.
    Vector2 position = contentStart_ + (local - pointerStart_);
    const Vector2 offset = CalculateOffset(position - content_->GetAnchoredPosition());
    // First brings the content back to the edge. Elastic then gives part of the pull back: 100
    // past the end in a view of 400 yields an offset of -100, and subtracting RubberDelta(-100)
    // leaves the content about 48 past.
    position += offset;
    if (movement_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    // The velocity gathered by LateUpdate is kept, and it is what the content coasts with.
    if (data.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!content_) return;
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    // One wheel scrolls whichever single axis there is.
    if (vertical_ && !horizontal_) {
        // The larger component wins, so a delta of (3, 1) scrolls a vertical list by 3.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    } else if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Turning the wheel away brings what is above into view.
    Vector2 position = content_->GetAnchoredPosition() + Vector2(delta.x, -delta.y) * sensitivity_;
    // Clamped stops at the edge here. Elastic may pass it and is sprung back by LateUpdate.
    if (movement_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->GetAnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::Zero();
}

// The steps depend on their order: the content moves first, then the drag speed is taken against
// prevPosition_, and only then is prevPosition_ replaced.
void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    if (!dragging_ && dt > 0 && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
        Vector2 position = content->GetAnchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // The spring goes before coasting, decided for each axis: one axis can spring back
            // while the other still coasts.
            if (movement_ == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                const float smooth = inertia_ ? elasticity_ : elasticity_ * 0.5f;
                // The target is the edge itself, the position plus its correction. SmoothDamp
                // updates `speed`, which is stored as the velocity so that the next frame
                // continues the same motion.
                position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, smooth,
                                                Mathf::Infinity, dt);
                if (std::abs(speed) < 1) speed = 0;
                velocity_[a] = speed;
            } else if (inertia_) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135 and 1/60 s the factor is about 0.967, which leaves 13.5% after 60 frames.
                // Speeds under 1 are cut to 0, as the decay alone would not end.
                velocity_[a] *= std::pow(deceleration_, dt);
                if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movement_ == MovementType::Clamped) {
            position += CalculateOffset(position - content->GetAnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        // Speed comes from how far the content really moved, rubber effect included. At 60 frames
        // a second each frame blends in a sixth of the new value, which evens out jerks and lets
        // the speed fade while the pointer rests.
        const Vector2 v = (content->GetAnchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, v, dt * 10);
    }
    const Vector2 now = content->GetAnchoredPosition();
    // Comparing stored values also catches moves and resizes made by other code, not just by this
    // class.
    if (!hasPrev_ || now != prevPosition_ || viewBounds_ != prevView_ || contentBounds_ != prevContent_) {
        const bool first = !hasPrev_;
        prevPosition_ = now;
        prevView_ = viewBounds_;
        prevContent_ = contentBounds_;
        hasPrev_ = true;
        // The stored state is updated before this call, and a first pass only sets the baseline.
        if (!first) onValueChanged_.Invoke(GetNormalizedPosition());
    }
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    UpdateBounds();
    const float contentSize = contentBounds_.Size()[axis], viewSize = viewBounds_.Size()[axis];
    // Nothing can be scrolled here, and dividing by the size difference would blow up, so the
    // answer is one of the two ends.
    if (contentSize <= viewSize + 1e-4f)
        return viewBounds_.Min()[axis] > contentBounds_.Min()[axis] ? 1.0f : 0.0f;
    // For a view of 0..400 and content of -600..400 this is 600 / 600 = 1, the top; content at
    // 0..1000 gives 0.
    return (viewBounds_.Min()[axis] - contentBounds_.Min()[axis]) / (contentSize - viewSize);
}

float ScrollRect::GetHorizontalNormalizedPosition() const {
    return NormalizedOnAxis(0);
}

float ScrollRect::GetVerticalNormalizedPosition() const {
    return NormalizedOnAxis(1);
}

Vector2 ScrollRect::GetNormalizedPosition() const {
    return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPositionOnAxis(p.x, 0);
    SetNormalizedPositionOnAxis(p.y, 1);
}

// The inverse of NormalizedOnAxis. With 600 hidden, a value of 0.5 wants the content's low edge
// 300 below the view's; from -600 that is a move of +300. The value is not limited to 0..1, and
// the axis need not be switched on.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content) return;
    UpdateBounds();
    const float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
    const float wantMin = viewBounds_.Min()[axis] - value * hidden;
    const float move = wantMin - contentBounds_.Min()[axis];
    if (std::abs(move) < 0.01f) return;
    Vector2 position = content->GetAnchoredPosition();
    // A distance in the view's space is added to an anchored position, which relies on the content
    // being a child of the viewport.
    position[axis] += move;
    content->SetAnchoredPosition(position);
    // Otherwise leftover coasting would carry the content away from the requested place.
    velocity_[axis] = 0;
    UpdateBounds();
}

RectTransform* ScrollRect::GetContent() const {
    return content_.Get();
}

RectTransform* ScrollRect::GetViewport() const {
    return viewport_.Get();
}

}  // namespace engine
