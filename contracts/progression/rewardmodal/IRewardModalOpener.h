#pragma once
// Queues the pop-up that gives coins for a rewarded advertisement; bound by progression, so that the shops
// below it can offer it.
#include <optional>
#include <string>

#include "engine/async/SharedTask.h"

namespace Game::Progression::RewardModal {

class IRewardModalOpener {
public:
    virtual ~IRewardModalOpener() = default;
    // The player's answer: true once the advertisement was watched and the coins credited. Nothing when
    // the pop-up could not be queued.
    virtual std::optional<engine::SharedTask<bool>> Open(std::string placement) = 0;
};

}  // namespace Game::Progression::RewardModal
