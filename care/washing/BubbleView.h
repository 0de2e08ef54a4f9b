#pragma once
// One foam bubble on the pet's face: invisible (scale zero) until a soap lathers it, then grown to its own
// random size; rinsing slides it down and shrinks it, a tap pops it. Each animation stops the one before,
// so a bubble lathered again while it washes away grows back from where it is.
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "pet/washing/SoapRecord.h"

namespace Game::Care::Washing {

using Game::Services::Washing::SoapType;

class BubbleView final : public engine::Component {
public:
    static constexpr float kShowSeconds = 0.4f;
    static constexpr float kWashAwaySeconds = 0.4f;
    static constexpr float kWashAwayDrop = 1.5f;
    static constexpr float kPopSeconds = 0.2f;

    void Initialize(engine::Color bubbleColor, SoapType type) {
        _bubbleColor = bubbleColor;
        _type = type;
    }
    void Show();
    void WashAway();
    void Pop(std::function<void()> onComplete);

    engine::Color BubbleColor() const { return _bubbleColor; }
    SoapType Type() const { return _type; }
    bool IsActive() const { return _isActive; }
    engine::Vector3 InitialScale() const { return _initialScale; }

    void Awake() override;
    void OnDestroy() override;

private:
    void KillAnimation();

    engine::Vector3 _initialScale = engine::Vector3::One();
    engine::Color _bubbleColor{1, 1, 1, 1};
    SoapType _type = SoapType::Blue;
    bool _isActive = false;
    engine::TweenHandle _scaleTween;
    engine::TweenHandle _moveTween;
};

}  // namespace Game::Care::Washing
