/*
 * Runs a task that asks for one of the pet's needs to be raised to a level. Unlike the event tasks
 * it uses no signal bus: it listens to the level of the property itself. Initialisation picks the
 * property's name and the target, Start looks the property up by that name and attaches, and level
 * changes then drive progress and completion until Dispose detaches. Property levels are
 * multiplied by 100 here, so the bounds, targets and saved levels are all on that scale.
 */
#include "progression/gametasks/tasks/generic/FillPropertyToLevelTask.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "pet/needs/AbstractProperty.h"
#include "pet/needs/PropertiesSet.h"
#include "progression/gametasks/tasks/TaskJson.h"
#include "progression/gametasks/tasks/TaskRandom.h"
#include "progression/gametasks/tasks/ValuesUtils.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Generic {

// The listener holds a raw pointer to this task while the property is shared and may outlive it,
// so it has to be detached here.
FillPropertyToLevelTask::~FillPropertyToLevelTask() {
    Dispose();
}

std::string FillPropertyToLevelTask::ProgressText() const {
    return fmt::format("{}/{}", _currentLevel, _targetLevel);
}

float FillPropertyToLevelTask::Progress() const {
    return _targetLevel > 0 ? static_cast<float>(_currentLevel) / static_cast<float>(_targetLevel) : 0.0f;
}

void FillPropertyToLevelTask::ResolveDeps(engine::Container& container) {
    // The service may be missing; FindProperty then returns null, so no candidate is found and
    // Start attaches to nothing.
    _propertiesService = container.TryResolve<Game::Services::Properties::IPropertiesService>();
    _random = TaskRandom::From(container);
}

std::shared_ptr<Game::Properties::AbstractProperty> FillPropertyToLevelTask::FindProperty(
    const std::string& className) const {
    if (!_propertiesService) return nullptr;
    for (const auto& property : _propertiesService->PropertiesSet())
        if (property && property->ClassName() == className) return property;
    return nullptr;
}

bool FillPropertyToLevelTask::TryInitializeProperties() {
    // Preferred values skip both the random draw and the lookup; whether the property exists is
    // first checked in Start.
    if (usePreferredValues) {
        _targetPropertyType = preferredTargetProperty;
        _targetLevel = preferredTargetValue;
        return true;
    }
    std::vector<std::pair<std::string, float>> candidates;
    for (const auto& name : accessibleProperties) {
        const auto property = FindProperty(name);
        if (!property) continue;
        const float level = property->Level().Value() * 100.0f;
        // Only needs at or below minValue qualify, so the task asks for one that has room to rise.
        // The level is kept for the target calculation below.
        if (level <= static_cast<float>(minValue)) candidates.emplace_back(name, level);
    }
    const int index = TaskRandom::Index(_random, candidates.size());
    // No need is low enough, or none was found: the target fields stay untouched and the caller is
    // told by false.
    if (index < 0) return false;
    const auto& [name, level] = candidates[static_cast<std::size_t>(index)];
    _targetPropertyType = name;
    // The lowest target rises with the current level. For bounds 50 and 80 and a level of 40, 40 +
    // 30 - 1 gives 69, so the draw is from 69 to 80; a level of 10 gives 39, which is lifted to
    // 50.
    const int low =
        std::max(static_cast<int>(std::trunc(level + static_cast<float>(maxValue - minValue))) - 1, minValue);
    // Rounded up to a multiple of 5, so a draw of 72 becomes 75.
    _targetLevel = ValuesUtils::RoundIntToDiscrete(
        TaskRandom::Inclusive(_random, low, maxValue, "FillPropertyToLevelTask"), 5);
    return true;
}

void FillPropertyToLevelTask::Start() {
    // The held property doubles as the listening flag, so a second Start does not attach twice.
    if (_targetProperty) return;
    _targetProperty = FindProperty(_targetPropertyType);
    if (!_targetProperty) {
        engine::Log::Warning("FillPropertyToLevelTask: the game has no need \"{}\"; the task stays as it is",
                             _targetPropertyType);
        return;
    }
    _targetProperty->Level().AddOnChangeListener({this, &FillPropertyToLevelTask::HandleLevelChange});
}

// Removes with the same object and method pair that Start added. Clearing the pointer makes a
// repeated call harmless and lets a later Start attach again.
void FillPropertyToLevelTask::Dispose() {
    if (_targetProperty)
        _targetProperty->Level().RemoveOnChangeListener({this, &FillPropertyToLevelTask::HandleLevelChange});
    _targetProperty.reset();
}

void FillPropertyToLevelTask::HandleLevelChange(const float& value, const float&) {
    // Rounds up to whole points, so 0.612 counts as 62.
    const int level = static_cast<int>(std::ceil(value * 100.0f));
    // Once completed, the shown level no longer falls when the need drops again.
    if (IsCompleted() && level < _currentLevel) return;
    // Capped at the target: a level of 90 with a target of 75 is kept as 75, so the text never
    // reads above full.
    _currentLevel = std::clamp(level, 0, std::max(_targetLevel, 0));
    Update();
    if (_currentLevel >= _targetLevel) Complete();
}

// The property pointer is not written; its name is, and Start uses that to find the property again
// after loading.
void to_json(nlohmann::json& json, const FillPropertyToLevelTask& task) {
    json["IsCompleted"] = task.IsCompleted();
    json["_currentLevel"] = task._currentLevel;
    json["_targetLevel"] = task._targetLevel;
    json["_targetPropertyType"] = task._targetPropertyType;
    json["minValue"] = task.minValue;
    json["maxValue"] = task.maxValue;
    json["usePreferredValues"] = task.usePreferredValues;
    json["preferredTargetValue"] = task.preferredTargetValue;
    json["preferredTargetProperty"] = task.preferredTargetProperty;
}

void from_json(const nlohmann::json& json, FillPropertyToLevelTask& task) {
    // Starts from the current flag, so a save without this member leaves it unchanged.
    bool completed = task.IsCompleted();
    TaskJson::Read(json, "IsCompleted", completed);
    task.SetCompleted(completed);
    TaskJson::Read(json, "_currentLevel", task._currentLevel);
    TaskJson::Read(json, "_targetLevel", task._targetLevel);
    TaskJson::Read(json, "_targetPropertyType", task._targetPropertyType);
    TaskJson::Read(json, "minValue", task.minValue);
    TaskJson::Read(json, "maxValue", task.maxValue);
    TaskJson::Read(json, "usePreferredValues", task.usePreferredValues);
    TaskJson::Read(json, "preferredTargetValue", task.preferredTargetValue);
    TaskJson::Read(json, "preferredTargetProperty", task.preferredTargetProperty);
}

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Generic
