#pragma once
#include <optional>
#include <string_view>

namespace Game::MiniGames::ZuvurOvezu {

enum class StuffItemType : int { Common = 0, Danger = 1, Special = 2 };

// The names the item and stage files use.
inline std::optional<StuffItemType> ParseStuffItemType(std::string_view name) {
    if (name == "Common") return StuffItemType::Common;
    if (name == "Danger") return StuffItemType::Danger;
    if (name == "Special") return StuffItemType::Special;
    return std::nullopt;
}

}  // namespace Game::MiniGames::ZuvurOvezu
