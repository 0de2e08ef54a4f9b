#pragma once
#include <nlohmann/json.hpp>

namespace Configs::RemoteConfig::Data::Shops {

struct ShopPrice {
    enum class Type : int { Coins = 0, Ads = 1 };

    Type type = Type::Coins;
    int amount = 0;  // coins, or rewarded ads to watch

    bool operator==(const ShopPrice&) const = default;
};

void from_json(const nlohmann::json& json, ShopPrice& out);

}  // namespace Configs::RemoteConfig::Data::Shops
