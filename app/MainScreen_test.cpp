/*
 * Runs the main screen offscreen in a container wired by hand, with ads and analytics replaced by
 * objects that record what they are asked. SetUp installs signals, services and screen templates,
 * starts the project, and then resolves the root navigator that Open uses to show the main screen.
 * Tests change tabs in two ways: Navigate, which switches silently from code, and Tap, which sends
 * simulated input to a tab's centre and so passes through the tab bar. The effects are read back
 * from the current screen, the recorded context requests, the interstitial placements and the
 * analytics events.
 */
#include "ui/main/MainScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/installers/OwnedScreensInstaller.h"
#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "customization/screens/CustomizationItemsScreen.h"
#include "customization/screens/CustomizationScreen.h"
#include "engine/core/GameObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "foundation/navigation/StackNavigator.h"
#include "contracts/home/contexts/TopLevelContextChangeRequestSignal.h"
#include "minigames/gamestab/MiniGamesScreen.h"
#include "progression/gametasks/TasksScreen.h"
#include "pet/events/InGameEventsInstaller.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskRewardClaimedSignal.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"
#include "ui/main/CustomizationButton.h"
#include "ui/main/IMainScreenActivationListener.h"
#include "ui/main/MainScreenNavAction.h"
#include "ui/main/MainScreenPrefabs.h"
#include "ui/main/navactions/GamesTabNavAction.h"
#include "ui/main/navactions/QuorbelineTabNavAction.h"
#include "ui/main/navactions/TasksTabNavAction.h"
#include "ui/main/quorbeline/QuorbelineScreen.h"
#include "ui/main/tabs/TabBar.h"
#include "ui/main/tabs/TabBarTab.h"

