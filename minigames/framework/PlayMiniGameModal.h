#pragma once
// The modal offered when a coin price is short and the configuration sends the player to the
// mini-games: it tells how many coins are missing. Its play button closes it; the games tab and the
// mini-games screen it leads to come with the mini-games screens. The shops service, below this library,
// queues it through IPlayMiniGameModalOpener; its look is built by PlayMiniGameModalPrefab.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/QueueScreen.h"
#include "foundation/navigation/ScreenTypeName.h"

namespace Game::MiniGames {

class PlayMiniGameModal : public Navigation::QueueScreen {
public:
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

    void Inject(engine::Injector& in) override { in.TryResolveId(_moneyDiff, MONEY_DIFF_ID); }
    void Start() override {
        if (engine::Text* amount = amountText.Get()) amount->SetText(std::to_string(_moneyDiff));
        if (engine::Button* play = playButton.Get()) play->OnClick().Add([this] { Close(); });
        if (engine::Button* close = closeButton.Get()) close->OnClick().Add([this] { Close(); });
    }

    int MoneyDiff() const { return _moneyDiff; }
    void Close() {
        if (_isClosing) return;
        _isClosing = true;
        if (auto navigator = GetNavigator(); navigator && navigator->GetCurrent() == this) navigator->Dequeue();
    }

private:
    int _moneyDiff = 0;
    bool _isClosing = false;
};

}  // namespace Game::MiniGames
