#pragma once
#include <string_view>

namespace engine {

// A snapshot of a playing state. All zero when there is no such state (no controller, bad layer, or
// no transition for the next state).
struct AnimatorStateInfo {
    int shortNameHash = 0;  // Animator::StringToHash("Idle")
    int fullPathHash = 0;   // Animator::StringToHash("Base.Idle"): layer name, dot, state name
    int tagHash = 0;
    float length = 0.0f;          // seconds of one pass at the state's own speed
    float normalizedTime = 0.0f;  // passes so far: 1.5 is half way through the second loop
    float speed = 0.0f;           // the state's speed (the animator's own speed is not included)
    bool loop = false;

    bool IsName(std::string_view name) const;  // short name or full path
    bool IsTag(std::string_view tag) const;
};

}  // namespace engine
