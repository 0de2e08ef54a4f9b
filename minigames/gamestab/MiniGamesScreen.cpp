/*
 * Runs the life of the games tab: prepares it, may show an ad, fills a column with tiles and
 * clears up afterwards. OnAppear starts the coroutine Appearance, which styles the header, reads
 * the game order, waits for the ad, then starts the base class's appearance, hooks the close
 * button and calls SpawnItems. The tiles share the screen's gate, and those of real games report a
 * starting load to HandlePlayButtonClick, which takes the screen off its navigator. The close
 * listener lasts for one appearance, while the header setup stays until OnDestroy.
 */
#include "minigames/gamestab/MiniGamesScreen.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/minigames/framework/GamesScreenShownEvent.h"
#include "contracts/minigames/framework/IMiniGamesService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/navigation/StackNavigator.h"
#include "minigames/framework/MiniGameConfigsSet.h"
#include "ui/header/Header.h"

namespace UI::Root::ScreensNavigator::Screens::MiniGames {

using Game::Services::MiniGames::MiniGameConfig;
using Game::Services::MiniGames::MiniGameType;
using ::Services::Tutorial::TutorialStep;

void MiniGamesScreen::Inject(engine::Injector& in) {
    // With no parameters bound, both flags keep their default of false.
    MiniGamesScreenParameters parameters;
    if (in.TryResolve(parameters)) {
        _showInter = parameters.showInter;
        _forceGames = parameters.forceGames;
    }
    _container = in.GetContainer().weak_from_this();
    in.TryResolve(_signalBus);
    in.TryResolve(_analyticsService);
    in.TryResolve(_adsMonetizationService);
    in.TryResolve(_tutorialService);
    in.TryResolve(_remoteConfigService);
    in.TryResolve(_miniGamesService);
    in.TryResolve(_header);
    in.TryResolve(_configsSet);
}

void MiniGamesScreen::OnAppear(std::function<void()> onComplete) {
    Appearance(engine::Ref<MiniGamesScreen>(this), std::move(onComplete)).Forget();
}

// Static, with a Ref for the screen, because the wait for the ad can outlast it: after co_await
// the pointer has to be fetched again and may be null.
engine::Task<> MiniGamesScreen::Appearance(engine::Ref<MiniGamesScreen> self, std::function<void()> onComplete) {
    MiniGamesScreen* screen = self.Get();
    if (screen->_analyticsService) screen->_analyticsService->TrackEvent("mini_games_screen", "show");
    // Once: the one removal when the screen goes must leave no copy styling the header for good.
    if (screen->_header && !screen->_isSetupAdded) {
        screen->_header->AddVisualSetup(screen->_headerSetup);
        screen->_isSetupAdded = true;
    }
    screen->ReadOrder();
    bool firstOpeningInter = false;
    if (screen->_tutorialService) {
        // The step is read before it is marked below; the other way round the first opening would
        // look like a later one. It is marked whether or not an ad follows, so the remote flag
        // counts once.
        if (!screen->_tutorialService->IsStepCompleted(TutorialStep::MiniGameScreenOpening))
            firstOpeningInter = screen->_remoteConfigService &&
                                screen->_remoteConfigService->GetValue(kShowInterDuringTutorialKey).BoolValue();
        screen->_tutorialService->SetStepCompleted(TutorialStep::MiniGameScreenOpening);
    }
    bool isInterShown = false;
    if ((screen->_showInter || firstOpeningInter) && screen->_adsMonetizationService) {
        // A local copy keeps the service alive through the wait even if the screen, and its own
        // pointer, go.
        std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> ads = screen->_adsMonetizationService;
        // A failure here leaves isInterShown false and the appearance goes on, so the tab still
        // opens.
        try {
            isInterShown = co_await ads->TryShowInterstitial(InterstitialPlacement);
        } catch (const std::exception& e) {
            engine::Log::Warning("MiniGamesScreen: the interstitial failed: {}", e.what());
        }
        screen = self.Get();
        if (!screen) {
            // The navigator waits for its completion even from a screen that went meanwhile.
            if (onComplete) onComplete();
            co_return;
        }
    }
    if (screen->_signalBus) {
        // A subscriber's exception must not keep the tiles from being built or onComplete from
        // being passed on.
        try {
            screen->_signalBus->Fire(Game::Services::MiniGames::GamesScreenShownEvent{isInterShown});
        } catch (const std::exception& e) {
            engine::Log::Warning("MiniGamesScreen: GamesScreenShownEvent: {}", e.what());
        }
    }
    screen->FadingStackScreen::OnAppear(std::move(onComplete));
    screen->AddCloseListener();
    screen->SpawnItems();
    screen->_onAllItemsSpawned.Invoke();
}

void MiniGamesScreen::ReadOrder() {
    if (!_remoteConfigService) return;
    const std::string text = _remoteConfigService->GetValue(kMiniGamesOrderKey).StringValue();
    try {
        // Parsing and conversion both finish before the assignment, so a throw leaves the old list
        // whole. Text such as [1, 2] is valid JSON yet still fails, as its elements are not
        // strings.
        _miniGamesOrder = nlohmann::json::parse(text).get<std::vector<std::string>>();
    } catch (const std::exception& e) {
        engine::Log::Error("MiniGamesScreen: \"{}\" is not a list of game names ({}); the earlier order stays",
                           kMiniGamesOrderKey, e.what());
    }
}

MiniGameItem* MiniGamesScreen::Spawn(const MiniGameConfig& config, bool locked, std::int32_t lockLevel,
                                     std::int32_t bestScore, std::int32_t multiplier) {
    auto container = _container.lock();
    engine::RectTransform* content = scrollContent.Get();
    if (!container || !content) return nullptr;
    MiniGameItem* item = MiniGameItem::CreateFromTemplate(tileTemplate, content->GetTransform(), *container,
                                                          config.GameThumbnail, config.Id,
                                                          config.GameNameLocalizationKey, bestScore, locked,
                                                          lockLevel, multiplier);
    if (!item) return nullptr;
    // Replaces the gate the tile made for itself, so that a load begun from one tile stops presses
    // on the others.
    item->ShareGate(_gate);
    _items.emplace_back(item);
    return item;
}

// Clears whatever is under scrollContent, not just the tiles in _items, going from the last child
// so that a removal does not shift the indexes still ahead. Then it adds three runs of tiles: an
// order of B with A, B and C active gives B, A, C and after them the teasers.
void MiniGamesScreen::SpawnItems() {
    // A screen shown again builds its column anew rather than adding a second one under it.
    if (engine::RectTransform* content = scrollContent.Get())
        for (int i = content->GetTransform()->GetChildCount() - 1; i >= 0; --i)
            engine::GameObject::DestroyImmediate(content->GetTransform()->GetChild(i)->GetGameObject());
    _items.clear();
    if (!_configsSet || !_miniGamesService) return;
    const Utils::Events::Listener<> play(this, &MiniGamesScreen::HandlePlayButtonClick);
    auto spawnGame = [&](const MiniGameConfig& config) {
        std::int32_t lockLevel = 0;
        const bool locked = _miniGamesService->IsGameLocked(config.Id, lockLevel);
        const std::int32_t best = std::max<std::int32_t>(0, _miniGamesService->GetBestScore(config.Id, 0));
        const std::int32_t multiplier = _miniGamesService->GetMultiplierForGame(config.Id);
        if (MiniGameItem* item = Spawn(config, locked, lockLevel, best, multiplier))
            item->OnPlayPressed().AddListener(play);
    };
    // Names without a configuration are passed over. A name listed here gets its tile without a
    // look at ActiveGames.
    for (const std::string& name : _miniGamesOrder)
        if (const auto config = _configsSet->TryGetConfigById(name)) spawnGame(*config);
    for (const MiniGameType game : _miniGamesService->ActiveGames()) {
        const std::string_view name = Game::Services::MiniGames::ToString(game);
        if (std::find(_miniGamesOrder.begin(), _miniGamesOrder.end(), name) != _miniGamesOrder.end()) continue;
        if (const auto config = _configsSet->TryGetConfigById(game)) spawnGame(*config);
    }
    const auto& teasers = _configsSet->FakeConfigs();
    for (std::size_t i = 0; i < teasers.size(); ++i) {
        if (!teasers[i]) continue;
        // The index counts empty entries too, so a gap does not move the later levels: the third
        // teaser reads 10 + 5 x 2 = 20 even if the second is missing.
        const auto level = static_cast<std::int32_t>(kFirstTeaserLevel + kTeaserLevelStep * static_cast<int>(i));
        const std::int32_t best = std::max<std::int32_t>(0, _miniGamesService->GetBestScore(teasers[i]->Id, 0));
        // Locked, so a press goes to the tasks; no play listener is added, and a multiplier of 1
        // hides the badge.
        Spawn(*teasers[i], true, level, best, 1);
    }
}

std::vector<MiniGameItem*> MiniGamesScreen::Items() const {
    std::vector<MiniGameItem*> items;
    for (const auto& item : _items)
        if (MiniGameItem* live = item.Get()) items.push_back(live);
    return items;
}

// Reached from a tile's onBeforeLoad callback, so it runs when a load begins rather than at the
// press. Leaving for a game sends the same "close" event as the header's button.
void MiniGamesScreen::HandlePlayButtonClick() {
    HandleCloseButtonClick();
    // The load has emptied the root stack, or let the tab's navigator go, before this runs: a pop of a
    // screen no longer on its navigator would take off another screen or fail on an empty stack.
    if (auto navigator = GetNavigator(); navigator && navigator->GetCurrent() == this) navigator->Pop();
}

void MiniGamesScreen::HandleCloseButtonClick() {
    if (_analyticsService) _analyticsService->TrackEvent("mini_games_screen", "close");
}

void MiniGamesScreen::AddCloseListener() {
    // Dropping any earlier subscription first keeps a second appearance from sending the close
    // event twice.
    RemoveCloseListener();
    engine::Button* close = _header ? _header->CloseButton() : nullptr;
    if (!close) return;
    // Remembered so that removal reaches the button that was subscribed, whatever CloseButton()
    // returns later.
    _closeButton = engine::Ref<engine::Button>(close);
    _closeListener = close->OnClick().Add([this] { HandleCloseButtonClick(); });
}

void MiniGamesScreen::RemoveCloseListener() {
    if (engine::Button* close = _closeButton.Get()) close->OnClick().Remove(_closeListener);
    _closeButton = {};
    _closeListener = 0;
}

void MiniGamesScreen::OnDisappear(std::function<void()> onComplete) {
    RemoveCloseListener();
    FadingStackScreen::OnDisappear(std::move(onComplete));
}

void MiniGamesScreen::OnDestroy() {
    // Repeats OnDisappear's removal for a screen destroyed without it; with no button remembered
    // it does nothing to the header.
    RemoveCloseListener();
    if (_header && _isSetupAdded) _header->RemoveVisualSetup(_headerSetup);
    _isSetupAdded = false;
    FadingStackScreen::OnDestroy();
}

}  // namespace UI::Root::ScreensNavigator::Screens::MiniGames
