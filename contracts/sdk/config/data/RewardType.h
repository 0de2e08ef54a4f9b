/*
 * Ties the reward kinds to the names that configurations may use, with a lookup from name to kind
 * that can run at compile time.
 */
#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Configs::RemoteConfig::Data::LevelsRewards {

// Stored as its number; configurations may also name it.
enum class RewardType : int {
    // LevelRewardConfig writes these numbers out, so changing one changes the meaning of stored
    // configurations.
    Coins = 0,
    Food = 1,
    Soap = 2,
    Customization = 3,
    Experience = 4,
    GardenAction = 5,
    Substance = 6,
    MiniGame = 7,
};

// A new kind needs a row here and a larger array size; without the row its name is not found.
inline constexpr std::array<std::pair<RewardType, std::string_view>, 8> kRewardTypeNames = {{
    {RewardType::Coins, "Coins"},
    {RewardType::Food, "Food"},
    {RewardType::Soap, "Soap"},
    {RewardType::Customization, "Customization"},
    {RewardType::Experience, "Experience"},
    {RewardType::GardenAction, "GardenAction"},
    {RewardType::Substance, "Substance"},
    {RewardType::MiniGame, "MiniGame"},
}};

// Exact and case-sensitive; none for any other text.
constexpr std::optional<RewardType> RewardTypeFromName(std::string_view name) {
    for (const auto& [type, typeName] : kRewardTypeNames)
        if (typeName == name) return type;
    return std::nullopt;
}

}  // namespace Configs::RemoteConfig::Data::LevelsRewards
