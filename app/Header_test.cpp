/*
 * Tests what the header shows and does as screens, tabs and setups change beneath it. The fixture
 * binds fixed currency and experience fakes, starts the navigators, then installs, injects and
 * activates a header and fires the bootstrapped signal. The tests push screens, add setups or
 * press buttons, step time with app.Frames or app.Seconds, and read the outcome through Shown,
 * CoinsAnchorX and the header's own panels. Time has to be stepped before an assertion, because
 * screen changes and the sliding properties row take several frames to finish.
 */
#include "ui/header/Header.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/installers/OwnedScreensInstaller.h"
#include "engine/core/GameObject.h"
#include "engine/di/ObjectInjection.h"
#include "engine/signals/Signals.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/navigation/testing/NavigationTrace.h"
#include "foundation/navigation/testing/TestScreen.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"
#include "pet/currency/CurrencyAddSignal.h"
#include "pet/currency/CurrencyReduceSignal.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/experience/IExperienceService.h"
#include "ui/header/HeaderInstaller.h"
#include "ui/header/HeaderOffsetProvider.h"
#include "ui/header/IHeaderSetupProvider.h"
#include "ui/modals/SettingsModal.h"
#include "ui/modals/testing/ModalTestBed.h"
#include "ui/screens/bootstrap/BootstrapUIScreen.h"
#include "ui/main/MainScreen.h"
#include "ui/main/navactions/GamesTabNavAction.h"
#include "ui/main/navactions/GardenTabNavAction.h"
#include "ui/main/navactions/QuorbelineTabNavAction.h"
#include "ui/main/quorbeline/QuorbelineScreen.h"

