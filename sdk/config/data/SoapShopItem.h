/*
 * Ties a kind of soap to its price in the shop; a default entry is blue soap for 0 coins.
 */
#pragma once
#include <nlohmann/json.hpp>

#include "sdk/config/data/ShopPrice.h"
#include "contracts/sdk/config/data/SoapType.h"

namespace Configs::RemoteConfig::Data::Shops {

struct SoapShopItem {
    Soaps::SoapType type = Soaps::SoapType::Blue;
    ShopPrice price;

    bool operator==(const SoapShopItem&) const = default;
};

void from_json(const nlohmann::json& json, SoapShopItem& out);

}  // namespace Configs::RemoteConfig::Data::Shops
