#pragma once
#include "engine/async/Task.h"

namespace Game::MiniGames {

// Ends a run: the continue offers after a loss, then the reward screen.
class IMiniGameModalProcessor {
public:
    virtual ~IMiniGameModalProcessor() = default;
    // With `interOnQuit` false an interstitial may come before the reward screen; with true, on leaving it.
    virtual engine::Task<> TryRaiseRewardScreen(bool interOnQuit) = 0;
    // The session's game-over listener: a continue offer while continues are left, else the reward screen.
    virtual void TryRaiseRespawnModals() = 0;
};

}  // namespace Game::MiniGames
