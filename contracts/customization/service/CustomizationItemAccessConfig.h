#pragma once
#include <string>

namespace Game::Services::Customization {

// How an item becomes the player's; stored and sent as its number.
enum class CustomizationAccessType : int {
    Free = 0,
    Ads = 1,
    Coins = 2,
    Premium = 3,
};

// One item's access record: its id, how it is unlocked and, for coins, its price.
struct CustomizationItemAccessConfig {
    std::string id;
    CustomizationAccessType accessType = CustomizationAccessType::Free;
    int amount = 0;

    bool operator==(const CustomizationItemAccessConfig&) const = default;
};

}  // namespace Game::Services::Customization
