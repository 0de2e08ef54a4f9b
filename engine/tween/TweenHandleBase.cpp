/*
 * Turns handle calls into calls on the shared TweenTimeline. Queries and playback controls only
 * check for an empty handle and leave a dead tween to the timeline, while chained setters go
 * through Configure, which also requires an active tween. Waiting is built on the timeline's
 * WhenFinished, either as a plain callback or as a task. The template bodies stay in this file and
 * are instantiated at its end, so users of the header need only a forward declaration of
 * TweenTimeline.
 */
#include "engine/tween/TweenHandleBase.h"

#include "engine/async/CompletionSource.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTimeline.h"

namespace engine {

template <class S>
bool TweenHandleBase<S>::IsActive() const {
    return t_ && t_->IsActive();
}
template <class S>
bool TweenHandleBase<S>::IsPlaying() const {
    return t_ && t_->IsPlaying();
}
template <class S>
bool TweenHandleBase<S>::IsComplete() const {
    return t_ && t_->IsComplete();
}
// Const like the other controls: it changes the shared timeline, which other copies of the handle
// see too, and not the handle's own pointer.
template <class S>
void TweenHandleBase<S>::Kill(bool complete) const {
    if (t_) t_->Kill(complete);
}
template <class S>
void TweenHandleBase<S>::Complete() const {
    if (t_) t_->Complete();
}
template <class S>
void TweenHandleBase<S>::Pause() const {
    if (t_) t_->Pause();
}
template <class S>
void TweenHandleBase<S>::Play() const {
    if (t_) t_->Play();
}
template <class S>
void TweenHandleBase<S>::PlayBackwards() const {
    if (t_) t_->PlayBackwards();
}
template <class S>
void TweenHandleBase<S>::PlayForward() const {
    if (t_) t_->PlayForward();
}
template <class S>
void TweenHandleBase<S>::Rewind() const {
    if (t_) t_->Rewind();
}
template <class S>
void TweenHandleBase<S>::Restart() const {
    if (t_) t_->Restart();
}
template <class S>
void TweenHandleBase<S>::Goto(float seconds, bool andPlay) const {
    if (t_) t_->Goto(seconds, andPlay);
}
// An empty handle reports 0, the same answer as a tween that has not advanced, so use IsActive to
// tell the two apart.
template <class S>
float TweenHandleBase<S>::Elapsed(bool includeLoops) const {
    return t_ ? t_->Elapsed(includeLoops) : 0.0f;
}
template <class S>
float TweenHandleBase<S>::Duration(bool includeLoops) const {
    return t_ ? t_->Duration(includeLoops) : 0.0f;
}
template <class S>
int TweenHandleBase<S>::CompletedLoops() const {
    return t_ ? t_->CompletedLoops() : 0;
}

// Setters on a dead tween are dropped quietly: chains built on a tween killed meanwhile stay harmless.
template <class S>
template <class F>
S& TweenHandleBase<S>::Configure(F&& f) {
    // f runs before Configure returns or not at all. That is why the setters can capture their
    // arguments by reference and move from them inside the lambda.
    if (t_ && t_->IsActive()) f(*t_);
    return self();
}

template <class S>
S& TweenHandleBase<S>::SetEase(Ease ease) {
    return Configure([&](TweenTimeline& t) { t.SetEase(ease); });
}
template <class S>
S& TweenHandleBase<S>::SetEase(AnimationCurve curve) {
    return Configure([&](TweenTimeline& t) { t.SetEase(std::move(curve)); });
}
template <class S>
S& TweenHandleBase<S>::SetDelay(float seconds) {
    return Configure([&](TweenTimeline& t) { t.SetDelay(seconds); });
}
template <class S>
S& TweenHandleBase<S>::SetLoops(int loops, LoopType type) {
    return Configure([&](TweenTimeline& t) { t.SetLoops(loops, type); });
}
template <class S>
S& TweenHandleBase<S>::SetRelative(bool relative) {
    return Configure([&](TweenTimeline& t) { t.SetRelative(relative); });
}
template <class S>
S& TweenHandleBase<S>::SetAutoKill(bool autoKill) {
    return Configure([&](TweenTimeline& t) { t.SetAutoKill(autoKill); });
}
template <class S>
S& TweenHandleBase<S>::SetUpdate(bool unscaled) {
    return Configure([&](TweenTimeline& t) { t.SetUnscaled(unscaled); });
}
template <class S>
S& TweenHandleBase<S>::SetTarget(Object* target) {
    return Configure([&](TweenTimeline& t) { t.SetTarget(target); });
}
template <class S>
S& TweenHandleBase<S>::SetId(std::string id) {
    return Configure([&](TweenTimeline& t) { t.SetId(std::move(id)); });
}
template <class S>
S& TweenHandleBase<S>::From(bool relative) {
    return Configure([&](TweenTimeline& t) { t.From(relative); });
}
template <class S>
S& TweenHandleBase<S>::SetLink(const CancellationToken& token) {
    return Configure([&](TweenTimeline& t) { t.SetLink(token); });
}
template <class S>
S& TweenHandleBase<S>::OnStart(std::function<void()> fn) {
    return Configure([&](TweenTimeline& t) { t.SetOnStart(std::move(fn)); });
}
template <class S>
S& TweenHandleBase<S>::OnUpdate(std::function<void()> fn) {
    return Configure([&](TweenTimeline& t) { t.SetOnUpdate(std::move(fn)); });
}
template <class S>
S& TweenHandleBase<S>::OnStepComplete(std::function<void()> fn) {
    return Configure([&](TweenTimeline& t) { t.SetOnStepComplete(std::move(fn)); });
}
template <class S>
S& TweenHandleBase<S>::OnComplete(std::function<void()> fn) {
    return Configure([&](TweenTimeline& t) { t.SetOnComplete(std::move(fn)); });
}
template <class S>
S& TweenHandleBase<S>::OnKill(std::function<void()> fn) {
    return Configure([&](TweenTimeline& t) { t.SetOnKill(std::move(fn)); });
}

template <class S>
S& TweenHandleBase<S>::WhenFinished(std::function<void()> fn) {
    // Dropped here because calling an empty std::function later would throw
    // std::bad_function_call.
    if (!fn) return self();
    // An empty handle has nothing left to wait for either.
    if (t_)
        t_->WhenFinished([fn = std::move(fn)](bool finished) {
            // finished is false when the wait ends without the tween completing or being killed. A
            // plain callback has no way to report that, so it is not called; AwaitCompletion
            // reports it as a cancellation.
            if (finished) fn();
        });
    else
        fn();
    return self();
}

namespace {
// Takes the pointer by value so that the coroutine frame shares ownership of the timeline while
// suspended, even if every handle is gone.
Task<> AwaitFinished(std::shared_ptr<TweenTimeline> t) {
    CompletionSource<> done;
    // The listener holds its own copy of the source, and both copies must refer to one task for
    // the co_await below to end. If the tween has already finished, the listener runs inside this
    // call and the task is complete before it is awaited.
    t->WhenFinished([done](bool finished) mutable {
        if (finished)
            done.TrySetResult();
        else
            done.TrySetCanceled();
    });
    co_await done.GetTask();
}
}  // namespace

template <class S>
Task<> TweenHandleBase<S>::AwaitCompletion() const {
    // AwaitFinished dereferences its pointer, so an empty handle must be answered here.
    if (!t_) return Task<>::CompletedTask();
    return AwaitFinished(t_);
}

// Keep these below all member definitions: a member defined after them would not be instantiated
// and its callers would fail to link. A further handle type needs its own line.
template class TweenHandleBase<TweenHandle>;
template class TweenHandleBase<SequenceHandle>;

}  // namespace engine
