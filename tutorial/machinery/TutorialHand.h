#pragma once
// The pointing hand every tutorial moves, and the hand animations they share. Durations are seconds of
// scaled game time; scales are relative to the hand's rest scale of one.
#include <functional>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Game::Tutorial::Hand {

constexpr char32_t kHandEmoji = U'\U0001F446';  // 👆
constexpr float kDefaultSize = 120;
// Every hand carries it, so that a test can find whichever tutorial's hand is showing.
constexpr const char* kTag = "TutorialHand";

// A hand under `parent`, tagged kTag, that never takes a touch, off until a tutorial shows it.
engine::Image* Create(const std::string& name, engine::Transform* parent, float size = kDefaultSize);

// Activates the hand and fades it in from nothing in 0.2.
engine::TweenHandle FadeInShow(engine::Image* hand);
// Kills `running`, fades the hand out in 0.2 and deactivates it; with resetScale the hand's scale goes back
// to one and any tween left on it is killed.
engine::TweenHandle FadeOutHide(engine::Image* hand, engine::SequenceHandle& running, bool resetScale = false);
// Scale to 0.8 in 0.2, back to 1 in 0.2, rest 0.4, then `onCycleEnd` (one cycle lasts 0.8). Mirrored, the
// hand is flipped on x first and pulses flipped.
engine::SequenceHandle TapPulse(engine::Transform* hand, std::function<void()> onCycleEnd, bool mirrored = false);
// The tap pulse's steps looping for ever.
engine::SequenceHandle LoopingTapPulse(engine::Transform* hand, bool mirrored = false);
// The colour tap: after `delay`, the transparent hand turns opaque white in 0.2, scales to 0.85 in 0.3 and
// back to 1 in 0.3, and does it again until killed. The caller leaves the hand active and transparent.
engine::SequenceHandle ColourTap(engine::Image* hand, float delay = 1.5f);
// Transparent white: a colour-tapping hand at rest.
void SetTransparent(engine::Image* hand);
// To `from` in 0.6, press (0.8) in 0.2, to `to` in 0.6, release (1) in 0.2, rest 0.4, then `onCycleEnd`.
// Positions are world positions.
engine::SequenceHandle DragGesture(engine::Transform* hand, engine::Vector3 from, engine::Vector3 to,
                                   std::function<void()> onCycleEnd);

}  // namespace Game::Tutorial::Hand
