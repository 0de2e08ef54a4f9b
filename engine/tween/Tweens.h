#pragma once
// Creating tweens, and the operations on all tweens of the running App. Every tween starts playing at
// once, with Ease::Unset (the project default, OutQuad unless changed) and auto-kill on. It first moves at
// the App's next tween tick: this frame's when created before it (from a component's Update, say), the
// next frame's when created from a tween callback or later in the frame.
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenAction.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueAction.h"

namespace engine::Tweens {

// Values through a getter and a setter. The start value is read when the tween starts (after its
// delay), so tweens chained in a sequence start where the previous one left the value.
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
               float duration);
TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
               float duration);
TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
// Spherical, the short way round.
TweenHandle To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
               float duration);
// Counters: interpolated, then rounded to the nearest integer (halves away from zero).
TweenHandle ToInt(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);
// A float with no target: onValue receives every step from `from` to `to`.
TweenHandle Virtual(float from, float to, float duration, std::function<void(float)> onValue);

// Eases its own timeline Linear unless told otherwise, so nested tweens keep their timing.
SequenceHandle Sequence();

// The seam for new kinds of tween: registers a timeline of `duration` seconds driving the action.
TweenHandle Run(std::unique_ptr<TweenAction> action, float duration);

// A property of a scene object, for modules adding their own shortcuts (alpha, fill, volume...):
//   Tweens::Property(image, &Image::GetFillAmount, &Image::SetFillAmount, 1.0f, 0.5f)
// get is called as get(obj) and set as set(obj, value): member pointers or lambdas. The object becomes
// the tween's target, and nothing is called on it once it is destroyed. A null object is an error that
// returns an empty handle.
template <class T, class O, class Get, class Set>
TweenHandle Property(O* object, Get get, Set set, T end, float duration) {
    static_assert(std::is_base_of_v<Object, O>, "tween properties belong to scene objects");
    if (!object) {
        Log::Error("a tween of a property needs an object; none given");
        return {};
    }
    Ref<O> ref(object);
    auto action = std::make_unique<ValueAction<T>>(
        [ref, get]() -> T {
            O* o = ref.Get();
            return o ? static_cast<T>(std::invoke(get, *o)) : T{};
        },
        [ref, set](T v) {
            if (O* o = ref.Get()) std::invoke(set, *o, v);
        },
        end);
    TweenHandle h = Run(std::move(action), duration);
    h.SetTarget(object);
    return h;
}

// Root tweens of the running App whose target is `target`, or a component of it when it is a game
// object. Tweens nested in sequences go with their sequence. Return how many were killed.
int Kill(const Object* target, bool complete = false);
int KillById(std::string_view id, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const Object* target, bool alsoCheckPlaying = false);

// Process-wide; Ease::Unset on a tween means this one, read each time the tween is evaluated.
void SetDefaultEase(Ease ease);
Ease DefaultEase();

}  // namespace engine::Tweens
