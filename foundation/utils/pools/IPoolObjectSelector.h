#pragma once
#include <vector>

namespace Utils::Pools {

// Chooses among the free objects of a pool: the first instancesCount entries of instances, in the order
// they joined the pool (entries after them are left over from earlier calls). Returns one of them, or an
// empty item (a null handle) to have a new object created.
template <class TInstance>
class IPoolObjectSelector {
public:
    virtual ~IPoolObjectSelector() = default;
    virtual TInstance Select(const std::vector<TInstance>& instances, int instancesCount) = 0;
};

}  // namespace Utils::Pools
