#pragma once
#include <string>

namespace engine {
class AudioSource;
}

namespace Services::Audio {

class IAudioService {
public:
    virtual ~IAudioService() = default;

    // A new emitter made from the configured template with that id, or null when there is none.
    virtual engine::AudioSource* GetSource(const std::string& sourceType) = 0;
    // Destroys the emitter's object; nothing when it is already gone.
    virtual void ReleaseSource(engine::AudioSource* source) = 0;
    // Levels 0..1 (clamped), a straight line from -80 dB to 0 dB.
    virtual void SetMusicLevel(float level) = 0;
    virtual void SetSFXLevel(float level) = 0;
};

}  // namespace Services::Audio
