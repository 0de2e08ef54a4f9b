/*
 * Switches to satiety in two steps, screen first and scenes second, so the screen left is gone
 * before its scene is unloaded.
 */
#include "home/commands/gameplay/contexts/ApplySatietyContext.h"

#include "home/screens/SatietyScreen.h"

namespace Game::Commands::Gameplay::Contexts {

void ApplySatietyContext::Inject(engine::Injector& in) {
    BaseContextApplyingCommand::Inject(in);
    in.Resolve(_contextsLoader);
}

engine::Task<> ApplySatietyContext::Apply() {
    co_await NavigateTo<UI::Scenes::Quorbeline::Screens::Feeding::SatietyScreen>();
    co_await _contextsLoader->UnloadAllContexts();
}

}  // namespace Game::Commands::Gameplay::Contexts
