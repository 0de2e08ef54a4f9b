#pragma once
// Fits an orthographic camera to the screen: on a phone the scene shows the width a 16:9 screen with
// orthographic size TargetSize would show, whatever the phone's shape; on a tablet the orthographic size
// is the target itself. Resizes are eased in (quartic).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenHandle.h"

namespace Services::Screen {

class CameraAdjuster final : public engine::Component {
public:
    static constexpr float kPhoneHWAspectRatio = 16.0f / 9.0f;

    explicit CameraAdjuster(float targetSize = 8.5f) : _targetSize(targetSize) {}

    float TargetSize() const { return _targetSize; }
    float TargetHWAspectRatio() const;

    // Nothing happens when the size is already the target and force is off. A camera or screen with no
    // size yet (a minimised window) keeps its orthographic size; the target is still taken.
    void AdjustSize(float targetSize, bool animated, float animationDuration, bool force);
    void ApplyManually() { AdjustSize(_targetSize, false, 0.5f, true); }

    void Awake() override;
    void OnDestroy() override;

private:
    float _targetSize;
    engine::Ref<engine::Camera> _camera;
    engine::TweenHandle _tween;
};

}  // namespace Services::Screen
