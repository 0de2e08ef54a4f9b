/*
 * Finds a soap's name by scanning the soap configs for the task's soap type. Null configs are
 * skipped and the first match wins; another task type, no config set or no match gives the empty
 * text.
 */
#include "progression/gametasks/descriptions/resolvers/SoapTaskParamResolver.h"

#include <string>

#include "contracts/progression/gametasks/tasks/ISoapTask.h"
#include "pet/washing/SoapConfigSet.h"

namespace Game::Services::GameTasks::Descriptions {

std::string SoapTaskParamResolver::Resolve(const Game::GameTasks::GameTask& task,
                                           engine::Container& container) const {
    const auto* soap = dynamic_cast<const Game::GameTasks::ISoapTask*>(&task);
    const auto configs = container.TryResolve<Game::Services::Washing::SoapConfigSet>();
    if (!soap || !configs) return {};
    for (const auto& config : configs->SoapConfigs())
        if (config && config->Type() == soap->SoapType()) return config->SoapName();
    return {};
}

}  // namespace Game::Services::GameTasks::Descriptions
