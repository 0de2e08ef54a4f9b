/*
 * Declares three injected helpers that share no state with one another and meet only through the
 * services they resolve. The first waits for input and starts the game, the second answers a
 * respawn request, and the third listens to the ball. Their lifetime hooks come from the
 * initialize and dispose interfaces.
 */
#pragma once
// The stair game's ties to the session: play starts on the first finger movement once 1.5 s have passed,
// a continue reloads the scene with the run's record, and every bounce counts for the need impact.
#include <cstdint>
#include <memory>

#include "contracts/minigames/framework/IRespawnHandler.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "foundation/engine/input/InputPointer.h"

namespace engine {
class Container;
class Injector;
}  // namespace engine
namespace Services::Input {
class IInputService;
}
namespace Game::MiniGames {
class IMiniGameManager;
}
namespace Game::Services::MiniGames {
class IMiniGamesEventsProvider;
class MiniGameExperienceAccumulator;
class MiniGameImpactAccumulator;
}  // namespace Game::Services::MiniGames

namespace Game::MiniGames::DuzevIdarav {

class BallController;
class DuzevIdaravProgressManager;

class DuzevIdaravStartGameProvider final : public engine::IInitializable, public engine::ILateDisposable {
public:
    // Movement during this time is not seen at all, because the listener is added only afterwards.
    static constexpr int kStartDelayMs = 1500;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;
    void StartGame(const ::Services::Input::InputPointer& pointer);

private:
    std::shared_ptr<IMiniGameManager> _manager;
    std::shared_ptr<::Services::Input::IInputService> _input;
    // Lifetime token: its value is never read, only whether it still exists. This member must stay
    // the sole owner, or resetting it would not expire the routine's weak copy.
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
    // True exactly while the pointer listener is registered through this object.
    bool _listening = false;
};

class DuzevIdaravRespawnHandler final : public engine::IInitializable,
                                        public engine::ILateDisposable,
                                        public Services::MiniGames::IRespawnHandler {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;
    engine::Task<> Respawn() override;

private:
    std::shared_ptr<Services::MiniGames::IMiniGamesEventsProvider> _events;
    std::shared_ptr<DuzevIdaravProgressManager> _progress;
    // Weak, so this handler does not prolong the life of the scene's container.
    std::weak_ptr<engine::Container> _container;
    // Starts at 1 because the lookup that fills it is optional.
    std::int32_t _multiplier = 1;
    std::shared_ptr<Services::MiniGames::MiniGameImpactAccumulator> _impact;
    std::shared_ptr<Services::MiniGames::MiniGameExperienceAccumulator> _experience;
};

class DuzevIdaravPropertiesImpactManager final : public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

private:
    void HandleJump();

    std::shared_ptr<BallController> _ball;
    // Optional: when it is null, the class subscribes to nothing and does nothing.
    std::shared_ptr<Services::MiniGames::MiniGameImpactAccumulator> _impact;
    std::int32_t _multiplier = 1;
    // Starts as false, so a scene without this binding counts as a fresh run.
    bool _isRespawn = false;
};

}  // namespace Game::MiniGames::DuzevIdarav
