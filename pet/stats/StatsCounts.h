#pragma once
// The statistics' maps from a named enumeration to an int, as kept in their save packages.
#include <limits>
#include <map>

#include "engine/core/Log.h"
#include "foundation/saving/ISaveContainer.h"
#include "foundation/saving/SaveJson.h"

namespace Game::Services::GameStats {

class StatsCounts {
public:
    // Only a named value can be stored: one without a name would fail the whole package's save.
    template <class E>
    static bool IsNamed(E key) {
        for (const auto& [value, name] : ::Services::Saving::SaveEnumNames<E>::value)
            if (value == key) return true;
        engine::Log::Warning("{} {} has no stored name; it is not counted",
                             ::Services::Saving::SaveTypeName<E>::value, static_cast<int>(key));
        return false;
    }

    // A key never set is added with 0.
    template <class E>
    static int Get(::Services::Saving::ISaveContainer<std::map<E, int>>& container, E key) {
        return container.GetItem()[key];
    }

    template <class E>
    static void Set(::Services::Saving::ISaveContainer<std::map<E, int>>& container, E key, int value) {
        container.GetItem()[key] = value;
    }

    template <class E>
    static void Increment(::Services::Saving::ISaveContainer<std::map<E, int>>& container, E key) {
        int& count = container.GetItem()[key];
        if (count < std::numeric_limits<int>::max()) ++count;
    }
};

}  // namespace Game::Services::GameStats
