/*
 * Starts a review request without making the caller wait, and leads to the store page unless the
 * review flow was shown. RequestReview launches the Review coroutine, which awaits the flow and
 * passes control to OpenStorePage, where both a URL opener and app info are needed.
 */
#include "foundation/app/rateus/RateUsService.h"

#include <exception>

#include "engine/core/Log.h"

namespace Services::RateUs {

void RateUsService::Inject(engine::Injector& in) {
    in.Resolve(_analyticsService);
    in.TryResolve(_review);
    in.TryResolve(_urlOpener);
    in.TryResolve(_appInfo);
}

void RateUsService::RequestReview() {
    Review().Forget();
}

engine::Task<> RateUsService::Review() {
    // Starting from NotAvailable sends a platform without a review service straight to the store
    // page.
    engine::ReviewResult result = engine::ReviewResult::NotAvailable;
    if (_review) {
        try {
            result = co_await _review->RequestReview();
        } catch (const std::exception& e) {
            engine::Log::Warning("Review flow failed: {}", e.what());
            // The task is forgotten by its caller, so the exception is turned into a result here
            // and the fallback still runs.
            result = engine::ReviewResult::Failed;
        }
    }
    if (result != engine::ReviewResult::Shown) OpenStorePage();
}

void RateUsService::OpenStorePage() {
    if (!_urlOpener || !_appInfo) {
        engine::Log::Warning("No store page to open on this platform");
        return;
    }
    if (!_urlOpener->OpenUrl(MarketLink(_appInfo->PackageId())))
        engine::Log::Warning("Could not open the store page");
}

}  // namespace Services::RateUs
