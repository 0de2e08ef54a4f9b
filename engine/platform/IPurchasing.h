#pragma once
// The store's purchasing platform, as far as the game listens to it: every completed purchase, with its
// receipt (a secret: never log it).
#include "engine/core/Callbacks.h"
#include "engine/platform/ProductRecord.h"

namespace engine {

class IPurchasing {
public:
    virtual ~IPurchasing() = default;

    Callbacks<const ProductRecord&> OnPurchaseCompleted;
};

}  // namespace engine
