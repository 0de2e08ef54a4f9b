#pragma once
// Asks the home scene's context control for another context. Header-only, so that the screens below this
// library can ask too; the project container declares it with subscribers optional, since no home scene
// may be there to hear it.
#include <functional>

#include "engine/di/Container.h"
#include "contracts/home/contexts/ContextType.h"

namespace UI::Scenes::Quorbeline::Components::BottomPanel::Signals {

struct TopLevelContextChangeRequestSignal {
    Game::Contexts::ContextController::ContextType type = Game::Contexts::ContextController::ContextType::None;
    bool isSwitchedByUser = true;
    std::function<void(engine::Container&)> callback;
};

}  // namespace UI::Scenes::Quorbeline::Components::BottomPanel::Signals
