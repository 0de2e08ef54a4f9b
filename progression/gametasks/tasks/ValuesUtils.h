#pragma once
#include <cmath>

namespace Game::Services::GameTasks::Tasks {

class ValuesUtils {
public:
    // Rounds up to the next multiple of discreteValue (a multiple stays); a step of 0 or less leaves the
    // value.
    static int RoundIntToDiscrete(int value, int discreteValue) {
        if (discreteValue <= 0) return value;
        return static_cast<int>(static_cast<double>(discreteValue) *
                                std::ceil(static_cast<double>(value) / static_cast<double>(discreteValue)));
    }
};

}  // namespace Game::Services::GameTasks::Tasks
