#pragma once
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"

namespace Services::Audio {

// One configured sound: its id and the emitter template, an object with one AudioSource. An empty template
// (its clip could not be loaded) gives no emitter.
struct AudioSourceItem {
    std::string sourceId;
    engine::Prefab audioSource;

    // A template that builds an object named after the id with an AudioSource of these settings.
    static engine::Prefab EmitterTemplate(const std::string& sourceId, engine::AudioSourceSettings settings);
};

}  // namespace Services::Audio
