#pragma once
#include "engine/core/Vector3.h"

namespace Game::UserTarget {

// Something that may claim the point the pet looks at.
class IUserTargetProvider {
public:
    virtual ~IUserTargetProvider() = default;
    // True with a world position while it has a target.
    virtual bool TryGetTarget(engine::Vector3& targetPos) = 0;
};

}  // namespace Game::UserTarget
