/*
 * Listens to squeeze moves from the manual squishing manager and turns them into a rate-limited
 * analytics event, subscribing in Initialize() and unsubscribing in Dispose().
 */
#include "care/squishing/ManualSquishingAnalyticsManager.h"

#include "care/squishing/ManualSquishingManager.h"
#include "engine/core/Time.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace Game::Care {

using Listener = Utils::Events::Listener<ManualSquishingEvent>;

void ManualSquishingAnalyticsManager::Inject(engine::Injector& in) {
    in.Resolve(_manager);
    in.TryResolve(_analyticsService);
}

void ManualSquishingAnalyticsManager::Initialize() {
    _manager->OnSquishing().AddListener(Listener(this, &ManualSquishingAnalyticsManager::OnSquishing));
    _subscribed = true;
}

// The flag makes a repeated call, or one without Initialize(), do nothing. Removal passes an equal
// object and method pair, not a stored handle.
void ManualSquishingAnalyticsManager::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _manager->OnSquishing().RemoveListener(Listener(this, &ManualSquishingAnalyticsManager::OnSquishing));
}

void ManualSquishingAnalyticsManager::OnSquishing(const ManualSquishingEvent&) {
    // An event sent at 10.0 s blocks further ones until 12.0 s.
    const double now = engine::Time::RealtimeSinceStartup();
    if (now < _timeToSendEvent || !_analyticsService) return;
    _analyticsService->TrackEvent("mood", "squishing_action");
    _timeToSendEvent = now + ANALYTIC_SEND_DELAY;
}

}  // namespace Game::Care
