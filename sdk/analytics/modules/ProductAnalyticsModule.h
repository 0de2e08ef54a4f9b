#pragma once
// The product-analytics SDK as an analytics module. Parameters keep their kind where the SDK has one
// (integers, floating numbers, texts); other values go as text, and a null value is left out.
#include <memory>
#include <vector>

#include "engine/platform/IProductAnalytics.h"
#include "sdk/analytics/facade/IEventsTracker.h"
#include "sdk/analytics/facade/IPurchaseTracker.h"
#include "sdk/analytics/facade/IScreensTracker.h"
#include "sdk/analytics/facade/IUserIdTracker.h"
#include "sdk/analytics/facade/IUserPropsTracker.h"

namespace TirvelSdk::Analytics {

class ProductAnalyticsModule final : public IEventsTracker,
                                     public IUserPropsTracker,
                                     public IUserIdTracker,
                                     public IScreensTracker,
                                     public IPurchaseTracker,
                                     public std::enable_shared_from_this<ProductAnalyticsModule> {
public:
    explicit ProductAnalyticsModule(std::shared_ptr<engine::IProductAnalytics> sdk);

    void Initialize();
    // A null value is set as empty text.
    void SetUserProperty(const std::string& name, const nlohmann::ordered_json& value) override;
    void TrackEvent(const std::string& category, const std::string& action, const nlohmann::ordered_json& parameters,
                    const nlohmann::ordered_json& options) override;

    static std::vector<engine::AnalyticsParameter> ObjDicToParamsArray(const nlohmann::ordered_json& parameters);

private:
    std::shared_ptr<engine::IProductAnalytics> _sdk;
};

}  // namespace TirvelSdk::Analytics