namespace UI::Root::ScreensNavigator::Screens::Main {
namespace {

using Game::Contexts::ContextController::ContextType;
using Services::Analytics::InMemoryAnalyticsService;
using UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal;
using Components::Tabs::TabBarTab;

// A tab screen that counts the main screen's returns.
class ListeningTab final : public UI::Kit::Screens::FadingStackScreen, public IMainScreenActivationListener {
public:
    static constexpr Navigation::ScreenTypeName<ListeningTab> TypeName{"UI.Testing.ListeningTab"};
    void OnMainScreenActivation() override { ++activations; }
    int activations = 0;
};
// Opens ListeningTab under the id of a tab that the bar already has, because SetUp adds a screen
// template for it but no tab on the bar.
class ListeningTabNavAction final : public MainScreenNavAction<ListeningTab> {
public:
    std::string TargetTabId() const override { return "Quorbeline"; }
};

// Shows no ads: both calls answer false. Interstitial placements are kept in the order they were
// asked for, so a test can tell which screens tried one. Rewarded requests leave no record.
class CountingAds final : public Game::Services::AdsMonetization::IAdsMonetizationService {
public:
    void Bootstrap() override {}
    engine::Task<bool> TryShowRewarded(std::string) override { co_return false; }
    engine::Task<bool> TryShowInterstitial(std::string placement) override {
        interstitials.push_back(placement);
        co_return false;
    }
    std::vector<std::string> interstitials;
};

class MainScreenTest : public ::testing::Test {
protected:
    // The order matters: bindings and templates go in before the project starts, and the navigator
    // and signal bus are resolved after it.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        // The render target and the input screen size must agree, since Tap feeds positions taken
        // from laid-out widgets straight into the input simulator.
        ASSERT_TRUE(app.app().Extension<engine::Graphics>().UseOffscreen(540, 960, &error)) << error;
        app.app().Extension<engine::InputSystem>().SetScreenSize(540, 960);
        engine::Container& c = *project.GetContainer();
        c.Install<engine::SignalBusInstaller>();
        // An optional subscriber lets the signal fire with nobody listening. The fixture does
        // subscribe below, but only once the project has started.
        c.DeclareSignal<TopLevelContextChangeRequestSignal>().OptionalSubscriber();
        // What the badges listen to.
        c.Install<Game::InGameEvents::InGameEventsInstaller>();
        // The task signals are declared one by one, as these tests install nothing for the tasks
        // themselves.
        c.DeclareSignal<Game::GameTasks::Signals::GameTaskCompletedSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::GameTasks::Signals::GameTaskRewardClaimedSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::GameTasks::Signals::DailyGameTaskCompletedSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::GameTasks::Signals::DailyGameTaskRewardClaimedSignal>().OptionalSubscriber();
        // Bound under the interface type, while the fixture keeps the concrete pointer to the same
        // object. That is how a test reads the placements that the screens asked for. The
        // analytics binding below works the same way.
        c.Bind<Game::Services::AdsMonetization::IAdsMonetizationService>().FromInstance(
            std::static_pointer_cast<Game::Services::AdsMonetization::IAdsMonetizationService>(ads));
        c.Bind<Services::Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<Services::Analytics::IAnalyticsService>(analytics));
        std::vector<Navigation::ScreenTemplate> tabs =
            MainScreenPrefabs::TabTemplates(app::OwnedScreensInstaller::TabTemplates());
        // The extra tab screen must join the list before the list is moved into the main screen's
        // prefab below. Its builder runs when it is given a parent, so each call makes a new
        // object.
        tabs.push_back(Navigation::ScreenTemplate::Of<ListeningTab>(
            engine::Prefab{"ListeningTab", [](engine::Transform* parent) {
                               engine::RectTransform* rect = engine::RectTransform::Create("ListeningTab", parent);
                               rect->Stretch();
                               rect->GetGameObject()->AddComponent<ListeningTab>();
                               return rect->GetGameObject();
                           }}));
        Navigation::RootNavigatorsSettings settings;
        settings.screens.templates = {
            Navigation::ScreenTemplate::Of<MainScreen>(MainScreenPrefabs::MainScreen(std::move(tabs)))};
        // Screens that open over the main screen belong to the root navigator, not to the tabs.
        // The tests push CustomizationScreen there, for example.
        for (Navigation::ScreenTemplate& screen : app::OwnedScreensInstaller::RootScreenTemplates())
            settings.screens.templates.push_back(std::move(screen));
        // The settings are moved away here, so every template has to be in them by now.
        c.Install<Navigation::RootNavigatorsInstaller>(std::move(settings));
        c.Install<app::OwnedScreensInstaller>();
        // Simulated taps reach the widgets through the event system.
        engine::UiFactory::CreateEventSystem();
        project.Start();
        screens = c.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
        // The callback holds a pointer to the fixture and appends to requests. The subscription is
        // kept in a member so that it lasts for the whole test.
        subscription = c.Resolve<engine::SignalBus>()->Subscribe<TopLevelContextChangeRequestSignal>(
            [this](const TopLevelContextChangeRequestSignal& s) { requests.push_back(s); });
    }
    // Disposes the container while the fixture's members still exist, as the bound services and
    // the signal callback refer to them.
    void TearDown() override { project.GetContainer()->Dispose(); }

    // Replaces the whole root stack with a main screen, so its size is 1 afterwards. A null action
    // means the default opening. The half second gives the opening time to run before a test looks
    // or taps.
    MainScreen* Open(std::shared_ptr<IMainScreenNavAction> action = nullptr) {
        auto* main = screens->ResetTo<MainScreen>(MainScreen::GetContextDecorator(std::move(action)));
        app.Seconds(0.5);
        return main;
    }
    // Gives null for an id that the bar doesn't have. The id is the tab's present one, so a tab
    // that was configured anew is no longer found by its old id.
    static TabBarTab* Tab(MainScreen* main, const std::string& id) {
        for (TabBarTab* tab : main->TabBar()->Tabs())
            if (tab->Id() == id) return tab;
        return nullptr;
    }
    void Tap(TabBarTab* tab) {
        // Corners 0 and 2 are opposite, so their mean is the centre: (100, 20) and (300, 120) give
        // (200, 70). The simulator takes the same coordinates as the corners, with no y flip.
        const auto c = tab->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
        app.app().Extension<engine::InputSimulator>().Tap((engine::Vector2(c[0].x, c[0].y) + engine::Vector2(c[2].x, c[2].y)) * 0.5f);
        // Gives the press and what it triggers a few frames to run before the caller checks.
        app.Frames(3);
    }
    std::vector<std::string> TabbarEvents() const {
        std::vector<std::string> out;
        // Joins the action and its parameters into one string, so a test can compare names, values
        // and order at once. An event with parameters reads tab_selected{"tab":"Games"}; one
        // without is just its action, as in games_selected, rather than ending in "null".
        for (const auto& e : analytics->Events())
            if (e.category == "tabbar") out.push_back(e.action + (e.parameters.is_null() ? "" : e.parameters.dump()));
        return out;
    }

