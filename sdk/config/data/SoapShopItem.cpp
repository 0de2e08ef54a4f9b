/*
 * Reads a soap's shop entry from JSON: its kind under "type" and a nested ShopPrice object under
 * "price".
 */
#include "sdk/config/data/SoapShopItem.h"

#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig::Data::Shops {

void from_json(const nlohmann::json& json, SoapShopItem& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "type", out.type);
    JsonFields::Member(json, "price", out.price);
}

}  // namespace Configs::RemoteConfig::Data::Shops
