#pragma once
// What every game's exit button does: pause, ask with the quit modal; closing it resumes, quitting ends
// the run through its reward screen. A press while the modal is up, or after the player chose to leave,
// is ignored.
#include <memory>

#include "engine/di/Injector.h"

namespace Navigation {
class QueueNavigator;
}

namespace Game::MiniGames {

class IMiniGameManager;
class IMiniGameModalProcessor;

class MiniGameExitFlow final : public std::enable_shared_from_this<MiniGameExitFlow> {
public:
    void Inject(engine::Injector& in);

    void HandleExitButtonClick();

    bool IsQuitModalOpen() const { return _isQuitModalOpen; }
    bool HasQuit() const { return _hasQuit; }

private:
    void HandleQuitModalClose();
    void HandleQuitModalQuit();

    std::shared_ptr<IMiniGameManager> _miniGameManager;
    std::shared_ptr<IMiniGameModalProcessor> _miniGameModalProcessor;
    std::shared_ptr<Navigation::QueueNavigator> _modalsNavigator;
    bool _isQuitModalOpen = false;
    bool _hasQuit = false;
};

}  // namespace Game::MiniGames