namespace UI::Root::ScreensNavigator::Components::Header {
namespace {

using Navigation::NavigatorsIds;
using Navigation::StackNavigator;
using Navigation::StackScreen;
using SetupPtr = std::shared_ptr<const HeaderSetup>;

using PlainScreen = Navigation::Testing::TestScreen<StackScreen, "UI.Testing.PlainScreen">;

// A screen with a header of its own: the close button runs its handler.
class ClosableScreen final : public StackScreen, public IHeaderSetupProvider {
public:
    static constexpr Navigation::ScreenTypeName<ClosableScreen> TypeName{"UI.Testing.ClosableScreen"};
    SetupPtr GetHeaderSetup() const override { return setup; }
    // Built once per screen and returned as the same pointer on each call, so the setup can be
    // recognised by identity. The second and fifth flags are off: the fifth governs the properties
    // row, and the close test finds the ExperienceBar hidden. The handler captures this, so it
    // must not run after the screen is destroyed.
    SetupPtr setup = std::make_shared<const HeaderSetup>(true, false, true, true, false, CoinPanelPosition::Right,
                                                         [this] { ++closes; });
    int closes = 0;
};

// A balance fixed at 250: adds do nothing, and both reduces refuse and leave the int reference as
// it was.
class NoCoins final : public Game::Services::Currency::ICurrencyService {
public:
    int Balance() const override { return 250; }
    void Bootstrap() override {}
    void Add(int) override {}
    void AddAnimated(int, engine::Vector2) override {}
    bool TryToReduce(int, const std::string&) override { return false; }
    bool TryToReduce(int, int&, const std::string&) override { return false; }
};

// Fixed at level 7 with 30 of 120 experience, which the last but one test reads back as the text 7
// and a fill of 30 / 120 = 0.25.
class LevelSeven final : public Game::Services::Experience::IExperienceService {
public:
    float CurrentXP() const override { return 30; }
    float TargetXP() const override { return 120; }
    int Level() const override { return 7; }
    void Bootstrap() override {}
    void AddExperience(float) override {}
};

class HeaderTest : public Modals::Testing::ModalTestBed {
protected:
    // Order matters here: the fakes, the trace and the tab templates are in place before Start,
    // the navigator is resolved after it, and the signals are declared before the header is
    // installed and before one of them is fired.
    void SetUp() override {
        auto& c = *project.GetContainer();
        // The cast hands FromInstance a pointer of the interface type being bound, not of the
        // fake's own type.
        c.Bind<Game::Services::Currency::ICurrencyService>().FromInstance(
            std::static_pointer_cast<Game::Services::Currency::ICurrencyService>(std::make_shared<NoCoins>()));
        c.Bind<Game::Services::Experience::IExperienceService>().FromInstance(
            std::static_pointer_cast<Game::Services::Experience::IExperienceService>(
                std::make_shared<LevelSeven>()));
        c.Bind<Navigation::Testing::NavigationTrace>().FromInstance(trace);
        // The games and garden tabs bring their own header setups.
        ownedTabs = app::OwnedScreensInstaller::TabTemplates();
        bindOwnedScreens = [](engine::Container& container) { container.Install<app::OwnedScreensInstaller>(); };
        // PlainScreen brings no setup and so falls back to the default header, while
        // ClosableScreen supplies one. The prefab function builds a new object under the given
        // parent on each call.
        Start({}, {Navigation::Testing::TestScreenTemplate<PlainScreen>("PlainScreen"),
                   Navigation::ScreenTemplate::Of<ClosableScreen>(engine::Prefab{
                       "ClosableScreen", [](engine::Transform* parent) {
                           engine::GameObject* go = engine::GameObject::Create("ClosableScreen", parent);
                           go->AddComponent<ClosableScreen>();
                           return go;
                       }})});
        c.DeclareSignal<Game::Services::Currency::CurrencyAddSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::Services::Currency::CurrencyReduceSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::Services::Bootstrap::GameBootstrappedSignal>().OptionalSubscriber();
        c.DeclareSignal<::Services::Bootstrap::AppBootstrappedSignal>().OptionalSubscriber();
        screens = c.Resolve<StackNavigator>(NavigatorsIds::RootScreens);
        HeaderInstaller* installer = HeaderInstaller::CreateHeader(15);
        c.Install(*installer);
        // Injection comes before SetActive, so that code run on activation finds its dependencies
        // filled in.
        engine::InjectGameObject(c, installer->GetGameObject());
        installer->GetGameObject()->SetActive(true);
        header = installer->GetHeader();
        // Fired once the header is active, so that it is there to hear the signal; the two frames
        // let it react before a test looks.
        c.Resolve<engine::SignalBus>()->Fire(Game::Services::Bootstrap::GameBootstrappedSignal{});
        app.Frames(2);
    }

    // True only if the part and all its parents are active, so hiding the whole header makes each
    // part read as not shown. A path that finds nothing also gives false.
    bool Shown(const char* path) const {
        engine::Transform* t = header->Container()->GetTransform()->Find(path);
        // The path is wrapped in a std::string because == on two const char* would compare
        // addresses, not text.
        if (std::string(path) == ".") t = header->Container()->GetTransform();
        return t && t->GetGameObject()->ActiveInHierarchy();
    }
    // Midpoint of two opposite corners, used as a tap position: corners (10, 20) and (50, 40) give
    // (30, 30). The path must name an existing child that has a RectTransform, since nothing is
    // checked on the way.
    engine::Vector2 Centre(const char* path) const {
        const auto c = header->Container()->GetTransform()->Find(path)->GetGameObject()->GetComponent<engine::RectTransform>()
                           ->GetWorldCorners();
        return (engine::Vector2(c[0].x, c[0].y) + engine::Vector2(c[2].x, c[2].y)) * 0.5f;
    }
    // Tells where the coins sit: 0.5 is centred, 1 is right.
    float CoinsAnchorX() const { return header->CointsPanel()->RectTransform()->GetAnchorMin().x; }

