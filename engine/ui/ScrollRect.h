#pragma once
// A content rect moved within a viewport by dragging (and the mouse wheel), vertically, horizontally
// or both. Dragging past the ends stretches like rubber and springs back (Elastic), stops dead
// (Clamped) or goes on (Unrestricted); released, the content coasts and slows (inertia). The
// normalised position is 0..1 per axis over the scrollable range: (0, 0) shows the content's
// bottom-left, a vertical 1 its top. The content should be a child of the viewport.
#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class RectTransform;

class ScrollRect : public UiComponent,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* GetContent() const;
    void SetContent(RectTransform* content);
    // nullptr: the scroll rect's own rect.
    RectTransform* GetViewport() const;
    void SetViewport(RectTransform* viewport);
    bool GetHorizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool GetVertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType GetMovementType() const { return movement_; }
    void SetMovementType(MovementType m) { movement_ = m; }
    // Seconds the elastic spring takes to settle, roughly.
    float GetElasticity() const { return elasticity_; }
    void SetElasticity(float e) { elasticity_ = e; }
    bool GetInertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // The fraction of the speed left after a second of coasting.
    float GetDecelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float r) { deceleration_ = r; }
    // Canvas units per wheel step.
    float GetScrollSensitivity() const { return sensitivity_; }
    void SetScrollSensitivity(float s) { sensitivity_ = s; }

    Vector2 GetVelocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::Zero(); }
    bool IsDragging() const { return dragging_; }

    Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 0); }
    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 1); }
    // Fires with the normalised position when the content moved or the content or viewport resized.
    Callbacks<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    void OnDisable() override;
    void LateUpdate() override;

private:
    RectTransform* ViewRect() const;
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionOnAxis(float value, int axis);
    float NormalizedOnAxis(int axis) const;
    bool PointerToView(const PointerEventData& data, Vector2& local) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float sensitivity_ = 30;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 prevPosition_;
    Rect prevView_, prevContent_;
    bool hasPrev_ = false;
    mutable Rect viewBounds_, contentBounds_;
    Callbacks<Vector2> onValueChanged_;
};

}  // namespace engine
