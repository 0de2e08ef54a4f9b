/*
 * Turns the loaded sounds into audio sources in the scene and hands them to the installers that
 * bind their players. The chewing source sits on the pet itself, the phrase sources on children of
 * one object under the pet, and the music on an object of its own. Every source is made with
 * playOnAwake off, so it waits to be started. Phrases are installed before music because the
 * method may end early when there is no day track.
 */
#include "pet/audio/PetSoundsInstaller.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "pet/audio/QuorbelineAnimationsAudio.h"
#include "pet/audio/phrases/installers/CustomizationPhrasesInstaller.h"
#include "pet/audio/phrases/installers/FeedingPhrasesInstaller.h"
#include "pet/audio/phrases/installers/SquishingPhrasesInstaller.h"
#include "pet/backgroundmusic/BackgroundMusicInstaller.h"

namespace Game::Quorbeline::Audio {
namespace {

using Sources = std::vector<engine::Ref<engine::AudioSource>>;

// A missing group is only a warning: the null is passed on to the sources as their output group.
engine::AudioMixerGroup* Group(const char* name) {
    auto* group = engine::AudioSystem::Current().Mixer().FindGroup(name);
    if (!group) engine::Log::Warning("the mixer has no \"{}\" group; the pet's sounds go to the master", name);
    return group;
}

engine::Ref<engine::AudioSource> Source(const std::string& name, engine::Transform* parent,
                                        std::shared_ptr<engine::AudioClip> clip, float volume,
                                        engine::AudioMixerGroup* group) {
    auto* go = engine::GameObject::Create(name, parent);
    return go->AddComponent<engine::AudioSource>(engine::AudioSourceSettings{
        .clip = std::move(clip), .volume = volume, .playOnAwake = false, .outputAudioMixerGroup = group});
}

// One source per clip, named from 1, as in "FeedingPhrase1", and all at the same volume. A pool
// without clips gives an empty list.
Sources Pool(const std::string& name, engine::Transform* parent, const PetSoundsConfig::PhrasePool& pool,
             float volume, engine::AudioMixerGroup* group) {
    Sources sources;
    for (std::size_t i = 0; i < pool.clips.size(); ++i)
        sources.push_back(Source(name + std::to_string(i + 1), parent, pool.clips[i], volume, group));
    return sources;
}

}  // namespace

void PetSoundsInstaller::InstallBindings(engine::Container& container) {
    auto* pet = _pet.Get();
    // Without a pet or sounds nothing is created or bound, so whatever resolves these bindings has
    // to cope with their absence.
    if (!pet || !_sounds) return;
    auto* effects = Group(kEffectsGroup);
    // A chewing clip that failed to load is null; the pet then gets neither the source nor the
    // component that is given the clip.
    if (_sounds->chewing) {
        pet->AddComponent<engine::AudioSource>(engine::AudioSourceSettings{
            .clip = _sounds->chewing, .volume = _sounds->chewingVolume, .playOnAwake = false,
            .outputAudioMixerGroup = effects});
        pet->AddComponent<QuorbelineAnimationsAudio>(_sounds->chewing);
    }

    // Being a child of the pet, this object and the phrase sources below it move with the pet.
    auto* voice = engine::GameObject::Create("PetVoice", pet->GetTransform())->GetTransform();
    // The phrase installers run even when their pool is empty, so their bindings do not depend on
    // which clips could be loaded.
    container.Install(Phrases::Installers::FeedingPhrasesInstaller(
        _sounds->feeding.chance, Pool("FeedingPhrase", voice, _sounds->feeding, _sounds->phraseVolume, effects)));
    container.Install(Phrases::Installers::SquishingPhrasesInstaller(
        _sounds->squishing.chance,
        Pool("SquishingPhrase", voice, _sounds->squishing, _sounds->phraseVolume, effects)));
    // The pet being dressed is this one, shown over the home scene.
    container.Install(Phrases::Installers::CustomizationPhrasesInstaller(
        _sounds->customization.chance,
        Pool("CustomizationPhrase", voice, _sounds->customization, _sounds->phraseVolume, effects)));

    // A sleep track alone does not bring music. The return also guards the front() call below,
    // which needs at least one day track. Anything installed after this point is skipped when
    // there is none.
    if (_sounds->dayTracks.empty()) return;
    auto* musicGroup = Group(kMusicGroup);
    // Created without a parent, so the music is not tied to the pet's object.
    auto* music = engine::GameObject::Create("BackgroundMusic")->GetTransform();
    Sources days;
    for (std::size_t i = 0; i < _sounds->dayTracks.size(); ++i)
        days.push_back(Source("DayTrack" + std::to_string(i + 1), music, _sounds->dayTracks[i], 1, musicGroup));
    // Without its own lullaby the pet sleeps to the first day track.
    auto sleep = Source("SleepTrack", music, _sounds->sleepTrack ? _sounds->sleepTrack : _sounds->dayTracks.front(), 1,
                        musicGroup);
    // Both are moved, so neither may be used after this call.
    container.Install(BackgroundMusic::BackgroundMusicInstaller(std::move(days), std::move(sleep)));
}

}  // namespace Game::Quorbeline::Audio
