#pragma once
// The studio's event collection as an analytics module: events go to the queue under category "_"
// action with their parameters as JSON values, nulls included.
#include <memory>

#include "sdk/analytics/facade/IEventsTracker.h"
#include "sdk/analytics/facade/IPurchaseTracker.h"
#include "sdk/analytics/facade/IScreensTracker.h"
#include "sdk/analytics/facade/IUserIdTracker.h"
#include "sdk/analytics/facade/IUserPropsTracker.h"

namespace TirvelSdk::Analytics {

class OrbalexAnalyticsModule final : public IEventsTracker,
                                     public IUserPropsTracker,
                                     public IUserIdTracker,
                                     public IScreensTracker,
                                     public IPurchaseTracker,
                                     public std::enable_shared_from_this<OrbalexAnalyticsModule> {
public:
    // Starts the client, then registers with the facade.
    void Initialize();
    void SetUserProperty(const std::string& name, const nlohmann::ordered_json& value) override;
    void TrackEvent(const std::string& category, const std::string& action, const nlohmann::ordered_json& parameters,
                    const nlohmann::ordered_json& options) override;
};

}  // namespace TirvelSdk::Analytics
