/*
 * Pairs the Satiety type with ApplySatietyContext; creating the command, passing the activation
 * flag and running it are inherited from CommandContextInstance.
 */
#pragma once
// The Satiety context.
#include "home/commands/gameplay/contexts/ApplySatietyContext.h"
#include "home/contexts/instances/ContextInstance.h"

namespace Game::Contexts::ContextController::ContextsInstances {

class SatietyContext final
    : public CommandContextInstance<Game::Commands::Gameplay::Contexts::ApplySatietyContext, ContextController::ContextType::Satiety> {};

}  // namespace Game::Contexts::ContextController::ContextsInstances
