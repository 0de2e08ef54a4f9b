/*
 * Turns the JSON list of task configs into typed objects. Parse looks up each entry's type name in
 * a table of factories, sets the difficulty and lets the new config read its own fields. One bad
 * entry fails the whole list, and LoadOrEmpty turns that failure into a logged error and an empty
 * pool.
 */
#include "progression/gametasks/configs/GameTaskConfigsSet.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "progression/gametasks/configs/EarnCoinsTaskConfig.h"
#include "progression/gametasks/configs/EatFoodMultipleTimesTaskConfig.h"
#include "progression/gametasks/configs/FillPropertyToLevelTaskConfig.h"
#include "progression/gametasks/configs/MeltMultipleSubstancesTaskConfig.h"
#include "progression/gametasks/configs/PlayMiniGameMultipleTimesTaskConfig.h"
#include "progression/gametasks/configs/ReachMiniGameTargetScoreTaskConfig.h"
#include "progression/gametasks/configs/TalkToPommiMultipleTimesTaskConfig.h"
#include "progression/gametasks/configs/UnlockNewCustomizationTaskConfig.h"
#include "progression/gametasks/configs/UseSoapMultipleTimesTaskConfig.h"

namespace Game::Services::GameTasks {

namespace {

template <class C>
std::pair<std::string_view, std::function<std::shared_ptr<GameTaskConfig>()>> Maker(std::string_view name) {
    // The lambda captures nothing, and the name is only a view, so callers must pass text that
    // outlives the table, as string literals do.
    return {name, [] { return std::make_shared<C>(); }};
}

// Finds the factory by exact, case-sensitive name and returns null when none matches. A new config
// class needs a row here before JSON can name it.
std::shared_ptr<GameTaskConfig> Make(std::string_view type) {
    static const std::vector<std::pair<std::string_view, std::function<std::shared_ptr<GameTaskConfig>()>>>
        kKinds = {
            Maker<EarnCoinsTaskConfig>("EarnCoinsTaskConfig"),
            Maker<EatFoodMultipleTimesTaskConfig>("EatFoodMultipleTimesTaskConfig"),
            Maker<UseSoapMultipleTimesTaskConfig>("UseSoapMultipleTimesTaskConfig"),
            Maker<PlayMiniGameMultipleTimesTaskConfig>("PlayMiniGameMultipleTimesTaskConfig"),
            Maker<ReachMiniGameTargetScoreTaskConfig>("ReachMiniGameTargetScoreTaskConfig"),
            Maker<MeltMultipleSubstancesTaskConfig>("MeltMultipleSubstancesTaskConfig"),
            Maker<TalkToPommiMultipleTimesTaskConfig>("TalkToPommiMultipleTimesTaskConfig"),
            Maker<FillPropertyToLevelTaskConfig>("FillPropertyToLevelTaskConfig"),
            Maker<UnlockNewCustomizationTaskConfig>("UnlockNewCustomizationTaskConfig"),
        };
    for (const auto& [name, make] : kKinds)
        if (name == type) return make();
    return nullptr;
}

}  // namespace

GameTaskConfigsSet GameTaskConfigsSet::Parse(const nlohmann::json& json) {
    GameTaskConfigsSet set;
    const auto list = json.find("configs");
    // A root that isn't an object also ends up here, since find then returns end.
    if (list == json.end() || !list->is_array())
        throw std::runtime_error("the task configs have no \"configs\" list");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        // The index counts from zero, so the second entry is reported as "task config 1".
        const std::string where = "task config " + std::to_string(i);
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            throw std::runtime_error(where + ": no type");
        auto config = Make(entry["type"].get<std::string>());
        if (!config)
            throw std::runtime_error(where + ": unknown type \"" + entry["type"].get<std::string>() + "\"");
        try {
            // Starts from the config's own difficulty so that an entry without the field keeps it.
            int difficulty = static_cast<int>(config->_difficulty);
            Tasks::TaskJson::Read(entry, "_difficulty", difficulty);
            // Checked while still an int, so no value outside the enum's three is ever cast. A 3
            // in the first entry is reported as "task config 0: difficulty 3".
            if (difficulty < 0 || difficulty > 2)
                throw std::runtime_error("difficulty " + std::to_string(difficulty));
            config->_difficulty = static_cast<GameTaskDifficulty>(difficulty);
            config->Read(entry);
        } catch (const std::exception& e) {
            // Rethrown with the entry's position, which the field reader's own message can't know.
            throw std::runtime_error(where + ": " + e.what());
        }
        // Order and duplicates are kept: two entries of one type become two separate configs.
        set.configs.push_back(std::move(config));
    }
    return set;
}

GameTaskConfigsSet GameTaskConfigsSet::LoadOrEmpty(const std::filesystem::path& assetsRoot) {
    const auto path = assetsRoot / std::string(kAssetPath);
    try {
        // Errors of reading the file and of parsing its entries land in the same handler, so no
        // partly filled set is returned.
        return Parse(Tasks::TaskJson::ReadFile(path));
    } catch (const std::exception& e) {
        engine::Log::Error("the game task configs {} could not be read: {}; no tasks will be offered",
                           path.string(), e.what());
        return {};
    }
}

}  // namespace Game::Services::GameTasks
