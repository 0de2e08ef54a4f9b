/*
 * Checks CPU-side textures through their public calls. A PNG encoded from known pixels is decoded
 * once by SDL_image as an independent reader and once by the class itself, so an error made the
 * same way in both directions would still show. Rejected input must leave size, pixels and version
 * unchanged, and sampling is probed at both edges and the middle of a two-pixel image.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

TEST(Texture2DTest, PngRoundTripKeepsPixelsAndTheBottomUpRowOrder) {
    Texture2D t(3, 2);
    t.SetPixel(0, 0, Color(1, 0, 0, 1));     // bottom-left
    t.SetPixel(2, 1, Color(0, 0, 1, 0.5f));  // top-right, half transparent
    t.SetPixel(1, 1, Color(0.2f, 0.4f, 0.6f));
    const auto png = t.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');

    // An image viewer sees the top row first.
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    ASSERT_TRUE(s);
    // RGBA32 puts the bytes in memory as R, G, B, A, so the channel offsets below hold whatever
    // format the decoder chose.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* px = static_cast<const std::uint8_t*>(rgba->pixels);
    // Rows are pitch bytes apart, which may be more than 3 * 4 because SDL can pad them.
    EXPECT_EQ(px[rgba->pitch + 0], 255) << "bottom-left pixel is red in the file's last row";
    EXPECT_EQ(px[2 * 4 + 2], 255) << "top-right pixel is blue in the file's first row";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);

    auto back = Texture2D::FromPNG(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 3);
    EXPECT_EQ(back->Height(), 2);
    EXPECT_EQ(back->GetPixels32(), t.GetPixels32());
}

TEST(Texture2DTest, BadInputIsReportedAndLeavesTheTextureAlone) {
    Log::Capture log;
    Texture2D t(2, 2);
    t.Fill(Color::Green());
    const auto version = t.Version();
    EXPECT_FALSE(t.LoadImage({1, 2, 3, 4, 5}));
    EXPECT_FALSE(t.LoadImage({}));
    EXPECT_EQ(Texture2D::FromPNG({9, 9, 9}), nullptr);
    EXPECT_EQ(Texture2D::LoadFromFile("/nonexistent/x.png"), nullptr);
    EXPECT_FALSE(t.SetPixels32(std::vector<Color32>(3)));
    EXPECT_EQ(t.Width(), 2);
    EXPECT_EQ(t.GetPixel32(1, 1), Color32(0, 255, 0, 255));
    EXPECT_EQ(t.Version(), version) << "nothing to upload";
    // One error for each of the five rejected calls above.
    EXPECT_GE(log.Count("error"), 5);

    // Reads outside clamp; writes outside are dropped.
    t.SetPixel(5, 5, Color::Red());
    EXPECT_EQ(t.GetPixel32(-3, 9), Color32(0, 255, 0, 255));
    t.Apply();
    EXPECT_GT(t.Version(), version) << "Apply schedules an upload";
}

TEST(Texture2DTest, BilinearSamplingBlendsNeighbours) {
    Texture2D t(2, 1);
    t.SetPixel(0, 0, Color::Black());
    t.SetPixel(1, 0, Color::White());
    // With two texels, u = 0.5 falls midway between black (0) and white (1), giving 0.5.
    EXPECT_NEAR(t.GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-3f);
    EXPECT_NEAR(t.GetPixelBilinear(0.0f, 0.5f).r, 0.0f, 1e-3f);
    EXPECT_NEAR(t.GetPixelBilinear(1.0f, 0.5f).r, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
