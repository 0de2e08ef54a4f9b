/*
 * Builds grime textures from seeded noise. For each variant, Generate draws two noise grids, mixes
 * them into one value per pixel, and sorts a copy to find the thresholds that give each mask its
 * share of grime. Low noise becomes dirt and high noise stays clean. One random stream feeds the
 * variants in turn, so the order of the draws decides the result for a seed.
 */
#include "pet/visualizers/DirtMaskGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/render/Texture2D.h"

namespace Game::Quorbeline::Visualizers {

namespace {

// Share of the body each mask leaves grimy, lightest first.
constexpr std::array<float, DirtMaskGenerator::MasksPerVariant> kCoverage = {0.18f, 0.32f, 0.48f, 0.66f};
// Width, in noise units, of the fade from grimy to clean, centred on the threshold.
constexpr float kEdge = 0.08f;

// Smooth value noise in [0, 1], tiling over the texture so that the uv seam does not show.
class TilingNoise {
public:
    TilingNoise(int cells, engine::Random& random) : cells_(cells), values_(static_cast<size_t>(cells * cells)) {
        for (auto& v : values_) v = random.Value();
    }
    // Blends the four grid values around the point, first along x and then along y.
    float At(float u, float v) const {
        const float x = u * static_cast<float>(cells_);
        const float y = v * static_cast<float>(cells_);
        const int x0 = static_cast<int>(std::floor(x));
        const int y0 = static_cast<int>(std::floor(y));
        const float fx = Smooth(x - static_cast<float>(x0));
        const float fy = Smooth(y - static_cast<float>(y0));
        const float a = std::lerp(Cell(x0, y0), Cell(x0 + 1, y0), fx);
        const float b = std::lerp(Cell(x0, y0 + 1), Cell(x0 + 1, y0 + 1), fx);
        return std::lerp(a, b, fy);
    }

private:
    // Flat at 0 and 1, so the slope does not jump at cell borders.
    static float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
    float Cell(int x, int y) const {
        // The second modulo brings a negative index back into range: with 6 cells, 6 wraps to 0
        // and -1 to 5.
        const int cx = ((x % cells_) + cells_) % cells_;
        const int cy = ((y % cells_) + cells_) % cells_;
        return values_[static_cast<size_t>(cy * cells_ + cx)];
    }

    int cells_;
    std::vector<float> values_;
};

}  // namespace

DirtMaskVariants DirtMaskGenerator::Generate(int variantsCount, int size, std::uint64_t seed) {
    engine::Random random(seed);
    size = std::max(size, 1);
    DirtMaskVariants variants;
    for (int variant = 0; variant < variantsCount; ++variant) {
        const TilingNoise coarse(6, random);
        const TilingNoise fine(17, random);
        std::vector<float> noise(static_cast<size_t>(size * size));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
                const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
                noise[static_cast<size_t>(y * size + x)] = 0.7f * coarse.At(u, v) + 0.3f * fine.At(u, v);
            }
        // Thresholds at the noise's own quantiles, so each mask covers its share whatever the draw.
        std::vector<float> sorted = noise;
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::shared_ptr<engine::Texture>> masks;
        for (const float coverage : kCoverage) {
            // At size 32 there are 1024 values, so coverage 0.18 picks index 184, and about 18% of
            // the pixels lie below the threshold.
            const auto at = static_cast<size_t>(coverage * static_cast<float>(sorted.size() - 1));
            const float threshold = sorted[at];
            auto texture = std::make_shared<engine::Texture2D>(size, size);
            std::vector<engine::Color> pixels(noise.size());
            for (size_t i = 0; i < noise.size(); ++i) {
                // A pixel at the threshold gets 0.5; one 0.04 below it is fully grimy and one 0.04
                // above it fully clean.
                const float clean = std::clamp((noise[i] - threshold) / kEdge + 0.5f, 0.0f, 1.0f);
                pixels[i] = engine::Color(clean, clean, clean, 1.0f);
            }
            texture->SetPixels(pixels);
            texture->Apply();
            masks.push_back(std::move(texture));
        }
        variants.emplace_back(std::move(masks));
    }
    return variants;
}

}  // namespace Game::Quorbeline::Visualizers
