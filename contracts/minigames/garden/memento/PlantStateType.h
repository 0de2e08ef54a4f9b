/*
 * Translates a stored state name to its enumerator by finding the name's position in a table that
 * runs parallel to the enum.
 */
#pragma once
// The plant's state classes as the garden stores them: the class name qualified by its namespace.
#include <array>
#include <optional>
#include <string_view>

namespace Game::MiniGames::Garden::Memento {

enum class PlantStateType { EmptyState, SeedState, SproutState, FloweringState, GrowthState, HarvestState, DeadState };

// Entry i names the enumerator of value i, so a new state needs the same position in both lists
// and a larger array size.
inline constexpr std::array<std::string_view, 7> PlantStateTypeNames{
    "Game.MiniGames.Garden.State.EmptyState",     "Game.MiniGames.Garden.State.SeedState",
    "Game.MiniGames.Garden.State.SproutState",    "Game.MiniGames.Garden.State.FloweringState",
    "Game.MiniGames.Garden.State.GrowthState",    "Game.MiniGames.Garden.State.HarvestState",
    "Game.MiniGames.Garden.State.DeadState"};

// The match is exact, case included: the name at index 2 gives SproutState, an unknown or empty
// one gives none.
inline std::optional<PlantStateType> PlantStateTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < PlantStateTypeNames.size(); ++i)
        if (PlantStateTypeNames[i] == name) return static_cast<PlantStateType>(i);
    return std::nullopt;
}

}  // namespace Game::MiniGames::Garden::Memento
