#pragma once
// Scripts the sequences between two touches.
#include <memory>

namespace engine {
class Injector;
}
namespace Game::MiniGames::Plank::Behaviours {
class MainCharacterController;
}

namespace Game::MiniGames::Plank::Managers {

class PlankAnimationManager {
public:
    void Inject(engine::Injector& in);

private:
    std::weak_ptr<Behaviours::MainCharacterController> _mainCharacterController;
};

}  // namespace Game::MiniGames::Plank::Managers
