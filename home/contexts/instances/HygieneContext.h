#pragma once
// The hygiene context opens its washing sub-context directly.
#include "home/commands/gameplay/contexts/ApplyWashingContext.h"
#include "home/contexts/instances/ContextInstance.h"

namespace Game::Contexts::ContextController::ContextsInstances {

class HygieneContext final
    : public CommandContextInstance<Game::Commands::Gameplay::Contexts::ApplyWashingContext, ContextController::ContextType::Hygiene> {};

}  // namespace Game::Contexts::ContextController::ContextsInstances
