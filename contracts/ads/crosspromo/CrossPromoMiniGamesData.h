#pragma once
// The promoted apps as the remote configuration lists them: what each shows and opens, where a games-tab
// tile goes, and how the promotion modal lays its title out.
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

struct CrossPromoPopupData {
    bool showTitleAtTop = false;
    Game::Services::CrossPromo::CrossPromoData CrossPromoData;
};

}  // namespace Game::Services::CrossPromo
