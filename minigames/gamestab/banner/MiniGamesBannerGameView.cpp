/*
 * Asks for the suggested game anew at each enabling, dresses the view to match and turns a press
 * of the play button into one load command. OnEnable sets the config that HandlePlayPress later
 * loads, so the picture shown and the game started are the same even if the service's suggestion
 * changes meanwhile. Inject has to come before it, or there is no service to ask and the view
 * looks as if no game were suggested.
 */
#include "minigames/gamestab/banner/MiniGamesBannerGameView.h"

#include <string>

#include "contracts/home/commands/Command.h"
#include "contracts/minigames/framework/IMiniGamesService.h"
#include "contracts/minigames/framework/MiniGameConfig.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/commands/navigation/MiniGameLoadCommand.h"

namespace Game::MiniGames {

void MiniGamesBannerGameView::Inject(engine::Injector& in) {
    _container = in.GetContainer().weak_from_this();
    in.TryResolve(_miniGamesService);
    in.TryResolve(_analyticsService);
}

void MiniGamesBannerGameView::Awake() {
    if (engine::Button* button = playButton.Get())
        _click = button->OnClick().Add([this] { HandlePlayPress().Forget(); });
}

void MiniGamesBannerGameView::OnDestroy() {
    if (engine::Button* button = playButton.Get()) button->OnClick().Remove(_click);
    _click = 0;
}

void MiniGamesBannerGameView::OnEnable() {
    // A new showing may load again; within one showing the flag is not cleared, even after the
    // load is done.
    _pressed = false;
    _targetGameConfig = _miniGamesService ? _miniGamesService->GetPriorGameConfig() : nullptr;
    if (engine::Image* image = thumbnail.Get()) {
        image->SetSprite(_targetGameConfig ? _targetGameConfig->GameThumbnail : nullptr);
        image->GetGameObject()->SetActive(_targetGameConfig && _targetGameConfig->GameThumbnail);
    }
    if (engine::GameObject* plate = thumbnailPlate.Get())
        plate->SetActive(_targetGameConfig && _targetGameConfig->GameThumbnail);
    if (engine::Text* text = line.Get()) text->SetText(_targetGameConfig ? lineWithGame : lineWithoutGame);
    if (engine::Button* button = playButton.Get()) button->GetGameObject()->SetActive(_targetGameConfig != nullptr);
}

engine::Task<> MiniGamesBannerGameView::HandlePlayPress() {
    if (!_targetGameConfig || _pressed) co_return;
    auto container = _container.lock();
    if (!container) co_return;
    // Set only once the container is known to be there, so a press that cannot start a load does
    // not use up the showing, and before the wait, so a second press during the load returns
    // early.
    _pressed = true;
    if (_analyticsService)
        _analyticsService->TrackEvent(
            "games_screen", "play_game_pressed",
            {{"game_type", std::string(Game::Services::MiniGames::ToString(_targetGameConfig->Id))}});
    Game::Commands::Navigation::MiniGameLoadingParams parameters;
    parameters.type = _targetGameConfig->Id;
    parameters.multiplyer = _miniGamesService ? _miniGamesService->Multiplier() : 1;
    parameters.ignoreEnergy = false;
    auto command = Utils::Commands::Command::Create<Game::Commands::Navigation::MiniGameLoadCommand>(*container);
    command->WithParams(parameters);
    co_await command->Execute();
}

}  // namespace Game::MiniGames
