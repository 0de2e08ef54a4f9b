#pragma once
#include <memory>

#include "contracts/foundation/engine/assets/AssetReference.h"

namespace Services::Assets {

// What the assets service needs of a container whatever its asset type.
class AssetContainerBase {
public:
    virtual ~AssetContainerBase() = default;
    virtual std::shared_ptr<AssetReference> BaseReference() const = 0;
    // Instances made from the asset that are still alive and not released.
    virtual int RefsCount() const = 0;
};

}  // namespace Services::Assets
