/*
 * Sorts registered modules into one list per tracker interface and delivers calls by walking a
 * copy of the matching list. Control also runs in a circle: Initialize hands over to Session,
 * which sends its own events and properties back through TrackEvent and SetUserProperty, and
 * TrackEvent in turn reads the session values from Session. A module therefore has to be
 * registered before Initialize to receive the session events.
 */
#include "sdk/analytics/facade/Analytics.h"

#include <exception>

#include "engine/core/Log.h"
#include "sdk/analytics/facade/INotificationsTracker.h"
#include "sdk/analytics/facade/IProductViewTracker.h"
#include "sdk/analytics/facade/IPurchaseTracker.h"
#include "sdk/analytics/facade/IScreensTracker.h"
#include "sdk/analytics/facade/IUserIdTracker.h"
#include "sdk/analytics/facade/Session.h"
#include "sdk/studio/Tirvel.h"
#include "sdk/studio/TirvelState.h"

namespace TirvelSdk::Analytics {
namespace {

// Lets one module enter several lists, each sharing its ownership. AttributionAnalyticsModule, for
// example, goes under events, user ids, screens, purchases and product views, but not under user
// properties.
template <class I, class List>
void AddIf(List& list, const std::shared_ptr<IAnalyticsModule>& module) {
    // The cast has to be dynamic: interfaces such as IEventsTracker derive virtually from the
    // base, and a static cast cannot go down from a virtual base.
    if (auto typed = std::dynamic_pointer_cast<I>(module)) list.push_back(std::move(typed));
}

// Runs the call at once, so lambdas may capture locals by reference. The second handler catches
// thrown values that are not std::exception, which would otherwise end the caller's loop.
template <class Call>
void Guarded(const char* what, Call call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Error("An analytics module failed in {}: {}", what, e.what());
    } catch (...) {
        engine::Log::Error("An analytics module failed in {}", what);
    }
}

}  // namespace

Analytics::State& Analytics::GetState() {
    return Tirvel::State().Module<State>();
}

void Analytics::Initialize() {
    Session::Initialize();
}

void Analytics::RegisterAnalyticsModule(const std::shared_ptr<IAnalyticsModule>& module) {
    if (!module) return;
    // Nothing checks for duplicates: a module registered twice gets each call twice.
    State& state = GetState();
    AddIf<IUserIdTracker>(state.UserIdTrackers, module);
    AddIf<IUserPropsTracker>(state.UserPropsTrackers, module);
    AddIf<IScreensTracker>(state.ScreensTrackers, module);
    AddIf<IEventsTracker>(state.EventsTrackers, module);
    AddIf<INotificationsTracker>(state.NotificationsTrackers, module);
    AddIf<IPurchaseTracker>(state.PurchaseTrackers, module);
    AddIf<IProductViewTracker>(state.ProductViewTrackers, module);
}

void Analytics::TrackEvent(const std::string& category, const std::string& action, nlohmann::ordered_json& parameters,
                           const nlohmann::ordered_json& options) {
    // Must come before the assignments below, because a JSON array, string or number throws when
    // indexed by a key. Null becomes an object silently; other kinds are dropped with a warning.
    if (!parameters.is_object()) {
        if (!parameters.is_null())
            engine::Log::Warning("The parameters of the event {}_{} are not an object; they are dropped", category,
                                 action);
        parameters = nlohmann::ordered_json::object();
    }
    // Assignment replaces a caller's value of the same name in its place; a new name is appended.
    parameters["session_number"] = std::to_string(Session::GetSessionNumber());
    parameters["retention_day"] = std::to_string(Session::GetRetentionDay());
    // A copy of the list: a module may register another while it is called.
    const auto trackers = GetState().EventsTrackers;
    for (const auto& tracker : trackers)
        Guarded("TrackEvent", [&] { tracker->TrackEvent(category, action, parameters, options); });
}

void Analytics::TrackEvent(const std::string& category, const std::string& action, nlohmann::ordered_json&& parameters,
                           const nlohmann::ordered_json& options) {
    // A named rvalue reference is an lvalue, so this picks the overload above and does not
    // recurse.
    TrackEvent(category, action, parameters, options);
}

void Analytics::SetUserProperty(const std::string& name, const nlohmann::ordered_json& value) {
    const auto trackers = GetState().UserPropsTrackers;
    for (const auto& tracker : trackers) Guarded("SetUserProperty", [&] { tracker->SetUserProperty(name, value); });
}

void Analytics::SetUserPropertiesBulk(const nlohmann::ordered_json& userProps) {
    if (!userProps.is_object()) return;
    // Goes property by property: the modules all get the first one before any gets the second.
    for (auto it = userProps.begin(); it != userProps.end(); ++it) SetUserProperty(it.key(), it.value());
}

}  // namespace TirvelSdk::Analytics
