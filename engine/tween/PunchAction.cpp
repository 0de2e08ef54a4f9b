/*
 * Adds a fading sine wave to the value read at the start. Update computes the offset afresh from
 * progress each time, so nothing builds up between frames.
 */
#include "engine/tween/PunchAction.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace engine {

PunchAction::PunchAction(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                         int vibrato, float elasticity)
    : get_(std::move(getter)),
      set_(std::move(setter)),
      punch_(punch),
      vibrato_(vibrato),
      elasticity_(elasticity) {
    if (vibrato_ < 1) {
        Log::Warning("punch vibrato {} is below 1; using 1", vibrato);
        vibrato_ = 1;
    }
    // Written as a negation so that NaN, which fails both comparisons, is caught too; it becomes
    // 1.
    if (!(elasticity_ >= 0 && elasticity_ <= 1)) {
        Log::Warning("punch elasticity {} is outside [0, 1]; clamping", elasticity);
        elasticity_ = std::isnan(elasticity_) ? 1.0f : Mathf::Clamp01(elasticity_);
    }
}

Vector3 PunchAction::Offset(Vector3 punch, int vibrato, float elasticity, float t) {
    t = Mathf::Clamp01(t);
    if (t >= 1.0f) return Vector3::Zero();
    // Half a sine wave per swing, under a straight decay to zero at the end.
    float swing = std::sin(Mathf::PI * static_cast<float>(vibrato) * t);
    // Every second swing is negative. With vibrato 4, elasticity 0.5 and t = 0.375 the sine is -1,
    // so the offset is -0.5 * 0.625 = -0.3125 of the punch.
    if (swing < 0) swing *= elasticity;
    return punch * (swing * (1.0f - t));
}

void PunchAction::Start() {
    start_ = get_();
}

void PunchAction::Update(float t, int, bool) {
    set_(start_ + Offset(punch_, vibrato_, elasticity_, t));
}

void PunchAction::Release() {
    get_ = nullptr;
    set_ = nullptr;
}

}  // namespace engine
