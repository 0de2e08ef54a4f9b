/*
 * Wraps each tween's action in a TweenTimeline, registers it with the current TweenManager and
 * returns a handle that shares the same timeline. The value overloads all pass through ToValue
 * into Run, while Sequence registers its own timeline because it sets an ease first and returns
 * another handle type. Killing and querying forward to the manager, and the default ease lives in
 * EaseFunction. A missing callback or action is logged and gives an empty handle before anything
 * is registered.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/EaseFunction.h"
#include "engine/tween/SequenceAction.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTimeline.h"

namespace engine::Tweens {
namespace {

template <class T>
TweenHandle ToValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    // Calling an empty std::function throws, and that would happen only once the tween ran.
    // Checking here reports it at the call that caused it.
    if (!getter || !setter) {
        Log::Error("a value tween needs both a getter and a setter");
        return {};
    }
    return Run(std::make_unique<ValueAction<T>>(std::move(getter), std::move(setter), end), duration);
}

}  // namespace

TweenHandle Run(std::unique_ptr<TweenAction> action, float duration) {
    if (!action) {
        Log::Error("a tween needs an action");
        return {};
    }
    auto& manager = TweenManager::Current();
    auto timeline = std::make_shared<TweenTimeline>(std::move(action), duration);
    // The manager gets a copy of the pointer before the handle takes the original; moving it first
    // would register null.
    manager.Add(timeline);
    return TweenHandle(std::move(timeline));
}

TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return ToValue(std::move(getter), std::move(setter), end, duration);
}
TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
               float duration) {
    return ToValue(std::move(getter), std::move(setter), end, duration);
}
TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
               float duration) {
    return ToValue(std::move(getter), std::move(setter), end, duration);
}
TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return ToValue(std::move(getter), std::move(setter), end, duration);
}
TweenHandle To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
               float duration) {
    return ToValue(std::move(getter), std::move(setter), end, duration);
}
// T is int here, so the rounding overload is used: from 0 to 10 at t = 0.25 gives 2.5, and the
// setter receives 3.
TweenHandle ToInt(std::function<int()> getter, std::function<void(int)> setter, int end, float duration) {
    return ToValue(std::move(getter), std::move(setter), end, duration);
}

TweenHandle Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    if (!onValue) {
        Log::Error("a virtual tween needs a value callback");
        return {};
    }
    // The constant getter makes `from` the start value. T is spelled out because it can't be
    // deduced from a lambda.
    return ToValue<float>([from] { return from; }, std::move(onValue), to, duration);
}

SequenceHandle Sequence() {
    auto& manager = TweenManager::Current();
    auto timeline = std::make_shared<TweenTimeline>(std::make_unique<SequenceAction>(), 0.0f);
    // With OutQuad, the sequence would already be 75% through its length at half its time.
    timeline->SetEase(Ease::Linear);
    manager.Add(timeline);
    return SequenceHandle(std::move(timeline));
}

int Kill(const Object* target, bool complete) {
    return TweenManager::Current().Kill(target, complete);
}
int KillById(std::string_view id, bool complete) {
    return TweenManager::Current().KillById(id, complete);
}
int KillAll(bool complete) {
    return TweenManager::Current().KillAll(complete);
}
bool IsTweening(const Object* target, bool alsoCheckPlaying) {
    return TweenManager::Current().IsTweening(target, alsoCheckPlaying);
}

void SetDefaultEase(Ease ease) {
    EaseFunction::SetDefault(ease);
}
Ease DefaultEase() {
    return EaseFunction::Default();
}

}  // namespace engine::Tweens
