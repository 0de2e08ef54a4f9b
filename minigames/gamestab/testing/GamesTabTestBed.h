/*
 * Tests derive from GamesTabTestBed and call Begin, which declares the signals, binds the fakes
 * into the project container, starts the app and only then resolves the root stack and the signal
 * bus. The fixture and the container point at the same fakes, so a test scripts an answer by
 * writing to a fake's public field and reads back what it recorded. PushScreen needs Begin to have
 * run, and the tile helpers work on the screen it returns. Swapping a whole fake has to happen
 * before Begin, while changing the fields inside one works later too.
 */
#pragma once
// The games tab in a test: a fixture catalogue (four games, three teasers), a scripted mini-games
// service, the real load command over a scenes service that records what it is asked to load, the main
// screen with the real games tab and the screen on the root stack, drawn offscreen on a phone.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contracts/ads/crosspromo/ICrossPromoItemFactory.h"
#include "contracts/ads/crosspromo/ICrossPromoService.h"
#include "engine/ui/RectTransform.h"
#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/minigames/framework/IMiniGamesService.h"
#include "contracts/minigames/framework/MiniGameConfig.h"
#include "contracts/minigames/framework/MiniGamesScreenKey.h"
#include "contracts/home/contexts/TopLevelContextChangeRequestSignal.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskRewardClaimedSignal.h"
#include "engine/async/CompletionSource.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/ui/EmojiSprite.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/StackNavigator.h"
#include "home/testing/ModifierListProperties.h"
#include "minigames/framework/MiniGameApplySignal.h"
#include "minigames/framework/MiniGameConfigsSet.h"
#include "minigames/framework/PlayMiniGameModal.h"
#include "minigames/framework/PlayMiniGameModalPrefab.h"
#include "minigames/framework/testing/MiniGameFakes.h"
#include "minigames/gamestab/MiniGamesScreen.h"
#include "minigames/gamestab/MiniGamesScreenPrefab.h"
#include "pet/events/InGameEventsInstaller.h"
#include "ui/main/MainScreen.h"
#include "ui/modals/testing/ModalTestBed.h"

namespace UI::Root::ScreensNavigator::Screens::MiniGames::Testing {

using Game::Services::MiniGames::MiniGameConfig;
using Game::Services::MiniGames::MiniGameType;

// Every game's answers are set by the test.
class ScriptedMiniGames final : public Game::Services::MiniGames::IMiniGamesService {
public:
    const std::vector<MiniGameType>& ActiveGames() const override { return active; }
    std::int32_t Multiplier() const override { return multiplier; }
    void Bootstrap() override {}
    // Presence in `locks` is what locks a game, not the size of the level. With locks[Plank] = 7
    // the result is true and lockLevel is 7; a game missing from the map gives false and -1. A
    // game stored with level 0 still counts as locked.
    bool IsGameLocked(MiniGameType type, std::int32_t& lockLevel) const override {
        const auto it = locks.find(type);
        lockLevel = it == locks.end() ? -1 : it->second;
        return it != locks.end();
    }
    // Reads and raises the record in one call. With 40 stored, passing 25 returns 40, while
    // passing 60 stores and returns 60. A game not seen before starts from 0, because operator[]
    // creates its entry, so a negative value returns 0.
    std::int32_t GetBestScore(MiniGameType type, std::int32_t value) override {
        auto& best = bests[type];
        best = std::max(best, value);
        return best;
    }
    std::shared_ptr<const MiniGameConfig> GetPriorGameConfig() const override { return prior; }
    // Falls back to 1 for a game without an entry; the general `multiplier` plays no part in it.
    // The lookup uses find because operator[] would insert and cannot be called in a const method.
    std::int32_t GetMultiplierForGame(MiniGameType type) const override {
        const auto it = multipliers.find(type);
        return it == multipliers.end() ? 1 : it->second;
    }

