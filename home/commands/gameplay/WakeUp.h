#pragma once
// Wakes the pet and ends every sleep's need changes at once.
#include <memory>

#include "engine/async/Task.h"
#include "engine/di/Injector.h"
#include "contracts/home/commands/Command.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/needs/IPropertiesService.h"

namespace Game::Commands::Gameplay {

class WakeUp final : public Utils::Commands::Command {
public:
    void Inject(engine::Injector& in);
    // Completes at once; modifiers without the sleeping tag stay.
    engine::Task<> Execute() override;

private:
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> _quorbelineInstance;
    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
};

}  // namespace Game::Commands::Gameplay
