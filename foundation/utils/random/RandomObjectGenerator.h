#pragma once
// Picks one of several objects by percent odds. Each draw is a whole number from 1 to 100 from a generator
// made for that draw; the first object whose running sum of odds reaches it is picked, and whatever the
// odds leave below 100 goes to the first object.
#include <cstdint>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Utils::Random {

template <class T>
class RandomObjectGenerator {
public:
    // Odds above a total of 100 fail; the object and its odds stay added, as callers have relied on.
    void AddRandomObject(T obj, int chance) {
        if (chance < 0) throw std::invalid_argument("the odds of an object must not be negative");
        _objects.push_back(std::move(obj));
        _listChances.push_back(chance);
        _changeCounter += chance;
        if (_changeCounter > 100) throw std::invalid_argument("the sum of the odds must be less than 100");
    }

    const T& GetRandomObject() const {
        engine::Random source(FreshSeed());
        return GetRandomObject(source);
    }

    // The same pick with the draw taken from the given source.
    const T& GetRandomObject(engine::Random& source) const {
        if (_objects.empty()) throw std::logic_error("RandomObjectGenerator: no object to pick from");
        const int a = source.Range(1, 101);
        int sum = 0;
        for (std::size_t k = 0; k < _objects.size(); ++k) {
            if (sum + _listChances[k] >= a) return _objects[k];
            sum += _listChances[k];
        }
        return _objects.front();
    }

private:
    static std::uint64_t FreshSeed() { return engine::Random::FreshSeed(); }

    std::vector<T> _objects;
    std::vector<int> _listChances;
    int _changeCounter = 0;
};

}  // namespace Utils::Random
