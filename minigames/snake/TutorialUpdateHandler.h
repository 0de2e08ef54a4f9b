#pragma once
// The first stage of a step: after the first box the opening holds the snake until the player turns it
// right; every held step ends here, so nothing moves or is recorded.
#include <functional>
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "minigames/snake/IUpdateHandler.h"

namespace engine {
class Injector;
}

namespace Game::MiniGames::Snake {

class GrowUpdateHandler;

class TutorialUpdateHandler final : public IUpdateHandler, public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

    engine::Task<bool> Update(Direction direction, std::function<void()> onGameOver) override;
    void HandleOnBoxCollect();
    void Complete() { _shouldStop = false; }
    bool ShouldStop() const { return _shouldStop; }

private:
    std::shared_ptr<GrowUpdateHandler> _growUpdateHandler;
    bool _shouldStop = false;
    bool _firstBoxCollected = false;
};

}  // namespace Game::MiniGames::Snake
