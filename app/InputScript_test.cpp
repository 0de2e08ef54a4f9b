/*
 * Checks touch scripts at three depths: JSON text that Parse accepts or refuses, the frame in
 * which an entry lands, and a whole replay over the UI demo. The replay tests first run the demo
 * in a throwaway app to measure where its widgets are, then build a script from those positions.
 * That script must change the click count and scroll the list in process, and must give nearly the
 * same picture when the pet binary replays it from a file.
 */
#include "app/InputScript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/demos/UiDemo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Ui.h"
#include "foundation/navigation/Openers.h"

namespace app {
namespace {

using namespace engine;

// Shared by the input system, the offscreen target, the y flip in WindowCentre and the pixel loop.
// The last test reads the same coordinates from the pet binary's screenshots, so these must match
// the size that the binary renders.
constexpr int kWidth = 540, kHeight = 960;

TEST(InputScriptTest, RefusesScriptsThatNoDeviceCouldSendNamingTheEntry) {
    // A valid first entry. Cases that start with it put the entry at fault at index 1, which shows
    // that the error names the right index and not merely the first.
    const std::string down = R"({"frame": 1, "finger": 0, "phase": "down", "x": 10, "y": 10})";
    struct Case {
        std::string json;
        std::string message;  // empty: valid
    };
    // Messages are matched as substrings, so a case may give just the start of an error. The first
    // case jumps from frame 1 to 3: gaps between frames are allowed.
    const std::vector<Case> cases = {
        {"[" + down + R"(, {"frame": 3, "finger": 0, "phase": "move", "x": 20, "y": 10},
                          {"frame": 4, "finger": 0, "phase": "up", "x": 20, "y": 10}])",
         ""},
        {"[]", ""},
        {"[" + down + ",", "not valid JSON"},
        {R"({"frame": 1})", "a JSON array"},
        {"[3]", "entry 0: must be an object"},
        {R"([{"frame": 1, "finger": 0, "phase": "down", "x": 1}])", "entry 0: has no \"y\""},
        {"[" + down + R"(, {"frame": -1, "finger": 0, "phase": "up", "x": 1, "y": 1}])",
         "entry 1: \"frame\" must be a whole number"},
        {R"([{"frame": 1.5, "finger": 0, "phase": "down", "x": 1, "y": 1}])", "entry 0: \"frame\""},
        {R"([{"frame": 1, "finger": 12, "phase": "down", "x": 1, "y": 1}])", "entry 0: \"finger\""},
        {R"([{"frame": 1, "finger": 0, "phase": "tap", "x": 1, "y": 1}])", "entry 0: \"phase\" must be"},
        {R"([{"frame": 1, "finger": 0, "phase": "down", "x": "1", "y": 1}])", "entry 0: \"x\" must be a number"},
        {R"([{"frame": 1, "finger": 0, "phase": "move", "x": 1, "y": 1}])",
         "entry 0: finger 0 moves without being down"},
        {"[" + down + "," + down + "]", "entry 1: finger 0 goes down while it is already down"},
        // Order is by frame, not by place in the file: this lift comes before its finger goes down.
        {"[" + down + R"(, {"frame": 0, "finger": 0, "phase": "up", "x": 1, "y": 1}])",
         "entry 1: finger 0 lifts without being down"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto script = InputScript::Parse(c.json, error);
        // Checks both directions: a case with a message must fail and one without must parse. The
        // JSON and error are printed because the cases share this line.
        EXPECT_EQ(script.has_value(), c.message.empty()) << c.json << " -> " << error;
        if (!c.message.empty()) {
            EXPECT_NE(error.find(c.message), std::string::npos) << c.json << " -> " << error;
        }
    }
    // A file that can't be read must be reported with its path, since there is no entry to name.
    std::string error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/taps.json", error));
    EXPECT_NE(error.find("/nonexistent/taps.json"), std::string::npos) << error;
}

// Where the demo's widgets are, in window pixels from the top-left, as a script names them.
struct DemoLayout {
    Vector2 button;
    Vector2 list;
};

// Averages two opposite corners, then flips y, because world corners count up from the bottom and
// scripts count down from the top. Corners at y 100 and 200 have their middle at 150, which gives
// 960 - 150 = 810. An object of that name with a RectTransform must exist.
Vector2 WindowCentre(const std::string& name) {
    const auto c = GameObject::Find(name)->GetComponent<RectTransform>()->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, kHeight - (c[0].y + c[2].y) / 2};
}

