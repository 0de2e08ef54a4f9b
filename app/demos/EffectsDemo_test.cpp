/*
 * Renders the effects demo off screen and judges the effects by their pixels, comparing each with
 * the same stage under "none". Take does the set-up, the frames and the screenshot, and the tests
 * then look for moved edges or lost colour.
 */
#include "app/demos/EffectsDemo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestApp.h"
#include "ui/kit/style/Palette.h"

namespace app {
namespace {

using namespace engine;
using UI::Kit::Style::Palette;

constexpr int kWidth = 540, kHeight = 960;

struct Shot {
    std::shared_ptr<Texture2D> image;
    Vector3 redBar;  // a point of the red bar above the pet, in screen pixels
};

// The demo under one effect, `frames` frames in (2.5 s: the tape rewind is at its wildest).
Shot Take(const std::string& effect, int frames = 150) {
    // The final 0 leaves a video driver already chosen in the environment as it is.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
    Log::Capture log;
    engine::testing::TestApp t;
    Graphics& graphics = t.app().Extension<Graphics>();
    std::string error;
    EXPECT_TRUE(graphics.UseOffscreen(kWidth, kHeight, &error)) << error;
    BuildEffectsDemo(nullptr, effect);
    t.Frames(frames);
    EXPECT_EQ(log.Count("error"), 0) << log.All();
    Shot shot{graphics.Screenshot(), {}};
    // This is the centre of bar 5, (5 - 3) * 0.87, at the bars' depth of 4. It has to follow any
    // change to the stage's bar width or order.
    if (Camera* camera = Camera::Main()) shot.redBar = camera->WorldToScreenPoint({2 * 0.87f, 3, 4});
    return shot;
}

// Where the first colour change of a row lies, from the left.
int FirstEdge(const Texture2D& image, int y) {
    // Compares with the row's own pixel at x 2 and sums the change over three channels, so small
    // shading differences are passed over. A row without an edge gives the image width.
    const Color first = image.GetPixel(2, y);
    for (int x = 3; x < image.Width(); ++x) {
        const Color c = image.GetPixel(x, y);
        if (std::abs(c.r - first.r) + std::abs(c.g - first.g) + std::abs(c.b - first.b) > 0.25f) return x;
    }
    return image.Width();
}

TEST(EffectsDemoTest, TheTapeRewindShovesRowsSidewaysAgainstTheCleanPicture) {
    const Shot clean = Take("none");
    const Shot rewind = Take("vhs");
    ASSERT_TRUE(clean.image && rewind.image);
    int rows = 0, shifted = 0;
    // The bars above the pet: straight vertical edges in the clean picture.
    for (int y = kHeight / 2; y < kHeight - 10; y += 4) {
        ++rows;
        const int reference = FirstEdge(*clean.image, y);
        shifted += std::abs(FirstEdge(*rewind.image, y) - reference) > 3;
    }
    // From y 480 to below 950 in steps of 4 there are 118 rows, so at least 30 must have moved by
    // more than 3 pixels.
    EXPECT_GT(shifted, rows / 4) << shifted << " of " << rows << " rows moved";
    EXPECT_LT(shifted, rows) << "the edges are still there to find";
    for (int y = kHeight / 2; y < kHeight - 10; y += 40)
        EXPECT_EQ(FirstEdge(*clean.image, y), FirstEdge(*clean.image, kHeight / 2)) << "clean rows agree";
}

TEST(EffectsDemoTest, BlackAndWhiteLeavesTheRedBarGrey) {
    const Shot clean = Take("none", 60);
    // At 60 frames a second this is one second, longer than the 0.6 passed to On.
    const Shot gray = Take("blackAndWhite", 60);
    const int x = static_cast<int>(clean.redBar.x), y = static_cast<int>(clean.redBar.y);
    const Color red = clean.image->GetPixel(x, y);
    // Checking the clean picture first matters: a sample that had slipped onto a greyish bar would
    // pass the grey checks without proving anything.
    EXPECT_NEAR(red.r, Palette::Danger.r, 0.03f) << "the sampled point is on the red bar";
    EXPECT_GT(red.r, red.g + 0.4f);
    for (int dx = -8; dx <= 8; dx += 4) {
        const Color c = gray.image->GetPixel(x + dx, y);
        EXPECT_NEAR(c.r, c.g, 0.01f) << dx;
        EXPECT_NEAR(c.g, c.b, 0.01f) << dx;
        EXPECT_GT(c.r, 0.3f) << "grey, not black";
    }
}

}  // namespace
}  // namespace app
