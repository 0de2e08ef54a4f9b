/*
 * Pairs the Energy type with ApplyEnergyContext; creating the command, passing the activation flag
 * and running it are inherited from CommandContextInstance.
 */
#pragma once
// The Energy context.
#include "home/commands/gameplay/contexts/ApplyEnergyContext.h"
#include "home/contexts/instances/ContextInstance.h"

namespace Game::Contexts::ContextController::ContextsInstances {

class EnergyContext final
    : public CommandContextInstance<Game::Commands::Gameplay::Contexts::ApplyEnergyContext, ContextController::ContextType::Energy> {};

}  // namespace Game::Contexts::ContextController::ContextsInstances
