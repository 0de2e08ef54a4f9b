/*
 * Finds the soap's config through the washing service and hands its sprite reference to the base
 * class, which loads and shows it later. Another task type, an expired container, a missing
 * service or a soap without a config ends the fill with the image unchanged.
 */
#include "progression/gametasks/descriptions/previews/SoapTaskPreview.h"

#include "contracts/progression/gametasks/tasks/ISoapTask.h"
#include "engine/di/Container.h"
#include "pet/washing/IWashingService.h"

namespace Game::Services::GameTasks::Previews {

bool SoapTaskPreview::IsMatching(const Game::GameTasks::GameTask& task) const {
    return dynamic_cast<const Game::GameTasks::ISoapTask*>(&task) != nullptr;
}

void SoapTaskPreview::Fill(const Game::GameTasks::GameTask& task, engine::Transform*) {
    const auto* soap = dynamic_cast<const Game::GameTasks::ISoapTask*>(&task);
    auto container = _container.lock();
    if (!soap || !container) return;
    const auto service = container->TryResolve<Game::Services::Washing::IWashingService>();
    const auto config = service ? service->GetSoapConfigByType(soap->SoapType()) : nullptr;
    if (config) LoadAndShow(config->SoapSprite());
}

}  // namespace Game::Services::GameTasks::Previews
