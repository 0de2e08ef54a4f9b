/*
 * Reads the difficulty and the parameters from remote config, then makes the parameters harder
 * while the game is played. A background routine takes one ramp step after each second that does
 * not end in a pause or a tutorial freeze. The ramp changes the parameters in place, so callers
 * have to ask again to see the current speed and delay.
 */
#include "minigames/musicdance/MusicAndDanceModeProvider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "sdk/config/RemoteConfigJson.h"

namespace Game::MiniGames::MusicAndDance {

void MusicAndDanceModeProvider::Inject(engine::Injector& in) {
    in.Resolve(_miniGameManager);
    in.Resolve(_remoteConfig);
}

void MusicAndDanceModeProvider::Initialize() {
    // Parsing comes first because it overwrites the parameters and would undo the step; that step
    // also sets the flag the loop below runs on.
    ParseRemoteConfig();
    Step();
    // One step per second of play: the waits below count only unpaused, unfrozen time.
    engine::Routines::Start(_lifetime.Token(), [this]() -> engine::Task<> {
        const auto running = [this] { return !_miniGameManager->IsPaused(); };
        const auto unfrozen = [this] { return !_isMovementStoppedForTutorial; };
        while (_shouldCount) {
            co_await engine::WaitUntil(running);
            co_await engine::WaitUntil(unfrozen);
            co_await engine::DelayMs(1000);
            // A second that ends while the game is held is dropped: the loop waits for play to go
            // on and then counts a whole new second.
            while (IsHeld()) {
                co_await engine::WaitUntil(running);
                co_await engine::WaitUntil(unfrozen);
                co_await engine::DelayMs(1000);
            }
            // Step sets the counting flag again, so without this test a step after Dispose would
            // turn the counting back on.
            if (_shouldCount) Step();
        }
    }).Forget();
}

void MusicAndDanceModeProvider::Dispose() {
    _shouldCount = false;
    _lifetime.Cancel();
}

bool MusicAndDanceModeProvider::IsHeld() const {
    return _isMovementStoppedForTutorial || (_miniGameManager && _miniGameManager->IsPaused());
}

void MusicAndDanceModeProvider::Step() {
    _shouldCount = true;
    ++_rampSteps;
    auto& p = _musicAndDanceParameters;
    p.spawnNotesDelay -= p.spawnNoteDelayDecreaseAmountPerSecond;
    p.notesSpeed += p.notesSpeedIncreadeAmountPerSecond;
}

int MusicAndDanceModeProvider::SpawnWaitMilliseconds() const {
    // The ramp lowers the stored delay without a limit, so the floor is applied here: a stored 1.5
    // gives 1500 ms, while 0.1 or a negative value gives 250 ms.
    const float seconds = std::max(_musicAndDanceParameters.spawnNotesDelay, kShortestSpawnDelay);
    return std::max(static_cast<int>(std::floor(seconds * 1000.0f)),
                    static_cast<int>(kShortestSpawnDelay * 1000));
}

void MusicAndDanceModeProvider::ParseRemoteConfig() {
    const auto difficulty = _remoteConfig->GetValue(kDifficultyKey);
    const std::string mode =
        difficulty.Value.is_string() ? difficulty.Value.get<std::string>() : std::string();
    // A value that is not a string, or names neither mode, is logged and plays as normal.
    _easyMode = mode == MUSIC_AND_DANCE_DIFFICULTY_EASY;
    if (mode != MUSIC_AND_DANCE_DIFFICULTY_EASY && mode != MUSIC_AND_DANCE_DIFFICULTY_NORMAL)
        engine::Log::Error("Unknown Music&Dance difficulty mode!");

    // An unreadable record would give a note every frame that never falls: the defaults play instead.
    std::string error;
    const std::string text = _remoteConfig->GetValue(kParametersKey).StringValue();
    if (auto parsed = Configs::RemoteConfig::TryParseJson<MusicAndDanceParameters>(text, &error)) {
        _musicAndDanceParameters = *parsed;
        return;
    }
    _musicAndDanceParameters = DefaultParameters();
    if (!error.empty())
        engine::Log::Warning("Music&Dance parameters \"{}\" cannot be read ({}); using the built-in ones",
                             kParametersKey, error);
}

}  // namespace Game::MiniGames::MusicAndDance
