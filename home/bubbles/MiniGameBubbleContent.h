#pragma once
// The game the mini-games service suggests, in a frame; a tap starts that game.
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "home/bubbles/IBubbleContent.h"
#include "contracts/minigames/framework/MiniGameConfig.h"

namespace Game::Services::MiniGames {
class IMiniGamesService;
}

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

class MiniGameBubbleContent final : public IBubbleContent {
public:
    void Inject(engine::Injector& in);

    // Remembers the suggested game: the tap starts the one shown.
    engine::Task<std::shared_ptr<engine::Sprite>> GetContentSprite() override;
    void HandleContentClick() override;
    bool IsFramed() const override { return true; }

    const std::shared_ptr<const Game::Services::MiniGames::MiniGameConfig>& CurrentConfig() const { return _config; }

private:
    engine::Task<> StartGame(std::shared_ptr<const Game::Services::MiniGames::MiniGameConfig> config);

    std::shared_ptr<Game::Services::MiniGames::IMiniGamesService> _miniGamesService;
    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<const Game::Services::MiniGames::MiniGameConfig> _config;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
