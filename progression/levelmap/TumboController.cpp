/*
 * Places the pet on the level map and animates its moves. Start sets the position once, from the
 * map state and the points, without any animation. JumpToLevel then runs three steps in sequence:
 * a turn to the target, Jump, and a turn back to the resting rotation. With the durations given
 * that is 0.6 + 1.0 + 0.6 = 2.2 of tween time.
 */
#include "progression/levelmap/TumboController.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "pet/experience/IExperienceService.h"
#include "progression/levelmap/LevelMapState.h"

namespace Game::LevelMap {

void TumboController::Inject(engine::Injector& in) {
    in.TryResolveId(_points, LevelMapPoints::Id);
    in.TryResolve(_experienceService);
    in.TryResolve(_mapState);
}

engine::Quaternion TumboController::RestingRotation() {
    return engine::Quaternion::Euler(StartXOffset, RotationAngle, 0);
}

void TumboController::Start() {
    if (!_points || !_mapState) {
        engine::Log::Error("TumboController: no standing points or map state; the pet keeps its place");
        return;
    }
    const int level = _experienceService ? _experienceService->Level() : 0;
    // Before the first-run flow is done there is no level to stand on.
    if (level <= 0) return;
    int standOn = 0;
    switch (_mapState->MapState()) {
        case LevelMapState::FirstEntry: standOn = level; break;
        case LevelMapState::LevelUp:
        case LevelMapState::Default: standOn = _mapState->CurrentSavedLevel(); break;
        // Stands one below the current level: at level 25 the pet starts on the point of level 24.
        case LevelMapState::MaxLevelUp: standOn = level - 1; break;
        default:
            engine::Log::Error("TumboController: unknown map state {}", static_cast<int>(_mapState->MapState()));
            return;
    }
    const std::optional<engine::Vector3> point = _points->OfLevel(standOn);
    if (!point) {
        engine::Log::Error("TumboController: the map has no point for level {}", standOn);
        return;
    }
    // Only x and z come from the point; the height is the fixed StartYOffset, whatever the point's
    // own y is.
    GetTransform()->SetPosition({point->x, StartYOffset, point->z});
}

engine::Task<> TumboController::JumpToLevel(engine::Vector3 targetPosition, engine::CancellationToken cancellation) {
    // The component can be destroyed during a wait, so after each one that is followed by more
    // work it is fetched again through this reference, and a null ends the sequence as cancelled.
    engine::Ref<TumboController> self(this);
    cancellation.ThrowIfCancellationRequested();
    co_await engine::Tweens::LookAt(GetTransform(), targetPosition, RotationDuration)
        .SetLink(cancellation)
        .AwaitCompletion();
    cancellation.ThrowIfCancellationRequested();
    TumboController* me = self.Get();
    if (!me) throw engine::OperationCanceledException();
    co_await me->Jump(targetPosition, cancellation);
    me = self.Get();
    if (!me) throw engine::OperationCanceledException();
    co_await engine::Tweens::Rotate(me->GetTransform(), RestingRotation(), RotationDuration)
        .SetLink(cancellation)
        .AwaitCompletion();
    cancellation.ThrowIfCancellationRequested();
}

// Touches the component only before its wait, so it needs no such reference. Called directly, it
// moves the pet without turning it.
engine::Task<> TumboController::Jump(engine::Vector3 targetPosition, engine::CancellationToken cancellation) {
    cancellation.ThrowIfCancellationRequested();
    co_await engine::Tweens::Jump(GetTransform(), targetPosition, JumpPower, NumberOfJumps, JumpDuration)
        .SetEase(engine::Ease::Linear)
        .SetLink(cancellation)
        .AwaitCompletion();
    cancellation.ThrowIfCancellationRequested();
}

}  // namespace Game::LevelMap
