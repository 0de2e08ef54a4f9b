/*
 * Routes the game's events to the studio facade, with a queue in front of it until Bootstrap is
 * done. TrackEvent looks at _isInitialized: before it is set, calls are stored as closures, and
 * afterwards they go straight through. Bootstrap sets the flag, replays the closures through
 * TrackEvent itself, and only then connects purchase reporting. Dependencies must therefore be in
 * place, through the constructor, Inject or SetPurchasing, before Bootstrap runs.
 */
#include "sdk/analytics/AnalyticsService.h"

#include <exception>
#include <utility>

#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
#include "sdk/analytics/facade/Analytics.h"
#include "sdk/analytics/modules/OrbalexAnalyticsModule.h"
#include "sdk/analytics/modules/ProductAnalyticsModule.h"
#include "sdk/analytics/pindrell/Pindrell.h"

namespace Services::Analytics {
namespace {

using TirvelSdk::Analytics::AttributionAnalyticsModule;

// Turns any exception from a module's start into a log entry and false, so one module cannot stop
// those after it. Only the attribution start uses the result, because only that module is awaited
// later.
template <class Start>
bool Started(const char* module, Start start) {
    try {
        start();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("The {} analytics module failed to start and is left out: {}", module, e.what());
    } catch (...) {
        engine::Log::Error("The {} analytics module failed to start and is left out", module);
    }
    return false;
}

}  // namespace

AnalyticsService::AnalyticsService(std::shared_ptr<const Configs::AnalyticsConfig> config,
                                   std::shared_ptr<engine::IAttribution> attribution,
                                   std::shared_ptr<engine::IProductAnalytics> productAnalytics)
    : _config(std::move(config)), _attribution(std::move(attribution)), _productAnalytics(std::move(productAnalytics)) {}

void AnalyticsService::Inject(engine::Injector& in) {
    in.Resolve(_config);
    in.TryResolve(_attribution);
    in.TryResolve(_productAnalytics);
    in.TryResolve(_purchasing);
}

// The purchasing platform is shared and may outlive this service, so the listener is taken off
// here. The id is still its initial 0 if Bootstrap never reached the registration.
AnalyticsService::~AnalyticsService() {
    if (_purchasing) _purchasing->OnPurchaseCompleted.Remove(purchaseListener_);
}

// Keyed by category, then action: "purchase" with "in_app_success" is listed, "purchase" with
// "restore" is not.
AttributionAnalyticsModule::PermittedEvents AnalyticsService::PermittedEvents() {
    return {{"purchase", std::set<std::string>{"subscription_success", "in_app_success"}}};
}

engine::Task<> AnalyticsService::Bootstrap() {
    if (_config) _keys = _config->AndroidAnalyticsKeys;
    auto orbalex = std::make_shared<TirvelSdk::Analytics::OrbalexAnalyticsModule>();
    Started("event collection", [&] { orbalex->Initialize(); });

    // Stays null when there is no attribution SDK or its start failed; the wait further down is
    // then skipped altogether.
    std::shared_ptr<AttributionAnalyticsModule> attribution;
    if (_attribution) {
        auto module = std::make_shared<AttributionAnalyticsModule>(_attribution);
        if (Started("attribution", [&] {
                module->Initialize(_keys.attributionAppId, _keys.attributionDevKey, PermittedEvents(),
                                   kIosAttTimeoutSeconds);
            }))
            attribution = std::move(module);
    }
    if (_productAnalytics) {
        auto module = std::make_shared<TirvelSdk::Analytics::ProductAnalyticsModule>(_productAnalytics);
        Started("product analytics", [&] { module->Initialize(); });
    }
    Started("session", [] { TirvelSdk::Analytics::Analytics::Initialize(); });

    if (attribution) {
        try {
            co_await attribution->FillAttribution(kAttributionTimeoutSeconds);
        } catch (const engine::OperationCanceledException&) {
            // Cancellation ends the bootstrap instead of being logged like other failures. The
            // flag below stays false, so events go on being held.
            throw;
        } catch (const std::exception& e) {
            engine::Log::Error("Reading the attribution failed: {}", e.what());
        }
    }

    // Must be set before the replay: the closures call TrackEvent, which would otherwise put them
    // back in the queue. Moving the queue to a local keeps the loop independent of the member.
    _isInitialized = true;
    auto deferred = std::move(_deferredEventsPull);
    _deferredEventsPull.clear();
    for (auto& replay : deferred) replay();
    if (droppedDeferred_ > 0)
        engine::Log::Warning("{} events tracked before analytics started were dropped", droppedDeferred_);

    if (_purchasing) {
        // Pindrell is initialized before the listener is added, so no purchase is passed to it too
        // early. The id may be absent, and events are already flowing while it is fetched.
        TirvelSdk::Pindrell::Initialize(co_await GetAnalyticsAppInstanceID());
        purchaseListener_ = _purchasing->OnPurchaseCompleted.Add(
            [](const engine::ProductRecord& product) { TirvelSdk::Pindrell::TrackPurchaseEvent(product); });
    }
}

void AnalyticsService::TrackEvent(std::string category, std::string action, nlohmann::ordered_json parameters,
                                  nlohmann::ordered_json options) {
    if (_isInitialized) {
        TirvelSdk::Analytics::Analytics::TrackEvent(category, action, parameters, options);
        return;
    }
    // When the queue is full the newest event is dropped and the oldest are kept; Bootstrap logs
    // the total once.
    if (_deferredEventsPull.size() >= kMaxDeferredEvents) {
        ++droppedDeferred_;
        return;
    }
    // The closure moves its captures out when it runs, so each one is good for a single replay.
    _deferredEventsPull.push_back([this, category = std::move(category), action = std::move(action),
                                   parameters = std::move(parameters), options = std::move(options)]() mutable {
        TrackEvent(std::move(category), std::move(action), std::move(parameters), std::move(options));
    });
}

void AnalyticsService::SetUserProperty(std::string key, nlohmann::ordered_json value) {
    TirvelSdk::Analytics::Analytics::SetUserProperty(key, value);
}

engine::Task<std::optional<std::string>> AnalyticsService::GetAnalyticsAppInstanceID() {
    if (_analyticsAppInstanceID && !_analyticsAppInstanceID->empty()) co_return _analyticsAppInstanceID;
    // Only a non-empty id is cached. After an empty answer or an exception the result is nullopt,
    // and the next call asks the SDK again.
    _analyticsAppInstanceID.reset();
    if (_productAnalytics) {
        try {
            std::string id = _productAnalytics->AppInstanceId();
            if (!id.empty()) _analyticsAppInstanceID = std::move(id);
        } catch (const std::exception& e) {
            engine::Log::Warning("The product-analytics app-instance id could not be read: {}", e.what());
        }
    }
    co_return _analyticsAppInstanceID;
}

}  // namespace Services::Analytics
