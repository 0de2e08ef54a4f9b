#pragma once
// Every correctly sorted note, the tutorial's too, is a positive action for the visit's need impact.
#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace engine {
class Injector;
}
namespace Game::Services::MiniGames {
class MiniGameImpactAccumulator;
}

namespace Game::MiniGames::MusicAndDance {

class MusicAndDanceUI;

class MusicAndDancePropertiesImpactManager final : public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

private:
    void HandleNoteSorted();

    engine::Ref<MusicAndDanceUI> _musicAndDanceUI;
    std::shared_ptr<Services::MiniGames::MiniGameImpactAccumulator> _impactAccumulator;
    std::int32_t _multiplier = 1;
};

}  // namespace Game::MiniGames::MusicAndDance
