#pragma once
// Frees companions from the pool and keeps the file behind the pet: the corners the pet turned at (newest
// first) and, after each move, every companion's standing point 6 units apart along the path it came by.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "minigames/plank/Items/Pool/Characters/CharacterItems.h"

namespace engine {
class Injector;
class Transform;
}  // namespace engine

namespace Game::MiniGames::Plank::Managers {

class PlankCompanionManager {
public:
    using CompanionCharacter = Behaviours::CompanionCharacter;
    static constexpr float SPAWN_SCALE_TIME = 1.5f;

    void Inject(engine::Injector& in);

    // None when every companion type is already free.
    CompanionCharacter* SpawnCompanion(engine::Vector3 position, engine::Transform* pet);
    void AddNavPoints(engine::Vector3 position);
    void MoveCharacters(engine::Vector3 position);

    std::int32_t ActiveCompanionsCount() const { return static_cast<std::int32_t>(_activeCharacters.size()); }
    std::int32_t CompanionCount() const { return _companionCount; }
    const std::vector<engine::Vector3>& NavPoints() const { return _navPoints; }
    const std::vector<engine::Vector3>& CurrentCharacterPoints() const { return _currentCharacterPoints; }
    const std::vector<engine::Ref<CompanionCharacter>>& ActiveCharacters() const { return _activeCharacters; }

    // The standing points of `remaining` companions behind `current`, from corner `corner` on.
    void ComputePoints(engine::Vector3 current, int remaining, int corner);

private:
    std::int32_t _companionCount = 0;
    std::vector<std::int32_t> _characterIds;
    std::vector<engine::Ref<CompanionCharacter>> _activeCharacters;
    std::vector<engine::Vector3> _navPoints;
    std::vector<engine::Vector3> _currentCharacterPoints;
    float _deltaDistance = 6;
    std::shared_ptr<Items::Pool::Characters::CharacterItemsPool> _pool;
};

}  // namespace Game::MiniGames::Plank::Managers
