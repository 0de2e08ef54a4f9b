/*
 * Follows a press from down to up, summing its travel, and on a tap tests the ray against the
 * foam's active bubbles. A hit raises the event, starts the pop, then plays a burst and a
 * vibration and updates the rinse progress. Inject has to run first, because it supplies the
 * camera and the foam's manager.
 */
#include "care/washing/BubblesPopInputProcessor.h"

#include "care/washing/BubbleView.h"
#include "care/washing/FoamView.h"
#include "care/washing/ShoweringInputProcessor.h"
#include "care/washing/SoapingManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/IHaptics.h"
#include "foundation/app/vibration/IVibrationService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace Game::Care::Washing {

using engine::Vector3;

void BubblesPopInputProcessor::Inject(engine::Injector& in) {
    in.TryResolve(_soapingManager);
    in.TryResolve(_showeringInputProcessor);
    in.TryResolve(_vibrationService);
    in.TryResolve(_analyticsService);
    _camera = ShoweringInputProcessor::ResolveCamera(in);
    std::vector<std::shared_ptr<engine::ParticleSystem>> pool;
    in.ResolveId(pool, kParticlesId);
    // Only references are kept, so something else must own the systems.
    for (const auto& system : pool) _bubblePopParticles.emplace_back(system.get());
}

bool BubblesPopInputProcessor::SoapingFinished() const {
    // Cleared by ResetSoaping: popping opens only after this cycle's soaping.
    return _soapingManager && _soapingManager->IsSoapingFinished();
}

void BubblesPopInputProcessor::PointerDown(int pointerId, Vector3) {
    _moveDistance = 0;
    _pressedPointer = pointerId;
}

void BubblesPopInputProcessor::PointerMove(int, Vector3, Vector3 delta) { _moveDistance += delta.Magnitude(); }

bool BubblesPopInputProcessor::PointerUp(int pointerId, Vector3 screenPos) {
    // The up of a press this processor never saw (filtered over the UI, or another finger's) is no tap.
    if (_pressedPointer != pointerId) return false;
    // Cleared before the other checks, so a rejected press is used up too.
    _pressedPointer.reset();
    if (!SoapingFinished() || _moveDistance > kTapSlop) return false;
    _moveDistance = 0;
    auto* camera = _camera.Get();
    auto* foam = _soapingManager->GetFoamView();
    if (!camera || !foam) return false;
    const engine::Ray ray = camera->ScreenPointToRay(screenPos);
    const Vector3 direction = ray.direction.Normalized();
    bool popped = false;
    // Copied: a listener may reach the foam while bubbles pop.
    const auto bubbles = foam->BubbleViews();
    for (const auto& ref : bubbles) {
        auto* bubble = ref.Get();
        if (!bubble || !bubble->IsActive()) continue;
        const Vector3 at = bubble->GetTransform()->GetPosition();
        // With a unit direction, the cross product's length is the bubble's distance from the
        // ray's line. For direction (0, 0, 1) from the origin, a bubble at (0.6, 0, 5) is 0.6 away
        // and pops; exactly 1 misses.
        if (Vector3::Cross(direction, at - ray.origin).Magnitude() >= kBubblePopInRadius) continue;
        _onBubblePop.Invoke(at);
        PopBubble(*bubble);
        popped = true;
    }
    // One event per tap, however many bubbles popped.
    if (popped && _analyticsService) _analyticsService->TrackEvent("hygiene", "washing_bubble_pop");
    return popped;
}

void BubblesPopInputProcessor::PopBubble(BubbleView& bubble) {
    // Weak, so a running pop does not keep the processor alive.
    std::weak_ptr<ShoweringInputProcessor> rinse = _showeringInputProcessor;
    bubble.Pop([rinse] {
        if (auto processor = rinse.lock()) processor->FinishShowering();
    });
    Burst(bubble.GetTransform()->GetPosition() + Vector3::Forward(), bubble.BubbleColor());
    if (_vibrationService) _vibrationService->Vibrate(engine::HapticType::SoftImpact);
    // Pop has already marked the bubble inactive here.
    if (_showeringInputProcessor) _showeringInputProcessor->UpdateBubblesRemovingProgress();
}

void BubblesPopInputProcessor::Burst(Vector3 at, engine::Color color) {
    for (const auto& ref : _bubblePopParticles) {
        auto* system = ref.Get();
        // With every system busy, the bubble pops without a burst.
        if (!system || system->IsPlaying()) continue;
        system->GetTransform()->SetPosition(at);
        system->Main().startColor = engine::MinMaxGradient(color);
        system->Play();
        return;
    }
}

}  // namespace Game::Care::Washing
