#pragma once
// The stair game's overlay: its own header layout while the game runs, the start hint until the first
// move, and the quit button, which pauses the game behind a confirmation.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "contracts/minigames/framework/IStartGameHandler.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Navigation {
class QueueNavigator;
}

namespace Game::MiniGames {
class IMiniGameManager;
class IMiniGameModalProcessor;
}  // namespace Game::MiniGames

namespace Game::Services::MiniGames {
class IMiniGamesEventsProvider;
}

namespace UI::Root::ScreensNavigator::Components::Header {
class Header;
class HeaderSetup;
}  // namespace UI::Root::ScreensNavigator::Components::Header

namespace UI::MiniGames::Stair {

class DuzevIdaravUI final : public engine::Component, public Game::Services::MiniGames::IStartGameHandler {
public:
    void Setup(engine::Button* quitButton, engine::GameObject* taptoStart);
    void Inject(engine::Injector& in);

    engine::Task<> StartGame() override;
    bool IsQuitModalOpen() const { return _isQuitModalOpen; }
    const std::shared_ptr<const Root::ScreensNavigator::Components::Header::HeaderSetup>& GetHeaderSetup() const {
        return _headerSetup;
    }

    void Start() override;
    void OnDestroy() override;

private:
    void HandleQuitButtonClick();
    void HandleQuitModalClose();
    void HandleQuitModalQuit();

    std::shared_ptr<Root::ScreensNavigator::Components::Header::Header> _header;
    std::shared_ptr<Game::Services::MiniGames::IMiniGamesEventsProvider> _miniGamesEventsProvider;
    std::shared_ptr<Game::MiniGames::IMiniGameManager> _miniGameManager;
    std::shared_ptr<Game::MiniGames::IMiniGameModalProcessor> _miniGameModalProcessor;
    std::shared_ptr<Navigation::QueueNavigator> _modalsNavigator;
    engine::Ref<engine::Button> _quitButton;
    engine::Ref<engine::GameObject> _taptoStart;
    std::shared_ptr<const Root::ScreensNavigator::Components::Header::HeaderSetup> _headerSetup;
    bool _isStarted = false;
    // A second tap while the confirmation is up would pause twice and queue a second modal.
    bool _isQuitModalOpen = false;
};

}  // namespace UI::MiniGames::Stair
