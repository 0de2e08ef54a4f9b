#pragma once
#include <memory>

#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/progression/gametasks/tasks/UnlockNewCustomizationTask.h"
#include "pet/events/NewCustomizationUnlockedEvent.h"
#include "progression/gametasks/tasks/InGameEventTask.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Generic {

// Completes on the first item unlocked; offered while an item can still be unlocked for free, an advert
// or coins.
class UnlockNewCustomizationTask final
    : public InGameEventTask<Game::InGameEvents::NewCustomizationUnlockedEvent,
                             Game::GameTasks::UnlockNewCustomizationTask> {
public:
    void ResolveDeps(engine::Container& container) override;
    bool TryInitializeProperties() override;

    friend void to_json(nlohmann::json& json, const UnlockNewCustomizationTask& task);
    friend void from_json(const nlohmann::json& json, UnlockNewCustomizationTask& task);

private:
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
};

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Generic
