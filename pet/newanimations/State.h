#pragma once
#include <cstdint>
#include <string_view>

namespace Game::NewAnimations {

// Each names the animator state "STATIC_" + its name.
enum class State : std::int32_t {
    HappyMax = 0,
    Happy = 1,
    Neutral = 2,
    Sad = 3,
    HungryMax = 4,
    Hungry = 5,
    DirtyMax = 6,
    Dirty = 7,
    TiredMax = 8,
    Tired = 9,
};

enum class ConditionType : std::int32_t { Greater = 0, GreaterOrEqual = 1, Less = 2, LessOrEqual = 3, Equal = 4 };

// The needs of that name; Hygiene is the combined hygiene need.
enum class Property : std::int32_t { Mood = 0, Satiety = 1, Hygiene = 2, Energy = 3 };

std::string_view StateName(State state);

}  // namespace Game::NewAnimations
