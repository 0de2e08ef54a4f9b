/*
 * Turns energy progress into a tired face and fires the yawn trigger from the per-frame tick. A
 * delay task acts as the cooldown: each yawn starts the next delay, and Dispose cancels the one
 * still pending.
 */
#include "pet/visualizers/EnergyVisualizer.h"

#include "engine/async/Delay.h"
#include "engine/core/Random.h"
#include "pet/view/animatorconstants/AnimatorTriggers.h"

namespace Game::Quorbeline::Visualizers {

namespace {

engine::Task<> Throttle(int milliseconds, engine::CancellationToken token) {
    co_await engine::DelayMs(milliseconds, engine::DelayType::Scaled, engine::Phase::Update, token);
}

}  // namespace

void EnergyVisualizer::Inject(engine::Injector& in) {
    StartYawningThrottler(FirstYawningDelayMs);
    AbstractPropertyVisualizer::Inject(in);
}

void EnergyVisualizer::StartYawningThrottler(int milliseconds) {
    _yawningThrottler = Throttle(milliseconds, _lifetime.Token());
}

void EnergyVisualizer::HandlePropertyLevelChange(float, float) {
    auto* blends = view ? view->BlendsController() : nullptr;
    if (!blends) return;
    // The square keeps the weight low until energy runs down: progress 0.5 gives 0.25, 0.1 gives
    // 0.81.
    blends->SetBlendWeight(View::Blends::BlendType::Tiered, TieredBlend(property->Progress()));
}

void EnergyVisualizer::Tick() {
    if (!property || property->Progress() > YawningThreshold) return;
    // A cancelled delay never counts as Succeeded, so no yawn follows Dispose.
    if (_yawningThrottler.Status() != engine::TaskStatus::Succeeded) return;
    auto* animator = view ? view->Animator() : nullptr;
    if (!animator) return;
    animator->SetTrigger(View::AnimatorConstants::AnimatorTriggers::Yawning);
    // Whole seconds become milliseconds, so yawns are at least a minute apart.
    StartYawningThrottler(engine::Random::Shared().Range(60, 120) * 1000);
}

void EnergyVisualizer::Dispose() {
    _lifetime.Cancel();
    AbstractPropertyVisualizer::Dispose();
}

}  // namespace Game::Quorbeline::Visualizers
