#pragma once
// The rewarded placement of each game's multiplier strip; none for a game without one. Header-only
// beside the framework, which sits below the advertising library that owns the placements.
#include <optional>
#include <string>

#include "contracts/minigames/framework/MiniGameType.h"

namespace Game::Services::AdsMonetization {

class RewardableVideoPlacements {
public:
    static std::optional<std::string> GetRewardableVideoPlacements(Game::Services::MiniGames::MiniGameType type) {
        using Game::Services::MiniGames::MiniGameType;
        switch (type) {
            case MiniGameType::MusicAndDance: return "musicAndDanceResultReward";
            case MiniGameType::DuzevIdarav: return "duzevIdaravResultReward";
            case MiniGameType::Plank: return "plankResultReward";
            case MiniGameType::ZuvurOvezu: return "zuvurOvezuResultReward";
            case MiniGameType::ZuzazuZoziz: return "zuzazuZozizResultReward";
            case MiniGameType::Snake: return "snakeResultReward";
            default: return std::nullopt;
        }
    }
};

}  // namespace Game::Services::AdsMonetization
