/*
 * Derives the fill and the sparkle's place from Current after each update, so Current can be set
 * directly or tweened by ChangeAnimated with the same drawing path. Beside the tween runs a
 * routine that plays the particles and stops them a little after the animation's length. A
 * cancellation source hands that stop over to the newest change.
 */
#include "ui/kit/values/ProgressBar.h"

#include <cmath>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace UI::Kit::Values {

void ProgressBar::Setup(engine::Image* fill, engine::ParticleSystem* sparkles) {
    _fill = fill;
    _sparkles = sparkles;
}

float ProgressBar::Progress(float current, float minimum, float maximum) {
    const float range = maximum - minimum;
    // 30 between 20 and 60 gives 10 / 40 = 0.25. The result may fall outside 0 to 1; FillAmount
    // clamps it.
    return (current - minimum) / (range == 0 ? 0.001f : range);
}

float ProgressBar::FillAmount(float progress, bool reversed) {
    return engine::Mathf::Clamp01(reversed ? 1 - progress : progress);
}

engine::Vector3 ProgressBar::SparklePosition(float fillAmount) {
    // A fill of 0 gives the angle pi/2, the point (0, 30) at the top; 0.25 gives angle 0, (30, 0)
    // at the right; 0.5 gives the bottom.
    const float angle = engine::Mathf::PI / 2 - 2 * engine::Mathf::PI * fillAmount;
    return {SparkleRadius * std::cos(angle), SparkleRadius * std::sin(angle), 0};
}

void ProgressBar::Start() {
    if (engine::ParticleSystem* sparkles = _sparkles.Get()) sparkles->Stop();
}

void ProgressBar::LateUpdate() {
    const float fill = FillAmount(Progress(Current, Minimum, Maximum), isReversed);
    if (engine::Image* image = _fill.Get()) image->SetFillAmount(fill);
    if (engine::ParticleSystem* sparkles = _sparkles.Get())
        sparkles->GetTransform()->SetLocalPosition(SparklePosition(fill));
}

void ProgressBar::OnDisable() {
    engine::Tweens::Kill(this);
}

void ProgressBar::ChangeAnimated(float newCurrent, float min, float max) {
    // The range changes at once and only Current is tweened: at 50 of 0 to 100, a new maximum of
    // 200 drops the fill from 0.5 to 0.25 before it moves.
    Maximum = max;
    Minimum = min;
    ChangeAnimated(newCurrent);
}

void ProgressBar::ChangeAnimated(float newCurrent) {
    // Finishes the running tween so that the next one starts from its target and the two don't
    // both write Current.
    if (_tweenerCore.IsActive()) _tweenerCore.Complete();
    _tweenerCore = engine::Tweens::Property(
                       this, [](ProgressBar& b) { return b.Current; },
                       [](ProgressBar& b, float v) { b.Current = v; }, newCurrent, animationDefaultLength)
                       .SetEase(animationEase);
    engine::Routines::Start(this, [this] { return ShowSparkles(); }).Forget();
}

engine::Task<> ProgressBar::ShowSparkles() {
    // Wakes the earlier routine through its old token, so it returns without stopping the
    // particles this change still needs. The fresh source is required because the cancelled one
    // stays cancelled.
    _hidingCTS.Cancel();
    _hidingCTS = engine::CancellationSource();
    engine::CancellationToken token = _hidingCTS.Token();
    if (engine::ParticleSystem* sparkles = _sparkles.Get(); sparkles && !sparkles->IsPlaying())
        sparkles->Play();
    try {
        // The default 0.2 s gives 200 + 200 = 400 ms, so the sparkle outlasts the tween slightly.
        co_await engine::DelayMs(static_cast<int>(animationDefaultLength * 1000) + 200,
                                 engine::DelayType::Scaled, engine::Phase::Update, token);
    } catch (const engine::OperationCanceledException&) {
        co_return;  // a newer change owns the stop
    }
    if (engine::ParticleSystem* sparkles = _sparkles.Get()) sparkles->Stop();
}

}  // namespace UI::Kit::Values
