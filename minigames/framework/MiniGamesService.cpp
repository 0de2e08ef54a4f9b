/*
 * Decides at start-up which games the player may open, then answers questions about them.
 * Bootstrap turns the level rewards into a map of lock levels and filters the catalogue through it
 * into the active list, which unlock signals later extend. The suggestion is picked from open
 * tasks or from that list, and the multiplier check builds on the suggestion. Inject must run
 * before Bootstrap, because the methods use the resolved pointers without testing them.
 */
#include "minigames/framework/MiniGamesService.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/signals/Signals.h"
#include "pet/stats/MinigamesStatsTracker.h"
#include "contracts/progression/gametasks/tasks/IMiniGameTask.h"
#include "contracts/progression/levelrewards/MiniGameReward.h"

namespace Game::Services::MiniGames {
namespace {

// Saturates instead of wrapping: a remote value of 3,000,000,000 becomes 2,147,483,647.
std::int32_t ToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// The bus was given a raw this, so the handler has to go before the object does. The flag also
// shows that _signalBus was resolved, so an instance that was never started doesn't touch it.
MiniGamesService::~MiniGamesService() {
    if (_isSubscribed)
        _signalBus->TryUnsubscribe<MiniGameApplySignal>(this, &MiniGamesService::HandleMiniGameApply);
}

void MiniGamesService::Inject(engine::Injector& in) {
    in.Resolve(_configsSet);
    in.Resolve(_levelsRewardsService);
    in.Resolve(_gameTasksService);
    in.Resolve(_experienceService);
    in.Resolve(_gameStatsService);
    in.Resolve(_remoteConfigService);
    in.Resolve(_signalBus);
    in.Resolve(_tutorialService);
    in.Resolve(_store);
    // Needs _store, so it comes after the resolves.
    _bestScores = std::make_unique<Utils::Persistent::PersistentIntDictionary>(_store, kBestScoresPrefix);
}

void MiniGamesService::Bootstrap() {
    _multiplier = ToInt32(_remoteConfigService->GetValue(kMultiplierKey).LongValue());
    _xpCapForSession = ToInt32(_remoteConfigService->GetValue(kXpCapForSessionKey).LongValue());

    // Lets Bootstrap run again without a second subscription.
    if (!_isSubscribed) {
        _signalBus->Subscribe<MiniGameApplySignal>(this, &MiniGamesService::HandleMiniGameApply);
        _isSubscribed = true;
    }

    // A game rewarded at several levels unlocks at the last of them.
    _closeGames.clear();
    // Row i belongs to level i + 1. Rows are walked upwards and each assignment overwrites the
    // last, so a game in rows 3 and 4 is first given 4 and ends with 5.
    const auto& table = _levelsRewardsService->Rewards();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto position =
            static_cast<std::int32_t>(std::min<std::size_t>(i + 1, std::numeric_limits<std::int32_t>::max()));
        // Free and premium rewards lock a game alike. Null rewards, other kinds of reward and game
        // rewards without an id fall out at the cast or the id check.
        for (const auto* list : {&table[i].freeRewards, &table[i].premiumRewards})
            for (const auto& reward : *list)
                if (const auto game =
                        std::dynamic_pointer_cast<Progression::LevelRewards::MiniGameReward>(reward);
                    game && game->MiniGameId())
                    _closeGames[*game->MiniGameId()] = position;
    }

