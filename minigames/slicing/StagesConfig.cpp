/*
 * Turns the JSON text of a stage script into a chain of stage sets and then hands out its stages.
 * Parse walks the chain by name from "start" and builds it from the far end, so a linear set
 * receives a finished successor; ReadStages and ReadStep check what lies on that chain and copy it
 * into plain structs. A `where` text grows on the way down (source, set, stage, step) and heads
 * the message Fail throws.
 */
#include "minigames/slicing/StagesConfig.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "minigames/slicing/StuffItemsConfig.h"

namespace Game::MiniGames::ZuvurOvezu {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

template <class E>
E ReadEnum(const json& step, const char* key, E fallback, std::optional<E> (*parse)(std::string_view),
           const std::string& where) {
    // Falls back on a missing key alone: a key that is there with null, a number or an unknown
    // name fails, so a typo can't quietly turn into the default.
    if (!step.contains(key)) return fallback;
    if (!step[key].is_string()) Fail(where, std::string("\"") + key + "\" is not a name");
    const auto value = parse(step[key].get<std::string>());
    if (!value) Fail(where, std::string("\"") + key + "\" is not known: " + step[key].get<std::string>());
    return *value;
}

StageStepData ReadStep(const json& step, const StuffItemsConfig& items, const std::string& where) {
    if (!step.is_object()) Fail(where, "a step is an object");
    const std::string type = step.value("type", "");
    StageStepData data;
    if (type == "Delay") {
        data.type = StageStepData::Type::Delay;
        if (!step.contains("delay") || !step["delay"].is_number()) Fail(where, "a delay step needs \"delay\" seconds");
        data.delayStepData.delay = step["delay"].get<float>();
        return data;
    }
    if (type != "Throw") Fail(where, "the step type is \"Throw\" or \"Delay\", not \"" + type + "\"");
    data.type = StageStepData::Type::Throw;
    ThrowStepData& t = data.throwStepData;
    if (step.contains("itemId")) {
        if (!step["itemId"].is_string()) Fail(where, "\"itemId\" is not a text");
        t.itemId = step["itemId"].get<std::string>();
        // An empty id passes and counts as no id, which leaves the choice to the type check below.
        if (!t.itemId.empty() && !items.Find(t.itemId)) Fail(where, "no item template has the id \"" + t.itemId + "\"");
    }
    if (step.contains("itemsTypes")) {
        if (!step["itemsTypes"].is_array()) Fail(where, "\"itemsTypes\" is a list of types");
        for (const json& name : step["itemsTypes"]) {
            const auto parsed = name.is_string() ? ParseStuffItemType(name.get<std::string>()) : std::nullopt;
            if (!parsed) Fail(where, "an item type is not known: " + name.dump());
            t.itemsTypes.push_back(*parsed);
        }
    }
    if (t.itemId.empty()) {
        // No types means Common. With an empty list and templates that are all Danger, the step is
        // refused here at load time, not when it is due to be thrown.
        const std::vector<StuffItemType> allowed = t.itemsTypes.empty() ? std::vector{StuffItemType::Common} : t.itemsTypes;
        bool any = false;
        for (const auto& item : items.Items())
            for (StuffItemType a : allowed) any = any || item.type == a;
        if (!any) Fail(where, "no item template has a type the throw allows");
    }
    t.spawnPoint = ReadEnum(step, "spawnPoint", SpawnPoint::Center, &ParseSpawnPoint, where);
    t.targetPoint = ReadEnum(step, "targetPoint", TargetPoint::TopCenter, &ParseTargetPoint, where);
    t.depth = ReadEnum(step, "depth", PreferredLayerDepth::Farthest, &ParsePreferredLayerDepth, where);
    return data;
}

std::vector<StageConfig> ReadStages(const json& set, const StuffItemsConfig& items, const std::string& where) {
    if (!set.contains("stages") || !set["stages"].is_array()) Fail(where, "a set needs a \"stages\" list");
    std::vector<StageConfig> stages;
    int stageIndex = 0;
    for (const json& stage : set["stages"]) {
        const std::string stageWhere = where + " stage " + std::to_string(++stageIndex);
        if (!stage.is_object() || !stage.contains("steps") || !stage["steps"].is_array())
            Fail(stageWhere, "a stage needs a \"steps\" list");
        StageConfig config;
        bool waits = false;
        int stepIndex = 0;
        for (const json& step : stage["steps"]) {
            config.steps.push_back(ReadStep(step, items, stageWhere + " step " + std::to_string(++stepIndex)));
            const auto& read = config.steps.back();
            waits = waits || (read.type == StageStepData::Type::Delay && read.delayStepData.delay > 0);
        }
        // The runner only waits inside delays: a stage without one would throw every frame.
        if (!waits) Fail(stageWhere, "a stage needs a delay step with a positive delay");
        stages.push_back(std::move(config));
    }
    return stages;
}

}  // namespace

