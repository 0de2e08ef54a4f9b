#pragma once
// A promoted app shown among the games tab's tiles: where its tile goes, and what it shows and opens.
#include <cstdint>
#include <string>

namespace Game::Services::CrossPromo {

struct CrossPromoData {
    std::string Title;
    std::string PromoUrl;
    std::string ImageUrl;
};

struct CrossPromoMiniGamesData {
    std::int32_t Index = 0;  // the tile's child position among the game tiles
    Game::Services::CrossPromo::CrossPromoData CrossPromoData;
};

}  // namespace Game::Services::CrossPromo
