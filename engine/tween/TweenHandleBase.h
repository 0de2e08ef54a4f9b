#pragma once
// What TweenHandle and SequenceHandle share. A handle is a shared, cheap-to-copy reference to a tween;
// every call on an empty handle or a dead tween is safe and does nothing (queries answer "not active").
// Setters return the handle itself so they chain.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Cancellation.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Object;
class TweenTimeline;

template <class Self>
class TweenHandleBase {
public:
    TweenHandleBase() = default;
    explicit TweenHandleBase(std::shared_ptr<TweenTimeline> timeline) : t_(std::move(timeline)) {}

    // Alive: not killed (a completed tween with auto-kill off stays active).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Kill(true) first jumps to the end and calls OnComplete (an endless tween just dies). Both call
    // OnKill and release awaiters.
    void Kill(bool complete = false) const;
    // Jumps to the end (callbacks fire as if it got there); endless tweens have no end and ignore it.
    void Complete() const;
    void Pause() const;
    void Play() const;
    void PlayBackwards() const;
    void PlayForward() const;
    // Back to the start values, paused.
    void Rewind() const;
    // Back to the start, delay included, playing forward.
    void Restart() const;
    // Jumps to a time (seconds after the delay, loops included) without firing callbacks on the way;
    // arriving at the end completes it. Paused afterwards unless andPlay.
    void Goto(float seconds, bool andPlay = false) const;
    float Elapsed(bool includeLoops = true) const;
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    Self& SetEase(Ease ease);
    // The curve is read over [0, 1].
    Self& SetEase(AnimationCurve curve);
    Self& SetDelay(float seconds);
    // loops -1 plays forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value becomes an offset from the start value.
    Self& SetRelative(bool relative = true);
    // With auto-kill off a completed tween stays alive, to be played backwards or restarted.
    Self& SetAutoKill(bool autoKill);
    // true: unscaled time, independent of the time scale.
    Self& SetUpdate(bool unscaled);
    // A destroyed target kills the tween at its next update, before anything touches it.
    Self& SetTarget(Object* target);
    Self& SetId(std::string id);
    // Plays from the given value to the current one; the given value is applied at once.
    Self& From(bool relative = false);
    // Killed when the token is cancelled.
    Self& SetLink(const CancellationToken& token);

    // Each callback slot holds one function; setting it again replaces it.
    Self& OnStart(std::function<void()> fn);
    Self& OnUpdate(std::function<void()> fn);
    Self& OnStepComplete(std::function<void()> fn);
    Self& OnComplete(std::function<void()> fn);
    Self& OnKill(std::function<void()> fn);
    // Not a slot: every listener runs once, when the tween completes or is killed (at once if it
    // already has, or the handle is empty).
    Self& WhenFinished(std::function<void()> fn);
    // Completes when the tween completes or is killed, never failing on either; at once for an empty or
    // dead handle. If the App goes away first the awaiter sees OperationCanceledException.
    Task<> AwaitCompletion() const;

    const std::shared_ptr<TweenTimeline>& Timeline() const { return t_; }
    bool operator==(const TweenHandleBase& o) const { return t_ == o.t_; }

protected:
    Self& self() { return static_cast<Self&>(*this); }
    template <class F>
    Self& Configure(F&& f);
    std::shared_ptr<TweenTimeline> t_;
};

}  // namespace engine