    std::shared_ptr<StackNavigator> screens;
    // Created with the fixture, before SetUp binds it, and shared with the container, so a hold
    // set here reaches whatever resolves the trace.
    std::shared_ptr<Navigation::Testing::NavigationTrace> trace =
        std::make_shared<Navigation::Testing::NavigationTrace>();
    // Not owned here; SetUp takes it from the installer.
    Header* header = nullptr;
};

TEST_F(HeaderTest, EachScreenInFrontGetsItsSetup) {
    // Empty stack: the default, with settings, coins centred and no properties.
    EXPECT_TRUE(Shown("."));
    EXPECT_TRUE(Shown("SettingsButton"));
    EXPECT_FALSE(Shown("CloseButton"));
    EXPECT_FALSE(Shown("PropertiesPanel"));
    EXPECT_TRUE(Shown("ExperienceBar"));
    EXPECT_FLOAT_EQ(CoinsAnchorX(), 0.5f);

    // The pet tab's own setup over the main screen: coins right, the properties row in, no right button.
    auto* main = screens->Push<Screens::Main::MainScreen>();
    app.Seconds(1.2);
    // The main screen opens on the pet tab without a Navigate call. The cast gives null for
    // another tab, and the ASSERT then ends the test before pet is used.
    auto* pet = dynamic_cast<Screens::Quorbeline::QuorbelineScreen*>(main->Current());
    ASSERT_NE(pet, nullptr);
    // Compares pointers: the header must use the very object the screen returns, not one with
    // equal values.
    EXPECT_EQ(header->ActiveSetup(), pet->GetHeaderSetup());
    EXPECT_TRUE(Shown("PropertiesPanel"));
    EXPECT_FLOAT_EQ(header->_propertiesPanel->HorizontalLayoutRectTransform()->GetAnchoredPosition().x, 0);
    EXPECT_FALSE(Shown("SettingsButton"));
    EXPECT_FALSE(Shown("CloseButton"));
    EXPECT_FLOAT_EQ(CoinsAnchorX(), 1.0f);

    // A setup added later over the main screen wins.
    auto tab = std::make_shared<const HeaderSetup>(true, true, true, true, true, CoinPanelPosition::Right);
    // Both this setup and the pet tab's are now in place, and the one added last is in force.
    header->AddVisualSetup(tab);
    app.Seconds(0.9);
    EXPECT_EQ(header->ActiveSetup(), tab);
    EXPECT_TRUE(Shown("PropertiesPanel"));
    EXPECT_TRUE(Shown("SettingsButton")) << "the main screen counts as an empty stack";
    EXPECT_FLOAT_EQ(CoinsAnchorX(), 1.0f);
    EXPECT_NEAR(header->CointsPanel()->RectTransform()->GetAnchoredPosition().x, Header::COINS_PANEL_RIGHT_POS_X,
                0.5f);

    // A pushed screen without a setup: the default, but with the close button.
    screens->Push<PlainScreen>();
    app.Seconds(0.5);
    // The setup is still added at this point but does not apply, because a screen other than the
    // main one is in front.
    EXPECT_NE(header->ActiveSetup(), tab);
    EXPECT_FALSE(Shown("SettingsButton"));
    EXPECT_TRUE(Shown("CloseButton"));
    EXPECT_FLOAT_EQ(CoinsAnchorX(), 0.5f);

    header->RemoveVisualSetup(tab);
    screens->ResetTo<Screens::BootstrapUI::BootstrapUIScreen>();
    app.Seconds(0.5);
    EXPECT_FALSE(Shown(".")) << "the bootstrap screen hides the header";
}

TEST_F(HeaderTest, ACloseHandlerShowsCloseEvenOverAnEmptyStackAndRunsInsteadOfAPop) {
    auto* closable = screens->Push<ClosableScreen>();
    app.Seconds(0.5);
    EXPECT_TRUE(Shown("CloseButton"));
    EXPECT_FALSE(Shown("ExperienceBar"));
    Tap(Centre("CloseButton"));
    app.Frames(2);
    EXPECT_EQ(closable->closes, 1);
    // Still 1: the handler ran and the stack was not popped.
    EXPECT_EQ(screens->GetStackSize(), 1);
}

TEST_F(HeaderTest, CloseTappedAgainWhileItsScreenLeavesPopsNothingMore) {
    screens->Push<PlainScreen>();
    screens->Push<PlainScreen>();
    app.Seconds(0.5);
    ASSERT_EQ(screens->GetStackSize(), 2);
    // Holding this step keeps the first pop unfinished, so the second tap lands while the top
    // screen is still leaving. The loop below then releases held steps, with a frame after each,
    // until none is left.
    trace->held.insert("PlainScreen.OnDisappear");
    const engine::Vector2 close = Centre("CloseButton");
    Tap(close);
    app.Frames(2);
    Tap(close);
    app.Frames(2);
    while (trace->Complete("PlainScreen.OnDisappear")) app.Frames(1);
    app.Seconds(0.3);
    // Two screens less one pop. Had the second tap counted as well, the stack would be empty.
    EXPECT_EQ(screens->GetStackSize(), 1);
    // With the hold gone, the next pop can finish by itself.
    trace->held.clear();
    Tap(close);
    app.Seconds(0.3);
    EXPECT_EQ(screens->GetStackSize(), 0) << "a press after the screen has left pops the next";
}

TEST_F(HeaderTest, ThePropertiesRowSlidesOutThenOffAndBackInAfterADelay) {
    screens->Push<Screens::Main::MainScreen>();
    // The two setups differ only in the fifth flag, the one for the properties row.
    auto with = std::make_shared<const HeaderSetup>(true, true, true, true, true, CoinPanelPosition::Center);
    auto without = std::make_shared<const HeaderSetup>(true, true, true, true, false, CoinPanelPosition::Center);
    header->AddVisualSetup(with);
    app.Seconds(0.8);
    auto row = [&] { return header->_propertiesPanel->HorizontalLayoutRectTransform()->GetAnchoredPosition().x; };
    EXPECT_FLOAT_EQ(row(), 0);
    header->AddVisualSetup(without);
    app.Seconds(0.15);
    // Caught in the middle of the slide: the hidden place lies at a negative x, and after 0.15
    // seconds the row is between it and 0. By 0.35 seconds the panel is switched off.
    EXPECT_LT(row(), 0);
    EXPECT_GT(row(), Header::kPropertiesHiddenX);
    EXPECT_TRUE(Shown("PropertiesPanel"));
    app.Seconds(0.2);
    EXPECT_FALSE(Shown("PropertiesPanel"));

    // Removing the later setup puts the earlier one back in force, so the row returns. It is
    // active but unmoved at 0.3 seconds and in place by 0.75.
    header->RemoveVisualSetup(without);
    app.Seconds(0.3);
    EXPECT_TRUE(Shown("PropertiesPanel"));
    EXPECT_FLOAT_EQ(row(), Header::kPropertiesHiddenX) << "waits out the delay at the hidden place";
    app.Seconds(0.45);
    EXPECT_FLOAT_EQ(row(), 0);
}

TEST_F(HeaderTest, LeavingThePetTabTakesItsSetupAway) {
    auto* main = screens->Push<Screens::Main::MainScreen>();
    app.Seconds(1.2);
    // Starts from the pet tab's right-hand coins, so the centred coins checked later are a real
    // change.
    ASSERT_FLOAT_EQ(CoinsAnchorX(), 1.0f);
    Screens::Main::NavActions::Generic::GamesTabNavAction games;
    main->Navigate(games);
    app.Seconds(0.8);
    EXPECT_FLOAT_EQ(CoinsAnchorX(), 0.5f) << "the coins centred over the games";
    EXPECT_NEAR(header->CointsPanel()->RectTransform()->GetAnchoredPosition().x, Header::COINS_PANEL_CENTER_POS_X,
                0.5f);
    EXPECT_TRUE(Shown("SettingsButton"));
    EXPECT_FALSE(Shown("PropertiesPanel"));
    Screens::Main::NavActions::Generic::GardenTabNavAction garden;
    main->Navigate(garden);
    app.Seconds(0.8);
    EXPECT_FALSE(Shown(".")) << "the garden tab hides the header";
    main->Navigate(games);
    app.Seconds(0.8);
    EXPECT_TRUE(Shown(".")) << "and takes its setup along when it goes";
    Screens::Main::NavActions::Generic::QuorbelineTabNavAction home;
    main->Navigate(home);
    app.Seconds(0.8);
    EXPECT_FLOAT_EQ(CoinsAnchorX(), 1.0f) << "a new pet screen adds its setup again";
    screens->ResetTo<PlainScreen>();
    app.Seconds(0.8);
    EXPECT_TRUE(Shown("CloseButton"));
    // With the plain screen in front the default header applies whatever else was added. A setup
    // left behind by the pet screen would show only over the empty stack, where it would put the
    // anchor at 1 instead of 0.5.
    screens->Pop();
    app.Seconds(0.8);
    EXPECT_FLOAT_EQ(CoinsAnchorX(), 0.5f) << "a pet screen destroyed with its main screen leaves nothing behind";
}

TEST_F(HeaderTest, SettingsReportsAndQueuesOneModalForDoubleTaps) {
    engine::Button* settings = header->_settingsButton.Get();
    // Two clicks before the modal shows (its backdrop would catch a later tap), then one while it shows.
    settings->OnClick().Invoke();
    settings->OnClick().Invoke();
    app.Frames(2);
    settings->OnClick().Invoke();
    app.Seconds(0.8);
    EXPECT_EQ(Actions("settings"), std::vector<std::string>{"open_settings"});
    // The modal being shown still counts in the queue, so 1 means that no second one waits behind
    // it.
    EXPECT_EQ(modals->GetQueueSize(), 1);
    EXPECT_NE(dynamic_cast<Modals::SettingsModal*>(modals->GetCurrent()), nullptr);
    modals->Dequeue();
    app.Seconds(0.8);
    Tap(Centre("SettingsButton"));
    app.Seconds(0.8);
    // The reported actions add up over the test: one from the three clicks and one from this tap.
    EXPECT_EQ(Actions("settings").size(), 2u) << "once closed, a tap opens it again";
}

// Expected values come from the LevelSeven fake.
TEST_F(HeaderTest, TheExperienceBarShowsTheLevelAndItsShare) {
    EXPECT_EQ(header->Container()->GetTransform()->Find("ExperienceBar/Star/Level")->GetGameObject()->GetComponent<engine::Text>()
                  ->GetText(),
              "7");
    EXPECT_FLOAT_EQ(
        header->Container()->GetTransform()->Find("ExperienceBar/Bar/BarFill")->GetGameObject()->GetComponent<engine::Image>()
            ->GetFillAmount(),
        0.25f);
}

TEST_F(HeaderTest, ContentBelowTheHeaderStartsUnderItOnlyWhenItStretches) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Content");
    // The canvas stays inactive until both providers are added and injected, so they are not
    // activated without their dependencies.
    canvas->GetGameObject()->SetActive(false);
    engine::RectTransform* stretched = engine::RectTransform::Create("Stretched", canvas->GetTransform());
    stretched->Stretch();
    stretched->GetGameObject()->AddComponent<HeaderOffsetProvider>();
    engine::RectTransform* fixed = engine::RectTransform::Create("Fixed", canvas->GetTransform());
    fixed->SetSizeDelta({300, 300});
    fixed->GetGameObject()->AddComponent<HeaderOffsetProvider>();
    engine::InjectGameObject(*project.GetContainer(), canvas->GetGameObject());
    canvas->GetGameObject()->SetActive(true);
    // A negative top offset lowers the upper edge of the stretched rectangle by the header's
    // height, while the fixed one keeps its height of 300.
    EXPECT_FLOAT_EQ(stretched->GetOffsetMax().y, -HeaderInstaller::kHeight);
    EXPECT_FLOAT_EQ(fixed->GetSizeDelta().y, 300);
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Components::Header
