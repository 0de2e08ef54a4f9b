#include "home/bubbles/MiniGameBubbleContent.h"

#include "engine/core/Log.h"
#include "minigames/framework/IMiniGamesService.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

void MiniGameBubbleContent::Inject(engine::Injector& in) {
    in.TryResolve(_miniGamesService);
    _container = in.GetContainer().weak_from_this();
}

engine::Task<std::shared_ptr<engine::Sprite>> MiniGameBubbleContent::GetContentSprite() {
    _config = _miniGamesService ? _miniGamesService->GetPriorGameConfig() : nullptr;
    co_return _config ? _config->GameThumbnail : nullptr;
}

void MiniGameBubbleContent::HandleContentClick() {
    if (!_config) return;
    StartGame(_config).Forget();
}

engine::Task<> MiniGameBubbleContent::StartGame(std::shared_ptr<const Game::Services::MiniGames::MiniGameConfig>) {
    engine::Log::Warning("the mini-game bubble cannot start a game yet");
    co_return;
}

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
