#include "ui/main/quorbeline/QuorbelineScreen.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/Signals.h"
#include "home/contexts/TopLevelContextChangeRequestSignal.h"
#include "ui/main/CustomizationButtonInstaller.h"

namespace UI::Root::ScreensNavigator::Screens::Quorbeline {

using Game::Contexts::ContextController::ContextType;
using UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal;

void QuorbelineScreen::Inject(engine::Injector& in) {
    in.TryResolve(_signalBus);
    if (CustomizationButtonInstaller* installer = _buttonInstaller.Get()) in.GetContainer().Install(*installer);
}

void QuorbelineScreen::SetTargetContextId(ContextType type) {
    if (type == ContextType::None) return;
    if (!_signalBus) {
        engine::Log::Warning("QuorbelineScreen: no signal bus to ask for context {}", static_cast<int>(type));
        return;
    }
    TopLevelContextChangeRequestSignal signal;
    signal.type = type;
    signal.isSwitchedByUser = false;
    _signalBus->Fire(signal);
}

}  // namespace UI::Root::ScreensNavigator::Screens::Quorbeline
