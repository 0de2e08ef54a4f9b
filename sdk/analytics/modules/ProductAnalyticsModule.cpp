#include "sdk/analytics/modules/ProductAnalyticsModule.h"

#include <stdexcept>

#include "sdk/analytics/facade/Analytics.h"
#include "sdk/analytics/modules/ValueText.h"

namespace TirvelSdk::Analytics {

ProductAnalyticsModule::ProductAnalyticsModule(std::shared_ptr<engine::IProductAnalytics> sdk) : _sdk(std::move(sdk)) {
    if (!_sdk) throw std::invalid_argument("the product-analytics module needs its SDK");
}

void ProductAnalyticsModule::Initialize() {
    Analytics::RegisterAnalyticsModule(shared_from_this());
}

void ProductAnalyticsModule::SetUserProperty(const std::string& name, const nlohmann::ordered_json& value) {
    _sdk->SetUserProperty(name, ValueText::Of(value));
}

void ProductAnalyticsModule::TrackEvent(const std::string& category, const std::string& action,
                                        const nlohmann::ordered_json& parameters, const nlohmann::ordered_json&) {
    _sdk->LogEvent(category + "_" + action, ObjDicToParamsArray(parameters));
}

std::vector<engine::AnalyticsParameter> ProductAnalyticsModule::ObjDicToParamsArray(
    const nlohmann::ordered_json& parameters) {
    std::vector<engine::AnalyticsParameter> out;
    if (!parameters.is_object()) return out;
    for (auto it = parameters.begin(); it != parameters.end(); ++it) {
        const auto& value = it.value();
        if (value.is_null()) continue;
        if (value.is_number_integer())
            out.push_back({it.key(), value.is_number_unsigned()
                                         ? static_cast<std::int64_t>(value.get<std::uint64_t>())
                                         : value.get<std::int64_t>()});
        else if (value.is_number_float())
            out.push_back({it.key(), value.get<double>()});
        else
            out.push_back({it.key(), ValueText::Of(value)});
    }
    return out;
}

}  // namespace TirvelSdk::Analytics
