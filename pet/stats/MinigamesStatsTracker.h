/*
 * Keeps two maps per mini-game, one of start counts and one of last session numbers, each in its
 * own save package. The service creates the tracker, Inject supplies its services, and
 * StartTracking then connects it to the bus. The getters aren't const because a read can load the
 * packages and add a key.
 */
#pragma once
// How often and in which app session each mini-game was started; the mini-games service recommends by
// them. Packages are taken as by the customization tracker, once the saving service has loaded.
#include <map>
#include <memory>

#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/IAppSessionService.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/saving/ISaveContainer.h"
#include "foundation/saving/ISavingService.h"
#include "contracts/minigames/framework/MiniGameType.h"
#include "pet/events/MiniGameStartedEvent.h"
#include "pet/stats/GameStatsSaveNames.h"
#include "pet/stats/IGameStatsTracker.h"

namespace Game::Services::GameStats {

class MinigamesStatsTracker final : public IGameStatsTracker {
public:
    using MiniGameType = MiniGames::MiniGameType;
    using Counts = std::map<MiniGameType, int>;

    // Both keys name stored data; with a changed key, counts saved under the old one would no
    // longer be found.
    static constexpr const char* NUMBER_OF_OPENINGS_KEY = "GAME_STATS/MINIGAMES_STATS/OPENINGS_NUMBER";
    static constexpr const char* LAST_OPEN_SESSION_KEY =
        "GAME_STATS/MINIGAMES_STATS/LAST_OPEN_SESSION_NUMBER";

    MinigamesStatsTracker() = default;
    ~MinigamesStatsTracker() override;
    // Subscriptions are tied to this object, so a copy would carry _isTracking as true without
    // being subscribed itself.
    MinigamesStatsTracker(const MinigamesStatsTracker&) = delete;
    MinigamesStatsTracker& operator=(const MinigamesStatsTracker&) = delete;

    void Inject(engine::Injector& in);

    void StartTracking(engine::Container& container) override;

    // A game never started is added with 0.
    int GetNumberOfMiniGameOpening(MiniGameType type);
    // Returns 0 for a game without a recorded start.
    int GetLastMiniGameLastOpenSessionNumber(MiniGameType type);

private:
    void Load();
    // Loads at bootstrap, so the packages are normally ready before the first game starts.
    void HandleAppBootstrapped(const ::Services::Bootstrap::AppBootstrappedSignal&) { Load(); }
    void HandleMiniGameStarted(const InGameEvents::MiniGameStartedEvent& event);

    std::shared_ptr<::Services::AppSession::IAppSessionService> _appSession;
    std::shared_ptr<::Services::Saving::ISavingService> _savingService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    // Null until Load has run; dereference only after calling it.
    std::shared_ptr<::Services::Saving::ISaveContainer<Counts>> _numberOfMiniGameOpeningContainer;
    std::shared_ptr<::Services::Saving::ISaveContainer<Counts>> _lastMiniGameOpenSessionNumbersContainer;
    bool _isTracking = false;
};

}  // namespace Game::Services::GameStats
