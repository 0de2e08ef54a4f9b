#pragma once
// A sequence: tweens and callbacks on one timeline, which itself loops, eases (Linear unless set) and
// is controlled like any tween. Nested tweens are driven by the sequence alone. Build it before it
// first plays; configure each tween before adding it (its delay and loops fix its length).
#include <functional>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenHandleBase.h"

namespace engine {

class SequenceHandle final : public TweenHandleBase<SequenceHandle> {
public:
    using TweenHandleBase::TweenHandleBase;

    // After everything added so far.
    SequenceHandle& Append(const TweenHandle& tween);
    // With the most recently added tween, at its start.
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float seconds, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    // Shifts everything added so far later.
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> fn);
    SequenceHandle& InsertCallback(float seconds, std::function<void()> fn);

    // A sequence nests in another sequence like any tween.
    operator TweenHandle() const { return TweenHandle(t_); }
};

extern template class TweenHandleBase<SequenceHandle>;

}  // namespace engine
