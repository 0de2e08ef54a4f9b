#pragma once
// The game's music: a random track from the scene's templates, followed by another when it ends. A pause
// fades it out and a resume back in; game over winds it down to a stop and a continue spins it back up.
// The game's own switch sets its mixer group's "MnDVol" and is remembered.
#include <memory>
#include <optional>
#include <vector>

#include "contracts/minigames/framework/IGameOverHandler.h"
#include "contracts/minigames/framework/IPauseHandler.h"
#include "contracts/minigames/framework/IRespawnHandler.h"
#include "contracts/minigames/framework/IResumeHandler.h"
#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/ITickable.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/utils/persistent/PersistentBoolDictionary.h"

namespace engine {
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class Injector;
}  // namespace engine
namespace Game::Services::MiniGames {
class IMiniGamesEventsProvider;
}

namespace Game::MiniGames::MusicAndDance {

// The scene's track templates (each an audio source carrying the beat detector) and the app's mixer.
struct MusicAndDanceMusic {
    std::vector<engine::Prefab> tracks;
    engine::AudioMixer* mixer = nullptr;
};

class MusicAndDanceMusicPlayer final : public engine::IInitializable,
                                       public engine::ITickable,
                                       public engine::ILateDisposable,
                                       public Services::MiniGames::IPauseHandler,
                                       public Services::MiniGames::IResumeHandler,
                                       public Services::MiniGames::IGameOverHandler,
                                       public Services::MiniGames::IRespawnHandler {
public:
    static constexpr const char* kFlagsPrefix = "MusicAndDanceSettings";
    static constexpr const char* kMnDMusicFlag = "MNDMUSIC";
    static constexpr const char* kMnDVolMixerParam = "MnDVol";
    static constexpr const char* kGroupName = "MusicAndDance";
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kPitchSeconds = 1.0f;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Tick() override;
    void LateDispose() override;

    engine::Task<> Pause() override;
    engine::Task<> Resume() override;
    engine::Task<> GameOver() override;
    engine::Task<> Respawn() override;

    bool GetMnDMusicStatus() const;
    void SetMnDMusicStatus(bool isEnabled);

    engine::Callbacks<>& OnBeat() { return _onBeat; }
    engine::AudioSource* CurrentAudioSource() const;
    // The game's group under the music group, found again on a reload rather than added twice.
    static engine::AudioMixerGroup* MixerGroup(engine::AudioMixer& mixer);

private:
    void CreateRandomSourceAndPlay();
    void SetMusicLevel(float level);
    engine::Task<> FadeTo(float fade);
    engine::Task<> PitchTo(float pitch);

    MusicAndDanceMusic _music;
    engine::AudioMixerGroup* _group = nullptr;
    std::shared_ptr<Services::MiniGames::IMiniGamesEventsProvider> _events;
    std::optional<Utils::Persistent::PersistentBoolDictionary> _flags;
    engine::Ref<engine::AudioSource> _currentAudioSource;
    float _initialVolume = 1;
    // Where the pause fade stands, so a track that starts under it starts as quiet.
    float _fade = 1;
    engine::TweenHandle _fadeTween;
    engine::Random _random;
    engine::Callbacks<> _onBeat;
    bool _registered = false;
};

}  // namespace Game::MiniGames::MusicAndDance