    // Three of the catalogue's four games are active. ZuzazuZoziz is in the catalogue but stays
    // out of this list until a test adds it.
    std::vector<MiniGameType> active{MiniGameType::MusicAndDance, MiniGameType::DuzevIdarav, MiniGameType::Plank};
    std::map<MiniGameType, std::int32_t> locks;
    std::map<MiniGameType, std::int32_t> bests;
    std::map<MiniGameType, std::int32_t> multipliers;
    std::int32_t multiplier = 2;
    // Null until a test sets it, so by default there is no prior game.
    std::shared_ptr<const MiniGameConfig> prior;
};

// Offers `item` as the unwatched one.
class OfferingCustomization final : public Game::Services::Customization::ICustomizationService {
public:
    void Bootstrap() override {}
    bool ShouldShowBadgeForType(Game::Services::Customization::CustomizationType) const override { return false; }
    // The flag is ignored: both values get the same item, which is null until a test assigns one.
    std::shared_ptr<const Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig> GetPriorItem(
        bool) const override {
        return item;
    }
    std::shared_ptr<const Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig> item;
};

class ListedCrossPromo final : public Game::Services::CrossPromo::ICrossPromoService {
public:
    void Bootstrap() override {}
    // Hands out a reference to the member, so entries a test adds later are seen by the next read.
    // The list starts empty.
    const std::vector<Game::Services::CrossPromo::CrossPromoMiniGamesData>& GetCrossPromoMiniGamesDataSet()
        const override {
        return list;
    }
    std::vector<Game::Services::CrossPromo::CrossPromoMiniGamesData> list;
};

// A promotion's tile as a bare object named after its title.
class NamedPromoTiles final : public Game::Services::CrossPromo::ICrossPromoItemFactory {
public:
    // The container goes unused and the tile is parented straight away. Data titled "Kite" gives
    // an object named "Promo:Kite", which a test can look for by name.
    engine::GameObject* CreateGamesTabItem(engine::Transform* parent, engine::Container&,
                                           const Game::Services::CrossPromo::CrossPromoData& data) override {
        engine::RectTransform* rect = engine::RectTransform::Create("Promo:" + data.Title, parent);
        return rect->GetGameObject();
    }
};

// Records each load and leaves it pending.
class RecordingScenes final : public ::Services::Scenes::IScenesService {
public:
    // The answer depends on the name alone, so asking for a load never makes another scene count
    // as loaded.
    bool IsLoaded(const std::string& name) const override { return name == "NewQuorbeline"; }
    // The name is recorded before the wait, so a test can check the request although the load does
    // not finish. All loads wait on the one `never` source, so completing it would release them
    // together.
    engine::Task<> LoadScene(std::string name, engine::LoadSceneMode, ::Services::Scenes::ExtraBindings,
                             ::Services::Scenes::ContainerMode, ::Services::Scenes::ExtraBindings) override {
        loads.push_back(name);
        co_await never.GetTask();
    }
    // Finishes without waiting and leaves no record, unlike a load.
    engine::Task<> UnloadScene(std::string) override { co_return; }
    std::vector<std::string> loads;
    engine::CompletionSource<> never;
};

// Four games (ZuzazuZoziz without a picture) and three teasers.
inline std::shared_ptr<Game::Services::MiniGames::MiniGameConfigsSet> FixtureCatalogue() {
    // A null emoji gives a config with a null sprite, which lets tests cover a tile that has no
    // picture.
    auto game = [](MiniGameType type, const char* emoji, const char* key) {
        return std::make_shared<const MiniGameConfig>(type, emoji ? engine::EmojiSprite::Create(emoji) : nullptr, key);
    };
    // Each call builds a new set, so one fixture's catalogue is not shared with another's.
    return std::make_shared<Game::Services::MiniGames::MiniGameConfigsSet>(
        std::vector<std::shared_ptr<const MiniGameConfig>>{
            game(MiniGameType::MusicAndDance, "🎵", "minigame.musicanddance"),
            game(MiniGameType::DuzevIdarav, "🪜", "minigame.stairs"),
            game(MiniGameType::Plank, "🪵", "minigame.plank"),
            game(MiniGameType::ZuzazuZoziz, nullptr, "minigame.zuzazu")},
        std::vector<std::shared_ptr<const MiniGameConfig>>{game(MiniGameType::Teaser5, "🚀", "minigame.teaser5"),
                                                           game(MiniGameType::Teaser6, "🧩", "minigame.teaser6"),
                                                           game(MiniGameType::Teaser7, "🏎", "minigame.teaser7")});
}

class GamesTabTestBed : public UI::Modals::Testing::ModalTestBed {
protected:
    using TutorialStep = ::Services::Tutorial::TutorialStep;
    using StandInTasksScreen = Main::Testing::StandInTasksScreen;

