/*
 * An abstract contract whose implementers define LateTick, separate from ITickable's Tick.
 */
#pragma once

namespace engine {

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

}  // namespace engine
