/*
 * Requests the configuration and reports assigned variants together with the device identifiers; a
 * failed request reaches the caller as an exception.
 */
#include "sdk/config/varnoth/VarnothApi.h"

#include "sdk/studio/Tirvel.h"

namespace TirvelSdk {
namespace {

// An absent identifier becomes JSON null, so its key is still sent.
nlohmann::ordered_json AsJson(const DeviceProps::Value& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json();
}

}  // namespace

VarnothApi::VarnothApi(const std::string& address, const std::string& token) {
    requestWrapper.SetBaseUrl(address + "/api/v1.0").AddHeader("Authorization", "Bearer " + token);
}

engine::Task<nlohmann::ordered_json> VarnothApi::FetchConfig() const {
    return requestWrapper.Get("/config");
}

nlohmann::ordered_json VarnothApi::GetDefaultArgs() {
    DeviceProps& device = Tirvel::DeviceProps();
    nlohmann::ordered_json args = nlohmann::ordered_json::object();
    args["idfa"] = AsJson(device.GetIDFA());
    args["idfv"] = AsJson(device.GetIDFV());
    args["idft"] = AsJson(device.GetIDFT());
    return args;
}

engine::Task<> VarnothApi::PushSelectedVariants(const ExperimentsResolver::Assignments& variants) const {
    nlohmann::ordered_json report = GetDefaultArgs();
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Runs before the first await, so the referenced variants are no longer needed while the
    // request is under way. The pair (3, 31) becomes {"experiment_id": 3, "variant_id": 31}.
    for (const auto& [experimentId, variantId] : variants)
        list.push_back({{"experiment_id", experimentId}, {"variant_id", variantId}});
    report["variants"] = std::move(list);
    co_await requestWrapper.Post("/experiment-variant", std::move(report));
}

}  // namespace TirvelSdk