    void Begin() {
        auto& c = *project.GetContainer();
        // The signal bus goes in before the signals are declared, and all declarations come before
        // Start. OptionalSubscriber marks signals that may have no listener, which is the case in
        // many tests.
        c.Install<engine::SignalBusInstaller>();
        c.Install<Game::InGameEvents::InGameEventsInstaller>();
        c.DeclareSignal<UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal>()
            .OptionalSubscriber();
        c.DeclareSignal<Game::Services::Bootstrap::GameBootstrappedSignal>().OptionalSubscriber();
        // What the tab bar's badges listen to.
        c.DeclareSignal<Game::GameTasks::Signals::GameTaskCompletedSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::GameTasks::Signals::GameTaskRewardClaimedSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::GameTasks::Signals::DailyGameTaskCompletedSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::GameTasks::Signals::DailyGameTaskRewardClaimedSignal>().OptionalSubscriber();
        c.DeclareSignal<::Services::Bootstrap::AppBootstrappedSignal>().OptionalSubscriber();
        // From here on the container holds these very instances. Pointing a member such as
        // `miniGames` at a new object after this leaves the app with the old one.
        Bind<::Services::Scenes::IScenesService>(scenes);
        Bind<Game::Services::Properties::IPropertiesService>(properties);
        Bind<::Services::Tutorial::ITutorialService>(tutorial);
        Bind<Game::Services::MiniGames::IMiniGamesService>(miniGames);
        Bind<Game::Services::Customization::ICustomizationService>(customization);
        Bind<Game::Services::CrossPromo::ICrossPromoService>(crossPromo);
        Bind<Game::Services::CrossPromo::ICrossPromoItemFactory>(promoTiles);
        c.DeclareSignal<Game::Services::MiniGames::MiniGameApplySignal>().OptionalSubscriber();
        c.Bind<Game::Services::MiniGames::MiniGameConfigsSet>().FromInstance(catalogue);
        // Runs after the default bindings and before the app starts, so an override can still add
        // to the container.
        BindExtras(c);
        ownedTabs[0] = Navigation::ScreenTemplate::Of<MiniGamesScreen>(MiniGamesScreenPrefab::Screen());
        bindOwnedScreens = [](engine::Container& container) {
            namespace Owned = Main::Testing;
            // The helper is called BindStandIn, but the type given here is the real
            // MiniGamesScreen.
            Owned::BindStandIn<MiniGamesScreen>(container, MiniGamesScreenKey::Id);
            Owned::BindStandIn<Owned::StandInCustomizationScreen>(container, Customization::CustomizationScreenKey::Id);
            Owned::BindStandIn<Owned::StandInCustomizationItemsScreen>(container,
                                                                      Customization::CustomizationItemsScreenKey::Id);
            Owned::BindStandIn<Owned::StandInTasksScreen>(container, Tasks::TasksScreenKey::Id);
            Owned::BindStandIn<Owned::StandInGardenScreen>(container, Garden::GardenScreenKey::Id);
        };
        // The first list holds the modal and the second the root screens. The games screen prefab
        // thus serves twice: as a tab of the main screen and as a screen pushed on the root stack.
        Start({Navigation::ScreenTemplate::Of<Game::MiniGames::PlayMiniGameModal>(Game::MiniGames::PlayMiniGameModalPrefab())},
              {Navigation::ScreenTemplate::Of<MiniGamesScreen>(MiniGamesScreenPrefab::Screen()),
                   Main::MainScreenPrefabs::StandIn<StandInTasksScreen>("TasksScreen", Main::MainScreenPrefabs::TasksLook)});
        // Both pointers stay null until this point, so helpers that use them must not run before
        // Begin.
        screens = c.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
        bus = c.Resolve<engine::SignalBus>();
    }
    // For fixtures that bind more before the start.
    virtual void BindExtras(engine::Container&) {}

