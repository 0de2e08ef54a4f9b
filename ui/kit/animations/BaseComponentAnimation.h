#pragma once
// A one-shot entrance from a start state to an end state, replayed from the start every time its object
// is enabled. Members put the object in the start state and make the tween to the end state; the base
// adds the delay and the loops, and keeps the sequence so it can be played backwards to the start.
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

namespace UI::Kit::Animations {

class BaseComponentAnimation : public engine::Component {
public:
    float duration = 0.3f;
    float delay = 0;
    engine::Ease ease = engine::Ease::OutBack;
    int loops = 0;  // -1 forever; 0 and 1 play once
    engine::LoopType loopType = engine::LoopType::Restart;

    void Play();
    // Back to the start state from wherever the sequence is; nothing before the first Play.
    void PlayBackwards();
    const engine::SequenceHandle& Sequence() const { return _sequence; }

    void OnEnable() override { Play(); }
    void OnDestroy() override;

protected:
    BaseComponentAnimation() = default;
    virtual void OnAnimationSetup() = 0;
    virtual engine::TweenHandle GetTween() = 0;

private:
    engine::SequenceHandle _sequence;
};

}  // namespace UI::Kit::Animations
