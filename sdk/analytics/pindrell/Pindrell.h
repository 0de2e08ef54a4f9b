#pragma once
// The studio SDK's client of the purchase-reporting service. Each completed store purchase is reported;
// one whose report fails (or that comes before Initialize) is kept as pending in the SDK storage, and
// every 10 s the pending and restored transactions are sent again until the service takes them. A
// failed re-send stays pending and the loop goes on. Receipts, tokens and bodies are never logged.
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/platform/ProductRecord.h"
#include "sdk/analytics/pindrell/PindrellApi.h"
#include "sdk/analytics/pindrell/PurchaseStorage.h"
#include "sdk/studio/JsonWebRequestWrapper.h"

namespace TirvelSdk {

class Pindrell {
public:
    Pindrell() = delete;

    static constexpr int kResendIntervalMs = 10000;

    struct State {
        std::shared_ptr<PindrellApi> _api;
        std::shared_ptr<PurchaseStorage> _storage;
        double requestTimeoutSeconds = JsonWebRequestWrapper::kDefaultTimeoutSeconds;
        engine::CancellationSource lifetime;
        ~State() { lifetime.Cancel(); }
    };

    // analyticsInstanceId: the product-analytics app-instance id, if any. Without an initialized SDK,
    // logs "Pindrell require TirvelSdk initialization"; without a reporting address, reports nothing.
    static void Initialize(std::optional<std::string> analyticsInstanceId);
    // Started, not awaited.
    static void TrackPurchaseEvent(engine::ProductRecord product);
    static engine::Task<> ResendPurchases();
    // One pass of the re-send loop.
    static engine::Task<> ResendPending();

    static State& GetState();
};

}  // namespace TirvelSdk
