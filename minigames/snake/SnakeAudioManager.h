/*
 * Declares the manager that links the run's start, pause and resume and three game events to
 * pooled sounds. The framework reaches it through the handler interfaces, the game through small
 * listeners that each pass one SnakeAudio value to PlaySnakeAudio.
 */
#pragma once
// The game's sounds: the looped music from the run's start (stopped by a pause, started again by a
// resume), a greeting per collected box, a sound per turn and one for the bite that ends a run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "contracts/minigames/framework/IPauseHandler.h"
#include "contracts/minigames/framework/IResumeHandler.h"
#include "contracts/minigames/framework/IStartGameHandler.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "minigames/snake/SnakeAudioPool.h"

namespace engine {
class Injector;
}
namespace Game::Services::MiniGames {
class IMiniGamesEventsProvider;
}

namespace Game::MiniGames::Snake {

class GrowUpdateHandler;
class MoveUpdateHandler;
class SelfCollisionUpdateHandler;

// A new value needs its own case in PlaySnakeAudio, which has no default and would stay silent.
enum class SnakeAudio : std::int32_t { BackgoundMusic = 0, Hello = 1, Collision = 2, Turn = 3 };

class SnakeAudioManager final : public Services::MiniGames::IStartGameHandler,
                                public Services::MiniGames::IPauseHandler,
                                public Services::MiniGames::IResumeHandler,
                                public engine::IInitializable,
                                public engine::IDisposable {
public:
    // These ids must match listed sound objects exactly; for any other id Spawn logs an error and
    // plays nothing.
    static constexpr const char* BACKGROUND_ID = "Background";
    static constexpr const char* TURN_ID = "Turn";
    static constexpr const char* COLLISION_ID = "Collision";

    SnakeAudioManager();
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

    // Returns null when the sound cannot be made, so callers check before use. A positive
    // despawnTime, in the pool's time unit, hands the source back later; 0 keeps it.
    SnakeAudioSource* Spawn(const std::string& id, float despawnTime);
    void PlaySnakeAudio(SnakeAudio audio);

    engine::Task<> StartGame() override;
    engine::Task<> Pause() override;
    engine::Task<> Resume() override;
    void StopBackgound();
    void ContinueBackground();

    // The listeners take no arguments and return nothing, and their addresses serve both to add
    // and to remove them.
    void HandleOnTurn() { PlaySnakeAudio(SnakeAudio::Turn); }
    void HandleOnBoxCollected() { PlaySnakeAudio(SnakeAudio::Hello); }
    void HandleOnCollision() { PlaySnakeAudio(SnakeAudio::Collision); }

    // Null until the music has been spawned.
    SnakeAudioSource* Background() const { return _instanceBackgound.Get(); }
    const std::vector<std::string>& HelloIds() const { return _helloStringIds; }
    const std::shared_ptr<SnakeAudioPool>& Pool() const { return _snakeAudioPool; }

private:
    std::shared_ptr<SnakeAudioPool> _snakeAudioPool;
    std::vector<std::string> _helloStringIds;
    // A Ref and not an owner: the object belongs to the scene and the pool, so each use asks Get
    // and checks for null.
    engine::Ref<SnakeAudioSource> _instanceBackgound;
    std::shared_ptr<Services::MiniGames::IMiniGamesEventsProvider> _events;
    std::shared_ptr<SelfCollisionUpdateHandler> _selfCollisionUpdateHandler;
    std::shared_ptr<MoveUpdateHandler> _moveUpdateHandler;
    std::shared_ptr<GrowUpdateHandler> _growUpdateHandler;
};

}  // namespace Game::MiniGames::Snake
