#pragma once
// Asks the store's review flow for a review; when the flow is not shown (unavailable, or it failed),
// opens the app's store page through its market link instead.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/Injector.h"
#include "engine/platform/IAppInfo.h"
#include "engine/platform/IReview.h"
#include "engine/platform/IUrlOpener.h"
#include "foundation/app/rateus/IRateUsService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace Services::RateUs {

class RateUsService final : public IRateUsService {
public:
    void Inject(engine::Injector& in);

    // Fire-and-forget.
    void RequestReview() override;

    static std::string MarketLink(const std::string& packageId) { return "market://details?id=" + packageId; }

private:
    engine::Task<> Review();
    void OpenStorePage();

    std::shared_ptr<Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<engine::IReview> _review;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    std::shared_ptr<engine::IAppInfo> _appInfo;
};

}  // namespace Services::RateUs
