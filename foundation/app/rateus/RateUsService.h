#pragma once
#include <memory>

#include "engine/di/Injector.h"
#include "engine/platform/IReview.h"
#include "foundation/app/rateus/IRateUsService.h"

namespace Services::RateUs {

// Shows the platform's review prompt; there is no store page to fall back to yet.
class RateUsService final : public IRateUsService {
public:
    // The platform's review prompt when bound.
    void Inject(engine::Injector& in);

    void RequestReview() override;

private:
    std::shared_ptr<engine::IReview> _review;
};

}  // namespace Services::RateUs
