#pragma once
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace Services::Audio {

class IAudioService {
public:
    virtual ~IAudioService() = default;

    // A new emitter made from the configured template with that id, or an empty handle when there is none.
    // Each call makes another emitter; give it back with ReleaseSource.
    virtual engine::Ref<engine::AudioSource> GetSource(const std::string& sourceType) = 0;
    // Destroys the emitter's object; nothing when it is already gone.
    virtual void ReleaseSource(const engine::Ref<engine::AudioSource>& source) = 0;
    // Levels 0..1 (clamped), a straight line from -80 dB to 0 dB; a level that is no number is -80 dB.
    virtual void SetMusicLevel(float level) = 0;
    virtual void SetSFXLevel(float level) = 0;
};

}  // namespace Services::Audio
