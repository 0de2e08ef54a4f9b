#pragma once
// A newly unlocked mini-game: its thumbnail waits in a box that bursts when tapped. The card stands for
// no reward of the queue; the game is unlocked by the dequeues of the cards after it, or by the final
// payment of the queue.
#include <memory>
#include <string>

#include "contracts/progression/levelrewards/MiniGameReward.h"
#include "customization/presenter/collectables/CollectableObject.h"
#include "engine/di/Injector.h"

namespace Game::Services::MiniGames {
class MiniGameConfigsSet;
}

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

class ExplodableButton;

class MiniGameCollectable final : public CollectableObject {
public:
    static constexpr int CollectDelayMs = 400;
    static constexpr float CollectFadeSeconds = 0.3f;

    engine::Ref<ExplodableButton> _explodableButton;
    engine::Ref<engine::Image> _gameThumbnail;
    std::string _gameNameToken = "gameName";

    void Inject(engine::Injector& in) override;
    // Anything but a mini-game reward skips the card.
    void Initialize(const std::shared_ptr<const Game::Progression::LevelRewards::LevelReward>& levelReward);

protected:
    void OnShown() override;

private:
    engine::Task<> RevealGame();

    std::shared_ptr<Game::Services::MiniGames::MiniGameConfigsSet> _miniGameConfigSet;
    std::shared_ptr<const Game::Progression::LevelRewards::MiniGameReward> _config;
    bool _wasShown = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
