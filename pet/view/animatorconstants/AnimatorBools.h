/*
 * Holds the animator id of the sleeping flag, hashed once from its name.
 */
#pragma once
#include "engine/anim/Animator.h"

namespace Game::Quorbeline::View::AnimatorConstants {

struct AnimatorBools {
    inline static const int IsSleeping = engine::Animator::StringToHash("IsSleeping");
};

}  // namespace Game::Quorbeline::View::AnimatorConstants
