/*
 * Offers a handful of open games in a dialog, one at each placement anchor, and makes sure the
 * suggested game is among them. Inject collects the dependencies, Awake hooks up the buttons and
 * builds the items, and OnDestroy unhooks them again. Clicking an item or the close button closes
 * the dialog; the play button also leads on to the games tab or screen.
 */
#include "minigames/framework/PlayMiniGameModal.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "contracts/minigames/framework/IMiniGamesService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/utils/random/RandomTools.h"
#include "minigames/framework/MiniGameConfigsSet.h"
#include "minigames/gamestab/MiniGamesScreen.h"
#include "ui/main/MainScreen.h"
#include "ui/main/navactions/GamesTabNavAction.h"

namespace Game::MiniGames {

using Game::Services::MiniGames::MiniGameType;

// Missing dependencies are tolerated here, and the code that uses the pointers checks them first.
// The container is held weakly, so the dialog doesn't keep it alive, and CreateItems has to lock
// it.
void PlayMiniGameModal::Inject(engine::Injector& in) {
    in.TryResolveId(_moneyDiff, MONEY_DIFF_ID);
    _container = in.GetContainer().weak_from_this();
    in.TryResolve(_configsSet);
    in.TryResolve(_miniGamesService);
    in.TryResolveId(_screensNavigator, ::Navigation::NavigatorsIds::RootScreens);
}

void PlayMiniGameModal::Awake() {
    // The returned ids are kept because OnDestroy needs them to remove these handlers, which
    // capture this.
    if (engine::Button* play = playButton.Get()) _playClick = play->OnClick().Add([this] { HandlePlayButtonClick(); });
    if (engine::Button* close = closeButton.Get()) _closeClick = close->OnClick().Add([this] { Close(); });
    CreateItems();
}

void PlayMiniGameModal::CreateItems() {
    auto container = _container.lock();
    // Without anchors there would be no drawn game either, and drawn.front() below needs at least
    // one.
    if (!container || !_configsSet || !_miniGamesService || !itemTemplate || placement.empty()) return;
    std::vector<MiniGameType> games = _miniGamesService->ActiveGames();
    // Fewer open games than anchors: none is offered.
    if (games.size() < placement.size()) return;
    // One game for each anchor, as the loop below indexes drawn by anchor; the size check above
    // makes sure there are enough to draw from.
    std::vector<MiniGameType> drawn =
        Utils::Random::RandomTools::GenerateUniqueInArray(games, static_cast<int>(placement.size()));
    // A suggestion the draw missed takes the first place: with A, B, C drawn and D suggested, the
    // dialog shows D, B, C. If it was drawn already it stays where it is, so no game appears
    // twice.
    if (const auto prior = _miniGamesService->GetPriorGameConfig();
        prior && std::find(drawn.begin(), drawn.end(), prior->Id) == drawn.end())
        drawn.front() = prior->Id;
    for (std::size_t i = 0; i < placement.size(); ++i) {
        engine::RectTransform* anchor = placement[i].Get();
        const auto config = _configsSet->TryGetConfigById(drawn[i]);
        // Leaves just this place empty; the other anchors are still filled.
        if (!anchor || !config) continue;
        // Asking for the best score with 0 reads it without recording anything.
        MiniGameItem* item = MiniGameItem::CreateFromTemplate(
            itemTemplate, anchor->GetTransform(), *container, config->GameThumbnail, config->Id,
            config->GameNameLocalizationKey, _miniGamesService->GetBestScore(config->Id, 0), false, 0,
            _miniGamesService->GetMultiplierForGame(config->Id));
        if (!item) continue;
        if (engine::Image* background = item->backgroundImage.Get(); background && itemBackground)
            background->SetColor(*itemBackground);
        // Anchors at the middle of the parent and no offset centre the item on its placement,
        // whatever position the template had.
        if (auto* rect = item->GetComponent<engine::RectTransform>()) {
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
            rect->SetAnchoredPosition({0, 0});
        }
        _items.emplace_back(item);
        // A 0 is stored for an item without a button, so that _itemClicks[i] keeps belonging to
        // _items[i] when OnDestroy pairs them.
        _itemClicks.push_back(item->ButtonComponent() ? item->ButtonComponent()->OnClick().Add([this] { Close(); }) : 0);
    }
}

// Items that no longer exist are left out, so the result can be shorter than the number created.
std::vector<PlayMiniGameModal::MiniGameItem*> PlayMiniGameModal::Items() const {
    std::vector<MiniGameItem*> items;
    for (const auto& item : _items)
        if (MiniGameItem* live = item.Get()) items.push_back(live);
    return items;
}

void PlayMiniGameModal::OnAppear(std::function<void()> onComplete) {
    // Set before the base class starts the appearance, so the amount is in place when the dialog
    // shows.
    if (engine::Text* amount = amountText.Get()) amount->SetText(std::to_string(_moneyDiff));
    QueueScreen::OnAppear(std::move(onComplete));
}

// Buttons and items are looked up again and checked, since any of them may be gone by now.
// Handlers left on a surviving button would call into a destroyed dialog.
void PlayMiniGameModal::OnDestroy() {
    if (engine::Button* play = playButton.Get()) play->OnClick().Remove(_playClick);
    if (engine::Button* close = closeButton.Get()) close->OnClick().Remove(_closeClick);
    for (std::size_t i = 0; i < _items.size() && i < _itemClicks.size(); ++i)
        if (MiniGameItem* item = _items[i].Get(); item && item->ButtonComponent())
            item->ButtonComponent()->OnClick().Remove(_itemClicks[i]);
    _items.clear();
    _itemClicks.clear();
    QueueScreen::OnDestroy();
}

// The flag makes repeated clicks dequeue at most once, and the check of the current screen keeps
// the call from removing another screen that has taken this one's place.
void PlayMiniGameModal::Close() {
    if (_isClosing) return;
    _isClosing = true;
    if (auto navigator = GetNavigator(); navigator && navigator->GetCurrent() == this) navigator->Dequeue();
}

void PlayMiniGameModal::HandlePlayButtonClick() {
    // Close returns nothing, so the flag is tested here as well; otherwise a second click would
    // navigate again.
    if (_isClosing) return;
    Close();
    if (!_screensNavigator) return;
    using UI::Root::ScreensNavigator::Screens::Main::MainScreen;
    using UI::Root::ScreensNavigator::Screens::MiniGames::MiniGamesScreen;
    // With the main screen on top, switching its tab is enough. Any other screen, or none, fails
    // the cast and the games screen is pushed instead.
    if (auto* main = dynamic_cast<MainScreen*>(_screensNavigator->GetCurrent())) {
        UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic::GamesTabNavAction games;
        games.showInter = false;
        games.forceGames = true;
        main->Navigate(games);
        return;
    }
    _screensNavigator->Push<MiniGamesScreen>(MiniGamesScreen::GetContextDecorator(false, true));
}

}  // namespace Game::MiniGames
