/*
 * Checks the generator on two 32 by 32 variants: within a variant dirt only grows from mask to
 * mask, the same seed repeats the pixels, and the variants differ.
 */
#include "pet/visualizers/DirtMaskGenerator.h"

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

namespace Game::Quorbeline::Visualizers {
namespace {

const engine::Texture2D& Mask(const DirtMaskVariants& variants, int variant, int index) {
    // The cast holds because the generator fills each level with a Texture2D.
    return static_cast<const engine::Texture2D&>(*variants[static_cast<size_t>(variant)].TextureAt(index));
}

TEST(DirtMaskGeneratorTest, HeavierMasksGrowOutOfLighterOnesAndAreReproducible) {
    const auto variants = DirtMaskGenerator::Generate(2, 32, 11);
    ASSERT_EQ(variants.size(), 2u);
    for (int v = 0; v < 2; ++v) {
        SCOPED_TRACE(v);
        ASSERT_EQ(variants[static_cast<size_t>(v)].DirtinessLevels().size(), 4u);
        float previousDirt = 0;
        for (int i = 0; i < 4; ++i) {
            const auto& mask = Mask(variants, v, i);
            float dirt = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const float clean = mask.GetPixel(x, y).r;
                    dirt += 1.0f - clean;
                    if (i > 0) {
                        // A higher threshold can only lower a pixel's clean value, so no pixel may
                        // get cleaner in a heavier mask; the margin allows for rounding.
                        EXPECT_LE(clean, Mask(variants, v, i - 1).GetPixel(x, y).r + 1e-3f);
                    }
                }
            // The mean over the pixels, from 0 for clean to 1 for grimy.
            dirt /= 32.0f * 32.0f;
            EXPECT_GT(dirt, previousDirt + 0.05f) << i;
            EXPECT_LT(dirt, 0.8f) << i;
            previousDirt = dirt;
        }
    }
    const auto again = DirtMaskGenerator::Generate(2, 32, 11);
    EXPECT_EQ(Mask(again, 1, 2).GetPixels32(), Mask(variants, 1, 2).GetPixels32());
    EXPECT_NE(Mask(variants, 0, 2).GetPixels32(), Mask(variants, 1, 2).GetPixels32());
}

}  // namespace
}  // namespace Game::Quorbeline::Visualizers
