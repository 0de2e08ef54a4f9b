#pragma once
// The purchase-reporting service's two calls, POSTed under "<address>/api" with the SDK token as a
// bearer token. Bodies carry receipts' tokens: never log them.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/platform/ProductRecord.h"
#include "sdk/studio/JsonWebRequestWrapper.h"

namespace TirvelSdk {

class PindrellApi {
public:
    PindrellApi(const std::string& address, std::string token, std::optional<std::string> analyticsInstanceId,
                double timeoutSeconds);

    // Fail with the request's error.
    engine::Task<> TryCollectPurchase(engine::ProductRecord product) const;
    engine::Task<> TryCollectPurchasesRestore(std::vector<engine::ProductRecord> products) const;

    // "project", "token", "app_version", "platform", "os_version", "idfa", "idft", "idfv",
    // "attributionUID", then "analytics_instance_id" only when it is not empty.
    nlohmann::ordered_json GetDefaultArgs() const;
    nlohmann::ordered_json PurchaseBody(const engine::ProductRecord& product) const;
    nlohmann::ordered_json RestoreBody(const std::vector<engine::ProductRecord>& products) const;

private:
    std::string _token;
    std::optional<std::string> _analyticsInstanceId;
    JsonWebRequestWrapper _requestWrapper;
};

}  // namespace TirvelSdk
