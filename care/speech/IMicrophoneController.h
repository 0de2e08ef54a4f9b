#pragma once
#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace Game::Care::Speech {

// Keeps the device microphone captured into a source that plays it, for the analyser to read.
class IMicrophoneController {
public:
    virtual ~IMicrophoneController() = default;

    virtual engine::Ref<engine::AudioSource> AudioInstance() const = 0;
    virtual int Frequency() const = 0;
    // Fails without a device or without the microphone permission.
    virtual engine::Task<> StartRecording() = 0;
    virtual void StopRecording() = 0;
};

}  // namespace Game::Care::Speech
