#pragma once
// Tells the context control that the player did the mood activity: started squeezing the pet.
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace engine {
class Injector;
}
namespace Game::Care {
class ManualSquishingManager;
struct ManualSquishingEvent;
}
namespace Game::Contexts::ContextController {
class ContextControlSystem;
}

namespace Game::Contexts::ActivationListeners {

class MoodActivationListener final : public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

private:
    void HandleSquishingStart(const Game::Care::ManualSquishingEvent& event);

    std::shared_ptr<Game::Care::ManualSquishingManager> _squishingManager;
    std::shared_ptr<ContextController::ContextControlSystem> _contextControlSystem;
};

}  // namespace Game::Contexts::ActivationListeners
