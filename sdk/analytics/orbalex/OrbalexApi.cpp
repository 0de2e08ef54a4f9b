#include "sdk/analytics/orbalex/OrbalexApi.h"

#include "sdk/studio/Tirvel.h"

namespace TirvelSdk {
namespace {

using Json = nlohmann::ordered_json;

Json AsJson(const DeviceProps::Value& value) {
    return value ? Json(*value) : Json();
}

}  // namespace

OrbalexApi::OrbalexApi(const std::string& address, const std::string& token, double timeoutSeconds) {
    _requestWrapper.SetBaseUrl(address).AddHeader("Authorization", "Bearer " + token).SetTimeout(timeoutSeconds);
}

Json OrbalexApi::GetDefaultArgs() {
    DeviceProps& device = Tirvel::DeviceProps();
    Json args = Json::object();
    args["platform"] = AsJson(device.GetOS());
    args["idfa"] = AsJson(device.GetIDFA());
    args["idfv"] = AsJson(device.GetIDFV());
    args["idft"] = AsJson(device.GetIDFT());
    args["attribution_uid"] = device.GetAttributionId();
    return args;
}

Json OrbalexApi::EventsBody(const std::vector<EventData>& events) {
    DeviceProps& device = Tirvel::DeviceProps();
    Json body = GetDefaultArgs();
    body["app_version"] = AsJson(device.GetAppVersion());
    body["os_version"] = AsJson(device.GetOSVersion());
    Json list = Json::array();
    for (const auto& event : events)
        list.push_back({{"event_name", event.Name},
                        {"event_params", event.Params.is_object() ? event.Params : Json()},
                        {"event_time_ms", event.Timestamp}});
    body["events"] = std::move(list);
    return body;
}

Json OrbalexApi::UserPropsBody(const std::vector<UserPropData>& userProps) {
    DeviceProps& device = Tirvel::DeviceProps();
    Json body = GetDefaultArgs();
    Json props = Json::object();
    for (const auto& prop : userProps) props[prop.Name] = prop.Value;
    // The device entries come last and win over a queued property of the same name.
    props["__app_version__"] = AsJson(device.GetAppVersion());
    props["__device_type__"] = AsJson(device.GetDeviceType());
    props["__device_vendor__"] = AsJson(device.GetDeviceVendor());
    props["__device_country__"] = AsJson(device.GetDeviceCountryCode());
    props["__device_locale__"] = AsJson(device.GetDeviceLocaleCode());
    props["__os_version__"] = AsJson(device.GetOSVersion());
    props["__geo_city__"] = AsJson(device.GetCity());
    props["__geo_country__"] = AsJson(device.GetCountry());
    body["user_properties"] = std::move(props);
    return body;
}

engine::Task<> OrbalexApi::TryCollectEvents(std::vector<EventData> events) const {
    co_await _requestWrapper.Post("/collector/event", EventsBody(events));
}

engine::Task<> OrbalexApi::TryCollectUserProps(std::vector<UserPropData> userProps) const {
    co_await _requestWrapper.Post("/collector/user-property", UserPropsBody(userProps));
}

}  // namespace TirvelSdk
