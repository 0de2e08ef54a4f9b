/*
 * Sends the pet's state machine the wake-up input, then removes the modifiers found under the
 * sleeping tag, however many sleeps added them.
 */
#include "home/commands/gameplay/WakeUp.h"

#include "pet/needs/ModifiersTags.h"
#include "pet/statemachine/inputs/WakeUpInput.h"

namespace Game::Commands::Gameplay {

void WakeUp::Inject(engine::Injector& in) {
    in.Resolve(_quorbelineInstance);
    in.Resolve(_propertiesService);
}

engine::Task<> WakeUp::Execute() {
    // Without a state machine the input is skipped, yet the modifiers are still removed.
    if (const auto& stateMachine = _quorbelineInstance->StateMachine())
        stateMachine->ProcessInput(Game::Quorbeline::StateMachine::Inputs::WakeUpInput{});
    for (const auto& modifier : _propertiesService->GetPropertyModifiers({Game::Properties::ModifiersTags::Sleeping}))
        _propertiesService->RemovePropertyModifier(modifier);
    co_return;
}

}  // namespace Game::Commands::Gameplay
