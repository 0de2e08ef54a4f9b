/*
 * Checks the finished kit screen from the outside: it builds the demo in a 540 by 960 offscreen
 * window, finds objects by name, turns their rectangles into window pixels, and reads a screenshot
 * or simulates taps there. The fixture gives graphics and input the same size before building, so
 * one set of coordinates serves both. The tests run 40 frames before they look at anything, then
 * compare colours with the palette or ask the components for their state.
 */
#include "app/demos/KitDemo.h"

#include <gtest/gtest.h>


#include <cmath>
#include <string>

#include "app/demos/Demos.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Ui.h"
#include "engine/render/ParticleSystem.h"
#include "ui/components/healthbar/HealthBar.h"
#include "ui/kit/screens/BlurredBackground.h"
#include "ui/kit/wheel/WheelOfFortune.h"
#include "ui/kit/style/Palette.h"

namespace app {
namespace {

using namespace engine;
using UI::Kit::Style::Palette;

// Splits at the first slash: "Lives/Life0" finds "Lives" in the scene, then "Life0" below it. A
// path without a slash is looked up whole. Returns null when either part is missing.
GameObject* FindUnder(const std::string& path) {
    const auto slash = path.find('/');
    GameObject* go = GameObject::Find(path.substr(0, slash));
    if (go && slash != std::string::npos) {
        Transform* t = go->GetTransform()->Find(path.substr(slash + 1));
        go = t ? t->GetGameObject() : nullptr;
    }
    return go;
}

// An overlay canvas's world units are screen pixels, from the bottom-left.
Rect ScreenRectOf(const std::string& path) {
    GameObject* go = FindUnder(path);
    if (!go) return {};
    // Corners 0 and 2 lie diagonally opposite, lower left and upper right, which is enough for a
    // rectangle that isn't rotated. A missing object gives an empty rectangle, so a size check
    // catches it.
    const auto c = go->GetComponent<RectTransform>()->GetWorldCorners();
    return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

// Compares red, green and blue separately and ignores alpha. The default tolerance is about 15
// steps of 255.
bool Near(Color a, Color b, float tolerance = 0.06f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
           std::abs(a.b - b.b) < tolerance;
}

class KitDemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument, 0, keeps a video driver that is already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        // A failed assertion here leaves SetUp before the scene is built, and gtest then skips the
        // test body.
        ASSERT_TRUE(graphics.UseOffscreen(540, 960, &error)) << error;
        t.app().Extension<InputSystem>().SetScreenSize(540, 960);
        BuildKitDemo();
    }
    // The simulated phone is set on Screen itself, not on this test's app, so it has to be ended
    // here or it could carry over into the next test.
    void TearDown() override { Screen::StopSimulating(); }

