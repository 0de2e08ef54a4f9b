#pragma once
// Every landing is a positive action for the visit's need impact, at the visit's multiplier.
#include <cstdint>
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace engine {
class Injector;
}
namespace Game::Services::MiniGames {
class MiniGameImpactAccumulator;
}

namespace Game::MiniGames::Plank::Managers {

class PlankGameplayManager;

class PlankPropertiesImpactManager final : public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

private:
    void HandlePlank();

    std::shared_ptr<Game::Services::MiniGames::MiniGameImpactAccumulator> _impactManager;
    std::shared_ptr<PlankGameplayManager> _gameplayManager;
    std::int32_t _multiplier = 1;
};

}  // namespace Game::MiniGames::Plank::Managers
