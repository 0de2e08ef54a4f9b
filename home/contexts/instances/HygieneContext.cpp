/*
 * Chooses between two commands at each switch to hygiene, the menu or washing, then hands the
 * chosen one the activation flag and runs it.
 */
#include "home/contexts/instances/HygieneContext.h"

#include "foundation/app/tutorial/ITutorialService.h"
#include "home/commands/gameplay/contexts/ApplyHygieneContext.h"

namespace Game::Contexts::ContextController::ContextsInstances {

using ::Services::Tutorial::TutorialStep;

bool HygieneContext::OpensMenu(engine::Container& diContainer) {
    auto tutorials = diContainer.TryResolve<::Services::Tutorial::ITutorialService>();
    // One unfinished step is enough: with Cleaning done and Washing not, the menu still opens.
    // Without a tutorial service the answer is false, so washing opens.
    return tutorials &&
           (!tutorials->IsStepCompleted(TutorialStep::Cleaning) || !tutorials->IsStepCompleted(TutorialStep::Washing));
}

engine::Task<> HygieneContext::ChangeContext(engine::Container& diContainer, bool isActivated) {
    std::shared_ptr<Game::Commands::Gameplay::Contexts::BaseContextApplyingCommand> command;
    if (OpensMenu(diContainer))
        command = Utils::Commands::Command::Create<Game::Commands::Gameplay::Contexts::ApplyHygieneContext>(diContainer);
    else
        command = Utils::Commands::Command::Create<Game::Commands::Gameplay::Contexts::ApplyWashingContext>(diContainer);
    // The flag goes in before Execute, so the command has it from the start of its run.
    command->SetActivationFlag(isActivated);
    co_await command->Execute();
}

}  // namespace Game::Contexts::ContextController::ContextsInstances
