/*
 * Checks where RectTransform places rects on null-graphics screens of various sizes, and how that
 * holds up under canvas scaling, parent resizes, reparenting, camera canvases and phone
 * simulations. A typical test fixes the screen size, builds a canvas and child rects through
 * UiFactory, lets a frame or a canvas update run, then compares world corners with hand-computed
 * pixels. The table-driven tests build a new TestApp for each row, so screen size and simulation
 * do not carry over from one row to the next.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Holds the app that the tests without a table share, plus the two helpers that turn a screen size
// into a canvas and a rect into pixels.
class RectLayoutTest : public ::testing::Test {
protected:
    Canvas* MakeCanvas(int width, int height, float match) {
        // The screen size is set before the canvas exists, and UpdateCanvases then applies it, so
        // a test can read pixel positions straight away without running a frame.
        t.app().Extension<Graphics>().UseNull(width, height);
        Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0, {1080, 1920}, match);
        UiSystem::Current().UpdateCanvases();
        return canvas;
    }
    // Lower-left and upper-right corners in screen pixels.
    static Rect ScreenRect(const RectTransform* rt) {
        // Corners 0 and 2 are the lower-left and upper-right ones, which describe the whole rect
        // only while it is not rotated. World units equal pixels only on an overlay canvas, so the
        // camera test does not use this helper.
        const auto c = rt->GetWorldCorners();
        return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    }
    testing::TestApp t;
};

// Compares the four edges within 0.05 pixel, enough to absorb float rounding from scale factors
// such as 1.104. The where text tells which row or step failed.
void ExpectRect(const Rect& got, const Rect& want, const std::string& where) {
    EXPECT_NEAR(got.XMin(), want.XMin(), 0.05f) << where;
    EXPECT_NEAR(got.YMin(), want.YMin(), 0.05f) << where;
    EXPECT_NEAR(got.XMax(), want.XMax(), 0.05f) << where;
    EXPECT_NEAR(got.YMax(), want.YMax(), 0.05f) << where;
}

// Each row gives a screen, a match value and a layout in canvas units. The expected rect is the
// layout multiplied by the scale. In the second row the pivot sits at (540, 960) + (100, -50) =
// (640, 910), the 200x100 rect spans 540..740 by 860..960, and scale 0.5 makes that 270..370 by
// 430..480.
TEST_F(RectLayoutTest, AnchorsAndPivotsPlaceRectsOnScreensOfEverySizeAndMatch) {
    struct Case {
        std::string name;
        int width, height;
        float match;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        float scale;  // expected scale factor
        Rect want;    // in screen pixels
    };
    // Height ratio of a 2340 screen to the 1920 reference, 1.21875. At match 1 it is the whole
    // scale. At match 0.5 the expected scale is the geometric mean with the width ratio of 1, so
    // its square root, about 1.104.
    const float tall = 2340.0f / 1920.0f;
    const std::vector<Case> cases = {
        {"centred at the reference size",
         1080,
         1920,
         0,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         1,
         Rect::MinMaxRect(440, 910, 640, 1010)},
        {"half the reference, width matched",
         540,
         960,
         0,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, -50},
         {200, 100},
         0.5f,
         Rect::MinMaxRect(270, 430, 370, 480)},
        {"stretched with insets",
         540,
         960,
         0,
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -80},
         0.5f,
         Rect::MinMaxRect(10, 20, 530, 940)},
        {"top-right corner, pivot in the corner",
         1080,
         2340,
         0,
         {1, 1},
         {1, 1},
         {1, 1},
         {-20, -30},
         {100, 50},
         1,
         Rect::MinMaxRect(960, 2260, 1060, 2310)},
        {"tall screen matched by height keeps the reference height",
         1080,
         2340,
         1,
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 1920},
         tall,
         Rect::MinMaxRect(0, 0, 1080, 2340)},
        {"bottom strip, half match",
         1080,
         2340,
         0.5f,
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 0},
         {0, 200},
         std::sqrt(tall),
         Rect::MinMaxRect(0, 0, 1080, 200 * std::sqrt(tall))},
        {"wide screen, left edge",
         1920,
         1080,
         0.5f,
         {0, 0},
         {0, 1},
         {0, 0.5f},
         {10, 0},
         {300, -100},
         std::sqrt(1920.0f / 1080 * 1080.0f / 1920),
         Rect::MinMaxRect(10, 50, 310, 1030)},
    };
    for (const auto& c : cases) {
        testing::TestApp fresh;
        fresh.app().Extension<Graphics>().UseNull(c.width, c.height);
        Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0, {1080, 1920}, c.match);
        RectTransform* rt = UiFactory::CreateRect("Element", canvas->GetTransform());
        // A size delta counts from the anchors' span, so the same field means different things per
        // row: with anchors 0..1 on a 1080x1920 canvas, (-40, -80) gives 1040x1840, while with
        // equal anchors the delta is the size itself.
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchored);
        rt->SetSizeDelta(c.sizeDelta);
        fresh.Frame();
        EXPECT_NEAR(canvas->GetScaleFactor(), c.scale, 1e-4f) << c.name;
        const Rect want(c.want.x, c.want.y, c.want.width, c.want.height);
        ExpectRect(ScreenRect(rt), want, c.name);
        // The pixel rect is the full screen whatever the scale factor, unlike the canvas's own
        // size in units.
        EXPECT_EQ(canvas->GetPixelRect(),
                  Rect(0, 0, static_cast<float>(c.width), static_cast<float>(c.height)))
            << c.name;
    }
}

// The 600x400 panel is centred at (540, 960), so its upper-right corner is (840, 1160). The
// child's pivot lies 10 in from there at (830, 1150), and its 50x50 rect reaches back to (780,
// 1100).
TEST_F(RectLayoutTest, StretchedRectsFollowTheirParentWhenItResizes) {
    Canvas* canvas = MakeCanvas(1080, 1920, 0);
    RectTransform* panel = UiFactory::CreateRect("Panel", canvas->GetTransform());
    panel->SetSizeDelta({600, 400});
    RectTransform* corner = UiFactory::CreateRect("Corner", panel->GetTransform());
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({50, 50});
    corner->SetAnchoredPosition({-10, -10});
    ExpectRect(ScreenRect(corner), Rect::MinMaxRect(780, 1100, 830, 1150), "before");
    panel->SetSizeDelta({800, 400});
    // Growing the panel by 200 moves its right edge, and with it the child's anchor, by 100. That
    // shift must not be mistaken for a direct move of the child, so the anchored position stays
    // while the pixels go from 780..830 to 880..930.
    EXPECT_EQ(corner->GetAnchoredPosition(), Vector2(-10, -10));
    ExpectRect(ScreenRect(corner), Rect::MinMaxRect(880, 1100, 930, 1150), "after the parent grew");
}

// Offsets, size delta, insets and anchors are different ways to write one rect, so setting any of
// them has to show up correctly in the others.
TEST_F(RectLayoutTest, OffsetsAndSizesAreViewsOfTheSameRect) {
    Canvas* canvas = MakeCanvas(1080, 1920, 0);
    RectTransform* rt = UiFactory::CreateRect("Bar", canvas->GetTransform());
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    // Both anchors are on the parent's top edge, so the offsets count from (0, 1920) and (1080,
    // 1920): the corners become (20, 1770) and (1060, 1870). The size delta is the difference of
    // the offsets, (-20 - 20, -50 + 150) = (-40, 100).
    rt->SetOffsetMin({20, -150});
    rt->SetOffsetMax({-20, -50});
    EXPECT_EQ(rt->GetSizeDelta(), Vector2(-40, 100));
    EXPECT_NEAR(rt->GetRect().width, 1040, 1e-3f);
    EXPECT_NEAR(rt->GetRect().height, 100, 1e-3f);
    ExpectRect(ScreenRect(rt), Rect::MinMaxRect(20, 1770, 1060, 1870), "offsets");

    // The pivot's y is 1, so the rect grows downwards: the top stays at 1870 and the lower edge
    // drops from 1770 to 1570.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 300);
    EXPECT_NEAR(rt->GetRect().height, 300, 1e-3f);
    EXPECT_EQ(rt->GetOffsetMax(), Vector2(-20, -50)) << "the pivot edge stays";

    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 30, 200);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 40, 60);
    ExpectRect(ScreenRect(rt), Rect::MinMaxRect(30, 40, 230, 100), "from the edges");

    const Rect before = ScreenRect(rt);
    // With anchors stretched over the 1080x1920 parent, the 200x60 rect needs a size delta of
    // (-880, -1860) to stay in place.
    rt->SetAnchorsKeepingRect({0, 0}, {1, 1});
    EXPECT_EQ(rt->GetAnchorMax(), Vector2(1, 1));
    ExpectRect(ScreenRect(rt), before, "re-anchored in place");
}

TEST_F(RectLayoutTest, DirectTransformMovesAndReparentingAreReadBack) {
    Canvas* canvas = MakeCanvas(1080, 1920, 0);
    RectTransform* a = UiFactory::CreateRect("A", canvas->GetTransform());
    a->SetAnchors({0, 0}, {0, 0});
    a->SetSizeDelta({300, 300});
    a->SetAnchoredPosition({200, 200});
    RectTransform* child = UiFactory::CreateRect("Child", a->GetTransform());
    child->SetAnchoredPosition({10, 20});

    // A world-space move (what a position tween does) shows up as an anchored move.
    Transform* t = child->GetTransform();
    // The canvas has scale 1 and nothing is rotated, so a world move of (5, -5) is the same move
    // in anchored units: (10, 20) becomes (15, 15).
    t->SetPosition(t->GetPosition() + Vector3(5, -5, 0));
    EXPECT_EQ(child->GetAnchoredPosition(), Vector2(15, 15));

    RectTransform* b = UiFactory::CreateRect("B", canvas->GetTransform());
    b->SetAnchors({1, 1}, {1, 1});
    b->SetPivot({1, 1});
    b->SetAnchoredPosition({0, 0});
    const Vector3 world = t->GetPosition();
    t->SetParent(b->GetTransform(), true);
    EXPECT_NEAR(t->GetPosition().x, world.x, 1e-3f);
    t->SetParent(b->GetTransform(), true);
    // Taken after the reparenting, when the value is already relative to b's centre. It is the
    // reference for the two checks below.
    const Vector2 kept = child->GetAnchoredPosition();
    b->SetSizeDelta({500, 500});  // the child is centred in b: it moves with b's centre
    EXPECT_EQ(child->GetAnchoredPosition(), kept);
    ExpectRect(ScreenRect(b), Rect::MinMaxRect(580, 1420, 1080, 1920), "b");

    // Keeping the local pose keeps the anchored position.
    t->SetParent(a->GetTransform(), false);
    // The child is anchored to its parent's centre, which is (-250, -250) from b's corner pivot
    // but exactly at a's centred pivot. Holding the anchored position therefore means that the
    // local x and y differ between the two parents.
    EXPECT_EQ(child->GetAnchoredPosition(), kept);
}

TEST_F(RectLayoutTest, ScreenPointsConvertThroughACameraCanvas) {
    t.app().Extension<Graphics>().UseNull(800, 600);
    auto* camGo = GameObject::Create("UICamera");
    camGo->GetTransform()->SetPosition({3, 4, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographic(true);
    // Orthographic size is half the view height, so 6 world units cover 600 pixels and one pixel
    // is 0.01 units. The camera also sits away from the origin, so a conversion that ignored its
    // position would fail.
    cam->SetOrthographicSize(3);
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0, {800, 600}, 0);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    canvas->SetPlaneDistance(5);
    RectTransform* rt = UiFactory::CreateRect("Target", canvas->GetTransform());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({100, 100});
    rt->SetAnchoredPosition({100, 50});
    // Render mode, camera and distance were set after the canvas was created, so a frame runs
    // before its placement is checked. The plane then lies 5 in front of the camera, at z = -10 +
    // 5.
    t.Frame();

    EXPECT_NEAR(canvas->GetTransform()->GetPosition().z, -5, 1e-4f);
    Vector2 local;
    // The rect starts at pixel (100, 50) and its pivot is its lower-left corner, so pixel (150,
    // 75) is (50, 25) in local space.
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(rt, {150, 75}, cam, local));
    EXPECT_NEAR(local.x, 50, 1e-2f);
    EXPECT_NEAR(local.y, 25, 1e-2f);
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(rt, {101, 51}, cam));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(rt, {99, 51}, cam));
    const Vector2 screen = RectTransform::WorldToScreenPoint(cam, rt->GetWorldCorners()[2]);
    EXPECT_NEAR(screen.x, 200, 1e-2f);
    EXPECT_NEAR(screen.y, 150, 1e-2f);
    EXPECT_EQ(canvas->GetEventCamera(), cam);
}

// Insets are given in the simulated phone's pixels and scaled to the window. In the second row the
// window is half the phone's size, so 63 becomes 31.5 at the bottom and 110 becomes 55 at the top,
// leaving 1170 - 55 = 1115.
TEST_F(RectLayoutTest, SafeAreaInsetsComeFromTheSimulatedPhoneScaledToTheWindow) {
    struct Case {
        std::string setting;
        int width, height;
        Rect want;
    };
    const std::vector<Case> cases = {
        {"1080x2340@420:0,63,0,110", 1080, 2340, Rect::MinMaxRect(0, 63, 1080, 2230)},
        {"1080x2340@420:0,63,0,110", 540, 1170, Rect::MinMaxRect(0, 31.5f, 540, 1115)},
        {"2340x1080@420:132,0,132,42", 1170, 540, Rect::MinMaxRect(66, 0, 1104, 519)},
        {"1080x1920", 540, 960, Rect::MinMaxRect(0, 0, 540, 960)},
    };
    for (const auto& c : cases) {
        testing::TestApp fresh;
        fresh.app().Extension<Graphics>().UseNull(c.width, c.height);
        const auto sim = ScreenSimulation::Parse(c.setting);
        // An assertion rather than an expectation, because the next line dereferences the
        // optional.
        ASSERT_TRUE(sim) << c.setting;
        Screen::Simulate(*sim);
        ExpectRect(Screen::SafeArea(), c.want, c.setting);
        Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0, {1080, 1920}, 0);
        RectTransform* safe = UiFactory::CreateRect("Safe", canvas->GetTransform());
        safe->GetGameObject()->AddComponent<SafeAreaFitter>();
        fresh.Frame();
        // The fitter works in fractions of the screen, so the fitted rect matches the same pixels
        // although the canvas scale differs between rows.
        ExpectRect(ScreenRect(safe), c.want, c.setting + " fitted");
        // Density shrinks with the window: 420 dpi on a 2340-high phone shown 1170 high reads as
        // 210.
        EXPECT_NEAR(Screen::Dpi(), sim->dpi * c.height / sim->height, 1e-3f);
    }
    // These break off at different points of the grammar: a missing separator or number, a fourth
    // inset that never comes, a density that is not positive, and leftover text.
    for (const char* bad : {"", "1080", "1080x", "x1920", "1080x1920@", "1080x1920:1,2,3", "1080x1920@-3",
                            "1080x1920 trailing"})
        EXPECT_FALSE(ScreenSimulation::Parse(bad)) << bad;
    // The simulation is kept in the app's UiSystem, so it ended with the last row's app.
    EXPECT_EQ(Screen::Simulation(), std::nullopt);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 540, 960)) << "no App: the default screen";

    // The setting's text: a preset, a bad value (logged, ignored), nothing.
    testing::TestApp fresh;
    Log::Capture log;
    Screen::ApplySimulationSetting("notched-phone");
    ASSERT_TRUE(Screen::Simulation());
    EXPECT_EQ(Screen::Simulation()->height, 2340);
    // Neither a preset name nor a text that starts with a number, so it only logs a warning.
    Screen::ApplySimulationSetting("a phone please");
    EXPECT_EQ(log.Count("warning"), 1);
    EXPECT_TRUE(Screen::Simulation()) << "a bad value leaves the simulation as it was";
    Screen::ApplySimulationSetting("");
    EXPECT_FALSE(Screen::Simulation());
}

}  // namespace
}  // namespace engine
