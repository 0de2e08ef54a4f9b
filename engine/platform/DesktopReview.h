#pragma once
// No store prompt on a desktop: counts the requests and answers NotAvailable.
#include "engine/platform/IReview.h"

namespace engine {

class DesktopReview final : public IReview {
public:
    Task<ReviewResult> RequestReview() override {
        ++requests_;
        return Task<ReviewResult>::FromResult(ReviewResult::NotAvailable);
    }
    int Requests() const { return requests_; }

private:
    int requests_ = 0;
};

}  // namespace engine
