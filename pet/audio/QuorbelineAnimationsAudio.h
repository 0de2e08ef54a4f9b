#pragma once
// The sounds the pet's animation clips ask for by their events: each "ChewingStart" of the eating clip
// plays the chewing clip on the audio source of this object.
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Game::Quorbeline::Audio {

class QuorbelineAnimationsAudio final : public engine::Component {
public:
    static constexpr std::string_view kChewingStartEvent = "ChewingStart";

    QuorbelineAnimationsAudio() = default;
    explicit QuorbelineAnimationsAudio(std::shared_ptr<engine::AudioClip> chewingClip)
        : _chewingClip(std::move(chewingClip)) {}

    void ChewingStart() { Play(_chewingClip); }
    // Restarts the source with the clip.
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    void Stop();

    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::AudioClip> _chewingClip;
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace Game::Quorbeline::Audio
