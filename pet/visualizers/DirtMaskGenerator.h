#pragma once
// The grime masks until painted ones exist: soft noise blotches, white where the body is clean. Each
// variant's four masks share one noise, so heavier grime grows out of the lighter one's blotches.
#include <cstdint>

#include "pet/visualizers/DirtMaskVariant.h"

namespace Game::Quorbeline::Visualizers {

class DirtMaskGenerator {
public:
    static constexpr int MasksPerVariant = 4;

    // Reproducible for a seed.
    static DirtMaskVariants Generate(int variantsCount, int size, std::uint64_t seed);
};

}  // namespace Game::Quorbeline::Visualizers
