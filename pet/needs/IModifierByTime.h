#pragma once
#include <chrono>

namespace Game::Properties {

// A modifier with a constant rate, which can also apply a whole stretch of time at once (time away, time
// skips).
class IModifierByTime {
public:
    virtual ~IModifierByTime() = default;

    // Level change per second; negative drains.
    virtual float DiffBySecond() const = 0;
    virtual void ModifyByTimeInterval(std::chrono::duration<double> interval) = 0;
};

}  // namespace Game::Properties
