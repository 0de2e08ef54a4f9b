#pragma once
// A transaction with the store's purchase token, read from the receipt's nested JSON (the receipt's
// "Payload" text holds a "json" text that holds "purchaseToken" and "orderId"). A receipt that is not
// JSON or lacks a part gives a null token and keeps the transaction id.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/ProductRecord.h"
#include "sdk/analytics/pindrell/BaseTransactionData.h"

namespace TirvelSdk {

struct AndroidTransactionData : BaseTransactionData {
    std::optional<std::string> purchaseToken;

    static AndroidTransactionData FromProduct(const engine::ProductRecord& product, const std::string& countryCode);
    // "purchaseToken", "productId", "currency", "orderId", "revenue", "countryCode", "isOneTimePayment".
    nlohmann::ordered_json ToJson() const;
};

}  // namespace TirvelSdk
