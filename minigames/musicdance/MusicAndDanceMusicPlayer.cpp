/*
 * Plays one randomly chosen track at a time and replaces it when it stops. Three controls act on
 * different places and so do not overwrite each other: the player's own switch sets the mixer
 * group's volume, a pause fades the source's volume, and game over slows the source's pitch. The
 * session's events start the fades and the pitch changes, and each returns a task that finishes
 * with its tween. Beats from whichever track is playing are passed on through one callback list.
 */
#include "minigames/musicdance/MusicAndDanceMusicPlayer.h"

#include <algorithm>

#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/Injector.h"
#include "engine/tween/Tweens.h"
#include "minigames/musicdance/Audio/AudioSyncer.h"

namespace Game::MiniGames::MusicAndDance {

void MusicAndDanceMusicPlayer::Inject(engine::Injector& in) {
    in.Resolve(_events);
    std::shared_ptr<engine::KeyValueStore> store;
    in.Resolve(store);
    _flags.emplace(std::move(store), std::string(kFlagsPrefix));
    if (auto music = in.TryResolve<MusicAndDanceMusic>()) _music = *music;
    if (!_music.mixer) _music.mixer = &engine::AudioSystem::Current().Mixer();
    // Its own draws, seeded from the shared sequence without taking from it, so the choice of music
    // leaves the notes and targets of a seeded run as they were.
    engine::Random peek = engine::Random::Shared();
    _random.Seed(static_cast<std::uint64_t>(peek.Range(0, 1 << 30)));
}

// The volume parameter is exposed on each call, also when the group was already there, so it can
// be set right after this returns.
engine::AudioMixerGroup* MusicAndDanceMusicPlayer::MixerGroup(engine::AudioMixer& mixer) {
    engine::AudioMixerGroup* group = mixer.FindGroup(kGroupName);
    if (!group) group = mixer.AddGroup(kGroupName, mixer.FindGroup("Music"));
    if (group) mixer.ExposeParameter(kMnDVolMixerParam, group, engine::MixerParameter::Volume);
    return group;
}

void MusicAndDanceMusicPlayer::Initialize() {
    // The group has to exist before a track is routed into it, and its volume parameter before the
    // saved switch is applied.
    _group = MixerGroup(*_music.mixer);
    CreateRandomSourceAndPlay();
    SetMnDMusicStatus(GetMnDMusicStatus());
    _events->AddHandler(*this);
    _registered = true;
}

void MusicAndDanceMusicPlayer::CreateRandomSourceAndPlay() {
    if (_music.tracks.empty()) {
        engine::Log::Warning("music and dance: the scene has no tracks, the game is silent");
        return;
    }
    const int pick = _random.Range(0, static_cast<int>(_music.tracks.size()));
    engine::GameObject* copy = engine::Instantiate(_music.tracks[static_cast<std::size_t>(pick)]);
    auto* source = copy ? copy->GetComponent<engine::AudioSource>() : nullptr;
    if (!source) {
        engine::Log::Warning("music and dance: track {} has no audio source", pick);
        // With no current source Tick does nothing, so a failed pick is not tried again every
        // frame.
        if (copy) engine::GameObject::Destroy(copy);
        return;
    }
    // Listeners subscribe to the player's own list and so keep their subscription when the track
    // changes.
    if (auto* syncer = copy->GetComponent<Audio::AudioSyncerDance>())
        syncer->OnBeatEvent().Add([this] { _onBeat.Invoke(); });
    source->SetOutputAudioMixerGroup(_group);
    // The template's volume is read before it is scaled, since every fade step multiplies by it: a
    // 0.8 track starting at a fade of 0.5 plays at 0.4.
    _initialVolume = source->GetVolume();
    source->SetVolume(_initialVolume * _fade);
    _currentAudioSource = source;
    source->Play();
}

engine::AudioSource* MusicAndDanceMusicPlayer::CurrentAudioSource() const {
    return _currentAudioSource.Get();
}

void MusicAndDanceMusicPlayer::Tick() {
    engine::AudioSource* source = _currentAudioSource.Get();
    if (!source || source->IsPlaying()) return;
    engine::GameObject::Destroy(source->GetGameObject());
    // Cleared before the next pick, because a pick that fails returns without setting it.
    _currentAudioSource = nullptr;
    CreateRandomSourceAndPlay();
}

bool MusicAndDanceMusicPlayer::GetMnDMusicStatus() const {
    // Until the player has chosen, the music counts as on.
    return _flags->Get(kMnDMusicFlag, true);
}

void MusicAndDanceMusicPlayer::SetMnDMusicStatus(bool isEnabled) {
    SetMusicLevel(isEnabled ? 1.0f : 0.0f);
    _flags->Set(kMnDMusicFlag, isEnabled);
}

void MusicAndDanceMusicPlayer::SetMusicLevel(float level) {
    // Level 1 gives 0, 0.5 gives -40 and 0 gives -80, the mixer's near silence.
    _music.mixer->SetFloat(kMnDVolMixerParam, -80 + 80 * std::clamp(level, 0.0f, 1.0f));
}

namespace {
// A tween on the track that runs while the session's time is stopped and completes with it.
engine::Task<> Await(engine::TweenHandle tween) {
    tween.SetUpdate(true);
    co_await tween.AwaitCompletion();
}
}  // namespace

engine::Task<> MusicAndDanceMusicPlayer::Pause() {
    return FadeTo(0);
}

engine::Task<> MusicAndDanceMusicPlayer::Resume() {
    return FadeTo(1);
}

// A resume while the pause still fades takes over from where the fade stands.
engine::Task<> MusicAndDanceMusicPlayer::FadeTo(float fade) {
    if (!_currentAudioSource.Get()) co_return;
    // The old tween is stopped first, or both would write the fade. The new one starts from the
    // stored value, so a resume at 0.4 rises from 0.4 without a jump.
    _fadeTween.Kill();
    _fadeTween = engine::Tweens::Virtual(_fade, fade, kFadeSeconds, [this](float value) {
        _fade = value;
        // The source is looked up at each step because the track may have been replaced during the
        // fade.
        if (auto* s = _currentAudioSource.Get()) s->SetVolume(_initialVolume * value);
    });
    co_await Await(_fadeTween);
}

engine::Task<> MusicAndDanceMusicPlayer::GameOver() {
    return PitchTo(0);
}

engine::Task<> MusicAndDanceMusicPlayer::Respawn() {
    return PitchTo(1);
}

// Pitch is the playback rate: at 0 the track holds its place and plays on from there.
engine::Task<> MusicAndDanceMusicPlayer::PitchTo(float pitch) {
    engine::AudioSource* source = _currentAudioSource.Get();
    if (!source) co_return;
    co_await Await(engine::Tweens::Property(source, &engine::AudioSource::GetPitch, &engine::AudioSource::SetPitch,
                                            pitch, kPitchSeconds));
}

void MusicAndDanceMusicPlayer::LateDispose() {
    if (engine::AudioSource* source = _currentAudioSource.Get()) engine::GameObject::Destroy(source->GetGameObject());
    _currentAudioSource = nullptr;
    // The flag keeps a player that was never initialized, or is disposed twice, from removing a
    // handler it has not added.
    if (_registered) _events->RemoveHandler(*this);
    _registered = false;
}

}  // namespace Game::MiniGames::MusicAndDance
