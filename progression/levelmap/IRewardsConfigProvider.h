#pragma once
// The food and soap shop lists of the remote configuration, read once per map load.
#include <vector>

#include "sdk/config/data/SoapShopItem.h"
#include "sdk/config/data/SubstanceShopItem.h"

namespace Game::LevelMap {

class IRewardsConfigProvider {
public:
    virtual ~IRewardsConfigProvider() = default;
    virtual const std::vector<Configs::RemoteConfig::Data::Shops::SubstanceShopItem>& FoodShopItems() const = 0;
    virtual const std::vector<Configs::RemoteConfig::Data::Shops::SoapShopItem>& SoapShopItems() const = 0;
};

}  // namespace Game::LevelMap
