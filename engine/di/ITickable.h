/*
 * An abstract contract that gives implementers a Tick callback to define.
 */
#pragma once

namespace engine {

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace engine
