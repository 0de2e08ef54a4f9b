/*
 * Decides whether there is still something for the player to unlock before the task is offered. It
 * walks the current item set and stops at the first item that qualifies, without remembering which
 * one, since another unlocked item will do as well.
 */
#include "progression/gametasks/tasks/generic/UnlockNewCustomizationTask.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Generic {

void UnlockNewCustomizationTask::ResolveDeps(engine::Container& container) {
    InGameEventTask::ResolveDeps(container);
    _customizationService = container.TryResolve<Game::Services::Customization::ICustomizationService>();
}

bool UnlockNewCustomizationTask::TryInitializeProperties() {
    if (!_customizationService) return false;
    using Game::Services::Customization::CustomizationAccessType;
    for (const auto& item : _customizationService->ActualItemsSetConfig()) {
        if (!item || _customizationService->IsItemOwned(*item)) continue;
        const auto access = _customizationService->TryGetItemAccessById(item->Id());
        if (!access) continue;
        // Items with another access type do not make the task available, even if they are not
        // owned yet.
        if (access->accessType == CustomizationAccessType::Free ||
            access->accessType == CustomizationAccessType::Ads ||
            access->accessType == CustomizationAccessType::Coins)
            return true;
    }
    return false;
}

void to_json(nlohmann::json& json, const UnlockNewCustomizationTask& task) {
    // There is no drawn target here, so the base members are all that is saved.
    task.WriteMembers(json);
}

void from_json(const nlohmann::json& json, UnlockNewCustomizationTask& task) {
    task.ReadMembers(json);
}

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Generic
