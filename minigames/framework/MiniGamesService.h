/*
 * Declares a service whose open games and lock levels live in memory and are rebuilt by Bootstrap,
 * while best scores go through a dictionary over the key-value store. Callers need Inject, then
 * Bootstrap, before the answers mean anything: until then no game is active, the multiplier is 1
 * and the session cap is 0. Afterwards the private signal handler is what extends the list.
 */
#pragma once
// The app-wide record of the games: which are open at the player's level, each one's best score, which to
// suggest and which pays the reward multiplier.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/data/KeyValueStore.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/utils/persistent/PersistentIntDictionary.h"
#include "contracts/minigames/framework/IMiniGamesService.h"
#include "minigames/framework/MiniGameApplySignal.h"
#include "minigames/framework/MiniGameConfigsSet.h"
#include "pet/experience/IExperienceService.h"
#include "pet/stats/IGameStatsService.h"
#include "contracts/progression/gametasks/IGameTasksService.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Services::MiniGames {

class MiniGamesService final : public IMiniGamesService {
public:
    // Part of the key under which each score is stored; changing it would leave the scores already
    // saved unread.
    static constexpr const char* kBestScoresPrefix = "MiniGamesBestScore";
    static constexpr const char* kMultiplierKey = "miniGameRewardsMultiplier";
    static constexpr const char* kXpCapForSessionKey = "miniGameXPCapForSession";
    static constexpr const char* kPriorTasksGamesKey = "priorTasksGames";

    MiniGamesService() = default;
    ~MiniGamesService() override;
    // The signal bus holds this object's address, and a copy would carry _isSubscribed without
    // being subscribed itself.
    MiniGamesService(const MiniGamesService&) = delete;
    MiniGamesService& operator=(const MiniGamesService&) = delete;

    void Inject(engine::Injector& in);

    // A reference to the live list: an unlock signal may append to it and Bootstrap clears it, so
    // copy it before doing anything that could trigger either.
    const std::vector<MiniGameType>& ActiveGames() const override { return _activeGames; }
    std::int32_t Multiplier() const override { return _multiplier; }
    std::int32_t XpCapForSession() const override { return _xpCapForSession; }
    void Bootstrap() override;
    bool IsGameLocked(MiniGameType type, std::int32_t& lockLevel) const override;
    // Not a plain getter: a value above the stored best is saved.
    std::int32_t GetBestScore(MiniGameType gameName, std::int32_t value) override;
    // An open task's game first (when "priorTasksGames" is on), else the active game left longest
    // unplayed, fewest openings breaking ties; none without active games or without the chosen game's
    // configuration.
    std::shared_ptr<const MiniGameConfig> GetPriorGameConfig() const override;
    std::int32_t GetMultiplierForGame(MiniGameType type) const override;

private:
    void HandleMiniGameApply(const MiniGameApplySignal& signal);
    // The open-task half of the suggestion; null when no open task names a configured game.
    std::shared_ptr<const MiniGameConfig> TaskGameConfig() const;

    std::shared_ptr<MiniGameConfigsSet> _configsSet;
    std::shared_ptr<LevelsRewards::ILevelsRewardsService> _levelsRewardsService;
    std::shared_ptr<GameTasks::IGameTasksService> _gameTasksService;
    std::shared_ptr<Experience::IExperienceService> _experienceService;
    std::shared_ptr<GameStats::IGameStatsService> _gameStatsService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<engine::KeyValueStore> _store;

    // Holds each game once, start-up games in catalogue order and then those unlocked by signal.
    // The order breaks ties in the suggestion.
    std::vector<MiniGameType> _activeGames;
    // The highest level, counted from 1, at which each game is a reward. Entries stay after the
    // level is reached, as the lock is worked out by comparison on each query.
    std::map<MiniGameType, std::int32_t> _closeGames;
    // Created in Inject, so null before it.
    std::unique_ptr<Utils::Persistent::PersistentIntDictionary> _bestScores;
    std::int32_t _multiplier = 1;
    std::int32_t _xpCapForSession = 0;
    // Keeps Bootstrap from subscribing twice and tells the destructor whether there is anything to
    // remove.
    bool _isSubscribed = false;
};

}  // namespace Game::Services::MiniGames
