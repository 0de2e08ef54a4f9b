/*
 * Translates between context types and their names in both directions by searching one table, so
 * the two directions cannot disagree.
 */
#include "home/contexts/ContextTypeNames.h"

#include <array>
#include <utility>

namespace Game::Contexts::ContextController {
namespace {

constexpr std::array<std::pair<ContextType, std::string_view>, 7> kNames{{
    {ContextType::None, "None"},
    {ContextType::Mood, "Mood"},
    {ContextType::Hygiene, "Hygiene"},
    {ContextType::Cleaning, "Cleaning"},
    {ContextType::Washing, "Washing"},
    {ContextType::Satiety, "Satiety"},
    {ContextType::Energy, "Energy"},
}};

}  // namespace

std::string_view ContextTypeNames::NameOf(ContextType type) {
    for (const auto& [t, name] : kNames)
        if (t == type) return name;
    // A value without a row reads the same as ContextType::None.
    return "None";
}

std::optional<ContextType> ContextTypeNames::FromName(std::string_view name) {
    for (const auto& [t, n] : kNames)
        if (n == name) return t;
    // The match is exact and case-sensitive; "None" is a known name and does not end here.
    return std::nullopt;
}

}  // namespace Game::Contexts::ContextController
