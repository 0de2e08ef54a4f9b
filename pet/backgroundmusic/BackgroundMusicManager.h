#pragma once
// The home scene's looping music. A copy of the day source plays; while the pet sleeps its clip is swapped
// for the sleep source's one, fading out and in. Losing the app's focus silences it at once; it fades back
// when focus returns if it was playing, or meant to play, when focus went.
#include <memory>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "pet/audio/PetStateChangeListener.h"
#include "pet/backgroundmusic/IBackgroundMusicManager.h"
#include "pet/instance/QuorbelineInstance.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::BackgroundMusic {

class BackgroundMusicManager final : public IBackgroundMusicManager,
                                     public engine::IInitializable,
                                     public engine::ILateDisposable,
                                     public std::enable_shared_from_this<BackgroundMusicManager> {
public:
    static constexpr std::string_view BACKGROUND_MUSIC_ID = "BackGroundMusic";
    static constexpr std::string_view SLEEP_BACKGROUND_MUSIC_ID = "SleepBackGroundMusic";
    static constexpr std::string_view kVolumeKey = "volumeBackgroudndMusic";
    static constexpr std::string_view kActiveKey = "isActiveBackgroundMisc";
    static constexpr float kDefaultVolume = 0.1f;

    BackgroundMusicManager() = default;
    BackgroundMusicManager(engine::Ref<engine::AudioSource> backgroundMusic,
                           engine::Ref<engine::AudioSource> sleepBackGroundMusic,
                           std::shared_ptr<engine::SignalBus> signalBus,
                           std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> remoteConfigService,
                           std::shared_ptr<Quorbeline::QuorbelineInstance> quorbelineInstance);
    // The two sources bound under the ids above, the signal bus, the remote configuration and the pet.
    void Inject(engine::Injector& in);

    engine::Task<> Play(bool immediate) override;
    engine::Task<> Stop(bool immediate) override;
    void SetVolume(float volume) override;

    void Initialize() override;
    void LateDispose() override;

    // The source that actually plays; null before initialisation.
    engine::AudioSource* Player() const { return _instance.Get(); }
    bool IsPlaying() const { return _isPlaying; }
    // The volume a remote value stands for: clamped to 0..1, and the default when it is not a number.
    static float VolumeFromRemote(const TirvelSdk::ParameterVariant& value);

private:
    void OnStateChange(const Quorbeline::StateMachine::QuorbelineStateChangeData& data);
    engine::Task<> ChangeClip(std::shared_ptr<engine::AudioClip> clip, bool play);
    void OnAppStateChange(const ::Services::AppState::AppStateChangeSignal& signal);
    void KillFades() const;

    float _volume = 1;
    float _fadeTime = 1;
    engine::Ref<engine::AudioSource> _backgroundMusic;
    engine::Ref<engine::AudioSource> _sleepBackGroundMusic;
    std::shared_ptr<Quorbeline::QuorbelineInstance> _quorbelineInstance;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    engine::Ref<engine::AudioSource> _instance;
    bool _isPlaying = false;
    bool _isBackgroundMusicActive = true;
    bool _isPlayingBeforeAppStateChange = true;

    bool _hasFocus = true;
    bool _subscribed = false;
    // The clip the pet's state asks for now; a swap that ends after a newer state change takes this one.
    std::shared_ptr<engine::AudioClip> _wantedClip;
    // Swaps under way that will start the music when they end.
    int _clipChangesToPlay = 0;
    // Counts Play and Stop calls, so a fade out that ends after a newer Play leaves the player running.
    unsigned _playStopCalls = 0;
    std::shared_ptr<Quorbeline::Audio::PetStateChangeListener> _stateListener =
        std::make_shared<Quorbeline::Audio::PetStateChangeListener>();
};

}  // namespace Game::BackgroundMusic
