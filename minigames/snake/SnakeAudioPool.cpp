/*
 * Makes and finds the pool's sound objects by id. The selector looks for a matching instance to
 * reuse, and the creator copies the listed object of that id when a new one is needed.
 */
#include "minigames/snake/SnakeAudioPool.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game::MiniGames::Snake {

engine::Ref<SnakeAudioSource> SnakeAudioCreator::Create(SnakeAudioObjectParam parameters) {
    for (const auto& listed : _audioSources) {
        SnakeAudioSource* source = listed.Get();
        // Empty references are passed over, and with a duplicate id the first listed object wins.
        if (!source || source->Id() != parameters.id) continue;
        // A copy: the same clip and settings on an object of its own.
        const engine::AudioSource* original = source->GetComponent<engine::AudioSource>();
        engine::GameObject* copy = engine::GameObject::Create(parameters.id, _audioSourcesContainer.Get());
        auto* player = copy->AddComponent<engine::AudioSource>();
        // Volume and looping are not copied, since the manager sets them after spawning. An
        // original without an audio source still gives an object, but one with no clip to play.
        if (original) {
            player->SetClip(original->GetClip());
            player->SetOutputAudioMixerGroup(original->GetOutputAudioMixerGroup());
        }
        // Keeps the copy silent until the manager calls Play.
        player->SetPlayOnAwake(false);
        auto* made = copy->AddComponent<SnakeAudioSource>();
        made->Setup(parameters.id);
        return engine::Ref<SnakeAudioSource>(made);
    }
    throw std::runtime_error("snake: no sound object has the id \"" + parameters.id + "\"");
}

engine::Ref<SnakeAudioSource> SnakeAudioSelector::Select(const std::vector<engine::Ref<SnakeAudioSource>>& instances,
                                                         int instancesCount) {
    // Only the first instancesCount entries are candidates, so the count must not exceed the
    // vector's size. An empty result means that none of them has the id.
    for (int i = 0; i < instancesCount; ++i) {
        const auto& instance = instances[static_cast<std::size_t>(i)];
        if (SnakeAudioSource* s = instance.Get(); s && s->Id() == targetId) return instance;
    }
    return {};
}

}  // namespace Game::MiniGames::Snake
