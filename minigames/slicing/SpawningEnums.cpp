/*
 * Turns text into the throw's enum values through small fixed tables, one per enum, all searched
 * by the same Find helper.
 */
#include "minigames/slicing/SpawningEnums.h"

#include <array>
#include <utility>

namespace Game::MiniGames::ZuvurOvezu {
namespace {

// The comparison is exact, case included: "topleft" matches nothing and gives nullopt, so the
// caller decides what an unknown name means.
template <class E, std::size_t N>
std::optional<E> Find(const std::array<std::pair<std::string_view, E>, N>& names, std::string_view name) {
    for (const auto& [text, value] : names)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace

std::optional<PreferredLayerDepth> ParsePreferredLayerDepth(std::string_view name) {
    // The array size is written by hand and must grow with the list: too small does not compile,
    // too large adds default-filled entries.
    static constexpr std::array<std::pair<std::string_view, PreferredLayerDepth>, 2> kNames{
        {{"Farthest", PreferredLayerDepth::Farthest}, {"Closest", PreferredLayerDepth::Closest}}};
    return Find(kNames, name);
}

std::optional<SpawnPoint> ParseSpawnPoint(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, SpawnPoint>, 3> kNames{
        {{"Left", SpawnPoint::Left}, {"Center", SpawnPoint::Center}, {"Right", SpawnPoint::Right}}};
    return Find(kNames, name);
}

std::optional<TargetPoint> ParseTargetPoint(std::string_view name) {
    // A new enumerator can be parsed only once it has a row here.
    static constexpr std::array<std::pair<std::string_view, TargetPoint>, 6> kNames{
        {{"TopLeft", TargetPoint::TopLeft},
         {"TopCenter", TargetPoint::TopCenter},
         {"TopRight", TargetPoint::TopRight},
         {"BottomLeft", TargetPoint::BottomLeft},
         {"BottomCenter", TargetPoint::BottomCenter},
         {"BottomRight", TargetPoint::BottomRight}}};
    return Find(kNames, name);
}

}  // namespace Game::MiniGames::ZuvurOvezu
