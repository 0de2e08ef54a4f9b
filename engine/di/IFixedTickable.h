/*
 * An abstract contract that gives implementers a FixedTick callback to define.
 */
#pragma once

namespace engine {

class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

}  // namespace engine
