/*
 * Keeps a row of fill bars in step with the hit points. Start sets the bars at once from the
 * current value; later changes arrive through the manager's event, and only bars whose remembered
 * state differs are animated.
 */
#include "minigames/slicing/ui/HitPoints.h"

#include "contracts/foundation/utils/events/Listener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "minigames/slicing/HitPointsManager.h"

namespace UI::Scenes::ZuvurOvezu {

void HitPoints::Setup(std::vector<engine::Image*> bars) {
    _hitPointsBars.assign(bars.begin(), bars.end());
    // UpdateBar indexes the shakes by bar, so both lists must have the same length.
    _shakes.resize(_hitPointsBars.size());
}

void HitPoints::Inject(engine::Injector& in) { in.Resolve(_hitPointsManager); }

void HitPoints::Start() {
    const int hitPoints = _hitPointsManager->HitPoints();
    for (std::size_t i = 0; i < _hitsStats.size(); ++i) _hitsStats[i] = static_cast<int>(i) < hitPoints;
    for (std::size_t i = 0; i < _hitPointsBars.size() && i < _hitsStats.size(); ++i)
        if (engine::Image* bar = _hitPointsBars[i].Get()) bar->SetFillAmount(_hitsStats[i] ? 1.0f : 0.0f);
    _hitPointsManager->OnHitPointsChange().AddListener(Utils::Events::Listener<int>(this, &HitPoints::HandleHitPointsChange));
    _listening = true;
}

void HitPoints::OnDisable() {
    if (!_listening) return;
    // The flag makes this a no-op before Start and on a repeated disable.
    _listening = false;
    _hitPointsManager->OnHitPointsChange().RemoveListener(Utils::Events::Listener<int>(this, &HitPoints::HandleHitPointsChange));
}

void HitPoints::HandleHitPointsChange(int hitPoints) {
    for (std::size_t i = 0; i < _hitPointsBars.size() && i < _hitsStats.size(); ++i) {
        // Bar i needs i + 1 points: a fall from 3 to 1 keeps bar 0 and empties bars 1 and 2.
        const bool active = hitPoints >= static_cast<int>(i) + 1;
        // The update is not awaited, so several bars changing together animate side by side.
        if (active != _hitsStats[i]) UpdateBar(i, active).Forget();
        _hitsStats[i] = active;
    }
}

engine::Task<> HitPoints::UpdateBar(std::size_t index, bool isActive) {
    engine::Image* bar = _hitPointsBars[index].Get();
    if (!bar) co_return;
    // The shake moves the bar's parent; a bar without one still gets its fill tween.
    if (engine::Transform* track = bar->GetTransform()->GetParent()) {
        _shakes[index].Complete();
        _shakes[index] = engine::Tweens::ShakePosition(track, 0.5f, 5, 10, 90, false, true);
        _shakes[index].SetEase(engine::Ease::OutCubic);
    }
    co_await engine::Tweens::FillAmount(bar, isActive ? 1.0f : 0.0f, 0.5f).AwaitCompletion();
}

}  // namespace UI::Scenes::ZuvurOvezu
