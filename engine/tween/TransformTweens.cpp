/*
 * Turns a Transform and a few numbers into a running tween. Plain moves, scales and quaternion
 * turns hand accessors to Property; the rest wrap the accessors in closures, build a TweenAction
 * and pass it to Targeted, which starts it and ties it to the transform. The closures hold weak
 * references, so the transform may be destroyed while an action still owns them. Rotation punches
 * and shakes go through Euler offsets, where the getter has to run before the setter.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/JumpAction.h"
#include "engine/tween/LookAtAction.h"
#include "engine/tween/PathAction.h"
#include "engine/tween/PunchAction.h"
#include "engine/tween/RotateAction.h"
#include "engine/tween/ShakeAction.h"
#include "engine/tween/Tweens.h"

namespace engine::Tweens {
namespace {

// Logs and returns false for null, after which the caller returns an empty handle. Shortcuts built
// on Property do not call it; they pass the pointer straight on.
bool Check(Transform* t, const char* what) {
    if (t) return true;
    Log::Error("{} needs a transform; none given", what);
    return false;
}

// Every closure holds a weak reference and checks it, even though the tween checks its target first:
// a caller may retarget the tween.
struct Bound {
    Ref<Transform> ref;
    // The init-capture copies ref into the closure instead of capturing this, so the closure stays
    // valid after the local Bound is gone. A dead transform reads as zero.
    std::function<Vector3()> Getter(Vector3 (Transform::*get)() const) const {
        return [ref = ref, get]() {
            Transform* t = ref.Get();
            return t ? (t->*get)() : Vector3::Zero();
        };
    }
    std::function<void(Vector3)> Setter(void (Transform::*set)(const Vector3&)) const {
        return [ref = ref, set](Vector3 v) {
            if (Transform* t = ref.Get()) (t->*set)(v);
        };
    }
    // The accessor's type picks the overload: GetPosition returns a Vector3 and uses the pair
    // above, GetRotation returns a Quaternion and uses this one, with identity standing in for a
    // dead transform.
    std::function<Quaternion()> Getter(Quaternion (Transform::*get)() const) const {
        return [ref = ref, get]() {
            Transform* t = ref.Get();
            return t ? (t->*get)() : Quaternion::Identity();
        };
    }
    std::function<void(Quaternion)> Setter(void (Transform::*set)(const Quaternion&)) const {
        return [ref = ref, set](Quaternion q) {
            if (Transform* t = ref.Get()) (t->*set)(q);
        };
    }
};

// The action knows the transform only through its closures; SetTarget tells the tween itself, so
// that it can be killed through its transform.
TweenHandle Targeted(Transform* t, std::unique_ptr<TweenAction> action, float duration) {
    TweenHandle h = Run(std::move(action), duration);
    h.SetTarget(t);
    return h;
}

template <int Axis>
TweenHandle AxisTween(Transform* t, float end, float duration, Vector3 (Transform::*get)() const,
                      void (Transform::*set)(const Vector3&)) {
    return Property<float>(
        t, [get](Transform& tr) { return (tr.*get)()[Axis]; },
        [get, set](Transform& tr, float v) {
            // Reading the whole vector afresh for each write keeps what others did to the other
            // two axes, so MoveX and MoveY can run together. With Axis 1 and v = 5, (1, 2, 3)
            // becomes (1, 5, 3).
            Vector3 p = (tr.*get)();
            p[Axis] = v;
            (tr.*set)(p);
        },
        end, duration);
}

// Rotation punches and shakes are Euler offsets on top of the rotation found at the start.
struct RotationOffset {
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
};
// The closures work as a pair: the getter stores the rotation and the setter builds on it. An
// action must therefore read once before its first write, as ShakeAction::Start does; a later read
// would take a shaken rotation as the new base.
RotationOffset LocalRotationOffset(Transform* t) {
    // Shared ownership lets both closures, and copies of them, see one base. Captured by value,
    // the setter would never see what the getter stored.
    auto base = std::make_shared<Quaternion>();
    Ref<Transform> ref(t);
    return {[ref, base] {
                if (Transform* tr = ref.Get()) *base = tr->GetLocalRotation();
                // The action sees a start value of zero, so what it hands to the setter is purely
                // an offset, and a final write of zero restores the base rotation.
                return Vector3::Zero();
            },
            [ref, base](Vector3 offset) {
                // Each write starts from the base, so offsets replace one another and do not add
                // up.
                if (Transform* tr = ref.Get()) tr->SetLocalRotation(*base * Quaternion::Euler(offset));
            }};
}

TweenHandle Shake(Transform* t, const char* what, std::function<Vector3()> get,
                  std::function<void(Vector3)> set, float duration, Vector3 strength, int vibrato,
                  float randomness, bool snapping, bool fadeOut) {
    if (!Check(t, what)) return {};
    // The same duration goes to both: the action turns it into a number of moves, the tween uses
    // it as its length.
    auto h = Targeted(t,
                      std::make_unique<ShakeAction>(std::move(get), std::move(set), duration, strength,
                                                    vibrato, randomness, snapping, fadeOut),
                      duration);
    // The action's keys are evenly spaced in t, so another ease would space the moves unevenly in
    // time.
    h.SetEase(Ease::Linear);
    return h;
}

}  // namespace

TweenHandle Move(Transform* t, Vector3 end, float duration) {
    return Property<Vector3>(t, &Transform::GetPosition, &Transform::SetPosition, end, duration);
}
// The template argument is the component index: 0 for x, 1 for y, 2 for z.
TweenHandle MoveX(Transform* t, float end, float duration) {
    return AxisTween<0>(t, end, duration, &Transform::GetPosition, &Transform::SetPosition);
}
TweenHandle MoveY(Transform* t, float end, float duration) {
    return AxisTween<1>(t, end, duration, &Transform::GetPosition, &Transform::SetPosition);
}
TweenHandle MoveZ(Transform* t, float end, float duration) {
    return AxisTween<2>(t, end, duration, &Transform::GetPosition, &Transform::SetPosition);
}
TweenHandle LocalMove(Transform* t, Vector3 end, float duration) {
    return Property<Vector3>(t, &Transform::GetLocalPosition, &Transform::SetLocalPosition, end, duration);
}
TweenHandle LocalMoveX(Transform* t, float end, float duration) {
    return AxisTween<0>(t, end, duration, &Transform::GetLocalPosition, &Transform::SetLocalPosition);
}
TweenHandle LocalMoveY(Transform* t, float end, float duration) {
    return AxisTween<1>(t, end, duration, &Transform::GetLocalPosition, &Transform::SetLocalPosition);
}
TweenHandle LocalMoveZ(Transform* t, float end, float duration) {
    return AxisTween<2>(t, end, duration, &Transform::GetLocalPosition, &Transform::SetLocalPosition);
}

TweenHandle Scale(Transform* t, Vector3 end, float duration) {
    return Property<Vector3>(t, &Transform::GetLocalScale, &Transform::SetLocalScale, end, duration);
}
TweenHandle Scale(Transform* t, float uniform, float duration) {
    return Scale(t, Vector3(uniform, uniform, uniform), duration);
}
TweenHandle ScaleX(Transform* t, float end, float duration) {
    return AxisTween<0>(t, end, duration, &Transform::GetLocalScale, &Transform::SetLocalScale);
}
TweenHandle ScaleY(Transform* t, float end, float duration) {
    return AxisTween<1>(t, end, duration, &Transform::GetLocalScale, &Transform::SetLocalScale);
}
TweenHandle ScaleZ(Transform* t, float end, float duration) {
    return AxisTween<2>(t, end, duration, &Transform::GetLocalScale, &Transform::SetLocalScale);
}

TweenHandle Rotate(Transform* t, Quaternion end, float duration) {
    return Property<Quaternion>(t, &Transform::GetRotation, &Transform::SetRotation, end, duration);
}
TweenHandle LocalRotate(Transform* t, Quaternion end, float duration) {
    return Property<Quaternion>(t, &Transform::GetLocalRotation, &Transform::SetLocalRotation, end, duration);
}
// The angles go to RotateAction unconverted, because a quaternion holds only an orientation and
// could not tell 720 degrees from 0.
TweenHandle Rotate(Transform* t, Vector3 eulerEnd, float duration, RotateMode mode) {
    if (!Check(t, "Rotate")) return {};
    Bound b{Ref<Transform>(t)};
    return Targeted(t,
                    std::make_unique<RotateAction>(b.Getter(&Transform::GetRotation),
                                                   b.Setter(&Transform::SetRotation), eulerEnd, mode),
                    duration);
}
TweenHandle LocalRotate(Transform* t, Vector3 eulerEnd, float duration, RotateMode mode) {
    if (!Check(t, "LocalRotate")) return {};
    Bound b{Ref<Transform>(t)};
    return Targeted(t,
                    std::make_unique<RotateAction>(b.Getter(&Transform::GetLocalRotation),
                                                   b.Setter(&Transform::SetLocalRotation), eulerEnd, mode),
                    duration);
}
// Position and rotation are both read, but only rotation is written, so this does not overwrite a
// move running on the same transform.
TweenHandle LookAt(Transform* t, Vector3 worldPoint, float duration, Vector3 up) {
    if (!Check(t, "LookAt")) return {};
    Bound b{Ref<Transform>(t)};
    return Targeted(
        t,
        std::make_unique<LookAtAction>(b.Getter(&Transform::GetPosition), b.Getter(&Transform::GetRotation),
                                       b.Setter(&Transform::SetRotation), worldPoint, up),
        duration);
}

TweenHandle PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!Check(t, "PunchPosition")) return {};
    Bound b{Ref<Transform>(t)};
    return Targeted(
        t,
        std::make_unique<PunchAction>(b.Getter(&Transform::GetLocalPosition),
                                      b.Setter(&Transform::SetLocalPosition), punch, vibrato, elasticity),
        duration);
}
TweenHandle PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!Check(t, "PunchScale")) return {};
    Bound b{Ref<Transform>(t)};
    return Targeted(
        t,
        std::make_unique<PunchAction>(b.Getter(&Transform::GetLocalScale),
                                      b.Setter(&Transform::SetLocalScale), punch, vibrato, elasticity),
        duration);
}
// The action gets copies of the two closures, which still share one base rotation.
TweenHandle PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!Check(t, "PunchRotation")) return {};
    auto r = LocalRotationOffset(t);
    return Targeted(t, std::make_unique<PunchAction>(r.getter, r.setter, punch, vibrato, elasticity),
                    duration);
}

TweenHandle ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                          bool snapping, bool fadeOut) {
    // The closures are made first and the pointer is checked inside Shake, so a null transform
    // gets one error and the closures are dropped unused.
    Bound b{Ref<Transform>(t)};
    return Shake(t, "ShakePosition", b.Getter(&Transform::GetLocalPosition),
                 b.Setter(&Transform::SetLocalPosition), duration, strength, vibrato, randomness, snapping,
                 fadeOut);
}
// ShakeAction multiplies a unit direction by the strength, so with equal components the value is
// the length of an unfaded offset: 0.5 moves by 0.5 in some direction, not by 0.5 on each axis.
TweenHandle ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                          bool snapping, bool fadeOut) {
    return ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping,
                         fadeOut);
}
TweenHandle ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                       bool snapping, bool fadeOut) {
    Bound b{Ref<Transform>(t)};
    return Shake(t, "ShakeScale", b.Getter(&Transform::GetLocalScale), b.Setter(&Transform::SetLocalScale),
                 duration, strength, vibrato, randomness, snapping, fadeOut);
}
TweenHandle ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness,
                       bool snapping, bool fadeOut) {
    return ShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping,
                      fadeOut);
}
TweenHandle ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                          bool snapping, bool fadeOut) {
    // Checked before the offset closures are built, so a null transform returns with a single
    // error; the check in Shake then passes.
    if (!Check(t, "ShakeRotation")) return {};
    auto r = LocalRotationOffset(t);
    // The action's start value is zero here, so snapping rounds the offset to whole degrees, not
    // the resulting rotation.
    return Shake(t, "ShakeRotation", r.getter, r.setter, duration, strength, vibrato, randomness, snapping,
                 fadeOut);
}
TweenHandle ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness,
                          bool snapping, bool fadeOut) {
    return ShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping,
                         fadeOut);
}

TweenHandle Jump(Transform* t, Vector3 endPosition, float power, int numJumps, float duration) {
    if (!Check(t, "Jump")) return {};
    Bound b{Ref<Transform>(t)};
    return Targeted(
        t,
        std::make_unique<JumpAction>(b.Getter(&Transform::GetPosition), b.Setter(&Transform::SetPosition),
                                     endPosition, power, numJumps),
        duration);
}

// The list holds no starting point; the position getter supplies it. The list is taken by value
// and moved into the action, so a vector the caller passes by name is left as it was.
TweenHandle Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type,
                 int resolution) {
    if (!Check(t, "Path")) return {};
    Bound b{Ref<Transform>(t)};
    return Targeted(
        t,
        std::make_unique<PathAction>(b.Getter(&Transform::GetPosition), b.Setter(&Transform::SetPosition),
                                     std::move(waypoints), type, resolution),
        duration);
}

}  // namespace engine::Tweens
