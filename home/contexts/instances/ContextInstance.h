#pragma once
// One top-level context of the home scene: its type, and the switch to it, which runs its command.
#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "contracts/home/commands/Command.h"
#include "contracts/home/contexts/ContextType.h"

namespace Game::Contexts::ContextController::ContextsInstances {

class ContextInstance {
public:
    virtual ~ContextInstance() = default;

    virtual ContextController::ContextType GetContextType() const = 0;
    // Builds the context's command in the container, hands it the activation flag and runs it.
    virtual engine::Task<> ChangeContext(engine::Container& diContainer, bool isActivated) = 0;
};

// The instances differ only in their type and command.
template <class TCommand, ContextController::ContextType kType>
class CommandContextInstance : public ContextInstance {
public:
    ContextController::ContextType GetContextType() const override { return kType; }
    engine::Task<> ChangeContext(engine::Container& diContainer, bool isActivated) override {
        auto command = Utils::Commands::Command::Create<TCommand>(diContainer);
        command->SetActivationFlag(isActivated);
        co_await command->Execute();
    }
};

}  // namespace Game::Contexts::ContextController::ContextsInstances