    // Has to follow the loop above, since IsGameLocked reads _closeGames. The list takes the order
    // of the catalogue, which later settles ties in the suggestion.
    _activeGames.clear();
    for (const auto& config : _configsSet->AllConfigs()) {
        std::int32_t lockLevel = 0;
        if (config && !IsGameLocked(config->Id, lockLevel)) _activeGames.push_back(config->Id);
    }
}

// lockLevel is written on both paths: -1 for a game that no reward mentions, otherwise its level,
// even once reached. Reaching the level is enough: at level 3 a game with lock level 3 is open, as
// 3 < 3 is false.
bool MiniGamesService::IsGameLocked(MiniGameType type, std::int32_t& lockLevel) const {
    const auto it = _closeGames.find(type);
    if (it == _closeGames.end()) {
        lockLevel = -1;
        return false;
    }
    lockLevel = it->second;
    return _experienceService->Level() < lockLevel;
}

// Adds the game without asking for its level or its configuration, so the active list can hold a
// game that the catalogue lacks.
void MiniGamesService::HandleMiniGameApply(const MiniGameApplySignal& signal) {
    if (!signal.miniGameType) return;
    // Start-up may have opened the game by level already; one tile per game.
    if (std::find(_activeGames.begin(), _activeGames.end(), *signal.miniGameType) != _activeGames.end())
        return;
    _activeGames.push_back(*signal.miniGameType);
}

// Reads and records in one call, returning the larger of the stored and the given score. A missing
// entry counts as 0, so passing 0 only reads; an equal score isn't written again.
std::int32_t MiniGamesService::GetBestScore(MiniGameType gameName, std::int32_t value) {
    const std::string_view name = ToString(gameName);
    // The name is the storage key, so a game without one can't be recorded and gets its own value
    // back.
    if (name.empty()) {
        engine::Log::Warning("Mini-game {} has no name; its best score is not kept",
                             static_cast<int>(gameName));
        return value;
    }
    const std::int32_t best = _bestScores->Get(name, 0);
    if (best >= value) return best;
    _bestScores->Set(name, value);
    return value;
}

// Takes the first match in task order. A null task fails the cast and is skipped before
// IsCompleted is called on it; a task whose game has no configuration is passed over and the
// search goes on.
std::shared_ptr<const MiniGameConfig> MiniGamesService::TaskGameConfig() const {
    for (const auto& task : _gameTasksService->Tasks()) {
        const auto* gameTask = dynamic_cast<const Game::GameTasks::IMiniGameTask*>(task.get());
        if (!gameTask || task->IsCompleted()) continue;
        if (auto config = _configsSet->TryGetConfigById(gameTask->MiniGameType())) return config;
    }
    return nullptr;
}

// The task branch runs before the check for active games, and its result isn't compared with that
// list.
std::shared_ptr<const MiniGameConfig> MiniGamesService::GetPriorGameConfig() const {
    if (_remoteConfigService->GetValue(kPriorTasksGamesKey).BoolValue())
        if (auto config = TaskGameConfig()) return config;
    if (_activeGames.empty()) return nullptr;

    // The games left unplayed longest (never played ones first), then the fewest openings; ties keep the
    // order of the active games.
    const auto tracker = _gameStatsService->GetTracker<GameStats::MinigamesStatsTracker>();
    // Without a tracker every game reads 0, so all tie and the first active game is chosen.
    auto lastSession = [&](MiniGameType type) {
        return tracker ? tracker->GetLastMiniGameLastOpenSessionNumber(type) : 0;
    };
    auto openings = [&](MiniGameType type) {
        return tracker ? tracker->GetNumberOfMiniGameOpening(type) : 0;
    };
    std::vector<std::pair<MiniGameType, int>> group;
    // Starting at the maximum means the first game always enters the group, so group.front() below
    // is valid. With last sessions 2, 1, 1 the first game is dropped when the second arrives, and
    // the third joins the second.
    int oldest = std::numeric_limits<int>::max();
    for (const auto type : _activeGames) {
        const int session = lastSession(type);
        if (session < oldest) {
            oldest = session;
            group.clear();
        }
        if (session == oldest) group.emplace_back(type, 0);
    }
    if (group.size() > 1) {
        for (auto& [type, count] : group) count = openings(type);
        std::stable_sort(group.begin(), group.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    }
    const MiniGameType chosen = group.front().first;
    for (const auto& config : _configsSet->AllConfigs())
        if (config && config->Id == chosen) return config;
    return nullptr;
}

// The suggestion is worked out anew on each call, so the answer can change as games are opened or
// tasks completed.
std::int32_t MiniGamesService::GetMultiplierForGame(MiniGameType type) const {
    if (!_tutorialService->IsStepCompleted(::Services::Tutorial::TutorialStep::MiniGameOpening)) return 1;
    const auto prior = GetPriorGameConfig();
    return prior && prior->Id == type ? _multiplier : 1;
}

}  // namespace Game::Services::MiniGames
