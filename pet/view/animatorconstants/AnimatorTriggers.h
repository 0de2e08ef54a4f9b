/*
 * Holds the animator's triggers as integer ids, hashed once from their names, so that callers pass
 * an id instead of a string. Each string has to match the trigger's name in the animator; renaming
 * one there needs the same change here.
 */
#pragma once
#include "engine/anim/Animator.h"

namespace Game::Quorbeline::View::AnimatorConstants {

struct AnimatorTriggers {
    inline static const int Start = engine::Animator::StringToHash("Start");
    inline static const int Reset = engine::Animator::StringToHash("Reset");
    // Eating has separate start and stop triggers, as listening has below, while yawning and
    // blinking have one trigger each.
    inline static const int EatingStart = engine::Animator::StringToHash("EatingStart");
    inline static const int EatingStop = engine::Animator::StringToHash("EatingStop");
    inline static const int Sleep = engine::Animator::StringToHash("Sleep");
    inline static const int WakeUp = engine::Animator::StringToHash("WakeUp");
    inline static const int Yawning = engine::Animator::StringToHash("Yawning");
    inline static const int Blinking = engine::Animator::StringToHash("Blinking");
    inline static const int Agrees = engine::Animator::StringToHash("Agrees");
    inline static const int Refuses = engine::Animator::StringToHash("Refuses");
    inline static const int MicroFeedback = engine::Animator::StringToHash("MicroFeedback");
    inline static const int ListeningStart = engine::Animator::StringToHash("ListeningStart");
    inline static const int ListeningStop = engine::Animator::StringToHash("ListeningStop");
};

}  // namespace Game::Quorbeline::View::AnimatorConstants
