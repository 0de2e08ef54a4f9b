#pragma once
// The way out of a run: the shared exit flow pauses it behind the quit modal.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Injector;
}
namespace Game::MiniGames {
class MiniGameExitFlow;
}

namespace UI::Scenes::Snake {

class ExitButton final : public engine::Component {
public:
    void Inject(engine::Injector& in);
    void Awake() override;
    void HandlePress();

private:
    std::shared_ptr<Game::MiniGames::MiniGameExitFlow> _exitFlow;
};

}  // namespace UI::Scenes::Snake
