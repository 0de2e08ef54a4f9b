#pragma once
#include <stdexcept>

#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace Game::Care::Speech {

// No microphone to be had on this machine or for this player: the game goes on without talking.
class MicrophoneUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps the device microphone captured into a source that plays it, for the analyser to read.
class IMicrophoneController {
public:
    virtual ~IMicrophoneController() = default;

    virtual engine::Ref<engine::AudioSource> AudioInstance() const = 0;
    virtual int Frequency() const = 0;
    // Fails with MicrophoneUnavailable without a device or without the microphone permission.
    virtual engine::Task<> StartRecording() = 0;
    virtual void StopRecording() = 0;
};

}  // namespace Game::Care::Speech
