/*
 * Counts mini-game starts from the bus and keeps the numbers in two save packages. StartTracking
 * subscribes, Load takes the packages once, and the handler and getters all go through Load before
 * touching them.
 */
#include "pet/stats/MinigamesStatsTracker.h"

#include "engine/signals/Signals.h"
#include "pet/stats/StatsCounts.h"

namespace Game::Services::GameStats {
namespace {

using InGameEvents::MiniGameStartedEvent;
using ::Services::Bootstrap::AppBootstrappedSignal;

}  // namespace

MinigamesStatsTracker::~MinigamesStatsTracker() {
    // A tracker that was never started has nothing to unsubscribe and may have no bus.
    if (!_isTracking) return;
    _signalBus->TryUnsubscribe<AppBootstrappedSignal>(this, &MinigamesStatsTracker::HandleAppBootstrapped);
    _signalBus->TryUnsubscribe<MiniGameStartedEvent>(this, &MinigamesStatsTracker::HandleMiniGameStarted);
}

void MinigamesStatsTracker::Inject(engine::Injector& in) {
    in.Resolve(_appSession);
    in.Resolve(_savingService);
    in.Resolve(_signalBus);
}

void MinigamesStatsTracker::StartTracking(engine::Container&) {
    if (_isTracking) return;
    // A repeated call would otherwise subscribe twice and count each start double.
    _isTracking = true;
    _signalBus->Subscribe<AppBootstrappedSignal>(this, &MinigamesStatsTracker::HandleAppBootstrapped);
    _signalBus->Subscribe<MiniGameStartedEvent>(this, &MinigamesStatsTracker::HandleMiniGameStarted);
}

int MinigamesStatsTracker::GetNumberOfMiniGameOpening(MiniGameType type) {
    Load();
    return StatsCounts::Get(*_numberOfMiniGameOpeningContainer, type);
}

int MinigamesStatsTracker::GetLastMiniGameLastOpenSessionNumber(MiniGameType type) {
    Load();
    return StatsCounts::Get(*_lastMiniGameOpenSessionNumbersContainer, type);
}

void MinigamesStatsTracker::Load() {
    // One pointer stands for both, since the two packages are always taken together.
    if (_numberOfMiniGameOpeningContainer) return;
    _numberOfMiniGameOpeningContainer = _savingService->GetPackage<Counts>(NUMBER_OF_OPENINGS_KEY);
    _lastMiniGameOpenSessionNumbersContainer = _savingService->GetPackage<Counts>(LAST_OPEN_SESSION_KEY);
}

void MinigamesStatsTracker::HandleMiniGameStarted(const MiniGameStartedEvent& event) {
    // Checked before either map is touched, so an unnamed game leaves no key behind.
    if (!StatsCounts::IsNamed(event.gameType)) return;
    Load();
    StatsCounts::Increment(*_numberOfMiniGameOpeningContainer, event.gameType);
    // Overwrites where the count adds up: Snake started in sessions 5 and 6 gives count 2 and
    // session 6.
    StatsCounts::Set(*_lastMiniGameOpenSessionNumbersContainer, event.gameType,
                     _appSession->GetSessionNumber());
}

}  // namespace Game::Services::GameStats
