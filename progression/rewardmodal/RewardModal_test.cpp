#include "progression/rewardmodal/RewardModal.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Ui.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "minigames/framework/PlayMiniGameModal.h"
#include "minigames/framework/PlayMiniGameModalPrefab.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "progression/rewardmodal/RewardModalPrefab.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"
#include "ui/kit/style/Palette.h"
#include "ui/root/RootNavigatorsLayout.h"

namespace Game::Progression::RewardModal {
namespace {

using namespace engine;
using Game::Properties::Testing::FakeRemoteConfig;
using UI::Kit::Style::Palette;

// Keeps the balance as a plain number and remembers where the last animated credit began;
// animatedFrom stays empty until AddAnimated is called. Spending is refused in both forms.
class CoinsJournal final : public Services::Currency::ICurrencyService {
public:
    int Balance() const override { return balance; }
    void Bootstrap() override {}
    void Add(int value) override { balance += value; }
    void AddAnimated(int value, Vector2 fromPos) override {
        balance += value;
        animatedFrom = fromPos;
    }
    bool TryToReduce(int, const std::string&) override { return false; }
    bool TryToReduce(int, int& delta, const std::string&) override {
        delta = 0;
        return false;
    }
    int balance = 0;
    std::optional<Vector2> animatedFrom;
};

// Answers each rewarded request with the current value of watched and records its placement, so
// the length of placements is the number of advertisements asked for.
class ScriptedAds final : public Services::AdsMonetization::IAdsMonetizationService {
public:
    void Bootstrap() override {}
    Task<bool> TryShowRewarded(std::string placement) override {
        placements.push_back(placement);
        co_return watched;
    }
    Task<bool> TryShowInterstitial(std::string) override { co_return false; }
    bool watched = true;
    std::vector<std::string> placements;
};

// Leaves out untouched until the task completes, so an unanswered pop-up stays distinct from a
// false answer. The task is taken by value and lives in the coroutine frame, but out is a
// reference and must outlive the wait.
Task<> Capture(SharedTask<bool> task, std::optional<bool>& out) { out = co_await task; }

// Both help modals on the game's root modals queue, drawn offscreen on a phone-sized screen.
class HelpModalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver that is already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        // A fatal failure here ends SetUp, and googletest then skips the test body.
        ASSERT_TRUE(graphics().UseOffscreen(540, 960, &error)) << error;
        // Matches the drawing surface, so one computed position serves for both taps and pixel
        // reads.
        app.app().Extension<InputSystem>().SetScreenSize(540, 960);
        auto& c = *project.GetContainer();
        c.Install<SignalBusInstaller>();
        // Bound under the interface that the pop-up resolves, while the fixture keeps the concrete
        // pointer for its checks.
        c.Bind<Services::Currency::ICurrencyService>().FromInstance(
            std::static_pointer_cast<Services::Currency::ICurrencyService>(coins));
        c.Bind<Services::AdsMonetization::IAdsMonetizationService>().FromInstance(
            std::static_pointer_cast<Services::AdsMonetization::IAdsMonetizationService>(ads));
        c.Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(
                std::make_shared<FakeRemoteConfig>()));
        c.Bind<::Services::Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<::Services::Analytics::IAnalyticsService>(analytics));
        // Starts from the game's own templates; both additions must come before the install, which
        // receives the settings by move.
        Navigation::RootNavigatorsSettings templates = UI::Root::RootNavigatorsTemplates();
        templates.modals.templates.push_back(Navigation::ScreenTemplate::Of<RewardModal>(RewardModalPrefab()));
        templates.modals.templates.push_back(
            Navigation::ScreenTemplate::Of<MiniGames::PlayMiniGameModal>(MiniGames::PlayMiniGameModalPrefab()));
        c.Install<Navigation::RootNavigatorsInstaller>(std::move(templates));
        UiFactory::CreateEventSystem();
        // Fills the screen with a known colour, against which the dimming is measured.
        UiFactory::CreateImage("Home", UiFactory::CreateCanvas("HomeCanvas")->GetTransform(), Palette::SurfaceTint)
            ->GetRectTransform()
            ->Stretch();
        project.Start();
        modals = c.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootModals);
    }
    // Runs while the fixture's members still exist, since they are destroyed only after TearDown.
    void TearDown() override { project.GetContainer()->Dispose(); }

    // The answer is captured before any frame passes, so result is filled whenever it comes. The
    // twenty frames give the pop-up time to appear before it is read or tapped.
    RewardModal* OpenReward() {
        auto* modal = modals->Enqueue<RewardModal>(RewardModal::GetContextDecorator("substance"));
        Capture(modal->GetUserInputResult(), result).Forget();
        app.Frames(20);
        return modal;
    }
    Graphics& graphics() { return app.app().Extension<Graphics>(); }
    // Takes the middle of two opposite corners: (100, 200) and (300, 260) give (200, 230). A
    // missing modal or child gives a default Vector2.
    static Vector2 CentreOf(const std::string& modal, const std::string& name) {
        GameObject* go = GameObject::Find(modal);
        Transform* t = go ? go->GetTransform()->Find(name) : nullptr;
        if (!t) return {};
        const auto c = t->GetGameObject()->GetComponent<RectTransform>()->GetWorldCorners();
        return (Vector2(c[0].x, c[0].y) + Vector2(c[2].x, c[2].y)) * 0.5f;
    }
    // The frames after the tap let the click and the routine it starts run before the test goes
    // on.
    void Tap(const std::string& modal, const std::string& name) {
        app.app().Extension<InputSimulator>().Tap(CentreOf(modal, name));
        app.Frames(3);
    }
    // Flattens each event into one line, such as "pop_up_money/opened null"; null is the dump of
    // an event tracked without parameters.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->Events())
            out.push_back(fmt::format("{}/{} {}", e.category, e.action, e.parameters.dump()));
        return out;
    }

    // Members are destroyed in reverse order, so app outlives the project and the services
    // declared after it.
    engine::testing::TestApp app;
    ProjectContext project;
    std::shared_ptr<CoinsJournal> coins = std::make_shared<CoinsJournal>();
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<::Services::Analytics::InMemoryAnalyticsService> analytics =
        std::make_shared<::Services::Analytics::InMemoryAnalyticsService>();
    std::shared_ptr<Navigation::QueueNavigator> modals;
    std::optional<bool> result;
};

