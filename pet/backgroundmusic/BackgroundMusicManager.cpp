/*
 * Drives one player source from three sides: calls to Play and Stop, pet state changes that swap
 * its clip, and focus changes that stop and resume it. Fades are tweens awaited in coroutines, so
 * a new call can arrive while an older one is still waiting. _isPlaying therefore changes when a
 * fade starts, not when it ends, and the counters and _wantedClip tell a resumed coroutine what
 * happened meanwhile. Injection comes before Initialize, and LateDispose ends the listening.
 */
#include "pet/backgroundmusic/BackgroundMusicManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "pet/statemachine/states/SleepState.h"
#include "contracts/sdk/config/NumberText.h"

namespace Game::BackgroundMusic {

using ::Services::AppState::AppStateChangeSignal;

BackgroundMusicManager::BackgroundMusicManager(
    engine::Ref<engine::AudioSource> backgroundMusic, engine::Ref<engine::AudioSource> sleepBackGroundMusic,
    std::shared_ptr<engine::SignalBus> signalBus,
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> remoteConfigService,
    std::shared_ptr<Quorbeline::QuorbelineInstance> quorbelineInstance)
    : _backgroundMusic(std::move(backgroundMusic)),
      _sleepBackGroundMusic(std::move(sleepBackGroundMusic)),
      _quorbelineInstance(std::move(quorbelineInstance)),
      _remoteConfigService(std::move(remoteConfigService)),
      _signalBus(std::move(signalBus)) {}

void BackgroundMusicManager::Inject(engine::Injector& in) {
    std::shared_ptr<engine::AudioSource> day;
    std::shared_ptr<engine::AudioSource> sleep;
    // These ids are declared again in the installer; the two pairs of strings have to stay equal
    // or the sources are not found.
    in.ResolveId(day, BACKGROUND_MUSIC_ID);
    in.ResolveId(sleep, SLEEP_BACKGROUND_MUSIC_ID);
    _backgroundMusic = engine::Ref<engine::AudioSource>(day);
    _sleepBackGroundMusic = engine::Ref<engine::AudioSource>(sleep);
    in.Resolve(_signalBus);
    in.Resolve(_remoteConfigService);
    in.Resolve(_quorbelineInstance);
}

float BackgroundMusicManager::VolumeFromRemote(const TirvelSdk::ParameterVariant& value) {
    // NaN stands for "no number yet". The text "0.4" gives 0.4, while "loud" and true leave NaN
    // and end at the default; 1.7 is clamped to 1.
    double volume = std::nan("");
    if (value.Value.is_number()) volume = value.DoubleValue();
    if (value.Value.is_string()) volume = TirvelSdk::NumberText::ParseDecimal(value.Value.get<std::string>()).value_or(volume);
    if (!std::isfinite(volume)) {
        engine::Log::Warning("the remote music volume is not a number; the music plays at {}", kDefaultVolume);
        return kDefaultVolume;
    }
    if (volume < 0 || volume > 1) engine::Log::Warning("the remote music volume {} is outside 0..1; clamped", volume);
    return static_cast<float>(std::clamp(volume, 0.0, 1.0));
}

void BackgroundMusicManager::Initialize() {
    auto* day = _backgroundMusic.Get();
    if (!day) {
        engine::Log::Error("the background music has no day track; the scene stays silent");
        _isBackgroundMusicActive = false;
        return;
    }
    engine::AudioSourceSettings settings = day->GetSettings();
    settings.loop = true;
    // Without this the copy could sound as soon as it is added, before the remote volume and the
    // active switch are read.
    settings.playOnAwake = false;
    auto* player = engine::GameObject::Create(std::string(BACKGROUND_MUSIC_ID) + "Player", day->GetTransform());
    _instance = engine::Ref<engine::AudioSource>(player->AddComponent<engine::AudioSource>(settings));
    _wantedClip = settings.clip;

    _stateListener->Start(_quorbelineInstance, _signalBus, [this](const auto& data) { OnStateChange(data); });
    if (_signalBus) {
        _signalBus->Subscribe<AppStateChangeSignal>(this, &BackgroundMusicManager::OnAppStateChange);
        _subscribed = true;
    }
    // This sets the player to the target before Play, so the first fade runs from the target to
    // itself and the music starts at full volume.
    SetVolume(_remoteConfigService ? VolumeFromRemote(_remoteConfigService->GetValue(kVolumeKey)) : kDefaultVolume);
    if (_remoteConfigService) _isBackgroundMusicActive = _remoteConfigService->GetValue(kActiveKey).BoolValue();
    Play(false).Forget();
}

void BackgroundMusicManager::KillFades() const {
    if (auto* player = _instance.Get()) engine::Tweens::Kill(player);
}

engine::Task<> BackgroundMusicManager::Play(bool immediate) {
    auto* player = _instance.Get();
    if (!_isBackgroundMusicActive || _isPlaying || !player) co_return;
    // Callers forget the task, so this reference keeps the manager alive across the wait.
    const auto self = shared_from_this();
    _isPlaying = true;
    // Counted before the kill, so a Stop whose fade is cut off finds a newer call whenever it
    // resumes.
    ++_playStopCalls;
    KillFades();
    // During a fade out the source is still running and carries on from where it is. Half a second
    // into a fade from 0.1 the volume is 0.05, and the new fade climbs from there.
    if (!player->IsPlaying()) player->Play();
    if (immediate) {
        player->SetVolume(_volume);
        co_return;
    }
    auto fade = engine::Tweens::Property(player, &engine::AudioSource::GetVolume, &engine::AudioSource::SetVolume,
                                         _volume, _fadeTime);
    fade.SetEase(engine::Ease::Linear);
    co_await fade.AwaitCompletion();
}

engine::Task<> BackgroundMusicManager::Stop(bool immediate) {
    auto* player = _instance.Get();
    if (!_isPlaying || !player) co_return;
    const auto self = shared_from_this();
    _isPlaying = false;
    const unsigned call = ++_playStopCalls;
    KillFades();
    if (immediate) {
        // Leaves the volume at 0, so that the next Play fades in from silence.
        player->SetVolume(0);
    } else {
        auto fade = engine::Tweens::Property(player, &engine::AudioSource::GetVolume,
                                             &engine::AudioSource::SetVolume, 0.0f, _fadeTime);
        fade.SetEase(engine::Ease::Linear);
        co_await fade.AwaitCompletion();
    }
    // A Play during the fade owns the player now.
    if (call != _playStopCalls) co_return;
    // Fetched again because the player may have been destroyed during the fade.
    if (auto* still = _instance.Get()) still->Stop();
}

void BackgroundMusicManager::SetVolume(float volume) {
    if (auto* player = _instance.Get()) player->SetVolume(volume);
    _volume = volume;
}

void BackgroundMusicManager::OnStateChange(const Quorbeline::StateMachine::QuorbelineStateChangeData& data) {
    // Any state but sleep, or none at all, asks for the day clip; ChangeClip returns early when
    // that clip is already on, so eating does not interrupt the music.
    const bool sleeping = dynamic_cast<const Quorbeline::StateMachine::States::SleepState*>(data.currentState.get());
    auto* source = sleeping ? _sleepBackGroundMusic.Get() : _backgroundMusic.Get();
    if (!source) return;
    ChangeClip(source->GetClip(), true).Forget();
}

engine::Task<> BackgroundMusicManager::ChangeClip(std::shared_ptr<engine::AudioClip> clip, bool play) {
    // Stored before the early return, because a swap still fading out reads it afterwards. If the
    // pet wakes 0.4 s into the fade, the second call returns at once and the first one finds the
    // day clip wanted and plays it again.
    _wantedClip = std::move(clip);
    auto* player = _instance.Get();
    if (!player || player->GetClip() == _wantedClip) co_return;
    const auto self = shared_from_this();
    // Stop clears _isPlaying during the swap; this count still tells a loss of focus that music
    // was meant to follow.
    if (play) ++_clipChangesToPlay;
    co_await Stop(false);
    if (play) --_clipChangesToPlay;
    player = _instance.Get();
    if (!player) co_return;
    if (player->GetClip() != _wantedClip) player->SetClip(_wantedClip);
    // Without focus the swap only prepares the clip; the return of focus starts it.
    if (play && _hasFocus) co_await Play(false);
}

void BackgroundMusicManager::OnAppStateChange(const AppStateChangeSignal& signal) {
    if (!_isBackgroundMusicActive) return;
    const bool hadFocus = _hasFocus;
    _hasFocus = signal.HasFocus;
    if (!signal.HasFocus) {
        // A repeated loss must not take the snapshot again: _isPlaying is false by then and would
        // overwrite what the first one recorded.
        if (!hadFocus) return;
        // Has to be read before Stop, which clears _isPlaying.
        _isPlayingBeforeAppStateChange = _isPlaying || _clipChangesToPlay > 0;
        Stop(true).Forget();
    } else if (!hadFocus && _isPlayingBeforeAppStateChange) {
        Play(false).Forget();
    }
}

void BackgroundMusicManager::LateDispose() {
    _stateListener->Stop();
    // _subscribed is set only with a bus present, so this also covers a null bus and an Initialize
    // that gave up early.
    if (_subscribed) _signalBus->TryUnsubscribe<AppStateChangeSignal>(this, &BackgroundMusicManager::OnAppStateChange);
    _subscribed = false;
}

}  // namespace Game::BackgroundMusic
