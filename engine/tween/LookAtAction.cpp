/*
 * Turns a rotation from the one read at the start to the one that faces a point. Start must come
 * before Update, because it fixes both ends; Update never reads the position again.
 */
#include "engine/tween/LookAtAction.h"

#include "engine/tween/ValueAction.h"

namespace engine {

LookAtAction::LookAtAction(std::function<Vector3()> position, std::function<Quaternion()> getter,
                           std::function<void(Quaternion)> setter, Vector3 point, Vector3 up)
    : position_(std::move(position)),
      get_(std::move(getter)),
      set_(std::move(setter)),
      point_(point),
      up_(up) {}

void LookAtAction::Start() {
    start_ = get_();
    Vector3 dir = point_ - position_();
    // Already at the point: keep facing where it faces.
    end_ = dir.SqrMagnitude() > 0 ? Quaternion::LookRotation(dir, up_) : start_;
}

void LookAtAction::Update(float t, int loops, bool) {
    // Unclamped, so an ease that overshoots 1 turns past the target and comes back.
    Quaternion q = Quaternion::SlerpUnclamped(start_, end_, t);
    if (loops > 0) q = tween_detail::Accumulate(q, start_, end_, loops);
    set_(q);
}

void LookAtAction::Release() {
    position_ = nullptr;
    get_ = nullptr;
    set_ = nullptr;
}

}  // namespace engine
