#pragma once
// Partial and full shuffles on the shared random source.
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Utils::Random {

class RandomTools {
public:
    // amount distinct elements by a partial shuffle: the i-th is drawn uniformly from those not yet taken.
    // The collection is reordered as a side effect: its first amount elements end up equal to the result.
    template <class T>
    static std::vector<T> GenerateUniqueInArray(std::vector<T>& collection, int amount) {
        if (amount < 0) throw std::invalid_argument("GenerateUniqueInArray: the amount must not be negative");
        if (static_cast<std::size_t>(amount) > collection.size())
            throw std::out_of_range("GenerateUniqueInArray: the amount exceeds the collection");
        auto& random = engine::Random::Shared();
        const int length = static_cast<int>(collection.size());
        std::vector<T> result;
        result.reserve(static_cast<std::size_t>(amount));
        for (int i = 0; i < amount; ++i) {
            const int j = random.Range(i, length);
            result.push_back(collection[static_cast<std::size_t>(j)]);
            std::swap(collection[static_cast<std::size_t>(i)], collection[static_cast<std::size_t>(j)]);
        }
        return result;
    }

    // Reorders in place so that no element stays where it was: j is drawn from [0, i), i itself excluded,
    // which makes the result one cycle through all elements.
    template <class T>
    static void Shuffle(std::vector<T>& collection) {
        auto& random = engine::Random::Shared();
        for (int i = static_cast<int>(collection.size()) - 1; i >= 1; --i) {
            const int j = random.Range(0, i);
            std::swap(collection[static_cast<std::size_t>(i)], collection[static_cast<std::size_t>(j)]);
        }
    }
};

}  // namespace Utils::Random
