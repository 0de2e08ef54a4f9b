/*
 * Turns the JSON of the idle pose configs into the structures the manager evaluates, and states
 * into their names. Parsing is strict and throws on the first bad entry; loading wraps it, logs
 * the failure and returns an empty list. Names and enumerators are linked by position in the
 * tables below, in both directions.
 */
#include "pet/newanimations/StaticStateConfig.h"

#include <array>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/JsonError.h"

namespace Game::NewAnimations {

namespace {

// The index is the enumerator's value, for example "HungryMax" at 4 for State::HungryMax. A new or
// moved enumerator needs the same change here, as it does in the two tables below.
constexpr std::array<std::string_view, 10> kStateNames = {"HappyMax",  "Happy", "Neutral",  "Sad",      "HungryMax",
                                                           "Hungry",    "DirtyMax", "Dirty", "TiredMax", "Tired"};
constexpr std::array<std::string_view, 5> kConditionNames = {"Greater", "GreaterOrEqual", "Less", "LessOrEqual",
                                                             "Equal"};
constexpr std::array<std::string_view, 4> kPropertyNames = {"Mood", "Satiety", "Hygiene", "Energy"};

template <class E, std::size_t N>
E ByName(const std::array<std::string_view, N>& names, const nlohmann::json& j, const std::string& where) {
    // Numbers are refused even when they would be valid enumerator values; the match is exact,
    // including case.
    if (!j.is_string()) throw engine::JsonError(where + ": expected a name");
    const auto text = j.get<std::string>();
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == text) return static_cast<E>(i);
    throw engine::JsonError(where + ": unknown name \"" + text + "\"");
}

}  // namespace

std::string_view StateName(State state) {
    // A negative value becomes a very large index here, so the one comparison below covers both
    // ends of the range.
    const auto i = static_cast<std::size_t>(state);
    return i < kStateNames.size() ? kStateNames[i] : std::string_view("Neutral");
}

StaticStateConfigs ParseStaticStateConfigs(const nlohmann::json& j) {
    StaticStateConfigs out;
    try {
        const auto& list = j.at("statesConfigs");
        for (std::size_t c = 0; c < list.size(); ++c) {
            // Errors in names give the config's index but not the set or condition, for example
            // "statesConfigs[2].property".
            const std::string where = "statesConfigs[" + std::to_string(c) + "]";
            StaticStateConfig config;
            config.targetState = ByName<State>(kStateNames, list[c].at("targetState"), where + ".targetState");
            for (const auto& set : list[c].at("conditionsSets")) {
                ConditionsSet conditions;
                for (const auto& cj : set.at("conditions")) {
                    Condition condition;
                    condition.property = ByName<Property>(kPropertyNames, cj.at("property"), where + ".property");
                    condition.condition =
                        ByName<ConditionType>(kConditionNames, cj.at("condition"), where + ".condition");
                    condition.value = cj.at("value").get<float>();
                    conditions.conditions.push_back(condition);
                }
                // An empty list of conditions is accepted and gives a set that always holds.
                config.conditionsSets.push_back(std::move(conditions));
            }
            out.push_back(std::move(config));
        }
    } catch (const nlohmann::json::exception& e) {
        throw engine::JsonError(std::string("idle pose configs: ") + e.what());
    }
    return out;
}

StaticStateConfigs LoadStaticStateConfigs(const std::filesystem::path& assetsDir) {
    const auto path = assetsDir / std::string(kStaticStateConfigsAssetPath);
    try {
        std::ifstream in(path);
        if (!in) throw engine::JsonError("cannot be read");
        return ParseStaticStateConfigs(nlohmann::json::parse(in));
    } catch (const std::exception& e) {
        engine::Log::Error("{}: {}; the pet keeps its neutral pose", path.string(), e.what());
        return {};
    }
}

}  // namespace Game::NewAnimations
