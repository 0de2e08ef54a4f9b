/*
 * Turns coin and level signals into analytics events and user properties, counts context switches
 * and owns the two trackers. Inject resolves the services, subscribes the handlers and then sets
 * up the trackers, in that order. The trackers listen to the bus on their own; this class only
 * creates, starts and hands them out.
 */
#include "pet/stats/GameStatsService.h"

#include <cstdint>

#include "engine/signals/Signals.h"
#include "pet/stats/CustomizationGameStatsTracker.h"
#include "pet/stats/GameContextChange.h"
#include "pet/stats/MinigamesStatsTracker.h"

namespace Game::Services::GameStats {
namespace {

using Currency::CurrencyAddSignal;
using Currency::CurrencyReduceSignal;
using Experience::LevelUpSignal;

}  // namespace

GameStatsService::~GameStatsService() {
    // Without a completed Inject there may be no bus to call.
    if (!_isSubscribed) return;
    _signalBus->TryUnsubscribe<CurrencyAddSignal>(this, &GameStatsService::HandleCurrencyAdd);
    _signalBus->TryUnsubscribe<CurrencyReduceSignal>(this, &GameStatsService::HandleCurrencyReduce);
    _signalBus->TryUnsubscribe<LevelUpSignal>(this, &GameStatsService::HandleLevelUp);
}

void GameStatsService::Inject(engine::Injector& in) {
    in.Resolve(_analyticsService);
    in.Resolve(_currencyService);
    in.Resolve(_experienceService);
    in.Resolve(_signalBus);
    // Held weakly, so that the service doesn't keep alive the container that made it.
    _container = in.GetContainer().weak_from_this();
    _signalBus->Subscribe<CurrencyAddSignal>(this, &GameStatsService::HandleCurrencyAdd);
    _signalBus->Subscribe<CurrencyReduceSignal>(this, &GameStatsService::HandleCurrencyReduce);
    _signalBus->Subscribe<LevelUpSignal>(this, &GameStatsService::HandleLevelUp);
    _isSubscribed = true;
    SetUpTrackers();
}

void GameStatsService::IncrementContextChangeCount() {
    ++_currentSessionContextChangeCount;
    // Sends the count after the increment, so the first switch reports 1.
    _signalBus->Fire(GameContextChange{_currentSessionContextChangeCount});
}

std::vector<std::shared_ptr<IGameStatsTracker>> GameStatsService::Trackers() {
    // Before Inject there is no container either, so the list stays empty and GetTracker returns
    // null.
    if (_trackers.empty()) SetUpTrackers();
    return _trackers;
}

void GameStatsService::SetUpTrackers() {
    // Makes a second call harmless; otherwise each event would be counted by two sets of trackers.
    if (!_trackers.empty()) return;
    const auto container = _container.lock();
    if (!container) return;
    _trackers.push_back(container->Instantiate<CustomizationGameStatsTracker>());
    _trackers.push_back(container->Instantiate<MinigamesStatsTracker>());
    // Started only once both are in the list, so a tracker that asks for Trackers() while starting
    // doesn't set off another setup.
    for (const auto& tracker : _trackers) tracker->StartTracking(*container);
}

void GameStatsService::HandleCurrencyAdd(const CurrencyAddSignal& signal) {
    _analyticsService->TrackEvent("coins", "income",
                                  {{"amount", static_cast<std::int32_t>(signal.value)},
                                   {"player_lvl", static_cast<std::int32_t>(_experienceService->Level())}});
    // The balance is read from the currency service, not worked out from the signal: adding 10 to
    // 150 sends 160.
    _analyticsService->SetUserProperty("balance", static_cast<std::int32_t>(_currencyService->Balance()));
}

void GameStatsService::HandleCurrencyReduce(const CurrencyReduceSignal& signal) {
    _analyticsService->TrackEvent("coins", "spend",
                                  {{"amount", static_cast<std::int32_t>(signal.value)},
                                   {"placement", signal.placement},
                                   {"player_lvl", static_cast<std::int32_t>(_experienceService->Level())}});
    _analyticsService->SetUserProperty("balance", static_cast<std::int32_t>(_currencyService->Balance()));
}

void GameStatsService::HandleLevelUp(const LevelUpSignal& signal) {
    // Takes the level from the signal, so the report doesn't depend on whether the experience
    // service already shows the new one.
    _analyticsService->TrackEvent("level", "up", {{"player_lvl", static_cast<std::int32_t>(signal.level)}});
    _analyticsService->SetUserProperty("level", static_cast<std::int32_t>(signal.level));
}

}  // namespace Game::Services::GameStats
