#pragma once
// Which needs lead to which idle pose: configs in order, each with sets of conditions of which any may
// hold; all conditions of a set must.
#include <filesystem>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "pet/newanimations/State.h"

namespace Game::NewAnimations {

struct Condition {
    Property property = Property::Mood;
    ConditionType condition = ConditionType::Greater;
    float value = 0;
};

struct ConditionsSet {
    std::vector<Condition> conditions;
};

struct StaticStateConfig {
    State targetState = State::Neutral;
    std::vector<ConditionsSet> conditionsSets;
};

using StaticStateConfigs = std::vector<StaticStateConfig>;

constexpr std::string_view kStaticStateConfigsAssetPath = "pet/NewAnimationsConfig.json";

// Names as in the enumerations: {"targetState": "HappyMax", "conditionsSets": [{"conditions":
// [{"property": "Mood", "condition": "Greater", "value": 0.8}]}]}. Throws engine::JsonError.
StaticStateConfigs ParseStaticStateConfigs(const nlohmann::json& j);
// A missing or bad file is logged and gives no configs (every pose is then Neutral).
StaticStateConfigs LoadStaticStateConfigs(const std::filesystem::path& assetsDir);

}  // namespace Game::NewAnimations
