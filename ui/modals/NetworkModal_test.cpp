#include "ui/modals/NetworkModal.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/CompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Ui.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "foundation/navigation/StackNavigator.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"
#include "sdk/network/INetworkManager.h"
#include "ui/kit/style/Palette.h"
#include "ui/root/RootNavigatorsLayout.h"
#include "ui/main/MainScreen.h"

namespace UI::Modals {
namespace {

using namespace engine;
using UI::Kit::Style::Palette;

// Holds every retry until the test answers it; an online answer removes the modal, as the manager does.
class HeldNetworkManager final : public Services::Network::INetworkManager {
public:
    // Set by SetUp only after the start, since the queue comes from the container in which this
    // manager is already bound.
    std::shared_ptr<Navigation::QueueNavigator> modals;
    // Has a value only while a retry waits. Answer reads it without a check, so call that only
    // after a retry has started.
    std::optional<CompletionSource<bool>> pending;
    int retries = 0;

    Task<> RetryConnection() override {
        // Counted before the wait, so a test sees a retry that has begun but has no answer yet.
        ++retries;
        pending.emplace();
        const bool online = co_await pending->GetTask();
        // The modal leaves the queue before the retry returns, so its coroutine goes on only after
        // the removal was asked for.
        if (online) modals->Dequeue();
    }
    void Answer(bool online) {
        // Setting the result may resume the waiting retry at once, so the source is copied out and
        // `pending` cleared first. The member is then ready for a new retry whatever the resumed
        // code does.
        auto source = *pending;
        pending.reset();
        source.TrySetResult(online);
    }
};

class NetworkModalTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a video driver that the environment has already chosen.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        ASSERT_TRUE(app.app().Extension<Graphics>().UseOffscreen(540, 960, &error)) << error;
        // The same size as the render target, so tap positions and screenshot pixels share one
        // coordinate range.
        app.app().Extension<InputSystem>().SetScreenSize(540, 960);
        auto& c = *project.GetContainer();
        c.Install<SignalBusInstaller>();
        c.Bind<KeyValueStore>().FromInstance(store);
        c.Bind<Services::Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<Services::Analytics::IAnalyticsService>(analytics));
        c.Bind<Services::Network::INetworkManager>().FromInstance(
            std::static_pointer_cast<Services::Network::INetworkManager>(manager));
        c.Install<Navigation::RootNavigatorsInstaller>(UI::Root::RootNavigatorsTemplates());
        UiFactory::CreateEventSystem();
        project.Start();
        modals = c.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootModals);
        manager->modals = modals;
    }
    void TearDown() override { project.GetContainer()->Dispose(); }

    Vector2 TryAgainCentre(NetworkModal* modal) const {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 200) and
        // (440, 260) give (270, 230).
        const auto c = modal->_tryAgainButton.Get()->GetGameObject()->GetComponent<RectTransform>()->GetWorldCorners();
        return (Vector2(c[0].x, c[0].y) + Vector2(c[2].x, c[2].y)) * 0.5f;
    }
    void Tap(Vector2 at) { app.app().Extension<InputSimulator>().Tap(at); }
    // Returns the actions in the order they were reported, and on the way checks that each event
    // has the modal's category and no parameters.
    std::vector<std::string> Actions() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->Events()) {
            EXPECT_EQ(e.category, "no_internet_modal");
            EXPECT_TRUE(e.parameters.is_null());
            out.push_back(e.action);
        }
        return out;
    }
    std::string Label(NetworkModal* modal) const { return modal->_tryAgainLabel.Get()->GetText(); }

    // Declared first, so it is constructed before the members below and destroyed after them.
    engine::testing::TestApp app;
    ProjectContext project;
    std::shared_ptr<KeyValueStore> store = std::make_shared<KeyValueStore>(KeyValueStore::OpenInMemory());
    std::shared_ptr<Services::Analytics::InMemoryAnalyticsService> analytics =
        std::make_shared<Services::Analytics::InMemoryAnalyticsService>();
    std::shared_ptr<HeldNetworkManager> manager = std::make_shared<HeldNetworkManager>();
    std::shared_ptr<Navigation::QueueNavigator> modals;
};

