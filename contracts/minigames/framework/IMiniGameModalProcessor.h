#pragma once
#include "engine/async/Task.h"

namespace Game::MiniGames {

// Ends a run through its reward screen. With `interOnQuit` false an interstitial may come before the
// reward screen; with true, on leaving it.
class IMiniGameModalProcessor {
public:
    virtual ~IMiniGameModalProcessor() = default;
    virtual engine::Task<> TryRaiseRewardScreen(bool interOnQuit) = 0;
};

}  // namespace Game::MiniGames
