#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace Game::Quorbeline::Visualizers {

// The kinds of junk that stick to a dirty pet's face; one template each.
enum class DirtType : std::int32_t {
    Candy = 0,
    ChewingGum = 1,
    Chocolate = 2,
    Donut = 3,
    Marmalade = 4,
    Chips = 5,
    Lolipop = 6,
    Money = 7,
    CreamCookie = 8,
    Paper = 9,
    Sock = 10,
};

inline constexpr int kDirtTypesCount = 11;

// The names the art data uses.
inline constexpr std::array<std::string_view, kDirtTypesCount> kDirtTypeNames = {
    "Candy", "ChewingGum", "Chocolate", "Donut", "Marmalade", "Chips", "Lolipop", "Money", "CreamCookie", "Paper", "Sock"};

}  // namespace Game::Quorbeline::Visualizers
