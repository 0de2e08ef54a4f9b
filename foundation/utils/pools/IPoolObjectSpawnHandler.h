#pragma once

namespace Utils::Pools {

// Called each time the object is handed out, after the spawner has prepared it.
class IPoolObjectSpawnHandler {
public:
    virtual ~IPoolObjectSpawnHandler() = default;
    virtual void OnSpawn() = 0;
};

}  // namespace Utils::Pools
