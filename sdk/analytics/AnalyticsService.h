#pragma once
// The game's analytics service over the studio's facade. Bootstrap starts the three modules (event
// collection, attribution, product analytics), the session count, and waits up to 8 s for the
// attribution; events tracked before that are held (at most kMaxDeferredEvents) and then replayed in
// order. A module that fails to start is logged and left out; the bootstrap still completes. User
// properties are never held: one set before the modules exist reaches none. When a purchasing platform is
// bound, purchase reporting starts after the bootstrap with the app-instance id and hears every purchase.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Injector.h"
#include "engine/platform/IAttribution.h"
#include "engine/platform/IProductAnalytics.h"
#include "engine/platform/IPurchasing.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "sdk/analytics/modules/AttributionAnalyticsModule.h"
#include "sdk/config/assets/AnalyticsConfig.h"

namespace Services::Analytics {

class AnalyticsService final : public IAnalyticsService {
public:
    static constexpr float kAttributionTimeoutSeconds = 8;
    static constexpr int kIosAttTimeoutSeconds = 30;
    static constexpr std::size_t kMaxDeferredEvents = 10000;

    AnalyticsService() = default;
    AnalyticsService(std::shared_ptr<const Configs::AnalyticsConfig> config,
                     std::shared_ptr<engine::IAttribution> attribution,
                     std::shared_ptr<engine::IProductAnalytics> productAnalytics);

    ~AnalyticsService() override;

    // The configuration is required; the SDKs are optional (a missing one's module is left out), and so
    // is the purchasing platform.
    void Inject(engine::Injector& in);
    void SetPurchasing(std::shared_ptr<engine::IPurchasing> purchasing) { _purchasing = std::move(purchasing); }

    engine::Task<> Bootstrap() override;
    void TrackEvent(std::string category, std::string action, nlohmann::ordered_json parameters = nullptr,
                    nlohmann::ordered_json options = nullptr) override;
    void SetUserProperty(std::string key, nlohmann::ordered_json value) override;
    engine::Task<std::optional<std::string>> GetAnalyticsAppInstanceID() override;

    // Only these reach the attribution SDK.
    static TirvelSdk::Analytics::AttributionAnalyticsModule::PermittedEvents PermittedEvents();
    bool IsInitialized() const { return _isInitialized; }

private:
    std::shared_ptr<const Configs::AnalyticsConfig> _config;
    std::shared_ptr<engine::IAttribution> _attribution;
    std::shared_ptr<engine::IProductAnalytics> _productAnalytics;
    std::shared_ptr<engine::IPurchasing> _purchasing;
    engine::Callbacks<const engine::ProductRecord&>::Id purchaseListener_ = 0;
    Configs::AnalyticsKeys _keys;
    std::vector<std::function<void()>> _deferredEventsPull;
    std::size_t droppedDeferred_ = 0;
    bool _isInitialized = false;
    std::optional<std::string> _analyticsAppInstanceID;
};

}  // namespace Services::Analytics
