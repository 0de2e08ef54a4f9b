#pragma once
// The small counters other features decide by, and coin and level changes reported to analytics. The
// context switch count and the active context last for the run; the trackers' counts are saved.
#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "pet/currency/CurrencyAddSignal.h"
#include "pet/currency/CurrencyReduceSignal.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/experience/IExperienceService.h"
#include "pet/experience/LevelUpSignal.h"
#include "pet/stats/IGameStatsService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace Game::Services::GameStats {

class GameStatsService final : public IGameStatsService {
public:
    GameStatsService() = default;
    ~GameStatsService() override;
    GameStatsService(const GameStatsService&) = delete;
    GameStatsService& operator=(const GameStatsService&) = delete;

    // Subscribes and starts the customization tracker, then the mini-games tracker.
    void Inject(engine::Injector& in);

    int CurrentSessionContextChangeCount() const override { return _currentSessionContextChangeCount; }
    ContextType CurrentContextPropertyType() const override { return _currentContextPropertyType; }
    void IncrementContextChangeCount() override;
    void SetActiveContext(ContextType contextPropertyType) override {
        _currentContextPropertyType = contextPropertyType;
    }

protected:
    std::vector<std::shared_ptr<IGameStatsTracker>> Trackers() override;

private:
    void SetUpTrackers();
    void HandleCurrencyAdd(const Currency::CurrencyAddSignal& signal);
    void HandleCurrencyReduce(const Currency::CurrencyReduceSignal& signal);
    void HandleLevelUp(const Experience::LevelUpSignal& signal);

    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Currency::ICurrencyService> _currencyService;
    std::shared_ptr<Experience::IExperienceService> _experienceService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::weak_ptr<engine::Container> _container;
    int _currentSessionContextChangeCount = 0;
    ContextType _currentContextPropertyType = ContextType::None;
    std::vector<std::shared_ptr<IGameStatsTracker>> _trackers;
    bool _isSubscribed = false;
};

}  // namespace Game::Services::GameStats
