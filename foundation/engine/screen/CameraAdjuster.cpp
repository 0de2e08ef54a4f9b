/*
 * Works out an orthographic size from the target size and the camera's pixel shape, then sets it
 * at once or through a tween. Awake finds the camera on the same object and applies the starting
 * target; later calls to AdjustSize replace both the target and any running tween.
 */
#include "foundation/engine/screen/CameraAdjuster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Screen.h"
#include "foundation/engine/screen/TabletDetector.h"

namespace Services::Screen {

float CameraAdjuster::TargetHWAspectRatio() const {
    if (!TabletDetector::IsTablet()) return kPhoneHWAspectRatio;
    // If the camera fills the screen, this ratio cancels against the camera's own in AdjustSize,
    // which leaves the target size itself.
    return static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
}

void CameraAdjuster::Awake() {
    _camera = GetComponent<engine::Camera>();
    if (!_camera) engine::Log::Warning("CameraAdjuster on {} has no camera to fit", GetGameObject()->GetName());
    // Forced, because the target is compared with itself here and the call would otherwise return
    // early.
    AdjustSize(_targetSize, false, 0.5f, true);
}

void CameraAdjuster::OnDestroy() { _tween.Kill(); }

void CameraAdjuster::AdjustSize(float targetSize, bool animated, float animationDuration, bool force) {
    if (engine::Mathf::Approximately(targetSize, _targetSize) && !force) return;
    _targetSize = targetSize;
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    const int width = camera->PixelWidth(), height = camera->PixelHeight();
    if (width <= 0 || height <= 0) return;
    // On a 1080x2400 phone a target of 8.5 gives 8.5 / (16/9) * (2400/1080) = 10.625.
    const float size = targetSize / TargetHWAspectRatio() * (static_cast<float>(height) / static_cast<float>(width));
    // Stopped on both paths, or an older tween would overwrite the size set now.
    _tween.Kill();
    if (!animated) {
        camera->SetOrthographicSize(size);
        return;
    }
    // The tween holds this reference instead of the adjuster, and both callbacks check that the
    // camera still exists.
    engine::Ref<engine::Camera> target = _camera;
    _tween = engine::Tweens::To([target] { return target ? target->GetOrthographicSize() : 0.0f; },
                                [target](float s) {
                                    if (target) target->SetOrthographicSize(s);
                                },
                                size, animationDuration)
                 .SetEase(engine::Ease::InQuart)
                 .SetTarget(camera);
}

}  // namespace Services::Screen
