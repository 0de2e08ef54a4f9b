#pragma once
// The store's in-app review prompt. Callers that get anything but Shown take their fallback (a store link).
#include "engine/async/Task.h"

namespace engine {

enum class ReviewResult { Shown, NotAvailable, Failed };

class IReview {
public:
    virtual ~IReview() = default;
    virtual Task<ReviewResult> RequestReview() = 0;
};

}  // namespace engine
