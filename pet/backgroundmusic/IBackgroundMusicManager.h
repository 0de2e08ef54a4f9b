#pragma once
#include "engine/async/Task.h"

namespace Game::BackgroundMusic {

// The home scene's music, as other mechanics (the record-and-repeat speech) switch it off and on.
class IBackgroundMusicManager {
public:
    virtual ~IBackgroundMusicManager() = default;

    // Completes when the music has faded in (at once when immediate, not allowed, or already playing).
    virtual engine::Task<> Play(bool immediate) = 0;
    // Completes when the music has faded out and stopped (at once when immediate or not playing).
    virtual engine::Task<> Stop(bool immediate) = 0;
    // The volume now and the one later fades in reach.
    virtual void SetVolume(float volume) = 0;
};

}  // namespace Game::BackgroundMusic