    // Declared before the app so that it already captures while the app is being constructed. The
    // graphics reference below needs the app and so must follow it.
    Log::Capture log;
    engine::testing::TestApp t;
    Graphics& graphics = t.app().Extension<Graphics>();
};

TEST_F(KitDemoTest, BarSafeAreaToggleAndEmojiShowOnScreen) {
    // Gives the opening animations time to end, as the checks below expect final colours.
    t.Frames(40);
    EXPECT_EQ(log.Count("error"), 0) << log.All();
    EXPECT_EQ(log.Count("warning"), 0) << log.All();
    auto shot = graphics.Screenshot();

    // The radial bar at 68%: filled clockwise from the top, empty in the last third.
    const Rect ring = ScreenRectOf("RingTrack");
    ASSERT_GT(ring.width, 100);
    const Vector2 c = ring.Center();
    const float r = ring.width * 0.44f;
    auto at = [&](float fill) {
        // Zero is the top and growing fill runs clockwise: 0.25 gives 0 degrees, the right side;
        // 0.55 gives -108, just past the bottom; 0.85 gives -216, the upper left.
        const float angle = Mathf::PI / 2 - 2 * Mathf::PI * fill;
        return shot->GetPixel(static_cast<int>(c.x + r * std::cos(angle)),
                              static_cast<int>(c.y + r * std::sin(angle)));
    };
    EXPECT_TRUE(Near(at(0.25f), Palette::Fill)) << "a quarter round is filled";
    EXPECT_TRUE(Near(at(0.55f), Palette::Fill));
    EXPECT_TRUE(Near(at(0.85f), Palette::Track)) << "past 68% the track shows";

    // The notched phone's top inset (110 of 2340 phone pixels, 45 window pixels) stays clear.
    const Rect safe = ScreenRectOf("SafeArea");
    EXPECT_NEAR(960 - safe.YMax(), 45, 1.5f);
    EXPECT_NEAR(safe.YMin(), 26, 1.5f) << "and the home indicator's";
    EXPECT_LE(ScreenRectOf("KitScreen/PawButton").YMax(), safe.YMax());

    // The apple keeps its own red.
    const Rect apple = ScreenRectOf("Apples/Icon");
    int red = 0;
    for (int y = static_cast<int>(apple.YMin()); y < static_cast<int>(apple.YMax()); ++y)
        for (int x = static_cast<int>(apple.XMin()); x < static_cast<int>(apple.XMax()); ++x) {
            const Color p = shot->GetPixel(x, y);
            // Adds 1 for a strongly red pixel. Counting over the whole icon avoids depending on
            // one spot that may be a highlight or the leaf.
            red += p.r > 0.7f && p.g < 0.35f && p.b < 0.35f;
        }
    EXPECT_GT(red, 200);

    // A tap switches the sounds on: the track turns from grey to green, the knob to the right.
    const Rect sounds = ScreenRectOf("SoundsToggle");
    // While the switch is off the knob sits at the left, so a spot 15% in from the right edge
    // shows bare track.
    const Vector2 trackSpot(sounds.XMax() - sounds.width * 0.15f, sounds.Center().y);
    EXPECT_TRUE(Near(shot->GetPixel(static_cast<int>(trackSpot.x), static_cast<int>(trackSpot.y)),
                     Palette::Disabled));
    auto& sim = t.app().Extension<InputSimulator>();
    sim.Tap(sounds.Center());
    t.Frames(30);
    shot = graphics.Screenshot();
    // The knob slid over to the right; the left end shows the track now.
    const Color after =
        shot->GetPixel(static_cast<int>(sounds.XMin() + sounds.width * 0.15f), static_cast<int>(trackSpot.y));
    EXPECT_TRUE(Near(after, Palette::Fill)) << after.r << "," << after.g << "," << after.b << " toggle at "
                                            << sounds.Center().x << "," << sounds.Center().y;
}

TEST_F(KitDemoTest, TheSheetBlursAndTintsWhatIsBehindIt) {
    t.Frames(40);
    auto* blur = FindUnder("BlurSheet")->GetComponent<UI::Kit::Screens::BlurredBackground>();
    EXPECT_NEAR(blur->CurrentSize(), 24, 1e-3f);
    EXPECT_NEAR(blur->CurrentColor().a, Palette::BlurTint.a, 1e-3f);
    auto shot = graphics.Screenshot();
    const Rect sheet = ScreenRectOf("BlurSheet");
    // A strip starting 4 pixels above the sheet; the sample taken from it lies 8 pixels above the
    // sheet's top edge.
    const Rect page = Rect(sheet.x, sheet.YMax() + 4, sheet.width, 40);
    // Tinted towards lavender: bluer than the warm page just above it.
    const Color inside =
        shot->GetPixel(static_cast<int>(sheet.XMin() + 30), static_cast<int>(sheet.YMin() + 30));
    const Color outside =
        shot->GetPixel(static_cast<int>(page.XMin() + 30), static_cast<int>(page.YMin() + 4));
    // Compares blue minus red on both sides instead of fixed colours, because the result depends
    // on what lies behind the sheet.
    EXPECT_GT(inside.b - inside.r, outside.b - outside.r + 0.03f)
        << inside.r << "," << inside.g << "," << inside.b << " vs " << outside.r << "," << outside.g << ","
        << outside.b;
}

TEST_F(KitDemoTest, TheStripStopsOnATapALifeGoesAndPlayEarnsAPraise) {
    t.Frames(40);
    auto& sim = t.app().Extension<InputSimulator>();
    auto* wheel = FindUnder("Wheel")->GetComponent<UI::Kit::Wheel::WheelOfFortune>();
    ASSERT_TRUE(wheel->IsRolling());
    sim.Tap(ScreenRectOf("Wheel").Center());
    t.Frames(3);
    EXPECT_FALSE(wheel->IsRolling());

    auto* lives = FindUnder("Lives")->GetComponent<UI::Components::HealthBar::HealthBar>();
    sim.Tap(ScreenRectOf("Lives").Center());
    t.Frames(3);
    EXPECT_EQ(lives->Health(), 2);
    auto life = [&](const char* name) { return FindUnder(std::string("Lives/") + name)->GetComponent<Image>(); };
    EXPECT_NE(life("Life0")->GetSprite(), life("Life2")->GetSprite()) << "the last heart turned empty";

    sim.Tap(ScreenRectOf("PlayButton").Center());
    t.Frames(3);
    int words = 0;
    // The three words are separate particle systems, and the sum proves that one tap started
    // exactly one of them.
    for (const char* word : {"Cool!", "Okay!", "Perfect!"})
        words += FindUnder(std::string("Praise/") + word)->GetComponent<ParticleSystem>()->IsPlaying();
    EXPECT_EQ(words, 1);
    EXPECT_TRUE(FindUnder("Praise/Burst")->GetComponent<ParticleSystem>()->IsPlaying());
    // The burst has to end by itself within this time; nothing here stops it.
    t.Seconds(1.2);
    EXPECT_FALSE(FindUnder("Praise/Burst")->GetComponent<ParticleSystem>()->IsPlaying());
    EXPECT_EQ(log.Count("error"), 0) << log.All();
}

}  // namespace
}  // namespace app
