/*
 * Builds the demo screen in an offscreen 540 by 960 app, then judges it by the pixels it draws and
 * by how its widgets react to simulated touches. The one test runs as a single story: render,
 * sample a screenshot, tap the button, drag the list, take a second screenshot. Two helpers turn
 * an object path into a pixel rectangle and count matching pixels inside it, so the checks follow
 * the layout and hold no fixed coordinates.
 */
#include "app/demos/UiDemo.h"

#include <gtest/gtest.h>


#include <string>

#include "app/demos/Demos.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Ui.h"

namespace app {
namespace {

using namespace engine;

// An overlay canvas's world units are screen pixels.
Rect ScreenRectOf(const std::string& path) {
    // "Header/Title" finds the object Header by name, then Title beneath it through the transform.
    // Without a slash, substr(0, npos) keeps the whole string, so "BarFill" is looked up as it
    // stands.
    const auto slash = path.find('/');
    GameObject* go = GameObject::Find(path.substr(0, slash));
    if (go && slash != std::string::npos) {
        Transform* t = go->GetTransform()->Find(path.substr(slash + 1));
        go = t ? t->GetGameObject() : nullptr;
    }
    if (!go) return {};
    const auto c = go->GetComponent<RectTransform>()->GetWorldCorners();
    return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

template <class Pred>
int CountPixels(const Texture2D& shot, const Rect& r, Pred pred) {
    int n = 0;
    for (int y = static_cast<int>(r.YMin()); y < static_cast<int>(r.YMax()); ++y)
        for (int x = static_cast<int>(r.XMin()); x < static_cast<int>(r.XMax()); ++x)
            n += pred(shot.GetPixel(x, y));
    return n;
}

TEST(UiDemoTest, ShowsAFilledBarLabelsAndColourEmojiAndCountsClicks) {
    // The final 0 keeps a driver already set in the environment. This comes before the app is made
    // because SDL reads the variable when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
    Log::Capture log;
    engine::testing::TestApp t;
    auto& g = t.app().Extension<Graphics>();
    std::string error;
    ASSERT_TRUE(g.UseOffscreen(540, 960, &error)) << error;
    t.app().Extension<InputSystem>().SetScreenSize(540, 960);
    auto& sim = t.app().Extension<InputSimulator>();
    BuildUiDemo();
    t.Frames(30);
    EXPECT_EQ(log.Count("error"), 0) << log.All();
    auto shot = g.Screenshot();
    ASSERT_EQ(shot->Width(), 540);

    const Rect bar = ScreenRectOf("BarFill");
    ASSERT_GT(bar.width, 300);
    const int y = static_cast<int>(bar.Center().y);
    const Color filled = shot->GetPixel(static_cast<int>(bar.XMin() + bar.width * 0.3f), y);
    const Color empty = shot->GetPixel(static_cast<int>(bar.XMin() + bar.width * 0.9f), y);
    EXPECT_GT(filled.g, filled.r + 0.2f) << "the filled part is green";
    EXPECT_GT(empty.r, 0.85f) << "the empty part shows the pale track";
    EXPECT_NEAR(empty.r, empty.g, 0.05f);
    // These two samples bracket the 68% edge: on a bar 300 pixels wide, 66% and 70% lie 6 pixels
    // either side of it.
    const Color edge = shot->GetPixel(static_cast<int>(bar.XMin() + bar.width * 0.66f), y);
    const Color past = shot->GetPixel(static_cast<int>(bar.XMin() + bar.width * 0.70f), y);
    EXPECT_GT(edge.g, edge.r + 0.2f) << "filled up to 68%";
    EXPECT_GT(past.r, 0.85f);

    // White title glyphs on the pink header.
    const Rect title = ScreenRectOf("Header/Title");
    const int white =
        CountPixels(*shot, title, [](Color c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; });
    // Green below 0.6 keeps this count apart from the white one, which needs more than 0.95, so no
    // pixel counts in both.
    const int pink = CountPixels(*shot, title, [](Color c) { return c.r > 0.9f && c.g < 0.6f; });
    EXPECT_GT(white, 300) << "the title is drawn";
    EXPECT_GT(pink, white) << "on the header";

    // The first row's icon is a red apple, in its own colours.
    const Rect icon = ScreenRectOf("Row0/Badge");
    const int red =
        CountPixels(*shot, icon, [](Color c) { return c.r > 0.7f && c.g < 0.35f && c.b < 0.35f; });
    EXPECT_GT(red, 100) << "colour emoji keep their colours";

    Text* count = GameObject::Find("ClickCount")->GetComponent<Text>();
    EXPECT_EQ(count->GetText(), "Fed 0 times");
    const Vector2 button = ScreenRectOf("FeedButton").Center();
    for (int i = 0; i < 2; ++i) {
        sim.Tap(button);
        t.Frames(4);
    }
    EXPECT_EQ(count->GetText(), "Fed 2 times");

    // The pantry scrolls by drag; the rows stay clipped to the viewport.
    RectTransform* content = GameObject::Find("Content")->GetComponent<RectTransform>();
    const Rect view = ScreenRectOf("Viewport");
    EXPECT_GT(content->GetSize().y, 50 * 116) << "the fitter sized the content to its 50 rows";
    const Vector2 start = view.Center();
    sim.TouchDown(0, start);
    t.Frame();
    // Eight moves of 25 pixels, one per frame, carry the finger 200 pixels up from the centre. The
    // check below asks for more than 150, which leaves room for travel spent before the scroll
    // takes hold.
    for (int i = 1; i <= 8; ++i) {
        sim.TouchMove(0, start + Vector2(0, 25.0f * i));
        t.Frame();
    }
    sim.TouchUp(0);
    t.Frames(2);
    EXPECT_GT(content->GetAnchoredPosition().y, 150);
    auto* scroll = GameObject::Find("Viewport")->GetComponent<ScrollRect>();
    EXPECT_LT(scroll->GetVerticalNormalizedPosition(), 1.0f);
    shot = g.Screenshot();
    // Y grows upwards, so YMin is the viewport's lower edge and this samples 6 pixels beneath it,
    // where an unclipped row would show.
    const Color belowView =
        shot->GetPixel(static_cast<int>(view.Center().x), static_cast<int>(view.YMin()) - 6);
    EXPECT_GT(belowView.r, 0.97f) << "no row spills under the viewport";

    RegisterDemoScenes();
    EXPECT_TRUE(SceneRegistry::IsRegistered("ui-demo"));
}

}  // namespace
}  // namespace app
