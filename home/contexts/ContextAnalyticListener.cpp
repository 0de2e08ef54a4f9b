/*
 * Turns context change events into analytics events with a running number per context. Initialize
 * subscribes to the class-wide event of ContextControlSystem and opens the persistent counters,
 * HandleContextChanged reads, reports and stores a count, and Dispose unsubscribes.
 */
#include "home/contexts/ContextAnalyticListener.h"

#include <string>

#include "engine/data/KeyValueStore.h"
#include "engine/di/Injector.h"
#include "foundation/utils/persistent/PersistentIntDictionary.h"
#include "home/contexts/ContextControlSystem.h"
#include "home/contexts/ContextTypeNames.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace Game::Contexts::ContextController {

// Defined here, where PersistentIntDictionary is complete; the header only declares it, and
// deleting through the unique_ptr needs the full type.
ContextAnalyticListener::ContextAnalyticListener() = default;
ContextAnalyticListener::~ContextAnalyticListener() = default;

void ContextAnalyticListener::Inject(engine::Injector& in) {
    in.Resolve(_analyticsService);
    in.Resolve(_store);
}

void ContextAnalyticListener::Initialize() {
    ContextControlSystem::OnContextChanged().AddListener({this, &ContextAnalyticListener::HandleContextChanged});
    _numberOfContextChange = std::make_unique<Utils::Persistent::PersistentIntDictionary>(_store, kDictionaryName);
}

void ContextAnalyticListener::Dispose() {
    // The event is static and outlives this object, so a listener left behind would be called on a
    // destroyed instance.
    ContextControlSystem::OnContextChanged().RemoveListener({this, &ContextAnalyticListener::HandleContextChanged});
}

void ContextAnalyticListener::HandleContextChanged(const ContextChangeEventInfo& info) {
    if (!info.IsChangedByButtons) return;
    const std::string name(ContextTypeNames::NameOf(info.CurrentContextType));
    const int count = _numberOfContextChange->Get(name, 0);
    // With 4 stored for a context, the event carries 5 and 5 is stored next; a context without an
    // entry starts at 0 and reports 1.
    _analyticsService->TrackEvent("context", "opened", {{"name", name}, {"count", count + 1}});
    _numberOfContextChange->Set(name, count + 1);
}

}  // namespace Game::Contexts::ContextController
