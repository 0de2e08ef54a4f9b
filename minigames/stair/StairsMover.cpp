/*
 * Runs the stairs as a queue on one shared timer: FixedTick advances it, each stair is placed by
 * the same fraction of a step, and a full timer drops the front stair and raises the finish event,
 * whose listeners may add a new one through AddStair.
 */
#include "minigames/stair/StairsMover.h"

#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/di/Injector.h"
#include "minigames/stair/StairPools.h"

namespace Game::MiniGames::DuzevIdarav {

using Game::Mechanics::DuzevIdarav::World::Stair;

void StairsMover::Inject(engine::Injector& in) {
    in.Resolve(_events);
    in.Resolve(_signalBus);
    in.TryResolve(_stairsPool);
}

void StairsMover::Initialize() {
    // Stairs added earlier are dropped, so this must run before the spawner's Initialize hands
    // over the placed ones.
    _stairs.clear();
    _signalBus->Subscribe<UpdateLoopTimeSignal>(this, &StairsMover::SetLoopTime);
    _events->AddHandler(*this);
}

void StairsMover::LateDispose() {
    _signalBus->TryUnsubscribe<UpdateLoopTimeSignal>(this, &StairsMover::SetLoopTime);
    _events->RemoveHandler(*this);
}

void StairsMover::InitStatStair(const std::vector<Stair*>& stairs) {
    for (Stair* stair : stairs) AddStair(stair);
}

void StairsMover::AddStair(Stair* stair) {
    if (stair) _stairs.emplace_back(stair);
}

engine::Task<> StairsMover::StartGame() {
    _isStarted = true;
    _isPlay = true;
    co_return;
}

engine::Task<> StairsMover::Pause() {
    _isPlay = false;
    co_return;
}

engine::Task<> StairsMover::Resume() {
    _isPlay = _isStarted;
    co_return;
}

engine::Task<> StairsMover::GameOver() {
    _isPlay = false;
    co_return;
}

void StairsMover::FixedTick() {
    if (_isPlay) LerpPostions();
}

void StairsMover::LerpPostions() {
    if (_loopTime <= _startFixedTime) {
        _startFixedTime = 0;
        // Must stay ahead of the loop: its event may append to _stairs, which would invalidate the
        // iterators. The appended stair is shifted below with the rest, so it starts one offset on
        // from its spawn point.
        DeleteStair();
        for (const auto& ref : _stairs)
            if (Stair* stair = ref.Get()) stair->ChangeLerpPos();
    } else {
        _startFixedTime += engine::Time::FixedDeltaTime();
    }
    // A loop time of 0 or less ends a step on every tick. A timer of 0.46 against 0.45 gives about
    // 1.02, which MoveStair clamps to 1.
    const float t = _loopTime > 0 ? _startFixedTime / _loopTime : 1.0f;
    for (const auto& ref : _stairs)
        if (Stair* stair = ref.Get()) stair->MoveStair(t);
}

void StairsMover::DeleteStair() {
    if (_stairs.empty()) return;
    const engine::Ref<Stair> front = _stairs.front();
    _stairs.erase(_stairs.begin());
    if (Stair* stair = front.Get()) {
        stair->DespawnBarriers();
        stair->DespawnStar();
        stair->OnRecycle();
        if (_stairsPool)
            _stairsPool->Despawn(front, {});
        else
            stair->GetGameObject()->SetActive(false);
    }
    _onObjectInFinishPosition.Invoke();
}

}  // namespace Game::MiniGames::DuzevIdarav
