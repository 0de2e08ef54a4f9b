/*
 * Names the face blends that BlendsController maps to animator floats.
 */
#pragma once
#include <cstdint>

namespace Game::Quorbeline::View::Blends {

enum class BlendType : std::int32_t { Happy = 0, Sad = 1, Hungry = 2, Tiered = 3, OpenMouth = 4, CloseMouth = 5 };

}  // namespace Game::Quorbeline::View::Blends
