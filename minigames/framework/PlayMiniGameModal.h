#pragma once
// The modal offered when a coin price is short and the configuration sends the player to the
// mini-games: it tells how many coins are missing and offers a few open games, the suggested one among
// them, as games-tab tiles that start their game. Its play button opens the games tab instead. The shops
// service, below this library, queues it through IPlayMiniGameModalOpener; its look is built by
// PlayMiniGameModalPrefab.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/QueueScreen.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "minigames/gamestab/MiniGameItem.h"

namespace Navigation {
class StackNavigator;
}
namespace Game::Services::MiniGames {
class IMiniGamesService;
class MiniGameConfigsSet;
}  // namespace Game::Services::MiniGames

namespace Game::MiniGames {

class PlayMiniGameModal : public Navigation::QueueScreen {
public:
    using MiniGameItem = UI::Root::ScreensNavigator::Screens::MiniGames::MiniGameItem;

    static constexpr Navigation::ScreenTypeName<PlayMiniGameModal> TypeName{"Game.MiniGames.PlayMiniGameModal"};
    static constexpr std::string_view MONEY_DIFF_ID = "PlayMiniGameModal/MONEY_DIFF";

    // Binds the coins missing for the modal about to be made.
    static Navigation::ContextDecorator GetContextDecorator(int moneyDiff) {
        return [moneyDiff](engine::Container& container) {
            container.BindValue<int>(moneyDiff).WithId(std::string(MONEY_DIFF_ID));
        };
    }

    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> amountText;
    // One offered game per anchor, in order.
    std::vector<engine::Ref<engine::RectTransform>> placement;
    engine::Prefab itemTemplate;
    std::optional<engine::Color> itemBackground;  // the tiles' card colour here, to stand out on the modal's

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnAppear(std::function<void()> onComplete) override;
    void OnDestroy() override;

    int MoneyDiff() const { return _moneyDiff; }
    std::vector<MiniGameItem*> Items() const;
    void Close();
    void HandlePlayButtonClick();

private:
    void CreateItems();

    int _moneyDiff = 0;
    bool _isClosing = false;
    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<Game::Services::MiniGames::MiniGameConfigsSet> _configsSet;
    std::shared_ptr<Game::Services::MiniGames::IMiniGamesService> _miniGamesService;
    std::shared_ptr<::Navigation::StackNavigator> _screensNavigator;
    std::vector<engine::Ref<MiniGameItem>> _items;
    std::vector<engine::Callbacks<>::Id> _itemClicks;
    engine::Callbacks<>::Id _playClick = 0;
    engine::Callbacks<>::Id _closeClick = 0;
};

}  // namespace Game::MiniGames