    // Declared first and so destroyed last: the container, the services and the navigator below
    // all go while the app still exists.
    engine::testing::TestApp app;
    engine::ProjectContext project;
    std::shared_ptr<InMemoryAnalyticsService> analytics = std::make_shared<InMemoryAnalyticsService>();
    std::shared_ptr<CountingAds> ads = std::make_shared<CountingAds>();
    // The root navigator. The main screen has a second one for its tabs, reached through
    // TabNavigator().
    std::shared_ptr<Navigation::StackNavigator> screens;
    engine::SignalSubscription subscription;
    // Context requests in the order they were fired, including those that code and not the user
    // caused.
    std::vector<TopLevelContextChangeRequestSignal> requests;
};

TEST_F(MainScreenTest, WithoutAnActionItOpensThePetTabAndAsksForNoContext) {
    MainScreen* main = Open();
    ASSERT_NE(main, nullptr);
    EXPECT_NE(dynamic_cast<Quorbeline::QuorbelineScreen*>(main->Current()), nullptr);
    EXPECT_EQ(main->TabBar()->ActiveTabId(), "Quorbeline");
    EXPECT_TRUE(Tab(main, "Quorbeline")->IsActive());
    EXPECT_EQ(main->TabNavigator()->GetStackSize(), 1);
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(TabbarEvents().empty()) << "the first navigation reports nothing";
    // The same id is looked up in two places: the project container must not know it, while the
    // main screen's own context must give the very navigator that the screen uses.
    EXPECT_EQ(project.GetContainer()->TryResolve<Navigation::StackNavigator>(MainScreen::NavigatorId), nullptr)
        << "the tab navigator is the main screen's own";
    EXPECT_EQ(main->context->Resolve<Navigation::StackNavigator>(MainScreen::NavigatorId), main->TabNavigator());
}

// The action carries its flags to the screen and afterwards refers to the screen it opened. The
// empty placement list also shows that the pet tab was not opened on the way, since that tab asks
// for an interstitial of its own.
TEST_F(MainScreenTest, AGamesActionOpensTheGamesTabWithItsFlags) {
    auto action = std::make_shared<NavActions::Generic::GamesTabNavAction>();
    action->showInter = false;
    action->forceGames = true;
    MainScreen* main = Open(action);
    auto* games = dynamic_cast<MiniGames::MiniGamesScreen*>(main->Current());
    ASSERT_NE(games, nullptr);
    EXPECT_FALSE(games->ShowInter());
    EXPECT_TRUE(games->ForceGames());
    EXPECT_EQ(action->screen.Get(), games);
    EXPECT_EQ(main->TabBar()->ActiveTabId(), "Games");
    EXPECT_FALSE(Tab(main, "Quorbeline")->IsActive());
    EXPECT_TRUE(ads->interstitials.empty()) << "shown without permission, it tries no interstitial";
}

TEST_F(MainScreenTest, NavigateSwitchesAtOnceAndSilently) {
    MainScreen* main = Open();
    int changes = 0;
    // The listener refers to a local variable, which outlives each call made below. The count has
    // to stay 0: this event tells of changes made on the bar, not of Navigate.
    main->OnTabBarScreenChanged().AddListener(Utils::Events::Listener<Navigation::StackScreen*>(
        [&](Navigation::StackScreen*) { ++changes; }));
    NavActions::Generic::TasksTabNavAction tasks;
    main->Navigate(tasks);
    EXPECT_NE(dynamic_cast<Tasks::TasksScreen*>(main->Current()), nullptr);
    TabBarTab* tab = Tab(main, "Tasks");
    EXPECT_TRUE(tab->IsActive());
    // No frame is stepped since Navigate, so the tab must have its chosen state and its larger
    // width immediately, not at the end of a tween.
    EXPECT_FALSE(engine::Tweens::IsTweening(tab->GetGameObject()->GetComponent<engine::RectTransform>()))
        << "no animation, even with the bar shown";
    EXPECT_GT(tab->GetGameObject()->GetComponent<engine::RectTransform>()->GetSizeDelta().x,
              Tab(main, "Games")->GetGameObject()->GetComponent<engine::RectTransform>()->GetSizeDelta().x);

    NavActions::Generic::QuorbelineTabNavAction pet;
    // The context is still at its default, so going back to the pet tab sends no request.
    main->Navigate(pet);
    EXPECT_TRUE(requests.empty()) << "None asks for nothing";
    // The same action is used again with the pet tab already showing. The request must still go
    // out, exactly once, and be marked as not made by the user.
    pet.targetContext = ContextType::Hygiene;
    main->Navigate(pet);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].type, ContextType::Hygiene);
    EXPECT_FALSE(requests[0].isSwitchedByUser);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(TabbarEvents().empty());
}