    // The games screen pushed over the main screen, as the mood screen's button pushes it.
    MiniGamesScreen* PushScreen(bool showInter = false, bool forceGames = false) {
        // The stack is reset for the first push only, since `main` is remembered. A second call
        // puts another games screen on top of whatever is there.
        if (!main) main = screens->ResetTo<Main::MainScreen>();
        auto* screen = screens->Push<MiniGamesScreen>(MiniGamesScreen::GetContextDecorator(showInter, forceGames));
        // Runs 0.6 seconds of app time, so callers see the screen after that time and not at the
        // moment of the push.
        app.Seconds(0.6);
        return screen;
    }
    // Keeps the order of the screen's items. An unlocked game gives its bare id, and one locked
    // until level 7 gives the id followed by "@7", so one comparison checks order and locks
    // together.
    std::vector<std::string> Names(MiniGamesScreen* screen) const {
        std::vector<std::string> names;
        for (MiniGameItem* item : screen->Items())
            names.push_back(item->MiniGameId() + (item->IsLocked() ? "@" + std::to_string(item->LockLevel()) : ""));
        return names;
    }
    // Returns the first match, or null when the screen has no tile for that game. Press
    // dereferences its argument, so a test should be sure of the tile before passing it on.
    MiniGameItem* Tile(MiniGamesScreen* screen, MiniGameType type) const {
        for (MiniGameItem* item : screen->Items())
            if (item->Game() == type) return item;
        return nullptr;
    }
    // Fires the click event directly, without a pointer or hit test, so it does not show that the
    // tile can be reached by touch.
    void Press(MiniGameItem* item) { item->ButtonComponent()->OnClick().Invoke(); }
    // Counts only the games screen's own placement; other interstitials in the same record are
    // left out.
    int GamesInterstitials() const {
        return static_cast<int>(std::count(rewarded->interstitials.begin(), rewarded->interstitials.end(),
                                           MiniGamesScreen::InterstitialPlacement));
    }

    // The caller names the interface and T is deduced from the fake, as in
    // Bind<IScenesService>(scenes). The cast shares ownership, so the fixture and the container
    // keep the same object alive.
    template <class I, class T>
    void Bind(const std::shared_ptr<T>& instance) {
        project.GetContainer()->Bind<I>().FromInstance(std::static_pointer_cast<I>(instance));
    }

    // The fakes exist as soon as the fixture does, so a test can script them before Begin.
    std::shared_ptr<RecordingScenes> scenes = std::make_shared<RecordingScenes>();
    std::shared_ptr<Game::Home::Testing::ModifierListProperties> properties =
        std::make_shared<Game::Home::Testing::ModifierListProperties>(0.5f);
    std::shared_ptr<Game::MiniGames::Testing::StepsTutorial> tutorial =
        std::make_shared<Game::MiniGames::Testing::StepsTutorial>();
    std::shared_ptr<ScriptedMiniGames> miniGames = std::make_shared<ScriptedMiniGames>();
    std::shared_ptr<OfferingCustomization> customization = std::make_shared<OfferingCustomization>();
    std::shared_ptr<ListedCrossPromo> crossPromo = std::make_shared<ListedCrossPromo>();
    // Bare named objects unless a test gives the real tiles.
    std::shared_ptr<Game::Services::CrossPromo::ICrossPromoItemFactory> promoTiles = std::make_shared<NamedPromoTiles>();
    std::shared_ptr<Game::Services::MiniGames::MiniGameConfigsSet> catalogue = FixtureCatalogue();
    std::shared_ptr<Navigation::StackNavigator> screens;
    std::shared_ptr<engine::SignalBus> bus;
    // Not owned here; null until the first PushScreen.
    Main::MainScreen* main = nullptr;
};

}  // namespace UI::Root::ScreensNavigator::Screens::MiniGames::Testing
