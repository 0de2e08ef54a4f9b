#pragma once
// The plank scene's sound board.
#include "engine/core/Component.h"

namespace Game::MiniGames::Plank::Behaviours {

enum class PlankMusic : int {
    BackgroundMusic = 0,
    CharacterMoving = 1,
    CharacterFall = 2,
    CharaterRespawn = 3,
    PlankExtrude = 4,
    PlankFallAndHit = 5,
    PlankFall = 6,
    OkayClip = 7,
    CoolClip = 8,
    PerfectClip = 9,
    BoxCrush = 10,
};

class PlankAudioManager final : public engine::Component {
public:
    void TryPlay(PlankMusic) {}
    void Stop(PlankMusic) {}
    void SetMusicStatus(bool status) { _isMusicActive = status; }

private:
    bool _isMusicActive = true;
};

}  // namespace Game::MiniGames::Plank::Behaviours
