#pragma once
// The garden's sounds: the background loop, faded in when the scene starts, and one source per clip.
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"


namespace Game::MiniGames::Garden {

// Ferialize is the stored spelling.
enum class GardenAudioClip { Dig = 0, Cut = 1, Ferialize = 2, Tap = 3, Grow = 4, Poof = 5, NoAction = 6 };

class GardenAudioManager final : public engine::Component {
public:
    static constexpr float BackgroundVolume = 0.2f;
    static constexpr float BackgroundFadeSeconds = 0.5f;

    // In clip order, then the background loop.
    void Setup(std::array<engine::AudioSource*, 7> clips, engine::AudioSource* background);

    void Start() override;
    void Play(GardenAudioClip clip);

    engine::AudioSource* Source(GardenAudioClip clip) const;
    engine::AudioSource* Background() const { return _background.Get(); }

private:
    std::array<engine::Ref<engine::AudioSource>, 7> _sources;
    engine::Ref<engine::AudioSource> _background;
};

}  // namespace Game::MiniGames::Garden