TEST_F(MainScreenTest, ATapOnTheGamesTabReportsItAndReplacesTheTabScreen) {
    MainScreen* main = Open();
    // A Ref turns false when its object is destroyed, which a raw pointer could not show. It is
    // taken before the tap because Current() then gives the new screen.
    engine::Ref<Navigation::StackScreen> pet(main->Current());
    std::vector<Navigation::StackScreen*> changed;
    main->OnTabBarScreenChanged().AddListener(Utils::Events::Listener<Navigation::StackScreen*>(
        [&](Navigation::StackScreen* s) { changed.push_back(s); }));
    Tap(Tab(main, "Games"));
    auto* games = dynamic_cast<MiniGames::MiniGamesScreen*>(main->Current());
    ASSERT_NE(games, nullptr);
    EXPECT_TRUE(games->ShowInter()) << "a press carries the list's own action";
    EXPECT_EQ(ads->interstitials, (std::vector<std::string>{"quorbelineScreenShown", "miniGameScreenShown"}))
        << "the pet tab tries its own before its entrance";
    EXPECT_EQ(main->TabNavigator()->GetStackSize(), 1);
    EXPECT_EQ(changed, std::vector<Navigation::StackScreen*>{games});
    // One press reports two events in this order: a general one that carries the tab's id, then
    // one specific to the tab, without parameters.
    EXPECT_EQ(TabbarEvents(), (std::vector<std::string>{R"(tab_selected{"tab":"Games"})", "games_selected"}));
    EXPECT_FALSE(pet) << "the old tab screen is released";
    EXPECT_EQ(main->TabBar()->ActiveTabId(), "Games");

    // Tapping the active tab must add nothing, so the count stays at the two events of the first
    // tap.
    Tap(Tab(main, "Games"));
    EXPECT_EQ(TabbarEvents().size(), 2u) << "the chosen tab takes no press";
}

TEST_F(MainScreenTest, ALockedTabIgnoresATapAndAnUnknownIdNavigatesNowhere) {
    MainScreen* main = Open();
    Tab(main, "Games")->SetLocked(true, false, 0.15f);
    Tap(Tab(main, "Games"));
    EXPECT_EQ(main->TabBar()->ActiveTabId(), "Quorbeline");
    EXPECT_TRUE(TabbarEvents().empty());

    // The pointer is fetched before Configure gives the tab an id that has no screen to go to. The
    // tap then splits the two halves of a press: the bar marks the tab as chosen, but the screen
    // stays the same and nothing is reported.
    TabBarTab* garden = Tab(main, "Garden");
    garden->Configure("Orchard", {}, nullptr, {176, 190}, {300, 190});
    Navigation::StackScreen* before = main->Current();
    Tap(garden);
    EXPECT_EQ(main->TabBar()->ActiveTabId(), "Orchard") << "the tab is chosen on the bar";
    EXPECT_EQ(main->Current(), before);
    EXPECT_TRUE(TabbarEvents().empty());
}

