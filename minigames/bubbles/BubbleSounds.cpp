/*
 * Turns the level's events into sounds and analytics reports. Two listener classes subscribe to
 * the level in Initialize and unsubscribe in Dispose: one asks the audio manager for a sound on
 * each match, swap and fill, the other reports matches and swaps. The audio manager plays from one
 * pool of copies per sound type, built from three template sources. Inject has to run before
 * Initialize, because the subscriptions go through the injected level.
 */
#include "minigames/bubbles/BubbleSounds.h"

#include <string>

#include <nlohmann/json.hpp>

#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "minigames/bubbles/Level.h"

namespace Game::MiniGames::ZuzazuZoziz {

ZuzazuZozizAudioManager::ZuzazuZozizAudioManager(engine::AudioSource* fallSound, engine::AudioSource* moveSound,
                                                 engine::AudioSource* matchSound)
    : _fallSound(fallSound), _moveSound(moveSound), _matchSound(matchSound) {
    FillCache(kCopies);
}

// With all three templates present and an amount of 3 this makes nine copies; a type without a
// template gets none.
void ZuzazuZozizAudioManager::FillCache(int amount) {
    for (ZuzazuZozizAudioType type : {ZuzazuZozizAudioType::Swap, ZuzazuZozizAudioType::Fall, ZuzazuZozizAudioType::Match})
        for (int i = 0; i < amount; ++i) CreateAndCache(type);
}

// Adds one copy to the type's pool and returns it, or returns null when the type has no template.
// Settings are read from the template at this moment, so a later change to its volume or pitch
// reaches only copies made afterwards.
engine::AudioSource* ZuzazuZozizAudioManager::CreateAndCache(ZuzazuZozizAudioType type) {
    const engine::AudioSource* source = type == ZuzazuZozizAudioType::Match  ? _matchSound.Get()
                                        : type == ZuzazuZozizAudioType::Fall ? _fallSound.Get()
                                                                             : _moveSound.Get();
    if (!source) return nullptr;
    // The copy becomes a sibling of its template, so it shares the template's parent.
    engine::GameObject* go = engine::GameObject::Create(source->GetGameObject()->GetName() + "Copy",
                                                        source->GetTransform()->GetParent());
    auto* copy = go->AddComponent<engine::AudioSource>();
    copy->SetPlayOnAwake(false);
    copy->SetLoop(false);
    copy->SetClip(source->GetClip());
    copy->SetVolume(source->GetVolume());
    copy->SetPitch(source->GetPitch());
    copy->SetOutputAudioMixerGroup(source->GetOutputAudioMixerGroup());
    _sourcesCache[type].emplace_back(copy);
    return copy;
}

// Takes the first idle copy in pool order and grows the pool only when all are busy. Copies are
// not removed again, so a pool stays as large as its greatest overlap.
void ZuzazuZozizAudioManager::PlayAudio(ZuzazuZozizAudioType audioType) {
    engine::AudioSource* chosen = nullptr;
    for (const auto& copy : _sourcesCache[audioType])
        if (engine::AudioSource* source = copy.Get(); source && !source->IsPlaying()) {
            chosen = source;
            break;
        }
    // The append happens after the loop has ended, so a reallocation of the vector cannot disturb
    // the iteration.
    if (!chosen) chosen = CreateAndCache(audioType);
    // Reached without a source when the type has no template; the request is then silently
    // dropped.
    if (!chosen) return;
    chosen->Stop();
    chosen->Play();
}

void GameSoundsManager::Inject(engine::Injector& in) {
    in.Resolve(_level);
    in.Resolve(_audioManager);
}

void GameSoundsManager::Initialize() {
    _level->AddEventListener(Utils::Events::Listener<LevelSlotsMatchEvent>(this, &GameSoundsManager::HandleMatch));
    _level->AddEventListener(Utils::Events::Listener<LevelSlotSwapEvent>(this, &GameSoundsManager::HandleSwap));
    _level->AddEventListener(Utils::Events::Listener<LevelSlotFillEvent>(this, &GameSoundsManager::HandleFill));
}

// Each removal builds a new Listener from the same object and method as in Initialize, so the two
// lists must be kept in step.
void GameSoundsManager::Dispose() {
    _level->RemoveEventListener(Utils::Events::Listener<LevelSlotsMatchEvent>(this, &GameSoundsManager::HandleMatch));
    _level->RemoveEventListener(Utils::Events::Listener<LevelSlotSwapEvent>(this, &GameSoundsManager::HandleSwap));
    _level->RemoveEventListener(Utils::Events::Listener<LevelSlotFillEvent>(this, &GameSoundsManager::HandleFill));
}

void GameSoundsManager::HandleMatch(const LevelSlotsMatchEvent&) { _audioManager->PlayAudio(ZuzazuZozizAudioType::Match); }
void GameSoundsManager::HandleSwap(const LevelSlotSwapEvent&) { _audioManager->PlayAudio(ZuzazuZozizAudioType::Swap); }
void GameSoundsManager::HandleFill(const LevelSlotFillEvent&) { _audioManager->PlayAudio(ZuzazuZozizAudioType::Fall); }

void ZuzazuZozizAnalyticsManager::Inject(engine::Injector& in) {
    in.Resolve(_level);
    in.Resolve(_analyticsService);
}

void ZuzazuZozizAnalyticsManager::Initialize() {
    _level->AddEventListener(
        Utils::Events::Listener<LevelSlotsMatchEvent>(this, &ZuzazuZozizAnalyticsManager::HandleMatch));
    _level->AddEventListener(Utils::Events::Listener<LevelSlotSwapEvent>(this, &ZuzazuZozizAnalyticsManager::HandleSwap));
}

void ZuzazuZozizAnalyticsManager::Dispose() {
    _level->RemoveEventListener(
        Utils::Events::Listener<LevelSlotsMatchEvent>(this, &ZuzazuZozizAnalyticsManager::HandleMatch));
    _level->RemoveEventListener(
        Utils::Events::Listener<LevelSlotSwapEvent>(this, &ZuzazuZozizAnalyticsManager::HandleSwap));
}

// A match of four slots is sent as "slots_match" with the text "4".
void ZuzazuZozizAnalyticsManager::HandleMatch(const LevelSlotsMatchEvent& e) {
    // The mini-games hand the analytics service text values.
    _analyticsService->TrackEvent(CATEGORY, "match", {{"slots_match", std::to_string(e.MatchedSlots.size())}});
}

void ZuzazuZozizAnalyticsManager::HandleSwap(const LevelSlotSwapEvent&) { _analyticsService->TrackEvent(CATEGORY, "swap"); }

}  // namespace Game::MiniGames::ZuzazuZoziz
