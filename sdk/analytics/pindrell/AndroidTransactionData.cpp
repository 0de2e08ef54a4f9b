#include "sdk/analytics/pindrell/AndroidTransactionData.h"

#include "engine/data/Json.h"

namespace TirvelSdk {
namespace {

std::optional<nlohmann::ordered_json> ObjectFromText(const nlohmann::ordered_json* member) {
    if (!member || !member->is_string()) return std::nullopt;
    auto json = engine::Json::TryParseOrdered(member->get_ref<const std::string&>());
    if (!json || !json->is_object()) return std::nullopt;
    return json;
}

const nlohmann::ordered_json* Member(const nlohmann::ordered_json& object, const char* name) {
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

AndroidTransactionData AndroidTransactionData::FromProduct(const engine::ProductRecord& product,
                                                           const std::string& countryCode) {
    AndroidTransactionData data;
    data.productId = product.id;
    data.currency = product.currency;
    data.orderId = product.transactionId;
    data.revenue = product.price;
    data.countryCode = countryCode;
    data.isOneTimePayment = product.type != engine::ProductType::Subscription;

    const auto receipt = engine::Json::TryParseOrdered(product.receipt);
    if (!receipt || !receipt->is_object()) return data;
    const auto payload = ObjectFromText(Member(*receipt, "Payload"));
    if (!payload) return data;
    const auto json = ObjectFromText(Member(*payload, "json"));
    if (!json) return data;
    if (const auto* token = Member(*json, "purchaseToken"); token && token->is_string())
        data.purchaseToken = token->get<std::string>();
    if (const auto* order = Member(*json, "orderId"); order && order->is_string()) data.orderId = order->get<std::string>();
    return data;
}

nlohmann::ordered_json AndroidTransactionData::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["purchaseToken"] = purchaseToken ? nlohmann::ordered_json(*purchaseToken) : nlohmann::ordered_json();
    json["productId"] = productId;
    json["currency"] = currency;
    json["orderId"] = orderId;
    json["revenue"] = revenue;
    json["countryCode"] = countryCode;
    json["isOneTimePayment"] = isOneTimePayment;
    return json;
}

}  // namespace TirvelSdk
