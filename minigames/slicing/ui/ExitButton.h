#pragma once
// Leaves through the framework's exit flow: pause behind the quit dialog; closing it resumes, quitting ends
// the run on the reward screen; a press while the dialog is up is ignored.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}
namespace Game::MiniGames {
class MiniGameExitFlow;
}

namespace UI::Scenes::ZuvurOvezu {

class ExitButton final : public engine::Component {
public:
    void Inject(engine::Injector& in) override;
    void Start() override;
    void HandlePress();

private:
    std::shared_ptr<Game::MiniGames::MiniGameExitFlow> _exitFlow;
};

}  // namespace UI::Scenes::ZuvurOvezu
