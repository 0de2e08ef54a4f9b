#pragma once
#include <optional>

#include "contracts/minigames/framework/MiniGameType.h"
#include "contracts/progression/levelrewards/LevelReward.h"

namespace Game::Progression::LevelRewards {

// Unlocks a mini-game. No text or a name of no game leaves it without a game, quietly.
class MiniGameReward final : public LevelReward {
public:
    using MiniGameType = Game::Services::MiniGames::MiniGameType;

    const std::optional<MiniGameType>& MiniGameId() const { return _miniGameId; }
    void SetMiniGameId(std::optional<MiniGameType> id) { _miniGameId = id; }

    RewardType type() const override { return RewardType::MiniGame; }
    void Fill(const LevelRewardConfig& data) override {
        _miniGameId =
            data.value() ? Game::Services::MiniGames::MiniGameTypeFromName(*data.value()) : std::nullopt;
    }

private:
    std::optional<MiniGameType> _miniGameId;
};

}  // namespace Game::Progression::LevelRewards
