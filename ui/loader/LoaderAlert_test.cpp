/*
 * Runs the loader alert and the bootstrap screen on the real navigators, inside a test bed that
 * simulates frames and taps. The alert is checked for its turning speed and for blocking touches;
 * the bootstrap screen for its header settings and for when it leaves the stack. Frames or seconds
 * pass between an action and its check, because taps, layout and screen changes need them to take
 * effect.
 */
#include "ui/loader/LoaderAlert.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Ui.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackNavigator.h"
#include "ui/kit/style/Palette.h"
#include "ui/modals/testing/ModalTestBed.h"
#include "ui/screens/bootstrap/BootstrapUIScreen.h"
#include "ui/main/MainScreen.h"

namespace UI::Loader {
namespace {

using Kit::Style::Palette;
using Navigation::NavigatorsIds;
using Navigation::QueueNavigator;
using Navigation::StackNavigator;
using Root::ScreensNavigator::Screens::BootstrapUI::BootstrapUIScreen;
using Root::ScreensNavigator::Screens::Main::MainScreen;

class LoadingScreensTest : public Modals::Testing::ModalTestBed {
protected:
    void SetUp() override {
        // Has to come first: the container used by the next lines belongs to the bed that this
        // starts.
        Start();
        // The signal must be declared before a test can fire it. The optional subscriber allows a
        // firing that nobody listens to.
        project.GetContainer()->DeclareSignal<::Services::Bootstrap::AppBootstrappedSignal>().OptionalSubscriber();
        alerts = project.GetContainer()->Resolve<QueueNavigator>(NavigatorsIds::RootAlerts);
        screens = project.GetContainer()->Resolve<StackNavigator>(NavigatorsIds::RootScreens);
    }
    // The spinner's turn about the depth axis, in degrees within (-180, 180].
    static float Turn(LoaderAlert* loader) {
        // Euler angles may come back as 0 to 360, so they are folded: 270 becomes -90, which reads
        // as a clockwise quarter.
        float z = loader->spinnerImage.Get()->GetTransform()->GetLocalEulerAngles().z;
        while (z > 180) z -= 360;
        while (z <= -180) z += 360;
        return z;
    }

    std::shared_ptr<QueueNavigator> alerts;
    std::shared_ptr<StackNavigator> screens;
};

TEST_F(LoadingScreensTest, TheSpinnerTurnsClockwiseOnceASecond) {
    auto* loader = alerts->Enqueue<LoaderAlert>();
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(loader->spinnerImage.Get(), nullptr);
    // One frame passes before the starting angle is read, so the test measures a difference and
    // not an absolute angle.
    app.Frames(1);
    const float start = Turn(loader);
    app.Frames(15);  // a quarter second
    EXPECT_NEAR(Turn(loader) - start, -90, 1.0f);
    app.Frames(15);
    // Half a turn can come out with either sign after folding: from -6 the spinner goes to -186,
    // read as 174, a difference of +180. Hence the absolute value.
    EXPECT_NEAR(std::abs(Turn(loader) - start), 180, 1.0f);
}

TEST_F(LoadingScreensTest, ATapDuringALoadReachesNothingUnderTheLoader) {
    int taps = 0;
    engine::Button* under = engine::UiFactory::CreateButton(
        "Under", engine::UiFactory::CreateCanvas("UnderCanvas")->GetTransform(), "under", Palette::SurfaceTint,
        Palette::Ink, 40);
    // Stretched over its canvas, the button would receive a tap at each of the points used below.
    under->GetGameObject()->GetComponent<engine::RectTransform>()->Stretch();
    under->OnClick().Add([&] { ++taps; });
    app.Frames(2);
    Tap({270, 480});
    app.Frames(2);
    // Without this baseline, an unchanged count later could just mean the button never worked.
    ASSERT_EQ(taps, 1) << "the button is reachable without the loader";

    alerts->Enqueue<LoaderAlert>();
    app.Frames(2);
    // The points lie far apart, to show that the whole backdrop blocks touches and not just the
    // area of the spinner.
    for (const engine::Vector2 at : {engine::Vector2{270, 480}, engine::Vector2{10, 10}, engine::Vector2{530, 950}})
        Tap(at);
    app.Frames(2);
    EXPECT_EQ(taps, 1);

    alerts->Dequeue();
    app.Frames(2);
    Tap({270, 480});
    app.Frames(2);
    EXPECT_EQ(taps, 2) << "touches reach the screen again once the load is over";
}

TEST_F(LoadingScreensTest, TheBootstrapScreenHidesTheHeader) {
    auto* bootstrap = screens->Push<BootstrapUIScreen>();
    ASSERT_NE(bootstrap, nullptr);
    const auto setup = bootstrap->GetHeaderSetup();
    // Only the header as a whole is switched off; the flags of its parts are independent, and
    // several stay on.
    EXPECT_FALSE(setup->headerEnabled);
    EXPECT_TRUE(setup->experienceBarEnabled);
    EXPECT_TRUE(setup->coinsPanelEnabled);
    EXPECT_TRUE(setup->rightButtonEnabled);
    EXPECT_FALSE(setup->propertiesPanelEnabled);
    EXPECT_FALSE(setup->closeButtonHandler);
    EXPECT_NE(bootstrap->GetHeaderSetup(), setup) << "a new setup on every read";
}

TEST_F(LoadingScreensTest, TheBootstrapScreenPopsOnlyItselfLeavingWhenNextOnTop) {
    auto bootstrapped = [&] {
        project.GetContainer()->Resolve<engine::SignalBus>()->Fire(::Services::Bootstrap::AppBootstrappedSignal{});
    };
    // On top: it leaves at once.
    screens->Push<BootstrapUIScreen>();
    app.Frames(2);
    bootstrapped();
    // Leaves time for the screen to close before the stack is counted.
    app.Seconds(0.5);
    EXPECT_EQ(screens->GetStackSize(), 0);

    // Covered: the screen over it stays; the bootstrap screen leaves once it is back on top.
    screens->Push<BootstrapUIScreen>();
    app.Frames(2);
    auto* over = screens->Push<MainScreen>();
    app.Seconds(0.5);
    // Fired while another screen is on top: the stack must keep both, and the request to leave is
    // held back.
    bootstrapped();
    app.Seconds(0.5);
    ASSERT_EQ(screens->GetStackSize(), 2);
    EXPECT_EQ(screens->GetCurrent(), over);
    bootstrapped();  // heard once only
    app.Seconds(0.5);
    EXPECT_EQ(screens->GetStackSize(), 2);
    // Removes only the main screen. The bootstrap screen is then on top and pops itself, so the
    // stack ends at 0 and not 1.
    screens->Pop();
    app.Seconds(0.5);
    EXPECT_EQ(screens->GetStackSize(), 0);
}

}  // namespace
}  // namespace UI::Loader
