#pragma once
// Tells the context control that the player did the energy activity: put the pet to sleep. The energy
// screen comes and goes on the need-screen stack, so the listener follows whichever one is in front.
#include <memory>

#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "foundation/navigation/NavigationEvent.h"

namespace engine {
class Injector;
}
namespace Navigation {
class StackNavigator;
class StackScreen;
}  // namespace Navigation
namespace Game::Contexts::ContextController {
class ContextControlSystem;
}
namespace UI::Scenes::Quorbeline::Screens {
class EnergyScreen;
}

namespace Game::Contexts::ActivationListeners {

class EnergyActivationListener final : public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

private:
    void HandleActiveScreenChange(Navigation::NavigationEvent<Navigation::StackScreen> event);
    void Follow(Navigation::StackScreen* screen);
    void HandleSleepStarted();

    std::shared_ptr<Navigation::StackNavigator> _navigator;
    std::shared_ptr<ContextController::ContextControlSystem> _contextControlSystem;
    engine::Ref<UI::Scenes::Quorbeline::Screens::EnergyScreen> _screen;
};

}  // namespace Game::Contexts::ActivationListeners
