/*
 * Takes the item to wear from remote config and looks it up in the customization service.
 * TryInitializeProperties settles the id, which is what JSON keeps; Start then turns the id into
 * the item. Config that cannot be read gives an empty id and does not decline the task.
 */
#include "progression/gametasks/tasks/special/tutorial/DressUpTutorialItemTask.h"

#include "engine/core/Log.h"
#include "progression/gametasks/tasks/TaskJson.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Special::Tutorial {

namespace {

// The list may come as JSON or as its text.
std::string FirstItemId(const nlohmann::ordered_json& value) {
    // Working on a copy lets the parsed text take the place of the string, so both forms pass
    // through the same checks below.
    nlohmann::ordered_json list = value;
    if (value.is_string()) {
        // With exceptions turned off, bad text comes back as a discarded value, which is tested
        // next.
        list = nlohmann::ordered_json::parse(value.get<std::string>(), nullptr, false);
        if (list.is_discarded()) {
            engine::Log::Error("DressUpTutorialItemTask: \"{}\" is not a JSON list of item ids",
                               DressUpTutorialItemTask::kItemIdsKey);
            return {};
        }
    }
    if (list.is_null()) return {};
    if (!list.is_array()) {
        engine::Log::Error("DressUpTutorialItemTask: \"{}\" is not a list of item ids",
                           DressUpTutorialItemTask::kItemIdsKey);
        return {};
    }
    // This must come before list[0], since reading the first element of an empty const or
    // non-const array is not a valid way to test for it.
    if (list.empty()) {
        engine::Log::Error("DressUpTutorialItemTask: \"{}\" names no item",
                           DressUpTutorialItemTask::kItemIdsKey);
        return {};
    }
    if (list[0].is_null()) return {};
    if (!list[0].is_string()) {
        engine::Log::Error("DressUpTutorialItemTask: the first of \"{}\" is not an item id",
                           DressUpTutorialItemTask::kItemIdsKey);
        return {};
    }
    // Only the first entry matters: ["a", "b"] gives "a".
    return list[0].get<std::string>();
}

}  // namespace

void DressUpTutorialItemTask::ResolveDeps(engine::Container& container) {
    InGameEventParamValueTask::ResolveDeps(container);
    _remoteConfigService = container.TryResolve<::Services::RemoteConfig::IRemoteConfigService>();
    _customizationService = container.TryResolve<ICustomizationService>();
}

bool DressUpTutorialItemTask::TryInitializeProperties() {
    _itemId =
        _remoteConfigService ? FirstItemId(_remoteConfigService->GetValue(kItemIdsKey).Value) : std::string();
    return true;
}

void DressUpTutorialItemTask::Start() {
    InGameEventParamValueTask::Start();
    // Looked up here and not in TryInitializeProperties, so a task restored from JSON finds its
    // item too.
    if (_customizationService) _itemConfig = _customizationService->FindActualItem(_itemId);
}

void to_json(nlohmann::json& json, const DressUpTutorialItemTask& task) {
    task.WriteMembers(json);
    json["_itemId"] = task._itemId;
}

void from_json(const nlohmann::json& json, DressUpTutorialItemTask& task) {
    task.ReadMembers(json);
    TaskJson::Read(json, "_itemId", task._itemId);
}

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Special::Tutorial