TEST_F(NetworkModalTest, ARetryDuringATestIsReportedButStartsNoSecondTest) {
    auto* modal = modals->Enqueue<NetworkModal>();
    EXPECT_EQ(Actions(), (std::vector<std::string>{"shown"}));
    // Gives the entrance time to end, so that the button is at rest when its position is read.
    app.Seconds(0.7);
    const Vector2 button = TryAgainCentre(modal);
    Tap(button);
    app.Frames(3);
    EXPECT_EQ(manager->retries, 1);
    EXPECT_TRUE(modal->IsTestingConnection());
    EXPECT_FALSE(modal->_tryAgainButton.Get()->GetInteractable());
    EXPECT_EQ(Label(modal), NetworkModal::CheckingText);

    // A tap on the disabled button reaches nothing; the handler itself reports and refuses.
    Tap(button);
    app.Frames(3);
    modal->HandleTryAgainButtonClick();
    EXPECT_EQ(manager->retries, 1);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"shown", "try_again_press", "try_again_press"}));

    // A negative answer keeps the modal in the queue, so the same pointer can be used to check
    // that button, flag and label are back.
    manager->Answer(false);
    app.Frames(2);
    EXPECT_FALSE(modal->IsTestingConnection());
    EXPECT_TRUE(modal->_tryAgainButton.Get()->GetInteractable());
    EXPECT_EQ(Label(modal), NetworkModal::TryAgainText);
    // Waits well past the answer, so a delayed close would show up in the next check.
    app.Seconds(1.5);
    EXPECT_EQ(modals->GetCurrent(), modal) << "it never closes itself";

    Tap(button);
    app.Frames(3);
    EXPECT_EQ(manager->retries, 2) << "after a failed test the button works again";
    manager->Answer(true);
    app.Seconds(0.7);
    // By now the modal is out of the queue, so the check asks the queue and leaves `modal` alone.
    EXPECT_EQ(modals->GetQueueSize(), 0);
}

TEST_F(NetworkModalTest, ItHasNoCloseButtonAndItsBackdropKeepsTouchesFromWhatIsBehind) {
    auto* modal = modals->Enqueue<NetworkModal>();
    app.Seconds(0.7);
    EXPECT_TRUE(modal->_closeButtons.empty());
    Transform* close = modal->GetGameObject()->GetTransform()->Find("Popup/Card/CloseButton");
    // Accepts a missing button as well as a hidden one; the prefab hides it.
    EXPECT_TRUE(!close || !close->GetGameObject()->ActiveInHierarchy());
    // Both taps land 20 from the edges, at opposite corners of the 540 x 960 screen and away from
    // the card, where only the backdrop can take them.
    Tap({20, 20});
    Tap({520, 940});
    app.Seconds(1);
    EXPECT_EQ(modals->GetCurrent(), modal);
    EXPECT_EQ(manager->retries, 0);
}

TEST_F(NetworkModalTest, ScreenshotOverTheMainScreen) {
    auto screens = project.GetContainer()->Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
    // The home scene stands behind the main screen in the game; a plain bright one does here.
    Image* home = UiFactory::CreateImage("Home", UiFactory::CreateCanvas("HomeCanvas")->GetTransform(),
                                         Palette::SurfaceTint);
    home->GetRectTransform()->Stretch();
    screens->NavigateTo<UI::Root::ScreensNavigator::Screens::Main::MainScreen>();
    app.Seconds(1);
    // Taken before the modal is queued, as the reference for the dimming check.
    const auto before = app.app().Extension<Graphics>().Screenshot();
    auto* modal = modals->Enqueue<NetworkModal>();
    app.Seconds(0.7);
    const auto shown = app.app().Extension<Graphics>().Screenshot();
    ASSERT_TRUE(before && shown);
    // The pixel near the corner lies outside the card. Red has to fall by more than 0.1 of the
    // full range, so a slight difference in rendering does not pass as dimming.
    EXPECT_LT(shown->GetPixel(20, 20).r, before->GetPixel(20, 20).r - 0.1f) << "the backdrop dims the main screen";

    const Vector2 button = TryAgainCentre(modal);
    // Sampled 100 pixels beside the button's centre, to hit its plain face and not the label. The
    // tolerance of 0.03 allows about 7 of 255 colour levels.
    const Color face = shown->GetPixel(static_cast<int>(button.x) - 100, static_cast<int>(button.y) + 5);
    EXPECT_NEAR(face.r, Palette::Accent.r, 0.03f);
    EXPECT_NEAR(face.g, Palette::Accent.g, 0.03f);
    // Far enough from the centre to be off the button but still on the card.
    const Color card = shown->GetPixel(static_cast<int>(button.x) - 190, static_cast<int>(button.y) + 120);
    EXPECT_NEAR(card.r, Palette::Surface.r, 0.03f);
    EXPECT_NEAR(card.b, Palette::Surface.b, 0.03f);

    Tap(button);
    app.Frames(3);
    ASSERT_TRUE(modal->IsTestingConnection());
    EXPECT_FALSE(modal->_tryAgainButton.Get()->GetInteractable()) << "disabled while the retry runs";
    // Ends the held retry, so none is still waiting when the fixture is torn down.
    manager->Answer(false);
    app.Frames(2);
}

}  // namespace
}  // namespace UI::Modals
