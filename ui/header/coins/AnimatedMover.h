#pragma once
// Moves a panel to a new place with a squash and stretch along the way it goes: the panel stretches on
// the main axis of the move over the first half and settles back over the second.
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace engine {
class RectTransform;
}

namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel {

class AnimatedMover final : public engine::Component {
public:
    static constexpr float kStretch = 1.3f;

    void SetAnimationDuration(float seconds) { _animationDuration = seconds; }

    // Each completes when the move ends; a later move stops an earlier one where it is.
    engine::Task<> MoveAnimated(engine::Vector2 targetAnchorPosition);
    engine::Task<> MoveAnimated(engine::Vector2 targetAnchorPosition, float animationDuration);
    engine::Task<> ReturnToInitialPosition();

    void Awake() override;

private:
    engine::Ref<engine::RectTransform> _rect;
    engine::Vector2 _initialAnchoredPosition;
    float _animationDuration = 0.4f;
};

}  // namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel
