/*
 * Passes each building call on to the sequence action behind the handle and returns the handle for
 * chaining. A refusal by the action is dropped here, so the rest of the chain still runs, and on
 * an empty handle the calls do nothing.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/tween/SequenceAction.h"
#include "engine/tween/TweenTimeline.h"

namespace engine {
namespace {
// The cast is unchecked: the timeline must have been made with a SequenceAction. A null timeline
// gives null, which every caller tests.
SequenceAction* ActionOf(const std::shared_ptr<TweenTimeline>& t) {
    return t ? static_cast<SequenceAction*>(&t->Action()) : nullptr;
}
}  // namespace

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    if (auto* s = ActionOf(t_)) s->Append(tween.Timeline());
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (auto* s = ActionOf(t_)) s->Join(tween.Timeline());
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float seconds, const TweenHandle& tween) {
    if (auto* s = ActionOf(t_)) s->Insert(seconds, tween.Timeline());
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (auto* s = ActionOf(t_)) s->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (auto* s = ActionOf(t_)) s->PrependInterval(seconds);
    return *this;
}

// The function is moved on only if there is an action to take it; otherwise it is destroyed with
// the parameter.
SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> fn) {
    if (auto* s = ActionOf(t_)) s->AppendCallback(std::move(fn));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float seconds, std::function<void()> fn) {
    if (auto* s = ActionOf(t_)) s->InsertCallback(seconds, std::move(fn));
    return *this;
}

}  // namespace engine
