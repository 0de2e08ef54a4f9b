/*
 * Shows the mood screen, then makes the mood scene the one loaded context scene, keeping it when
 * it is already there.
 */
#include "home/commands/gameplay/contexts/ApplyMoodContext.h"

#include "home/screens/MoodScreen.h"

namespace Game::Commands::Gameplay::Contexts {

void ApplyMoodContext::Inject(engine::Injector& in) {
    BaseContextApplyingCommand::Inject(in);
    in.Resolve(_contextsLoader);
}

engine::Task<> ApplyMoodContext::Apply() {
    co_await NavigateTo<UI::Scenes::Quorbeline::Screens::MoodScreen>();
    if (_contextsLoader->IsContextLoaded(GameContextPropertyType())) co_return;
    // Nothing is loaded until every other scene has gone.
    co_await _contextsLoader->UnloadAllContexts();
    co_await _contextsLoader->LoadContextOf(GameContextPropertyType());
}

}  // namespace Game::Commands::Gameplay::Contexts
