#pragma once
// The game's music. Until its tracks land it only takes part in the session as a handler, so the
// session's pause, resume, game over and continue wait on it as they will on the real player.
#include <memory>

#include "contracts/minigames/framework/IGameOverHandler.h"
#include "contracts/minigames/framework/IPauseHandler.h"
#include "contracts/minigames/framework/IRespawnHandler.h"
#include "contracts/minigames/framework/IResumeHandler.h"
#include "engine/async/Task.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"

namespace engine {
class Injector;
}
namespace Game::Services::MiniGames {
class IMiniGamesEventsProvider;
}

namespace Game::MiniGames::MusicAndDance {

class MusicAndDanceMusicPlayer final : public engine::IInitializable,
                                       public engine::ILateDisposable,
                                       public Services::MiniGames::IPauseHandler,
                                       public Services::MiniGames::IResumeHandler,
                                       public Services::MiniGames::IGameOverHandler,
                                       public Services::MiniGames::IRespawnHandler {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

    engine::Task<> Pause() override { co_return; }
    engine::Task<> Resume() override { co_return; }
    engine::Task<> GameOver() override { co_return; }
    engine::Task<> Respawn() override { co_return; }

private:
    std::shared_ptr<Services::MiniGames::IMiniGamesEventsProvider> _events;
    bool _registered = false;
};

}  // namespace Game::MiniGames::MusicAndDance
