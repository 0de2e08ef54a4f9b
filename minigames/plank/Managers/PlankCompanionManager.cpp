/*
 * Keeps three lists in step: active companions, oldest first; path corners, newest first; and
 * standing points, rebuilt by each MoveCharacters call. Points are found walking back from the
 * pet's target and inserted at the front, so the farthest comes first and pairs with the oldest
 * companion. A newly freed companion thus stands right behind the pet from the next move on.
 */
#include "minigames/plank/Managers/PlankCompanionManager.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/tween/Tween.h"
#include "minigames/plank/Behaviours/CompanionCharacter.h"
#include "minigames/plank/Managers/PlankBindings.h"

namespace Game::MiniGames::Plank::Managers {

void PlankCompanionManager::Inject(engine::Injector& in) {
    in.ResolveId(_companionCount, PlankBindings::CHARACTER_TYPES_COUNT);
    in.Resolve(_pool);
    _characterIds.clear();
    for (std::int32_t id = 1; id <= _companionCount; ++id) _characterIds.push_back(id);
}

// Picks at random among the types with no live active companion, so a type is out at most once.
PlankCompanionManager::CompanionCharacter* PlankCompanionManager::SpawnCompanion(engine::Vector3 position,
                                                                               engine::Transform* pet) {
    std::vector<std::int32_t> free;
    for (std::int32_t id : _characterIds)
        if (std::none_of(_activeCharacters.begin(), _activeCharacters.end(),
                         [id](const auto& c) { return c && c->Id() == id; }))
            free.push_back(id);
    if (free.empty()) {
        engine::Log::Warning("plank: every companion is free already; the crate frees none");
        return nullptr;
    }
    const std::int32_t id = free[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(free.size())))];
    Items::Pool::Characters::CharacterItemSelector selector(id);
    engine::Ref<CompanionCharacter> made = _pool->Spawn({}, Items::Pool::Characters::CharacterItemObjectParams{id}, &selector);
    CompanionCharacter* companion = made.Get();
    engine::Transform* t = companion->GetTransform();
    t->SetPosition(position);
    companion->GetGameObject()->SetActive(true);
    // The scale is read before it is zeroed, because it is the value the tween grows back to.
    const engine::Vector3 scale = t->GetLocalScale();
    t->SetLocalScale(engine::Vector3::Zero());
    engine::Tweens::Scale(t, scale, SPAWN_SCALE_TIME);
    if (pet) companion->Rotate(pet->GetPosition());
    _activeCharacters.push_back(made);
    return companion;
}

void PlankCompanionManager::AddNavPoints(engine::Vector3 position) {
    // Goes to the front, since ComputePoints walks from the newest corner to older ones.
    // Companions freed later do not receive this corner.
    _navPoints.insert(_navPoints.begin(), position);
    for (const auto& companion : _activeCharacters)
        if (CompanionCharacter* c = companion.Get()) c->AddNavPoint(position);
}

void PlankCompanionManager::MoveCharacters(engine::Vector3 position) {
    _currentCharacterPoints.clear();
    ComputePoints(position, ActiveCompanionsCount(), 0);
    for (std::size_t i = 0; i < _activeCharacters.size() && i < _currentCharacterPoints.size(); ++i)
        if (CompanionCharacter* c = _activeCharacters[i].Get()) engine::StartRoutine(*c, c->Move(_currentCharacterPoints[i]));
}

// Towers advance towards -z or +x, so behind means +z or -x. With spacing 6, a target at (0, 0, 0)
// and one corner at (0, 0, 20), two companions get z = 6 and then z = 12, stored as 12, 6. The
// result list is not cleared here; MoveCharacters does that first.
void PlankCompanionManager::ComputePoints(engine::Vector3 current, int remaining, int corner) {
    const float d = _deltaDistance;
    const int corners = static_cast<int>(_navPoints.size());
    // Past the oldest corner held the file goes on along the last stretch.
    bool alongZ = true;
    while (remaining > 0) {
        if (corner >= corners) {
            if (alongZ)
                current.z += d;
            else
                current.x -= d;
            _currentCharacterPoints.insert(_currentCharacterPoints.begin(), current);
            --remaining;
            continue;
        }
        const engine::Vector3 c = _navPoints[static_cast<std::size_t>(corner)];
        // An x equal to the corner's within 0.1 means this stretch runs along z; otherwise it runs
        // along x.
        alongZ = std::abs(current.x - c.x) < 0.1f;
        if (engine::Vector3::Distance(current, c) > d) {
            if (alongZ)
                current.z += d;
            else
                current.x -= d;
            _currentCharacterPoints.insert(_currentCharacterPoints.begin(), current);
            --remaining;
        } else {
            // A corner within one spacing is stepped onto without placing a companion, and the
            // next point is measured from the corner itself.
            current = c;
            ++corner;
        }
    }
    // Drops corners older than the one the walk stopped at: with 6 held and corner at 2, 3 remain.
    // The min keeps resize from growing the list when the walk passed the last corner.
    if (corners >= 4) _navPoints.resize(static_cast<std::size_t>(std::min(corner, corners - 1) + 1));
}

}  // namespace Game::MiniGames::Plank::Managers
