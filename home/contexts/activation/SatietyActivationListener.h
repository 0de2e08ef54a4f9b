#pragma once
// Tells the context control that the player did the satiety activity: the pet ate, or the grill was
// pressed. Screens' containers never start, so this sits in the home scene and follows whichever satiety
// screen the need-screen stack shows.
#include <memory>

#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/signals/SignalBus.h"

namespace engine {
class Injector;
}
namespace Navigation {
class StackNavigator;
}
namespace Game::Contexts::ContextController {
class ContextControlSystem;
}
namespace UI::Scenes::Quorbeline::Screens::Feeding {
class SatietyScreen;
}

namespace Game::Contexts::ActivationListeners {

class SatietyActivationListener final : public engine::IInitializable,
                                        public engine::ITickable,
                                        public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void Follow(UI::Scenes::Quorbeline::Screens::Feeding::SatietyScreen* screen);
    void HandleActivity();

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Navigation::StackNavigator> _navigator;
    std::shared_ptr<ContextController::ContextControlSystem> _contextControlSystem;
    engine::Ref<UI::Scenes::Quorbeline::Screens::Feeding::SatietyScreen> _screen;
    engine::SignalSubscription _foodEaten;
    bool _subscribed = false;
};

}  // namespace Game::Contexts::ActivationListeners
