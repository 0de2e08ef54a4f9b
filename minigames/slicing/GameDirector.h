#pragma once
// Starts play after the intro, ends it when the hit points run out, and after a continue refills them, shows
// the intro again and resumes the stages where they stopped. It unregisters from the session in the late
// teardown, after the other objects'.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "contracts/minigames/framework/IRespawnHandler.h"
#include "contracts/minigames/framework/IStartGameHandler.h"

namespace Game::MiniGames {
class IMiniGameManager;
}
namespace Game::Services::MiniGames {
class IMiniGamesEventsProvider;
}
namespace UI::Scenes::ZuvurOvezu {
class Intro;
}

namespace Game::MiniGames::ZuvurOvezu {

class HitPointsManager;
class StagesManager;

class GameDirector final : public engine::IInitializable,
                           public engine::ILateDisposable,
                           public Services::MiniGames::IStartGameHandler,
                           public Services::MiniGames::IRespawnHandler {
public:
    GameDirector(std::shared_ptr<IMiniGameManager> miniGameManager,
                 std::shared_ptr<Services::MiniGames::IMiniGamesEventsProvider> eventsProvider,
                 std::shared_ptr<HitPointsManager> hitPointsManager, std::shared_ptr<StagesManager> stagesManager,
                 UI::Scenes::ZuvurOvezu::Intro* intro);
    ~GameDirector() override;

    void Initialize() override;
    void LateDispose() override;

    engine::Task<> StartGame() override;
    engine::Task<> Respawn() override;
    void HandleHitPointsChange(int hitPoints);

private:
    engine::Task<> StartSequence();
    engine::Task<> PresentIntro();

    std::shared_ptr<IMiniGameManager> _miniGameManager;
    std::shared_ptr<Services::MiniGames::IMiniGamesEventsProvider> _eventsProvider;
    std::shared_ptr<HitPointsManager> _hitPointsManager;
    std::shared_ptr<StagesManager> _stagesManager;
    engine::Ref<UI::Scenes::ZuvurOvezu::Intro> _intro;
    engine::CancellationSource _lifetime;
    bool _registered = false;
};

}  // namespace Game::MiniGames::ZuvurOvezu
