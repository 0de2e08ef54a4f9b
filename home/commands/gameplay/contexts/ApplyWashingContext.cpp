/*
 * Switches to the washing screen through the shared navigation alone, without waiting for the
 * washing scene.
 */
#include "home/commands/gameplay/contexts/ApplyWashingContext.h"

#include "home/screens/hygiene/WashingScreen.h"

namespace Game::Commands::Gameplay::Contexts {

engine::Task<> ApplyWashingContext::Apply() {
    co_await NavigateTo<UI::Scenes::Quorbeline::Screens::Washing::WashingScreen>();
}

}  // namespace Game::Commands::Gameplay::Contexts
