/*
 * Interpolates a rotation either as quaternions or as plain Euler angles. Resolve fixes both ends
 * in both forms and picks the one to use; it runs in Start, or earlier in ApplyFrom, which swaps
 * the ends and moves the target to its new start at once.
 */
#include "engine/tween/RotateAction.h"

#include "engine/tween/ValueAction.h"

namespace engine {

RotateAction::RotateAction(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                           Vector3 eulerEnd, RotateMode mode)
    : get_(std::move(getter)), set_(std::move(setter)), arg_(eulerEnd), mode_(mode) {}

void RotateAction::Resolve(bool from, const Quaternion& current) {
    const Vector3 currentEuler = current.EulerAngles();
    byAngles_ = relative_ || mode_ == RotateMode::FastBeyond360;
    const Vector3 other = relative_ ? currentEuler + arg_ : arg_;
    startEuler_ = from ? other : currentEuler;
    endEuler_ = from ? currentEuler : other;
    startQ_ = from ? Quaternion::Euler(other) : current;
    endQ_ = from ? current : Quaternion::Euler(other);
}

void RotateAction::Start() {
    // After ApplyFrom the target already sits at the start value, so reading it here would lose
    // the real end.
    if (!fromApplied_) Resolve(false, get_());
}

void RotateAction::Update(float t, int loops, bool) {
    if (byAngles_) {
        // From 0 to 720 degrees, t = 0.5 gives 360: one whole turn done. Each finished loop adds
        // the full difference again.
        set_(Quaternion::Euler(startEuler_ + (endEuler_ - startEuler_) * (t + static_cast<float>(loops))));
        return;
    }
    Quaternion q = Quaternion::SlerpUnclamped(startQ_, endQ_, t);
    if (loops > 0) q = tween_detail::Accumulate(q, startQ_, endQ_, loops);
    set_(q);
}

bool RotateAction::SetRelative(bool relative) {
    relative_ = relative;
    if (fromApplied_) {
        // Resolves from the saved rotation, because the target itself has already been moved.
        Resolve(true, fromBase_);
        set_(byAngles_ ? Quaternion::Euler(startEuler_) : startQ_);
    }
    return true;
}

bool RotateAction::ApplyFrom() {
    // A second call would take the moved rotation for the end.
    if (fromApplied_) return true;
    fromBase_ = get_();
    Resolve(true, fromBase_);
    fromApplied_ = true;
    set_(byAngles_ ? Quaternion::Euler(startEuler_) : startQ_);
    return true;
}

void RotateAction::Release() {
    get_ = nullptr;
    set_ = nullptr;
}

}  // namespace engine
