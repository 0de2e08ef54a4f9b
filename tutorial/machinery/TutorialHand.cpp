/*
 * Builds the pointing hand and the tweens that show, move and hide it. Fades work on the image's
 * colour while pulses and drags work on its transform, so a tutorial can start both together. A
 * cycle given a callback plays once and lets the caller start the next, while the looping ones run
 * until killed. No handle is kept here: the caller holds the running sequence and passes it to
 * FadeOutHide to stop it.
 */
#include "tutorial/machinery/TutorialHand.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "ui/kit/style/KitBuilders.h"

namespace Game::Tutorial::Hand {

namespace {
constexpr float kFade = 0.2f;
constexpr float kPress = 0.8f;
constexpr float kPressTime = 0.2f;
constexpr float kRest = 0.4f;
constexpr float kMove = 0.6f;

// The sign of x carries the flip through the whole pulse: a mirrored hand moves between (-1, 1, 1)
// and (-0.8, 0.8, 0.8). A positive x in either would turn the hand over in mid-tween.
engine::Vector3 Pressed(bool mirrored) { return {mirrored ? -kPress : kPress, kPress, kPress}; }
engine::Vector3 Released(bool mirrored) { return {mirrored ? -1.0f : 1.0f, 1, 1}; }
}  // namespace

engine::Image* Create(const std::string& name, engine::Transform* parent, float size) {
    engine::Image* hand = UI::Kit::Style::KitBuilders::EmojiImage(name, parent, kHandEmoji, size);
    hand->SetRaycastTarget(false);
    hand->GetGameObject()->SetTag(kTag);
    hand->GetGameObject()->SetActive(false);
    return hand;
}

engine::TweenHandle FadeInShow(engine::Image* hand) {
    hand->GetGameObject()->SetActive(true);
    engine::Color c = hand->GetColor();
    // Clears alpha and keeps the rest of the colour, so a hand caught half faded starts again from
    // nothing.
    c.a = 0;
    hand->SetColor(c);
    return engine::Tweens::Fade(hand, 1, kFade);
}

engine::TweenHandle FadeOutHide(engine::Image* hand, engine::SequenceHandle& running, bool resetScale) {
    // Stopped before the fade starts, because a cycle that reached its end callback meanwhile
    // could start another one on a hand that is going away.
    running.Kill();
    // The hand may be destroyed during the fade, so the callback holds a Ref and checks it instead
    // of using the raw pointer.
    engine::Ref<engine::Image> ref(hand);
    return engine::Tweens::Fade(hand, 0, kFade).OnComplete([ref, resetScale] {
        engine::Image* image = ref.Get();
        if (!image) return;
        if (resetScale) {
            // Killed before the reset, or a tween still running would write over the scale of one.
            engine::Tweens::Kill(image->GetTransform());
            image->GetTransform()->SetLocalScale({1, 1, 1});
        }
        image->GetGameObject()->SetActive(false);
    });
}

namespace {
engine::SequenceHandle PulseSteps(engine::Transform* hand, bool mirrored) {
    // Flipped at once, so that the first tween starts at x = -1 and does not pass through zero on
    // its way from 1.
    if (mirrored) hand->SetLocalScale(Released(true));
    engine::SequenceHandle sequence = engine::Tweens::Sequence();
    sequence.Append(engine::Tweens::Scale(hand, Pressed(mirrored), kPressTime))
        .Append(engine::Tweens::Scale(hand, Released(mirrored), kPressTime))
        .AppendInterval(kRest);
    return sequence;
}
}  // namespace

engine::SequenceHandle TapPulse(engine::Transform* hand, std::function<void()> onCycleEnd, bool mirrored) {
    engine::SequenceHandle sequence = PulseSteps(hand, mirrored);
    if (onCycleEnd) sequence.AppendCallback(std::move(onCycleEnd));
    return sequence;
}

engine::SequenceHandle LoopingTapPulse(engine::Transform* hand, bool mirrored) {
    engine::SequenceHandle sequence = PulseSteps(hand, mirrored);
    sequence.SetLoops(-1);
    return sequence;
}

void SetTransparent(engine::Image* hand) { hand->SetColor(engine::Color(1, 1, 1, 0)); }

engine::SequenceHandle ColourTap(engine::Image* hand, float delay) {
    constexpr float kColourTime = 0.2f, kTapScale = 0.85f, kTapTime = 0.3f;
    engine::SequenceHandle cycle = engine::Tweens::Sequence();
    cycle.Append(engine::Tweens::GraphicColor(hand, engine::Color(1, 1, 1, 1), kColourTime))
        .Append(engine::Tweens::Scale(hand->GetTransform(), kTapScale, kTapTime))
        .Append(engine::Tweens::Scale(hand->GetTransform(), 1.0f, kTapTime))
        .SetDelay(delay)
        .SetLoops(-1);
    return cycle;
}

engine::SequenceHandle DragGesture(engine::Transform* hand, engine::Vector3 from, engine::Vector3 to,
                                   std::function<void()> onCycleEnd) {
    // One cycle lasts 0.6 + 0.2 + 0.6 + 0.2 + 0.4 = 2 seconds. The first move starts wherever the
    // hand is, so a repeated gesture glides back from `to` with the hand released.
    engine::SequenceHandle sequence = engine::Tweens::Sequence();
    sequence.Append(engine::Tweens::Move(hand, from, kMove))
        .Append(engine::Tweens::Scale(hand, kPress, kPressTime))
        .Append(engine::Tweens::Move(hand, to, kMove))
        .Append(engine::Tweens::Scale(hand, 1, kPressTime))
        .AppendInterval(kRest);
    if (onCycleEnd) sequence.AppendCallback(std::move(onCycleEnd));
    return sequence;
}

}  // namespace Game::Tutorial::Hand
