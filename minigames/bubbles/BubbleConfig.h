#pragma once
// The bubble game's two configuration assets (assets/minigames/bubbles/): the board and its control
// scheme, and the bubble templates, one per colour.
#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Game::MiniGames::ZuzazuZoziz {

enum class BubbleType : int { Black = 0, Blue, Brown, Green, Orange, Pink, Purple, Red, White, Yellow };
inline constexpr int kBubbleTypeCount = 10;
inline constexpr std::array<std::string_view, kBubbleTypeCount> kBubbleTypeNames = {
    "Black", "Blue", "Brown", "Green", "Orange", "Pink", "Purple", "Red", "White", "Yellow"};
std::optional<BubbleType> BubbleTypeFromName(std::string_view name);
std::string_view ToString(BubbleType type);

// Values outside the four bind no control.
enum class ControlType : int { QueueGeneration = 0, GroupsSelection = 1, Match3 = 2, SingleTap = 3 };

struct LevelSize {
    int x = 7;   // columns
    int y = 10;  // play rows; the board has a hidden spawn row above them
};

struct BubbleGameConfig {
    static constexpr std::string_view kAssetPath = "minigames/bubbles/BubbleGameConfig.json";
    static constexpr int kMinSide = 3;

    LevelSize levelSize;
    ControlType controlType = ControlType::QueueGeneration;

    // A missing or bad file, or a board under 3 x 3 (the controls read neighbours it lacks), logs an
    // error and gives the defaults for what is wrong.
    static BubbleGameConfig Load(const std::filesystem::path& assetsRoot);
    static BubbleGameConfig Parse(std::string_view json);
};

// How a colour's template looks: the bubble's body colour.
struct BubbleLook {
    BubbleType type = BubbleType::Black;
    engine::Color color = engine::Color::White();
};

struct BubbleAccessibleLevelItemsConfig {
    static constexpr std::string_view kAssetPath = "minigames/bubbles/BubbleAccessibleLevelItems.json";
    std::vector<BubbleLook> items;
    // Throws std::runtime_error naming the file for a missing or bad one.
    static BubbleAccessibleLevelItemsConfig Load(const std::filesystem::path& assetsRoot);
};

}  // namespace Game::MiniGames::ZuzazuZoziz
