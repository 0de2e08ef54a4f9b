#include "foundation/app/rateus/RateUsService.h"

#include "engine/core/Log.h"

namespace Services::RateUs {

void RateUsService::Inject(engine::Injector& in) {
    in.TryResolve(_review);
}

void RateUsService::RequestReview() {
    if (!_review) {
        engine::Log::Warning("RequestReview: no review prompt on this platform");
        return;
    }
    _review->RequestReview().Forget();
}

}  // namespace Services::RateUs