// Builds one entry for finger 0. Inside this namespace the function hides engine::Touch, which is
// why later code spells out the engine type in full.
std::string Touch(int frame, const char* phase, Vector2 at) {
    return "{\"frame\": " + std::to_string(frame) + ", \"finger\": 0, \"phase\": \"" + phase +
           "\", \"x\": " + std::to_string(at.x) + ", \"y\": " + std::to_string(at.y) + "}";
}

// Two taps on the button, then a drag up the list by 200 pixels.
std::string DemoScript(const DemoLayout& at) {
    // Each lift comes before the next press, as Parse refuses a finger that goes down twice. The
    // gap between frames 31 and 36 lets a test look at the count between the taps.
    std::vector<std::string> touches = {Touch(30, "down", at.button), Touch(31, "up", at.button),
                                        Touch(36, "down", at.button), Touch(37, "up", at.button),
                                        Touch(42, "down", at.list)};
    // Moves 25 pixels a frame: frame 43 is 25 above the start and frame 50 is 200 above.
    // Subtracting goes up because y counts from the top.
    for (int i = 1; i <= 8; ++i) touches.push_back(Touch(42 + i, "move", at.list - Vector2(0, 25.0f * i)));
    // Lifts where the last move ended, so the lift adds no distance.
    touches.push_back(Touch(51, "up", at.list - Vector2(0, 200)));
    std::string json = "[";
    for (const auto& t : touches) json += (json.size() > 1 ? ",\n" : "") + t;
    return json + "]";
}

// The frame in which finger 0 went down in each of `frames` frames: -1 while it never did.
int FrameOfFirstTouch(engine::testing::TestApp& t, int frames, int openAt) {
    for (int i = 0; i < frames; ++i) {
        // Set before the step, while the count still stands at openAt, so that the next frame is
        // the first one after the opener. A row without an opener passes -1.
        if (t.app().GetTime().frameCount == openAt) Navigation::Openers::SetOpenedFrame(openAt);
        t.Frames(1);
        for (const engine::Touch& touch : t.app().Extension<InputSystem>().Touches())
            if (touch.phase == engine::TouchPhase::Began) return t.app().GetTime().frameCount;
    }
    return -1;
}

TEST(InputScriptTest, AnEntryAfterTheOpenerCountsItsFramesFromTheOpenersFrame) {
    struct Row {
        const char* entry;
        int openAt;
    };
    // The same touch once by an absolute frame, once counted from an opener that ran in frame 20.
    std::vector<int> landed;
    // Both rows aim at the same frame: 21 directly, or 20 + 1 from the opener.
    for (const Row row : {Row{R"({"frame": 21, "finger": 0, "phase": "down", "x": 5, "y": 5})", -1},
                          Row{R"({"frame": 1, "finger": 0, "phase": "down", "x": 5, "y": 5, "after": "open"})", 20}}) {
        SCOPED_TRACE(row.entry);
        std::string error;
        auto script = InputScript::Parse(std::string("[") + row.entry + "]", error);
        ASSERT_TRUE(script) << error;
        engine::testing::TestApp t;
        t.app().Extension<InputSystem>().SetScreenSize(kWidth, kHeight);
        // The script is moved into the app, so each pass parses its own.
        std::move(*script).AttachTo(t.app());
        landed.push_back(FrameOfFirstTouch(t, 40, row.openAt));
    }
    ASSERT_EQ(landed.size(), 2u);
    // Also rules out -1. Without this, two runs in which no touch arrived would compare equal
    // below.
    EXPECT_GT(landed[0], 20);
    EXPECT_EQ(landed[1], landed[0]) << "frame 1 after the opener is the frame after the opener's";

    std::string error;
    EXPECT_FALSE(InputScript::Parse(R"([{"frame": 1, "finger": 0, "phase": "down", "x": 5, "y": 5, "after": "start"}])",
                                    error));
    EXPECT_NE(error.find("\"after\" can only be \"open\""), std::string::npos) << error;
    // A finger counted from the opener is checked on its own: down before the opener, up after it.
    EXPECT_TRUE(InputScript::Parse(R"([{"frame": 1, "finger": 0, "phase": "down", "x": 5, "y": 5, "after": "open"},
                                      {"frame": 2, "finger": 0, "phase": "up", "x": 5, "y": 5, "after": "open"},
                                      {"frame": 0, "finger": 0, "phase": "down", "x": 5, "y": 5},
                                      {"frame": 3, "finger": 0, "phase": "up", "x": 5, "y": 5}])",
                                   error))
        << error;
}

