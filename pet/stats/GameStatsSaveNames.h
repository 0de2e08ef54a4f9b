/*
 * Ties the mini-game and customization enumerations to the text the saving code writes for them.
 * Each enumeration gets two specializations: one for the type tag and one for the pairs of value
 * and name. StatsCounts::IsNamed searches the same pairs, so a value missing here is neither
 * counted nor stored.
 */
#pragma once
// The stored names of the enumerations that key the statistics' maps. A shipped name never changes.
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "contracts/customization/service/CustomizationType.h"
#include "foundation/saving/SaveJson.h"
#include "foundation/saving/SaveTypeTags.h"
#include "contracts/minigames/framework/MiniGameType.h"

// A specialization must be visible before the template is first used for that type, so code that
// saves these maps includes this header first.
template <>
struct Services::Saving::SaveTypeName<Game::Services::MiniGames::MiniGameType> {
    static constexpr std::string_view value = SaveTypeTags::MiniGameType;
};

template <>
struct Services::Saving::SaveEnumNames<Game::Services::MiniGames::MiniGameType> {
    using E = Game::Services::MiniGames::MiniGameType;
    // Built at compile time from the game table, so a game added there becomes storable without an
    // edit here.
    static constexpr auto value = [] {
        using Game::Services::MiniGames::kMiniGameTypeNames;
        std::array<std::pair<E, std::string_view>, kMiniGameTypeNames.size()> names{};
        for (std::size_t i = 0; i < names.size(); ++i)
            names[i] = {kMiniGameTypeNames[i].type, kMiniGameTypeNames[i].name};
        return names;
    }();
};

template <>
struct Services::Saving::SaveTypeName<Game::Services::Customization::CustomizationType> {
    static constexpr std::string_view value = SaveTypeTags::CustomizationType;
};

template <>
struct Services::Saving::SaveEnumNames<Game::Services::Customization::CustomizationType> {
    using E = Game::Services::Customization::CustomizationType;
    // The size must match the entries: a tenth entry fails to compile, while a missing one leaves
    // a pair with an empty name.
    static constexpr std::array<std::pair<E, std::string_view>, 9> value = {{
        {E::Body, "Body"},
        {E::Eyes, "Eyes"},
        {E::Brows, "Brows"},
        {E::Nose, "Nose"},
        {E::Hat, "Hat"},
        {E::BodyPattern, "BodyPattern"},
        {E::Stickers, "Stickers"},
        {E::Chin, "Chin"},
        {E::Teeth, "Teeth"},
    }};
};
