#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

namespace Game::MiniGames::Snake {

// One sound object of the game's pool, named by its sound id.
class SnakeAudioSource final : public engine::Component {
public:
    void Setup(std::string id) { _id = std::move(id); }
    const std::string& Id() const { return _id; }

    void Awake() override;
    void SetVolume(float volume);
    void SetLooped(bool looped);
    void Play();
    void Stop();
    float Volume() const;
    bool IsPlaying() const;

private:
    engine::AudioSource* Source();

    std::string _id;
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace Game::MiniGames::Snake