class InputScriptDemoTest : public ::testing::Test {
protected:
    InputScriptDemoTest() {
        // The final 0 keeps a driver that the environment already sets. This runs in the
        // constructor, before a test body creates its app.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
    }
    // A run of the demo from its first frame, as the pet binary starts it.
    void Start(engine::testing::TestApp& t) {
        std::string error;
        // ASSERT_TRUE needs a void function and leaves just Start, not the test that called it.
        ASSERT_TRUE(t.app().Extension<Graphics>().UseOffscreen(kWidth, kHeight, &error)) << error;
        t.app().Extension<InputSystem>().SetScreenSize(kWidth, kHeight);
        BuildUiDemo();
    }
    // Runs an app of its own, which is gone on return, before the test makes the one it replays
    // in. The result is plain pixel positions, so it outlives that app.
    DemoLayout Measure() {
        engine::testing::TestApp t;
        Start(t);
        t.Frames(20);
        return {WindowCentre("FeedButton"), WindowCentre("Viewport")};
    }
};

TEST_F(InputScriptDemoTest, AScriptActsAsRealTouchesDo) {
    const DemoLayout layout = Measure();
    std::string error;
    auto script = InputScript::Parse(DemoScript(layout), error);
    ASSERT_TRUE(script) << error;

    engine::testing::TestApp t;
    // Attached before the first frame is stepped, so no entry's frame has already passed.
    std::move(*script).AttachTo(t.app());
    Start(t);
    // Frame 35 lies between the first lift at 31 and the second press at 36. The 25 frames below
    // make 60, past the last lift at 51.
    t.Frames(35);
    Text* count = GameObject::Find("ClickCount")->GetComponent<Text>();
    EXPECT_EQ(count->GetText(), "Fed 1 time") << "the first tap has landed, the second not yet";
    t.Frames(25);
    EXPECT_EQ(count->GetText(), "Fed 2 times");
    EXPECT_GT(GameObject::Find("Content")->GetComponent<RectTransform>()->GetAnchoredPosition().y, 150)
        << "the drag scrolled the list";
}

TEST_F(InputScriptDemoTest, PetReplaysAScriptBeforeItsScreenshot) {
    const DemoLayout layout = Measure();
    const std::string pet = PET_PET_BINARY;
    const std::string dir = ::testing::TempDir() + "pet-input-test";
    const std::string script = dir + "/taps.json";
    // Clears what an earlier run left, so an old screenshot can't stand in for one that failed to
    // be written.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // binary reads it.
    std::ofstream(script) << DemoScript(layout);
    // Each run gets its own data directory, so neither sees state saved by the other. The extra
    // text is appended directly after that path and must bring its own leading space.
    auto shoot = [&](const std::string& name, const std::string& extra) {
        const std::string png = dir + "/" + name + ".png";
        const std::string cmd = pet + " --scene ui-demo --frames 60 --screenshot " + png + " --data-dir " + dir +
                                "/data-" + name + extra + " 2>/dev/null";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return Texture2D::LoadFromFile(png);
    };
    const auto untouched = shoot("untouched", "");
    const auto touched = shoot("touched", " --input " + script);
    ASSERT_TRUE(untouched && touched);

    // The scripted run shows what the in-process replay showed: the same frames, the same picture.
    engine::testing::TestApp t;
    std::string error;
    auto replay = InputScript::Parse(DemoScript(layout), error);
    ASSERT_TRUE(replay) << error;
    std::move(*replay).AttachTo(t.app());
    Start(t);
    // Must equal the --frames value above, or the two pictures show different moments.
    t.Frames(60);
    const auto expected = t.app().Extension<Graphics>().Screenshot();
    int differentFromUntouched = 0, differentFromReplay = 0;
    // Every second pixel each way gives 270 * 480 = 129600 samples.
    for (int y = 0; y < kHeight; y += 2)
        for (int x = 0; x < kWidth; x += 2) {
            const Color a = touched->GetPixel(x, y), b = untouched->GetPixel(x, y), c = expected->GetPixel(x, y);
            // The comparison yields 0 or 1, so this counts samples, not colour distance. Channel
            // differences of 0.02 each sum to 0.06 and count as one.
            differentFromUntouched += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.05f;
            differentFromReplay += std::abs(a.r - c.r) + std::abs(a.g - c.g) + std::abs(a.b - c.b) > 0.05f;
        }
    EXPECT_GT(differentFromUntouched, 1000) << "the count and the scrolled list changed the picture";
    EXPECT_LT(differentFromReplay, 20);
}

}  // namespace
}  // namespace app
