/*
 * Turns customization signals into per-category numbers held in three save containers. Inject has
 * to run before anything else, as both the subscriptions and the containers come from the services
 * it resolves. StartTracking then subscribes the handlers, and each handler or getter that touches
 * a container calls Load first, so it does not matter whether the bootstrapped signal, an event or
 * a query comes first.
 */
#include "pet/stats/CustomizationGameStatsTracker.h"

#include "contracts/customization/service/CustomizationExtensions.h"
#include "engine/signals/Signals.h"
#include "pet/stats/StatsCounts.h"

namespace Game::Services::GameStats {
namespace {

using InGameEvents::CustomizationCategoryOpened;
using InGameEvents::CustomizationItemDressedEvent;
using ::Services::Bootstrap::AppBootstrappedSignal;

}  // namespace

CustomizationGameStatsTracker::~CustomizationGameStatsTracker() {
    // A tracker that never started has nothing to unsubscribe and may not have been injected, in
    // which case the bus pointer is still null.
    if (!_isTracking) return;
    _signalBus->TryUnsubscribe<AppBootstrappedSignal>(this,
                                                      &CustomizationGameStatsTracker::HandleAppBootstrapped);
    _signalBus->TryUnsubscribe<CustomizationCategoryOpened>(
        this, &CustomizationGameStatsTracker::HandleCategoryOpened);
    _signalBus->TryUnsubscribe<CustomizationItemDressedEvent>(
        this, &CustomizationGameStatsTracker::HandleItemDressed);
}

void CustomizationGameStatsTracker::Inject(engine::Injector& in) {
    in.Resolve(_appSession);
    in.Resolve(_savingService);
    in.Resolve(_signalBus);
}

void CustomizationGameStatsTracker::StartTracking(engine::Container&) {
    // A second call must not subscribe again, or one opening could be counted twice.
    if (_isTracking) return;
    _isTracking = true;
    _signalBus->Subscribe<AppBootstrappedSignal>(this, &CustomizationGameStatsTracker::HandleAppBootstrapped);
    _signalBus->Subscribe<CustomizationCategoryOpened>(this,
                                                       &CustomizationGameStatsTracker::HandleCategoryOpened);
    _signalBus->Subscribe<CustomizationItemDressedEvent>(this,
                                                         &CustomizationGameStatsTracker::HandleItemDressed);
}

int CustomizationGameStatsTracker::GetNumberOfCategoryOpening(CustomizationType type) {
    Load();
    return StatsCounts::Get(*_numberOfCategoryOpeningContainer, type);
}

int CustomizationGameStatsTracker::GetCategoryOpenSessionNumber(CustomizationType type) {
    Load();
    return StatsCounts::Get(*_lastOpenSessionNumbersContainer, type);
}

int CustomizationGameStatsTracker::GetLastWearSessionNumber(CustomizationType type) {
    Load();
    return StatsCounts::Get(*_lastWearSessionNumbersContainer, type);
}

void CustomizationGameStatsTracker::Load() {
    // The first container stands for all three, since they are fetched together; later calls
    // return at once and keep the same containers.
    if (_numberOfCategoryOpeningContainer) return;
    _numberOfCategoryOpeningContainer = _savingService->GetPackage<Counts>(NUMBER_OF_OPENINGS_KEY);
    _lastOpenSessionNumbersContainer = _savingService->GetPackage<Counts>(LAST_OPEN_SESSION_KEY);
    _lastWearSessionNumbersContainer = _savingService->GetPackage<Counts>(LAST_WEAR_SESSION_KEY);
}

void CustomizationGameStatsTracker::HandleCategoryOpened(const CustomizationCategoryOpened& event) {
    // Checked before Load, so an opening with an unnamed type neither fetches the containers nor
    // adds an entry.
    if (!StatsCounts::IsNamed(event.type)) return;
    Load();
    StatsCounts::Increment(*_numberOfCategoryOpeningContainer, event.type);
    // The count grows while the session number is overwritten. A category opened twice in session
    // 5 and once in session 7 ends with a count of 3 and session 7.
    StatsCounts::Set(*_lastOpenSessionNumbersContainer, event.type, _appSession->GetSessionNumber());
}

void CustomizationGameStatsTracker::HandleItemDressed(const CustomizationItemDressedEvent& event) {
    // The event carries the item but no category, so the category is derived from the item. Only
    // the latest session is kept; how often items are worn is not counted.
    const CustomizationType type =
        Customization::CustomizationExtensions::GetCustomizationTypeByType(event.item.get());
    Load();
    StatsCounts::Set(*_lastWearSessionNumbersContainer, type, _appSession->GetSessionNumber());
}

}  // namespace Game::Services::GameStats
