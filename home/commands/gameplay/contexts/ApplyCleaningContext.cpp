/*
 * Navigates to the cleaning screen and finishes when that navigation does, without loading or
 * unloading a context scene here.
 */
#include "home/commands/gameplay/contexts/ApplyCleaningContext.h"

#include "home/screens/hygiene/CleaningScreen.h"

namespace Game::Commands::Gameplay::Contexts {

engine::Task<> ApplyCleaningContext::Apply() {
    co_await NavigateTo<UI::Scenes::Quorbeline::Screens::Cleaning::CleaningScreen>();
}

}  // namespace Game::Commands::Gameplay::Contexts
