#pragma once
// Draws every value of [minimum, maximum) once per shuffled cycle; a new cycle never starts with the value
// the last one ended on.
#include <deque>
#include <vector>

namespace engine {
class Random;
}

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Helpers {

class NoRepeatRandom {
public:
    // Each draw seeds its own generator from `source` (the app's by default).
    NoRepeatRandom(int minimum, int maximum, engine::Random* source = nullptr);

    // The minimum when the range is empty.
    int GetRandom();

    const std::vector<int>& Values() const { return _values; }

private:
    std::deque<int> Shuffle() const;

    std::vector<int> _values;
    std::deque<int> _cycle;
    int _minimum;
    engine::Random* _source;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Helpers
