#pragma once
// Tells the context control that the player did the washing activity: soaped the pet.
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace engine {
class Injector;
}
namespace Game::Care::Washing {
class SoapingManager;
}
namespace Game::Contexts::ContextController {
class ContextControlSystem;
}

namespace Game::Contexts::ActivationListeners {

class WashingActivationListener final : public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

private:
    void HandleSoaping();

    std::shared_ptr<Game::Care::Washing::SoapingManager> _soapingManager;
    std::shared_ptr<ContextController::ContextControlSystem> _contextControlSystem;
};

}  // namespace Game::Contexts::ActivationListeners
