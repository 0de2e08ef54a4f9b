/*
 * Reads a price from JSON: the currency under "type" and how much of it under "amount", a whole
 * number.
 */
#include "sdk/config/data/ShopPrice.h"

#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig::Data::Shops {

void from_json(const nlohmann::json& json, ShopPrice& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "type", out.type);
    JsonFields::Member(json, "amount", out.amount);
}

}  // namespace Configs::RemoteConfig::Data::Shops
