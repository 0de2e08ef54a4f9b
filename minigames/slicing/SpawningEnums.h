/*
 * Defines the choices that describe a throw (preferred depth side, start and aim) and the parsers
 * that give nullopt for an unknown name.
 */
#pragma once
#include <optional>
#include <string_view>

namespace Game::MiniGames::ZuvurOvezu {

// These numbers are not search directions; GetMostFreeLayer maps them to 1 and -1.
enum class PreferredLayerDepth : int { Farthest = 0, Closest = 1 };
enum class SpawnPoint : int { Left = 0, Center = 1, Right = 2 };
enum class TargetPoint : int { TopLeft = 0, TopCenter = 1, TopRight = 2, BottomLeft = 3, BottomCenter = 4, BottomRight = 5 };

// The names the stage file uses.
std::optional<PreferredLayerDepth> ParsePreferredLayerDepth(std::string_view name);
std::optional<SpawnPoint> ParseSpawnPoint(std::string_view name);
std::optional<TargetPoint> ParseTargetPoint(std::string_view name);

}  // namespace Game::MiniGames::ZuvurOvezu
