#pragma once

namespace Game::InGameEvents {

// A repeated speech ended.
struct RecNSpeechCompletedEvent {
    float duration = 0;  // seconds: the playback position reached
};

}  // namespace Game::InGameEvents
