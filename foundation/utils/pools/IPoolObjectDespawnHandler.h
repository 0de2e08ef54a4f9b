#pragma once

namespace Utils::Pools {

// Called each time the object is retired, after the despawner has deactivated it.
class IPoolObjectDespawnHandler {
public:
    virtual ~IPoolObjectDespawnHandler() = default;
    virtual void OnDespawn() = 0;
};

}  // namespace Utils::Pools