const StageConfig* LinearStagesSetConfig::Next() {
    // Counts from -1, so three stages give indexes 0, 1 and 2; the fourth call reaches 3 and goes
    // to the next set, as do later ones until Reset. An empty set hands over on its first call.
    ++_lastStageIndex;
    if (_lastStageIndex >= static_cast<int>(_set.size())) return _nextConfig ? _nextConfig->Next() : nullptr;
    return &_set[static_cast<std::size_t>(_lastStageIndex)];
}

void LinearStagesSetConfig::Reset() {
    _lastStageIndex = -1;
    // The rest of the chain rewinds too, or a replay would find the later sets where the last run
    // left them.
    if (_nextConfig) _nextConfig->Reset();
}

const StageConfig* LoopedStagesSetConfig::Next() {
    // The list starts out empty, so the first call fills it here, and so does the call after the
    // last unused stage. If it is still empty, the set has no stages. A refill brings all of them
    // back, so the last stage of one round may open the next.
    if (_unusedStagesIndexes.empty()) Reset();
    if (_unusedStagesIndexes.empty()) return nullptr;
    const int at = engine::Random::Shared().Range(0, static_cast<int>(_unusedStagesIndexes.size()));
    const int index = _unusedStagesIndexes[static_cast<std::size_t>(at)];
    // Erasing by position leaves the other stages to draw from: [0, 1, 2] with at = 1 plays stage
    // 1 and leaves [0, 2], where at = 1 then means stage 2.
    _unusedStagesIndexes.erase(_unusedStagesIndexes.begin() + at);
    return &_set[static_cast<std::size_t>(index)];
}

void LoopedStagesSetConfig::Reset() {
    _unusedStagesIndexes.clear();
    for (int i = 0; i < static_cast<int>(_set.size()); ++i) _unusedStagesIndexes.push_back(i);
}

std::shared_ptr<StagesSetConfig> StagesSetConfig::Load(const std::filesystem::path& path, const StuffItemsConfig& items) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), items, path.string());
}

std::shared_ptr<StagesSetConfig> StagesSetConfig::Parse(const std::string& text, const StuffItemsConfig& items,
                                                        const std::string& source) {
    // With exceptions off, malformed text yields a discarded value, so the failure can be reported
    // with the source's name.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) Fail(source, "not a JSON object");
    if (!doc.contains("sets") || !doc["sets"].is_array()) Fail(source, "needs a \"sets\" list");
    std::map<std::string, json> sets;
    for (const json& set : doc["sets"]) {
        if (!set.is_object() || !set.contains("name") || !set["name"].is_string()) Fail(source, "every set needs a \"name\"");
        // A name given twice keeps the later set. Sets off the chain are checked no further than
        // this.
        sets[set["name"].get<std::string>()] = set;
    }
    std::string name = doc.value("start", "");
    // Follow the chain from the start; the sets are built from its end backwards.
    std::vector<std::string> chain;
    std::set<std::string> seen;
    while (true) {
        const std::string where = source + ": set \"" + name + "\"";
        auto it = sets.find(name);
        if (it == sets.end()) Fail(where, "no such set");
        // A chain a, b, a fails on meeting a again; without this check the walk would not end.
        if (!seen.insert(name).second) Fail(where, "the linear sets loop without reaching a looped set");
        chain.push_back(name);
        const std::string type = it->second.value("type", "");
        if (type == "Looped") break;
        if (type != "Linear") Fail(where, "the type is \"Linear\" or \"Looped\"");
        if (!it->second.contains("next") || !it->second["next"].is_string()) Fail(where, "a linear set needs a \"next\" set");
        name = it->second["next"].get<std::string>();
    }
    std::shared_ptr<StagesSetConfig> next;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const json& set = sets[*it];
        const std::string where = source + ": set \"" + *it + "\"";
        auto stages = ReadStages(set, items, where);
        // No successor yet means this is the chain's last name, where the walk stopped at
        // "Looped". It must have stages, since nothing follows it; a linear set may be empty. For
        // a chain [a, b], b is built first and then handed to a.
        if (!next) {
            if (stages.empty()) Fail(where, "the looped set has no stages");
            next = std::make_shared<LoopedStagesSetConfig>(std::move(stages));
        } else {
            next = std::make_shared<LinearStagesSetConfig>(std::move(stages), next);
        }
    }
    return next;
}

}  // namespace Game::MiniGames::ZuvurOvezu
