#pragma once

namespace Utils::Pools {

// Makes a new object for a pool from a creation record that names its variant.
template <class TInstance, class TObjectParams>
class PoolObjectCreator {
public:
    virtual ~PoolObjectCreator() = default;
    virtual TInstance Create(TObjectParams parameters) = 0;
};

}  // namespace Utils::Pools