TEST_F(HelpModalsTest, TheRewardPopUpShowsItsCoinsOnACardOverADimmedScreen) {
    // Begins before the pop-up is made, so errors logged while it is built are counted too.
    Log::Capture log;
    OpenReward();
    EXPECT_EQ(log.Count("error"), 0) << log.All();
    auto shot = graphics().Screenshot();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->SavePNG((std::filesystem::path(::testing::TempDir()) / "reward_modal.png").string()));
    // This corner lies outside the card, so it shows the home image through the dimming; its red
    // must drop by more than 0.25.
    EXPECT_LT(shot->GetPixel(20, 20).r, Palette::SurfaceTint.r - 0.25f) << "the home screen is dimmed";
    const Vector2 watch = CentreOf("RewardModal", "Popup/Card/Button");
    // Sampled 120 pixels left of the centre, so a centre at x 270 is read at x 150, away from the
    // middle where the label sits.
    const Color button = shot->GetPixel(static_cast<int>(watch.x) - 120, static_cast<int>(watch.y));
    EXPECT_NEAR(button.g, Palette::Accent.g, 0.05f) << "the watch button in the accent colour";
    const auto* amount = GameObject::Find("RewardModal")->GetTransform()->Find("Popup/Card/AmountPill/Amount");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->GetGameObject()->GetComponent<Text>()->GetText(), "+150");
    // Comparing the whole list also shows that opening tracks nothing else.
    EXPECT_EQ(Events(), (std::vector<std::string>{"pop_up_money/opened null"}));
}

TEST_F(HelpModalsTest, AWatchedAdCreditsTheCoinsFromTheAmountAndAnswersTrueOnce) {
    OpenReward();
    Tap("RewardModal", "Popup/Card/Button");
    // The second tap must change nothing: a balance of 150 rather than 300 and a single recorded
    // placement show that only the first one counted.
    Tap("RewardModal", "Popup/Card/Button");
    EXPECT_EQ(result, true);
    EXPECT_EQ(coins->balance, 150);
    ASSERT_TRUE(coins->animatedFrom);
    EXPECT_GT(coins->animatedFrom->y, 0.0f) << "the coins fly from the amount";
    EXPECT_EQ(ads->placements, std::vector<std::string>{"rewardModal"});
    EXPECT_EQ(modals->GetQueueSize(), 0);
    // The event carries the placement given by OpenReward, while the advertisement itself is
    // requested under "rewardModal".
    EXPECT_EQ(Events(), (std::vector<std::string>{"pop_up_money/opened null",
                                                  R"(pop_up_money/success {"placement":"substance"})"}));
}

TEST_F(HelpModalsTest, AnAdNotWatchedKeepsThePopUpAndClosingAnswersFalse) {
    ads->watched = false;
    OpenReward();
    Tap("RewardModal", "Popup/Card/Button");
    // Still empty rather than false: a refused advertisement does not answer for the player.
    EXPECT_EQ(result, std::nullopt);
    EXPECT_EQ(modals->GetQueueSize(), 1);
    Tap("RewardModal", "Popup/Card/CloseButton");
    EXPECT_EQ(result, false);
    EXPECT_EQ(coins->balance, 0);
    EXPECT_EQ(modals->GetQueueSize(), 0);
    // The unwatched advertisement leaves no event of its own between opening and closing.
    EXPECT_EQ(Events(), (std::vector<std::string>{"pop_up_money/opened null", "pop_up_money/closed null"}));
}

TEST_F(HelpModalsTest, ThePlayModalTellsTheMissingCoinsAndItsButtonsClose) {
    // Each button gets a newly queued modal, and the trace names the button when a check fails.
    // The queue must be empty at the end of a round, so the next one starts afresh.
    for (const char* button : {"Popup/Card/Button", "Popup/Card/CloseButton"}) {
        SCOPED_TRACE(button);
        modals->Enqueue<MiniGames::PlayMiniGameModal>(MiniGames::PlayMiniGameModal::GetContextDecorator(30));
        app.Frames(20);
        const auto* amount = GameObject::Find("PlayMiniGameModal")->GetTransform()->Find("Popup/Card/AmountPill/Amount");
        ASSERT_NE(amount, nullptr);
        // The 30 passed to the decorator appears without the plus sign that the reward pop-up puts
        // before its amount.
        EXPECT_EQ(amount->GetGameObject()->GetComponent<Text>()->GetText(), "30");
        Tap("PlayMiniGameModal", button);
        app.Frames(20);
        EXPECT_EQ(modals->GetQueueSize(), 0);
    }
}

}  // namespace
}  // namespace Game::Progression::RewardModal
