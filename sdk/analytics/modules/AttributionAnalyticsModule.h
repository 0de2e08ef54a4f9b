#pragma once
// The attribution SDK as an analytics module: only the permitted events reach it, with their values as
// text (a null value is left out); FillAttribution turns the SDK's answer into the "at_*" user properties.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "engine/platform/IAttribution.h"
#include "sdk/analytics/facade/IEventsTracker.h"
#include "sdk/analytics/facade/IProductViewTracker.h"
#include "sdk/analytics/facade/IPurchaseTracker.h"
#include "sdk/analytics/facade/IScreensTracker.h"
#include "sdk/analytics/facade/IUserIdTracker.h"
#include "sdk/analytics/modules/AttributionHandler.h"

namespace TirvelSdk::Analytics {

class AttributionAnalyticsModule final : public IEventsTracker,
                                         public IUserIdTracker,
                                         public IScreensTracker,
                                         public IPurchaseTracker,
                                         public IProductViewTracker,
                                         public std::enable_shared_from_this<AttributionAnalyticsModule> {
public:
    // Category to its permitted actions; a category without a set lets all of its actions pass.
    using PermittedEvents = std::map<std::string, std::optional<std::set<std::string>>>;

    explicit AttributionAnalyticsModule(std::shared_ptr<engine::IAttribution> sdk);
    ~AttributionAnalyticsModule() override;

    // permittedEvents: nullopt lets every event pass. iosAttTimeout is for a tracking-consent prompt,
    // which this platform does not have.
    void Initialize(const std::string& appId, const std::string& devKey, std::optional<PermittedEvents> permittedEvents,
                    int iosAttTimeout);
    void TrackEvent(const std::string& category, const std::string& action, const nlohmann::ordered_json& parameters,
                    const nlohmann::ordered_json& options) override;
    engine::Task<> FillAttribution(float timeout);

    AttributionHandler* Handler() const { return _attributionHandler.Get(); }

private:
    void SetupAttributionObject();

    std::shared_ptr<engine::IAttribution> _sdk;
    engine::Ref<AttributionHandler> _attributionHandler;
    std::optional<PermittedEvents> _permittedEvents;
    engine::Callbacks<const engine::StringMap&>::Id conversionData_ = 0;
    engine::Callbacks<const std::string&>::Id conversionFailed_ = 0;
    engine::Callbacks<const engine::StringMap&>::Id appOpen_ = 0;
};

}  // namespace TirvelSdk::Analytics
