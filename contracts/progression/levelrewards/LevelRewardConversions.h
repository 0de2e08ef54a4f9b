#pragma once
// A reward and its stored form, both ways.
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "contracts/progression/levelrewards/ExperienceLevelReward.h"
#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "contracts/progression/levelrewards/GardenActionReward.h"
#include "contracts/progression/levelrewards/MiniGameReward.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "contracts/progression/levelrewards/SubstanceLevelReward.h"

namespace Game::Progression::LevelRewards {

// The reward of the config's type, filled from it; none (logged) for a type outside the enumeration.
inline std::shared_ptr<LevelReward> ToLevelReward(const LevelRewardConfig& config) {
    std::shared_ptr<LevelReward> reward;
    switch (config.type) {
        case RewardType::Coins:
            reward = std::make_shared<CoinsLevelReward>();
            break;
        case RewardType::Food:
            reward = std::make_shared<FoodLevelReward>();
            break;
        case RewardType::Soap:
            reward = std::make_shared<SoapLevelReward>();
            break;
        case RewardType::Customization:
            reward = std::make_shared<CustomizationLevelReward>();
            break;
        case RewardType::Experience:
            reward = std::make_shared<ExperienceLevelReward>();
            break;
        case RewardType::GardenAction:
            reward = std::make_shared<GardenActionReward>();
            break;
        case RewardType::Substance:
            reward = std::make_shared<SubstanceLevelReward>();
            break;
        case RewardType::MiniGame:
            reward = std::make_shared<MiniGameReward>();
            break;
    }
    if (!reward) {
        engine::Log::Error("Reward config on unknown type!");
        return nullptr;
    }
    reward->Fill(config);
    return reward;
}

namespace detail {

// Kinds by name; a value outside an enumeration by its number.
template <class E>
std::string KindText(E kind) {
    const auto name = ToString(kind);
    return name.empty() ? std::to_string(static_cast<int>(kind)) : std::string(name);
}

inline std::optional<std::string> ValueText(const LevelReward& reward) {
    if (auto* r = dynamic_cast<const CoinsLevelReward*>(&reward)) return std::to_string(r->amount);
    if (auto* r = dynamic_cast<const FoodLevelReward*>(&reward)) return KindText(r->foodType);
    if (auto* r = dynamic_cast<const SoapLevelReward*>(&reward)) return KindText(r->soapType);
    if (auto* r = dynamic_cast<const CustomizationLevelReward*>(&reward)) return r->itemId;
    if (auto* r = dynamic_cast<const ExperienceLevelReward*>(&reward)) return std::to_string(r->experience);
    if (auto* r = dynamic_cast<const GardenActionReward*>(&reward)) return std::to_string(r->amount);
    if (auto* r = dynamic_cast<const SubstanceLevelReward*>(&reward)) return KindText(r->foodType);
    if (auto* r = dynamic_cast<const MiniGameReward*>(&reward); r && r->MiniGameId())
        return std::string(Game::Services::MiniGames::ToString(*r->MiniGameId()));
    return std::nullopt;
}

}  // namespace detail

// The stored form: the type and the reward's field as text. A reward that leaves no text (a mini-game
// reward without a game, a kind not listed here) is logged and kept as it is.
inline LevelRewardConfig ToRewardConfig(const LevelReward& reward, bool isPremium = false) {
    LevelRewardConfig config;
    config.type = reward.type();
    config.isPremium = isPremium;
    const auto text = detail::ValueText(reward);
    if (text)
        config.SetValue(*text);
    else
        engine::Log::Error("Reward of unknown type!");
    return config;
}

}  // namespace Game::Progression::LevelRewards
