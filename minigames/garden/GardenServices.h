#pragma once
// What the garden asks of the subsystems after it: the ads, and the level rewards with their presenter.
// The composition root binds both over those services, so the garden reaches them without including them.
// Header-only: the garden tab's screen, below this library, asks for its interstitial through it.
#include <string>

#include "engine/async/Task.h"
#include "sdk/config/data/LevelRewardConfig.h"

namespace Game::MiniGames::Garden {

class IGardenAds {
public:
    virtual ~IGardenAds() = default;
    // True when the reward was earned; false at once when the placement has nothing to show.
    virtual engine::Task<bool> TryShowRewarded(std::string placement) = 0;
    virtual engine::Task<bool> TryShowInterstitial(std::string placement) = 0;
};

class IGardenRewardsPresenter {
public:
    virtual ~IGardenRewardsPresenter() = default;
    // Queues the reward with the level rewards, pushes the reward presenter on the root stack and completes
    // when the presentation ends (the presenter pays the reward as it shows it).
    virtual engine::Task<> Present(Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig reward) = 0;
};

}  // namespace Game::MiniGames::Garden
