#pragma once
// The run's difficulty: the remote parameters, made harder by one ramp step per second of play (a shorter
// spawn interval, faster notes), easy mode (colour targets only) and the first-run tutorial's freeze.
#include <memory>
#include <string_view>

#include "engine/core/Cancellation.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "sdk/config/data/MusicAndDanceParameters.h"

namespace engine {
class Injector;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Game::MiniGames {
class IMiniGameManager;
}

namespace Game::MiniGames::MusicAndDance {

using Configs::RemoteConfig::Data::MiniGames::MusicAndDanceParameters;

class MusicAndDanceModeProvider final : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr std::string_view MUSIC_AND_DANCE_DIFFICULTY_NORMAL = "normal";
    static constexpr std::string_view MUSIC_AND_DANCE_DIFFICULTY_EASY = "easy";
    static constexpr std::string_view kDifficultyKey = "musicAndDanceDifficulty";
    static constexpr std::string_view kParametersKey = "musicAndDanceParameters";
    // The reveal of a note lasts this long; a shorter interval would stack notes without bound.
    static constexpr float kShortestSpawnDelay = 0.25f;

    static MusicAndDanceParameters DefaultParameters() { return {2.0f, 0.01f, 1.0f, 0.005f, 5, 5, 10}; }

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

    MusicAndDanceParameters GetParameters() const { return _musicAndDanceParameters; }
    bool MusicAndDanceEasyMode() const { return _easyMode; }
    bool IsMovementStoppedForTutorial() const { return _isMovementStoppedForTutorial; }
    void SetMovementStoppedForTutorial(bool stopped) { _isMovementStoppedForTutorial = stopped; }
    void TutorialStop(bool isStopped) { _isMovementStoppedForTutorial = isStopped; }
    // Paused or frozen by the tutorial: nothing falls, spawns or ramps.
    bool IsHeld() const;
    // Ramp steps taken so far (the first at start-up).
    int RampSteps() const { return _rampSteps; }
    // The spawning loop's wait, never below the reveal and never a zero wait.
    int SpawnWaitMilliseconds() const;

    void ParseRemoteConfig();

private:
    void Step();

    std::shared_ptr<IMiniGameManager> _miniGameManager;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    MusicAndDanceParameters _musicAndDanceParameters = DefaultParameters();
    engine::CancellationSource _lifetime;
    bool _shouldCount = false;
    bool _isMovementStoppedForTutorial = false;
    bool _easyMode = false;
    int _rampSteps = 0;
};

}  // namespace Game::MiniGames::MusicAndDance