TEST_F(MainScreenTest, TheCurrentTabHearsTheMainScreenReturn) {
    MainScreen* main = Open();
    ListeningTabNavAction listening;
    main->Navigate(listening);
    app.Seconds(0.5);
    ListeningTab* tab = listening.screen.Get();
    ASSERT_NE(tab, nullptr);
    // Opening the tab may already have counted, so the test compares with this value instead of
    // with 0. Covering the main screen must leave it alone, and uncovering it must add exactly 1.
    const int before = tab->activations;
    screens->Push<Customization::CustomizationScreen>();
    app.Seconds(0.5);
    EXPECT_EQ(tab->activations, before);
    screens->Pop();
    app.Seconds(0.5);
    EXPECT_EQ(tab->activations, before + 1);
}

TEST_F(MainScreenTest, TheShortcutOpensOneCustomizationScreenOverTheMainScreen) {
    MainScreen* main = Open();
    // The shortcut is part of the pet tab's screen, so the search starts at the current tab screen
    // and not at the main screen.
    engine::Transform* shortcut = main->Current()->GetTransform()->Find("SafeArea/CustomizationButton");
    ASSERT_NE(shortcut, nullptr);
    const auto c = shortcut->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    // Worked out once, before the first tap, so that the second goes to the same point even though
    // another screen may lie there by then.
    const engine::Vector2 at = (engine::Vector2(c[0].x, c[0].y) + engine::Vector2(c[2].x, c[2].y)) * 0.5f;
    auto& input = app.app().Extension<engine::InputSimulator>();
    input.Tap(at);
    app.Frames(3);
    input.Tap(at);
    app.Frames(3);
    // The second tap lands on the customization screen that now covers the shortcut, where a category
    // button of its ring may take it.
    if (dynamic_cast<Customization::CustomizationItemsScreen*>(screens->GetCurrent())) {
        // Takes off the items screen that the second tap may have opened. What is left must be two
        // screens, the main one and one customization screen; a shortcut that opened twice would
        // leave three.
        screens->Pop();
        app.Seconds(0.5);
    }
    EXPECT_EQ(screens->GetStackSize(), 2) << "a double tap opens one";
    EXPECT_NE(dynamic_cast<Customization::CustomizationScreen*>(screens->GetCurrent()), nullptr);
    EXPECT_NE(main->Current(), nullptr);
    EXPECT_NE(main->Current()->context->TryResolve<CustomizationButton>(), nullptr) << "bound for the tutorials";
}

TEST_F(MainScreenTest, TheCustomizationTabsHatButtonOpensTheHatItemsOnceOwingAnInterstitial) {
    MainScreen* main = Open();
    Tap(Tab(main, "Customization"));
    // Leaves the tab's entrance time to finish, so that the button's corners read below are where
    // it comes to rest.
    app.Seconds(1);
    // Here the customization screen is a tab inside the main screen, so it comes from
    // main->Current() and takes no place on the root stack.
    auto* tab = dynamic_cast<Customization::CustomizationScreen*>(main->Current());
    ASSERT_NE(tab, nullptr);
    Customization::CustomizationToolButton* hat = nullptr;
    for (const auto& ref : tab->CustomizationToolButtons())
        if (ref.Get()->CustomizationType() == Game::Services::Customization::CustomizationType::Hat) hat = ref.Get();
    ASSERT_NE(hat, nullptr);
    const auto c = hat->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const engine::Vector2 at = (engine::Vector2(c[0].x, c[0].y) + engine::Vector2(c[2].x, c[2].y)) * 0.5f;
    auto& input = app.app().Extension<engine::InputSimulator>();
    input.Tap(at);
    // The taps are a single frame apart, so the second comes while the first is still taking
    // effect. It must neither report the category again nor open a second items screen.
    app.Frames(1);
    input.Tap(at);
    app.Frames(3);
    std::vector<std::string> selects;
    for (const auto& e : analytics->Events())
        if (e.category == "customization_screen") selects.push_back(e.action + e.parameters.dump());
    EXPECT_EQ(selects, std::vector<std::string>{"category_select{\"category\":\"Hat\"}"});
    auto* items = dynamic_cast<Customization::CustomizationItemsScreen*>(screens->GetCurrent());
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->Type(), Game::Services::Customization::CustomizationType::Hat);
    EXPECT_TRUE(items->InterOnClose());
    // The two are the main screen and the items screen.
    EXPECT_EQ(screens->GetStackSize(), 2) << "a double tap opens one";
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::Main
