/*
 * Navigates to the hygiene screen first and only then brings the context scenes in line with it.
 */
#include "home/commands/gameplay/contexts/ApplyHygieneContext.h"

#include "home/screens/hygiene/HygieneScreen.h"

namespace Game::Commands::Gameplay::Contexts {

void ApplyHygieneContext::Inject(engine::Injector& in) {
    BaseContextApplyingCommand::Inject(in);
    in.Resolve(_contextsLoader);
}

engine::Task<> ApplyHygieneContext::Apply() {
    co_await NavigateTo<UI::Scenes::Quorbeline::Screens::Hygiene::HygieneScreen>();
    if (_contextsLoader->IsContextLoaded(GameContextPropertyType())) co_return;
    // The unload takes in every context, so it must finish before the load or it could take the
    // new scene too.
    co_await _contextsLoader->UnloadAllContexts();
    co_await _contextsLoader->LoadContextOf(GameContextPropertyType());
}

}  // namespace Game::Commands::Gameplay::Contexts
