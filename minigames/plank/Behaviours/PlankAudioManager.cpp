/*
 * Routes the game's sounds to nine audio sources and plays, pauses or stops them. Inject has to
 * come before Awake, which registers the manager for mini game events when a provider was found.
 * Of those events, pause and game over halt the background music, resume and respawn bring it
 * back, and the effects are left alone. One flag, _isMusicActive, decides whether TryPlay makes
 * any sound at all.
 */
#include "minigames/plank/Behaviours/PlankAudioManager.h"

#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/Injector.h"

namespace Game::MiniGames::Plank::Behaviours {

namespace {
// Indexes into _sources, so the order must match the list in Setup: Score is 7 and s.score stands
// eighth there. A new slot needs its place in both.
enum Slot { Background, Moving, Fall, Appear, Extrude, FallAndHit, PlankDrop, Score, Crush };
}  // namespace

void PlankAudioManager::Setup(const Sources& s) {
    _sources = {engine::Ref<engine::AudioSource>(s.background), s.characterMoving, s.characterFall, s.characterRespawn,
                s.plankExtrude, s.plankFallAndHit, s.plankFall, s.score, s.boxCrush};
    _okeyClip = s.okey;
    _coolClip = s.cool;
    _perfectClip = s.perfect;
}

void PlankAudioManager::Inject(engine::Injector& in) { in.TryResolve(_events); }

void PlankAudioManager::Awake() {
    // Without a provider the sounds still work; only the reactions to events are lost.
    if (!_events) return;
    _events->AddHandler(*this);
    _registered = true;
}

void PlankAudioManager::Start() {
    if (engine::AudioSource* background = _sources[Background].Get()) background->Play();
}

void PlankAudioManager::OnDestroy() {
    // The flag is set only after a handler was added, so it also guards against a null _events.
    if (_registered) _events->RemoveHandler(*this);
    _registered = false;
}

engine::AudioSource* PlankAudioManager::SourceOf(PlankMusic m) const {
    switch (m) {
        case PlankMusic::BackgroundMusic: return _sources[Background].Get();
        case PlankMusic::CharacterMoving: return _sources[Moving].Get();
        case PlankMusic::CharacterFall: return _sources[Fall].Get();
        case PlankMusic::CharaterRespawn: return _sources[Appear].Get();
        case PlankMusic::PlankExtrude: return _sources[Extrude].Get();
        case PlankMusic::PlankFallAndHit: return _sources[FallAndHit].Get();
        case PlankMusic::PlankFall: return _sources[PlankDrop].Get();
        // The three praises share one source and differ only in the clip TryPlay puts on it.
        case PlankMusic::OkayClip:
        case PlankMusic::CoolClip:
        case PlankMusic::PerfectClip: return _sources[Score].Get();
        case PlankMusic::BoxCrush: return _sources[Crush].Get();
    }
    // Reached by a value outside the enum; callers take null as nothing to play.
    return nullptr;
}

void PlankAudioManager::TryPlay(PlankMusic m) {
    // Silences the effects as well as the music.
    if (!_isMusicActive) return;
    engine::AudioSource* source = SourceOf(m);
    if (!source) return;
    // A praise cuts off the one before it.
    if (m == PlankMusic::OkayClip) source->SetClip(_okeyClip);
    // The shared source still holds the last praise's clip, so it is replaced before playing;
    // otherwise a cool after a perfect would sound as perfect again.
    if (m == PlankMusic::CoolClip) source->SetClip(_coolClip);
    if (m == PlankMusic::PerfectClip) source->SetClip(_perfectClip);
    source->Play();
}

void PlankAudioManager::Stop(PlankMusic m) {
    switch (m) {
        case PlankMusic::BackgroundMusic:
            // Paused rather than stopped, so the track can go on from the same place.
            if (engine::AudioSource* s = SourceOf(m)) s->Pause();
            return;
        case PlankMusic::CharacterMoving:
        case PlankMusic::CharacterFall:
        case PlankMusic::PlankExtrude:
        case PlankMusic::PlankFallAndHit:
        case PlankMusic::PlankFall:
            if (engine::AudioSource* s = SourceOf(m)) s->Stop();
            return;
        // The respawn sound, the praises and the crate crush are not cut short; they play out.
        default: return;
    }
}

void PlankAudioManager::SetMusicStatus(bool status) {
    // Set before the source is checked, so the effects obey it even where there is no background
    // track.
    _isMusicActive = status;
    engine::AudioSource* background = _sources[Background].Get();
    if (!background) return;
    if (status)
        background->Play();
    else
        background->Stop();
}

engine::Task<> PlankAudioManager::Pause() {
    Stop(PlankMusic::BackgroundMusic);
    co_return;
}
// The same as a pause, which lets Respawn carry the track on.
engine::Task<> PlankAudioManager::GameOver() { return Pause(); }
engine::Task<> PlankAudioManager::Resume() {
    // Going through TryPlay keeps the music off if SetMusicStatus turned it off in the meantime.
    TryPlay(PlankMusic::BackgroundMusic);
    co_return;
}
engine::Task<> PlankAudioManager::Respawn() { return Resume(); }

}  // namespace Game::MiniGames::Plank::Behaviours
