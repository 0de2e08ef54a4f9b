/*
 * Asks the mini-games service for a game, keeps its config and returns its thumbnail; a later
 * click runs the load command for that kept config without asking the service again. Until
 * GetContentSprite has found a game, a click does nothing.
 */
#include "home/bubbles/MiniGameBubbleContent.h"

#include "contracts/home/commands/Command.h"
#include "home/commands/navigation/MiniGameLoadCommand.h"
#include "home/commands/navigation/MiniGameLoadingParams.h"
#include "contracts/minigames/framework/IMiniGamesService.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

void MiniGameBubbleContent::Inject(engine::Injector& in) {
    in.TryResolve(_miniGamesService);
    // Held weakly, so this object does not keep its own container alive; StartGame has to lock it
    // and gives up when it is gone.
    _container = in.GetContainer().weak_from_this();
}

engine::Task<std::shared_ptr<engine::Sprite>> MiniGameBubbleContent::GetContentSprite() {
    _config = _miniGamesService ? _miniGamesService->GetPriorGameConfig() : nullptr;
    co_return _config ? _config->GameThumbnail : nullptr;
}

void MiniGameBubbleContent::HandleContentClick() {
    if (!_config) return;
    // Not awaited. The config goes in by value, so the coroutine keeps it alive even if _config is
    // replaced meanwhile.
    StartGame(_config).Forget();
}

engine::Task<> MiniGameBubbleContent::StartGame(std::shared_ptr<const Game::Services::MiniGames::MiniGameConfig> config) {
    auto container = _container.lock();
    if (!container) co_return;
    using Game::Commands::Navigation::MiniGameLoadCommand;
    Game::Commands::Navigation::MiniGameLoadingParams parameters;
    parameters.type = config->Id;
    parameters.multiplyer = 0;
    parameters.ignoreEnergy = false;
    auto command = Utils::Commands::Command::Create<MiniGameLoadCommand>(*container);
    command->WithParams(parameters);
    co_await command->Execute();
}

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
