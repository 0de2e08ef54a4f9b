/*
 * Checks the layout helpers: anchors that follow the safe area, the scaler's match value on
 * tablets, the input locker and the camera binding. Each test builds its own app and steps the
 * frames by hand. Where a component must find its settings or its canvas ready, the object is
 * switched off, given the component and switched on again. The simulated phone and safe area are
 * static state that outlives an app, so the tests that set them also reset them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiFactory.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/layout/TabletCanvasScalerAdjuster.h"
#include "ui/kit/layout/UICameraInstaller.h"
#include "ui/kit/layout/UILocker.h"
#include "ui/kit/layout/UILockerInstaller.h"
#include "ui/kit/style/Palette.h"

namespace UI::Kit::Layout {
namespace {

// One phone with the view's settings and the anchors expected from them, given as fractions of the
// screen.
struct SafeCase {
    const char* name;
    engine::ScreenSimulation phone;  // a 1080x1920 phone shown in a 540x960 window: insets halve
    std::vector<Side> ignored;
    // A side listed twice takes its later factor, and an ignored side stays at the screen's edge
    // whatever its factor.
    std::vector<SideSizeMultiplier> multipliers;
    engine::Vector2 anchorMin, anchorMax;
};

class SafeAreaViewTest : public ::testing::TestWithParam<SafeCase> {
protected:
    // Runs after a failed assertion too, so a simulated phone does not leak into the next case.
    void TearDown() override { engine::Screen::StopSimulating(); }
};

// Insets are in the phone's own pixels, in the order left, bottom, right, top.
engine::ScreenSimulation Phone(float left, float bottom, float right, float top) {
    return {1080, 1920, 420, left, bottom, right, top};
}

TEST_P(SafeAreaViewTest, AnchorsFollowTheInsets) {
    const SafeCase& c = GetParam();
    engine::testing::TestApp t;
    t.app().Extension<engine::InputSystem>().SetScreenSize(540, 960);
    engine::Screen::Simulate(c.phone);
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
    engine::RectTransform* rect = engine::UiFactory::CreateRect("Safe", canvas->GetTransform());
    // Off while the view is added, so that Setup has stored the sides and factors before the view
    // first applies them.
    rect->GetGameObject()->SetActive(false);
    rect->GetGameObject()->AddComponent<SafeAreaView>()->Setup(c.ignored, c.multipliers);
    rect->GetGameObject()->SetActive(true);
    t.Frames(2);
    EXPECT_NEAR(rect->GetAnchorMin().x, c.anchorMin.x, 1e-4f);
    EXPECT_NEAR(rect->GetAnchorMin().y, c.anchorMin.y, 1e-4f);
    EXPECT_NEAR(rect->GetAnchorMax().x, c.anchorMax.x, 1e-4f);
    EXPECT_NEAR(rect->GetAnchorMax().y, c.anchorMax.y, 1e-4f);
}

// An inset becomes a fraction of its axis. Notch: 48 / 1920 = 0.025 at the bottom and 96 / 1920 =
// 0.05 at the top, which gives 0.025 and 0.95. SideInsets: 54 / 1080 = 0.05 and 108 / 1080 = 0.1,
// which gives 0.05 and 0.9. In Multipliers the later Top factor counts, not the product: 0.05 *
// 0.5 = 0.025 gives 0.975, and the bottom doubles to 0.05.
INSTANTIATE_TEST_SUITE_P(
    Phones, SafeAreaViewTest,
    ::testing::Values(SafeCase{"NoInsets", Phone(0, 0, 0, 0), {}, {}, {0, 0}, {1, 1}},
                      SafeCase{"Notch", Phone(0, 48, 0, 96), {}, {}, {0, 0.025f}, {1, 0.95f}},
                      SafeCase{"BottomIgnored", Phone(0, 48, 0, 96), {Side::Bottom}, {}, {0, 0}, {1, 0.95f}},
                      SafeCase{"SideInsets", Phone(54, 0, 108, 0), {}, {}, {0.05f, 0}, {0.9f, 1}},
                      SafeCase{"Multipliers",
                               Phone(0, 48, 0, 96),
                               {},
                               {{Side::Top, 2}, {Side::Top, 0.5f}, {Side::Bottom, 2}},
                               {0, 0.05f},
                               {1, 0.975f}},
                      SafeCase{"IgnoredBeatsMultiplier",
                               Phone(0, 48, 0, 96),
                               {Side::Top},
                               {{Side::Top, 2}},
                               {0, 0.025f},
                               {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SafeAreaViewChangeTest, ReappliesOnlyWhenTheSafeAreaChanges) {
    engine::testing::TestApp t;
    t.app().Extension<engine::InputSystem>().SetScreenSize(540, 960);
    engine::Screen::Simulate(Phone(0, 48, 0, 96));
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
    auto* view = engine::UiFactory::CreateRect("Safe", canvas->GetTransform())
                     ->GetGameObject()
                     ->AddComponent<SafeAreaView>();
    t.Frames(5);
    // Five frames with the same area count as one application.
    EXPECT_EQ(view->Applications(), 1);
    // Dropping the bottom inset changes the area, which must lead to exactly one more application.
    engine::Screen::Simulate(Phone(0, 0, 0, 96));
    t.Frames(5);
    EXPECT_EQ(view->Applications(), 2);
    engine::Screen::StopSimulating();
}

TEST(SafeAreaViewChangeTest, WaitsWhileItsCanvasHasNoSize) {
    engine::testing::TestApp t;
    auto& graphics = t.app().Extension<engine::Graphics>();
    // A zero-sized surface stands for a canvas that has not been laid out yet; dividing the area
    // by it would give no usable anchors.
    graphics.UseNull(0, 0);
    // In window pixels: the area runs from 24 to 24 + 888 = 912, so on a height of 960 the anchors
    // below are 0.025 and 0.95.
    engine::Screen::SetSafeArea(engine::Rect(0, 24, 540, 888));
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
    engine::RectTransform* rect = engine::UiFactory::CreateRect("Safe", canvas->GetTransform());
    auto* view = rect->GetGameObject()->AddComponent<SafeAreaView>();
    t.Frames(3);
    EXPECT_EQ(view->Applications(), 0);
    EXPECT_FALSE(std::isnan(rect->GetAnchorMin().y)) << "no anchors from a division by zero";
    graphics.UseNull(540, 960);
    // The safe area has not changed, so this application shows that the view kept waiting for a
    // size instead of giving up.
    t.Frame();
    EXPECT_EQ(view->Applications(), 1);
    EXPECT_NEAR(rect->GetAnchorMin().y, 0.025f, 1e-4f);
    EXPECT_NEAR(rect->GetAnchorMax().y, 0.95f, 1e-4f);
    // Puts the static area back to its default value for the tests that follow.
    engine::Screen::SetSafeArea({});
}

TEST(TabletCanvasScalerAdjusterTest, OnlyProportionsUnderOneAndAHalfMatchTheHeight) {
    struct Case {
        int width, height;
        float match;
    };
    // Height over width is 1.78, exactly 1.5 and 1.33. The middle case pins the limit: 1.5 itself
    // still counts as a phone, and just the last one switches to 1.
    for (const Case& c : {Case{540, 960, 0.5f}, Case{540, 810, 0.5f}, Case{600, 800, 1}}) {
        engine::testing::TestApp t;
        t.app().Extension<engine::Graphics>().UseNull(c.width, c.height);
        // The canvas starts with a match of 0.5, so a result of 1 can come from the adjuster
        // alone.
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas", 0, {1080, 1920}, 0.5f);
        // Off until the adjuster is in place, so that it starts on a finished canvas.
        canvas->GetGameObject()->SetActive(false);
        canvas->GetGameObject()->AddComponent<TabletCanvasScalerAdjuster>();
        canvas->GetGameObject()->SetActive(true);
        EXPECT_EQ(canvas->GetComponent<engine::CanvasScaler>()->GetMatchWidthOrHeight(), c.match)
            << c.width << "x" << c.height;
    }
}

TEST(UILockerTest, ARaisedLockerCatchesEveryTapUntilOneDeactivate) {
    engine::testing::TestApp t;
    t.app().Extension<engine::InputSystem>().SetScreenSize(540, 960);
    auto& sim = t.app().Extension<engine::InputSimulator>();
    // Order 10 puts this canvas below the locker, which is created with 35.
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Screens", 10);
    engine::UiFactory::CreateEventSystem();
    engine::Button* button = engine::UiFactory::CreateButton(
        "Play", canvas->GetTransform(), "Play", Style::Palette::Accent, Style::Palette::OnAccent);
    int clicks = 0;
    button->OnClick().Add([&] { ++clicks; });
    UILockerInstaller* installer = UILockerInstaller::CreateRootLocker(35);
    engine::Container container;
    container.Install(*installer);
    auto locker = container.Resolve<UILocker>();
    ASSERT_TRUE(locker);
    // A new locker starts lowered, so installing it does not block input.
    EXPECT_FALSE(locker->IsActive());
    t.Frame();

    const engine::Vector2 centre(270, 480);
    sim.Tap(centre);
    t.Frames(3);
    // Proves that a tap at this point reaches the button, so a missing click later is the locker's
    // doing.
    EXPECT_EQ(clicks, 1);
    locker->Activate();
    // Raised twice on purpose: a locker that counted would still be up after the single Deactivate
    // below.
    locker->Activate();
    sim.Tap(centre);
    t.Frames(3);
    EXPECT_EQ(clicks, 1) << "the tap reached nothing under the locker";
    locker->Deactivate();
    EXPECT_FALSE(locker->IsActive()) << "no count: one deactivate undoes both";
    sim.Tap(centre);
    t.Frames(3);
    // The tap made while the locker was up is not delivered late: the count goes from 1 to 2, not
    // to 3.
    EXPECT_EQ(clicks, 2);
}

TEST(UICameraInstallerTest, BindsTheCameraUnderItsId) {
    engine::testing::TestApp t;
    engine::GameObject* go = engine::GameObject::Create("UICamera");
    auto* camera = go->AddComponent<engine::Camera>();
    auto* installer = go->AddComponent<UICameraInstaller>();
    installer->SetCamera(camera);
    engine::Container container;
    container.Install(*installer);
    // Compares addresses: the container must hand out the very camera given to the installer,
    // found by its id.
    EXPECT_EQ(container.Resolve<engine::Camera>(UICameraInstaller::CameraId).get(), camera);
}

}  // namespace
}  // namespace UI::Kit::Layout
