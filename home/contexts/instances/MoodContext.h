/*
 * Pairs the Mood type with ApplyMoodContext; creating the command, passing the activation flag and
 * running it are inherited from CommandContextInstance.
 */
#pragma once
// The Mood context.
#include "home/commands/gameplay/contexts/ApplyMoodContext.h"
#include "home/contexts/instances/ContextInstance.h"

namespace Game::Contexts::ContextController::ContextsInstances {

class MoodContext final
    : public CommandContextInstance<Game::Commands::Gameplay::Contexts::ApplyMoodContext, ContextController::ContextType::Mood> {};

}  // namespace Game::Contexts::ContextController::ContextsInstances
