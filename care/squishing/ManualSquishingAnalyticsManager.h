#pragma once
// Reports squeezing to analytics ("mood" / "squishing_action"), at most once every ANALYTIC_SEND_DELAY
// seconds of real time however many fingers pull.
#include <memory>

#include "care/squishing/ManualSquishingEvent.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"

namespace Services::Analytics {
class IAnalyticsService;
}

namespace Game::Care {

class ManualSquishingManager;

class ManualSquishingAnalyticsManager final : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr double ANALYTIC_SEND_DELAY = 2;

    // The manager and the analytics service (absent: nothing is reported).
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

private:
    void OnSquishing(const ManualSquishingEvent& e);

    std::shared_ptr<ManualSquishingManager> _manager;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    double _timeToSendEvent = 0;
    bool _subscribed = false;
};

}  // namespace Game::Care
