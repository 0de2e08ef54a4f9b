/*
 * Deals values from a queue that holds one shuffled cycle and is refilled as soon as its last
 * value is taken, while that value is still at hand to compare with the new front.
 */
#include "home/bubbles/NoRepeatRandom.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Helpers {

NoRepeatRandom::NoRepeatRandom(int minimum, int maximum, engine::Random* source)
    : _minimum(minimum), _source(source) {
    for (int value = minimum; value < maximum; ++value) _values.push_back(value);
}

int NoRepeatRandom::GetRandom() {
    if (_values.empty()) return _minimum;
    // A single value has to return here, since the loop below would never find a different front.
    if (_values.size() == 1) return _values.front();
    if (_cycle.empty()) _cycle = Shuffle();
    const int value = _cycle.front();
    _cycle.pop_front();
    if (_cycle.empty()) {
        // With values 0, 1, 2 and a cycle that ended on 1, a shuffle such as 1, 0, 2 is thrown
        // away and drawn again until 0 or 2 leads.
        do {
            _cycle = Shuffle();
        } while (_cycle.front() == value);
    }
    return value;
}

std::deque<int> NoRepeatRandom::Shuffle() const {
    engine::Random generator((_source ? *_source : engine::Random::Shared()).NextBits());
    std::vector<std::pair<float, int>> keyed;
    for (int value : _values) keyed.emplace_back(generator.Value(), value);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::deque<int> cycle;
    for (const auto& entry : keyed) cycle.push_back(entry.second);
    return cycle;
}

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Helpers
