/*
 * Ties a kind of food to its price in the shop; a default entry is an apple for 0 coins.
 */
#pragma once
#include <nlohmann/json.hpp>

#include "contracts/sdk/config/data/FoodType.h"
#include "sdk/config/data/ShopPrice.h"

namespace Configs::RemoteConfig::Data::Shops {

struct SubstanceShopItem {
    Foods::FoodType type = Foods::FoodType::Apple;
    ShopPrice price;

    bool operator==(const SubstanceShopItem&) const = default;
};

void from_json(const nlohmann::json& json, SubstanceShopItem& out);

}  // namespace Configs::RemoteConfig::Data::Shops
