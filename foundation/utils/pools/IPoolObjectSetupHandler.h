#pragma once

namespace Utils::Pools {

// Called once, when the object joins its pool by pre-instantiation or creation.
class IPoolObjectSetupHandler {
public:
    virtual ~IPoolObjectSetupHandler() = default;
    virtual void OnSetup() = 0;
};

}  // namespace Utils::Pools
