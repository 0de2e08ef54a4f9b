/*
 * Draws all of a shake's random offsets once in Start and stores them as evenly spaced keys;
 * Update only blends two neighbouring keys and adds the start value. Start therefore has to run
 * before Update, and neither may follow Release, which empties the closures they call.
 */
#include "engine/tween/ShakeAction.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

// Zeroes the axes that must not move and renormalises; a direction lost that way falls back to the
// first free axis.
Vector3 Constrain(Vector3 dir, Vector3 strength) {
    Vector3 d{strength.x != 0 ? dir.x : 0.0f, strength.y != 0 ? dir.y : 0.0f, strength.z != 0 ? dir.z : 0.0f};
    Vector3 n = d.Normalized();
    if (n != Vector3::Zero()) return n;
    if (strength.x != 0) return Vector3::Right();
    if (strength.y != 0) return Vector3::Up();
    return Vector3::Forward();
}

}  // namespace

ShakeAction::ShakeAction(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                         Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut)
    : get_(std::move(getter)),
      set_(std::move(setter)),
      duration_(duration),
      strength_(strength),
      vibrato_(vibrato),
      randomness_(randomness),
      snapping_(snapping),
      fadeOut_(fadeOut) {
    if (vibrato_ < 1) {
        Log::Warning("shake vibrato {} is below 1; using 1", vibrato);
        vibrato_ = 1;
    }
    // The negated test also catches NaN, which fails both comparisons; NaN becomes 90, while 200
    // is clamped to 180.
    if (!(randomness_ >= 0 && randomness_ <= 180)) {
        Log::Warning("shake randomness {} is outside [0, 180]; clamping", randomness);
        randomness_ = std::isnan(randomness_) ? 90.0f : Mathf::Clamp(randomness_, 0.0f, 180.0f);
    }
}

void ShakeAction::Start() {
    start_ = get_();
    auto& random = Random::Shared();
    // At least one move, even for a zero duration; 10 per second over 1.26 seconds gives 13.
    const int moves = std::max(1, static_cast<int>(std::lround(vibrato_ * std::max(duration_, 0.0f))));
    // In-plane shakes turn about the plane's normal so they stay in the plane.
    const bool planar = strength_.z == 0 && (strength_.x != 0 || strength_.y != 0);
    keys_.assign(1, Vector3::Zero());
    Vector3 dir = Constrain(random.OnUnitSphere(), strength_);
    for (int i = 0; i < moves; ++i) {
        if (i > 0) {
            Vector3 axis =
                planar ? Vector3::Forward() : Vector3::Cross(dir, random.OnUnitSphere()).Normalized();
            // The cross product is zero when the random vector is parallel to dir, and here again
            // when dir is vertical; Right is then perpendicular to it.
            if (axis == Vector3::Zero()) axis = Vector3::Cross(dir, Vector3::Up()).Normalized();
            if (axis == Vector3::Zero()) axis = Vector3::Right();
            float angle = random.Range(-randomness_, randomness_);
            dir = Constrain(Quaternion::AngleAxis(angle, axis) * -dir, strength_);
        }
        // With 4 moves the factors are 1, 0.75, 0.5 and 0.25.
        float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / moves : 1.0f;
        keys_.push_back(Vector3::Scale(dir, strength_) * fade);
    }
    keys_.push_back(Vector3::Zero());
}

void ShakeAction::Update(float t, int, bool) {
    t = Mathf::Clamp01(t);
    // Writing start_ itself skips the snapping below, so a fractional start comes back unchanged.
    if (t >= 1.0f || keys_.size() < 2) {
        set_(start_);
        return;
    }
    const int segments = static_cast<int>(keys_.size()) - 1;
    float u = t * segments;
    // Four moves make 6 keys and 5 segments: t = 0.5 gives u = 2.5, half-way from key 2 to key 3.
    // The min keeps i + 1 inside the list if u rounds up to segments.
    int i = std::min(static_cast<int>(u), segments - 1);
    Vector3 v = start_ + Vector3::LerpUnclamped(keys_[i], keys_[i + 1], u - i);
    if (snapping_) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
    set_(v);
}

void ShakeAction::Release() {
    get_ = nullptr;
    set_ = nullptr;
}

}  // namespace engine
