#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace Game::Services::MiniGames {

// The mini-games. A value's name is its game's scene name, its stored best-score key and its analytics
// text, so a shipped name never changes. Values 5 to 12 are the teasers: tiles of games not built here.
enum class MiniGameType : int {
    MusicAndDance = 0,
    DuzevIdarav = 1,
    Plank = 2,
    ZuvurOvezu = 3,
    ZuzazuZoziz = 4,
    Teaser5 = 5,
    Teaser6 = 6,
    Teaser7 = 7,
    Teaser8 = 8,
    Teaser9 = 9,
    Teaser10 = 10,
    Teaser11 = 11,
    Teaser12 = 12,
    RunPommi = 13,
    Snake = 14,
};

struct MiniGameTypeName {
    MiniGameType type;
    std::string_view name;
    bool isTeaser;
};

// The one name table: every reader of a game's name goes through it.
inline constexpr std::array<MiniGameTypeName, 15> kMiniGameTypeNames = {{
    {MiniGameType::MusicAndDance, "MusicAndDance", false},
    {MiniGameType::DuzevIdarav, "DuzevIdarav", false},
    {MiniGameType::Plank, "Plank", false},
    {MiniGameType::ZuvurOvezu, "ZuvurOvezu", false},
    {MiniGameType::ZuzazuZoziz, "ZuzazuZoziz", false},
    {MiniGameType::Teaser5, "Teaser5", true},
    {MiniGameType::Teaser6, "Teaser6", true},
    {MiniGameType::Teaser7, "Teaser7", true},
    {MiniGameType::Teaser8, "Teaser8", true},
    {MiniGameType::Teaser9, "Teaser9", true},
    {MiniGameType::Teaser10, "Teaser10", true},
    {MiniGameType::Teaser11, "Teaser11", true},
    {MiniGameType::Teaser12, "Teaser12", true},
    {MiniGameType::RunPommi, "RunPommi", false},
    {MiniGameType::Snake, "Snake", false},
}};

// "" for a value outside the enumeration.
constexpr std::string_view ToString(MiniGameType type) {
    for (const auto& entry : kMiniGameTypeNames)
        if (entry.type == type) return entry.name;
    return {};
}

// Exact and case-sensitive; none for any other text.
constexpr std::optional<MiniGameType> MiniGameTypeFromName(std::string_view name) {
    for (const auto& entry : kMiniGameTypeNames)
        if (entry.name == name) return entry.type;
    return std::nullopt;
}

constexpr bool IsTeaser(MiniGameType type) {
    for (const auto& entry : kMiniGameTypeNames)
        if (entry.type == type) return entry.isTeaser;
    return false;
}

}  // namespace Game::Services::MiniGames
