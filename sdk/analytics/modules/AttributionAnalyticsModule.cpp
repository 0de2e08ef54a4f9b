/*
 * Connects the attribution SDK and the facade in both directions. Outward, TrackEvent filters
 * events, turns their values into text and logs them with the SDK. Inward, the SDK's callbacks
 * pass its answers to an AttributionHandler component, and FillAttribution waits on that handler
 * and publishes the result as user properties. Initialize has to run first, as it creates the
 * handler, subscribes, starts the SDK and registers the module.
 */
#include "sdk/analytics/modules/AttributionAnalyticsModule.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/analytics/facade/Analytics.h"
#include "sdk/analytics/modules/ValueText.h"
#include "sdk/studio/Tirvel.h"
#include "sdk/studio/TirvelState.h"

namespace TirvelSdk::Analytics {
namespace {

std::string MapText(const engine::StringMap& map) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : map) json[key] = value;
    // The replace handler swaps invalid UTF-8 for a substitute character; the default one would
    // throw on such text from the SDK.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

AttributionAnalyticsModule::AttributionAnalyticsModule(std::shared_ptr<engine::IAttribution> sdk) : _sdk(std::move(sdk)) {
    // Tests the member, as the parameter has been moved from. The other methods rely on this check
    // and use _sdk without one.
    if (!_sdk) throw std::invalid_argument("the attribution module needs its SDK");
}

// The SDK is shared and may outlive the module, so its callbacks are taken off here.
AttributionAnalyticsModule::~AttributionAnalyticsModule() {
    _sdk->OnConversionData.Remove(conversionData_);
    _sdk->OnConversionDataFailed.Remove(conversionFailed_);
    _sdk->OnAppOpenAttribution.Remove(appOpen_);
}

void AttributionAnalyticsModule::Initialize(const std::string& appId, const std::string& devKey,
                                            std::optional<PermittedEvents> permittedEvents, int iosAttTimeout) {
    (void)iosAttTimeout;
    _permittedEvents = std::move(permittedEvents);
    SetupAttributionObject();
    // The callbacks capture this copy rather than the module itself, and test the handler each
    // time because it may be gone by then.
    const engine::Ref<AttributionHandler> handler = _attributionHandler;
    conversionData_ = _sdk->OnConversionData.Add([handler](const engine::StringMap& data) {
        if (auto* h = handler.Get()) h->onConversionDataSuccess(MapText(data));
    });
    appOpen_ = _sdk->OnAppOpenAttribution.Add([handler](const engine::StringMap& data) {
        if (auto* h = handler.Get()) h->onAppOpenAttribution(MapText(data));
    });
    conversionFailed_ = _sdk->OnConversionDataFailed.Add([handler](const std::string& error) {
        if (auto* h = handler.Get()) h->onConversionDataFail(error);
    });
    // Starting comes after subscribing, since the SDK can answer during Start and that answer
    // would be lost.
    _sdk->Init(devKey, appId);
    _sdk->Start();
    // Needs the module to be owned by a shared_ptr already; otherwise shared_from_this throws.
    Analytics::RegisterAnalyticsModule(shared_from_this());
}

// An object that already has this name is reused, so a second module does not create another.
void AttributionAnalyticsModule::SetupAttributionObject() {
    engine::GameObject* object = engine::GameObject::Find(AttributionHandler::kObjectName);
    if (!object) object = engine::GameObject::Create(AttributionHandler::kObjectName);
    _attributionHandler = object->AddComponent<AttributionHandler>(Tirvel::State().StorePtr());
}

void AttributionAnalyticsModule::TrackEvent(const std::string& category, const std::string& action,
                                            const nlohmann::ordered_json& parameters, const nlohmann::ordered_json&) {
    // With a table of just "hygiene" without a set, "hygiene" "anything" passes and "coins"
    // "spend" is dropped.
    if (_permittedEvents) {
        const auto it = _permittedEvents->find(category);
        if (it == _permittedEvents->end()) return;
        if (it->second && it->second->count(action) == 0) return;
    }
    engine::StringMap values;
    if (parameters.is_object())
        for (auto it = parameters.begin(); it != parameters.end(); ++it)
            if (!it.value().is_null()) values[it.key()] = ValueText::Of(it.value());
    _sdk->LogEvent(category + "_" + action, values);
}

engine::Task<> AttributionAnalyticsModule::FillAttribution(float timeout) {
    AttributionHandler* handler = _attributionHandler.Get();
    // The answer used when there is no handler to ask; it is then published at once, without
    // waiting.
    nlohmann::ordered_json result = {{"at_status", "NotFetchedByTimeout"}};
    if (handler) result = co_await handler->GetAttribution(timeout);
    engine::Log::Info("ATTRIBUTION: {}", result.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    nlohmann::ordered_json props = nlohmann::ordered_json::object();
    const std::pair<const char*, const char*> names[] = {{"at_status", "at_status"},
                                                         {"media_source", "at_media_source"},
                                                         {"campaign", "at_campaign"},
                                                         {"campaign_id", "at_campaign_id"}};
    // Names missing from the answer are skipped. {"at_status": "Organic", "campaign": "c"} gives
    // at_status and at_campaign, in this table's order.
    for (const auto& [from, to] : names)
        if (const auto it = result.find(from); it != result.end()) props[to] = *it;
    Analytics::SetUserPropertiesBulk(props);
}

}  // namespace TirvelSdk::Analytics
