/*
 * Keeps two views of the straps: the current one, which growing and measuring act on, and a queue
 * in order of creation that limits how many stand. CreateStrap sets both along with the direction,
 * so it must come before ExtrudeStrap and GetEndOfStrap, which otherwise return zero values.
 */
#include "minigames/plank/Managers/StrapController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/di/Injector.h"
#include "minigames/plank/Behaviours/Strap.h"
#include "minigames/plank/Managers/PlankBindings.h"

namespace Game::MiniGames::Plank::Managers {

void StrapController::Inject(engine::Injector& in) {
    in.ResolveId(_template, PlankBindings::STRAP_TEMPLATE);
    in.ResolveId(_speedExtrude, PlankBindings::SPEED_EXTRUDE_STRAP);
    in.ResolveId(_startPos, PlankBindings::START_POS_STRAP);
    in.Resolve(_strapGameSettings);
}

void StrapController::CreateStrap(engine::Vector3 p, bool isTurnedToLeft) {
    _isTurnedToLeft = isTurnedToLeft;
    // A turn of −90° about y, which swings a strap lying along −z round to +x.
    const engine::Quaternion rotation =
        isTurnedToLeft ? engine::Quaternion(0, -0.7071068f, 0, 0.7071068f) : engine::Quaternion::Identity();
    // The foot moves 1.8 from the given point along the strap's own direction: from x = 10 it
    // starts at 11.8 when turned left. The height comes from the bound start position, not from p.
    const engine::Vector3 position = isTurnedToLeft ? engine::Vector3{p.x + POSITION_OFFSET, _startPos.y, p.z}
                                                    : engine::Vector3{p.x, _startPos.y, p.z - POSITION_OFFSET};
    engine::GameObject* made = engine::Instantiate(_template, position, rotation);
    auto* strap = made ? made->GetComponent<Behaviours::Strap>() : nullptr;
    if (!strap) {
        engine::Log::Error("plank: the strap template makes no strap");
        // Clears the previous strap, so later growth cannot lengthen the one already laid.
        _instance = nullptr;
        return;
    }
    _instance = strap;
    _spawnedStraps.emplace_back(strap);
    // The new strap is already queued, so the tenth pushes out the first and nine remain. An entry
    // whose strap is gone is just dropped.
    while (_spawnedStraps.size() > static_cast<std::size_t>(MAX_SIZE_QUEUE - 1)) {
        if (Behaviours::Strap* oldest = _spawnedStraps.front().Get()) engine::GameObject::Destroy(oldest->GetGameObject());
        _spawnedStraps.pop_front();
    }
}

Behaviours::Strap* StrapController::Instance() const { return _instance.Get(); }

float StrapController::ExtrudeStrap(float multiplier) {
    Behaviours::Strap* strap = _instance.Get();
    return strap ? strap->ExtrudeStrap(_speedExtrude * multiplier, true) : 0;
}

engine::Vector3 StrapController::GetEndOfStrap() const {
    Behaviours::Strap* strap = _instance.Get();
    return strap ? strap->GetProjection(_isTurnedToLeft) : engine::Vector3{};
}

void StrapController::DestroyStap(Behaviours::Strap* strap) {
    if (!strap) return;
    // Leaves the queue at once, although the object lives on for the delay; it no longer counts
    // towards the limit and is not destroyed again from there.
    std::deque<engine::Ref<Behaviours::Strap>> kept;
    for (const auto& s : _spawnedStraps)
        if (s.Get() != strap) kept.push_back(s);
    _spawnedStraps = std::move(kept);
    engine::GameObject::Destroy(strap->GetGameObject(), DESTROY_DELAY);
}

}  // namespace Game::MiniGames::Plank::Managers
