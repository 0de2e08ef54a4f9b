#pragma once
// How often and in which app session each customization category was opened, and when an item of it was
// last worn. The counts live in save packages, taken once the saving service has loaded its store (at the
// app-bootstrapped signal or at first use): taken earlier they would keep migrated packages from loading.
#include <map>
#include <memory>
#include <string>

#include "contracts/customization/service/CustomizationType.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/IAppSessionService.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/saving/ISaveContainer.h"
#include "foundation/saving/ISavingService.h"
#include "pet/events/CustomizationCategoryOpened.h"
#include "pet/events/CustomizationItemDressedEvent.h"
#include "pet/stats/GameStatsSaveNames.h"
#include "pet/stats/IGameStatsTracker.h"

namespace Game::Services::GameStats {

class CustomizationGameStatsTracker final : public IGameStatsTracker {
public:
    using CustomizationType = Customization::CustomizationType;
    using Counts = std::map<CustomizationType, int>;

    static constexpr const char* NUMBER_OF_OPENINGS_KEY = "GAME_STATS/CUSTOMIZATION_STATS/OPENING_NUMBER";
    static constexpr const char* LAST_OPEN_SESSION_KEY =
        "GAME_STATS/CUSTOMIZATION_STATS/OPENING_SESSION_NUMBER";
    static constexpr const char* LAST_WEAR_SESSION_KEY =
        "GAME_STATS/CUSTOMIZATION_STATS/WEARING_SESSION_NUMBER";

    CustomizationGameStatsTracker() = default;
    ~CustomizationGameStatsTracker() override;
    CustomizationGameStatsTracker(const CustomizationGameStatsTracker&) = delete;
    CustomizationGameStatsTracker& operator=(const CustomizationGameStatsTracker&) = delete;

    void Inject(engine::Injector& in);

    void StartTracking(engine::Container& container) override;

    // A category never counted is added with 0.
    int GetNumberOfCategoryOpening(CustomizationType type);
    int GetCategoryOpenSessionNumber(CustomizationType type);
    int GetLastWearSessionNumber(CustomizationType type);

private:
    void Load();
    void HandleAppBootstrapped(const ::Services::Bootstrap::AppBootstrappedSignal&) { Load(); }
    void HandleCategoryOpened(const InGameEvents::CustomizationCategoryOpened& event);
    void HandleItemDressed(const InGameEvents::CustomizationItemDressedEvent& event);

    std::shared_ptr<::Services::Saving::ISaveContainer<Counts>> _numberOfCategoryOpeningContainer;
    std::shared_ptr<::Services::Saving::ISaveContainer<Counts>> _lastOpenSessionNumbersContainer;
    std::shared_ptr<::Services::Saving::ISaveContainer<Counts>> _lastWearSessionNumbersContainer;
    std::shared_ptr<::Services::AppSession::IAppSessionService> _appSession;
    std::shared_ptr<::Services::Saving::ISavingService> _savingService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    bool _isTracking = false;
};

}  // namespace Game::Services::GameStats
