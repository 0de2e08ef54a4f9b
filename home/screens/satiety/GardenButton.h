#pragma once
// The satiety screen's way into the garden. It shows once the fridge has been opened in the tutorial and
// the game-flow tutorial is done.
#include <memory>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalSubscription.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"
#include "foundation/navigation/observer/IReactOnScreenDisappear.h"
#include "ui/kit/screens/DataBindingView.h"

namespace engine {
class Button;
class ParticleSystem;
class SignalBus;
}  // namespace engine
namespace Game::MiniGames::Garden {
class IGardenLoader;
}
namespace Services::Tutorial {
class ITutorialService;
}

namespace UI::Scenes::Quorbeline::Screens::Satiety::GardenButton {

class GardenButton final : public UI::Kit::Screens::DataBindingView,
                           public Navigation::IReactOnScreenDisappear {
public:
    // A round plate with a potted plant, in the kit's look.
    static engine::Prefab Template();

    void Inject(engine::Injector& in);
    void Awake() override;
    void OnDestroy() override;
    void OnDisappear() override;

    void HandlePress();
    void HandleTutorialCompleted(const ::Services::Tutorial::TutorialStepCompleted& stepCompleted);

private:
    std::shared_ptr<Game::MiniGames::Garden::IGardenLoader> _gardenLoader;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    engine::Ref<engine::Button> _button;
    engine::Callbacks<>::Id _listener = 0;
    engine::SignalSubscription _subscription;
    bool _subscribed = false;
};

}  // namespace UI::Scenes::Quorbeline::Screens::Satiety::GardenButton
