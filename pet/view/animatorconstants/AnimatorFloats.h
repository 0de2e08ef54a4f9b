#pragma once
#include "engine/anim/Animator.h"

namespace Game::Quorbeline::View::AnimatorConstants {

// The face blends' floats are hashed by BlendsController.
struct AnimatorFloats {
    inline static const int RandomSeed = engine::Animator::StringToHash("RandomSeed");
};

}  // namespace Game::Quorbeline::View::AnimatorConstants
