#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/platform/IAdMediation.h"

namespace Services::Analytics {
class IAnalyticsService;
}

namespace Services::Ads {

// What the three advert kinds share: their analytics, the paid-impression report, the hop to the main
// thread for the SDK's callbacks and the SDK subscriptions they drop when they go.
class BaseMediationAd {
public:
    enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2 };
    static std::string_view FormatName(AdFormat format);

    // Vendor-neutral on purpose: dashboards group every adapter event under it.
    static constexpr const char* EVENTS_CATEGORY = "mediation";
    static constexpr const char* AD_PLATFORM = "Mediation";
    // Back-off after n load failures in a row: n * n seconds, at most this.
    static constexpr int MAX_LOAD_BACKOFF_SECONDS = 60;
    static int LoadBackoffSeconds(int failures);

    BaseMediationAd(std::shared_ptr<engine::IAdMediation> mediation,
                    std::shared_ptr<Analytics::IAnalyticsService> analyticsService);
    virtual ~BaseMediationAd();
    BaseMediationAd(const BaseMediationAd&) = delete;
    BaseMediationAd& operator=(const BaseMediationAd&) = delete;

    virtual AdFormat Format() const = 0;

    void TrackEvent(const std::string& action, nlohmann::ordered_json parameters = nullptr);
    void TrackAdImpression(const std::string& adUnitId, const engine::AdInfo& adInfo);
    static void DispatchAtMainThread(std::function<void()> action);

protected:
    engine::AdFormat EngineFormat() const;
    // Whether an SDK event is about this kind's unit.
    bool IsMine(const engine::AdInfo& info) const;
    bool IsMine(engine::AdFormat format) const { return format == EngineFormat(); }
    // Subscribes a handler that runs on the main thread; it is removed with this object.
    template <class... Args>
    void Subscribe(engine::Callbacks<Args...>& event, std::type_identity_t<std::function<void(Args...)>> handler) {
        const auto id = event.Add([alive = std::weak_ptr<bool>(_alive), handler](Args... args) {
            DispatchAtMainThread([alive, handler, args...] {
                if (!alive.expired()) handler(args...);
            });
        });
        _unsubscribers.push_back([&event, id] { event.Remove(id); });
    }
    // Waits the back-off for the failures so far, then runs the load unless this object is gone.
    void LoadAfterBackoff(int failures, std::function<void()> load);

    std::shared_ptr<engine::IAdMediation> _mediation;
    std::shared_ptr<Analytics::IAnalyticsService> _analyticsService;

private:
    static engine::Task<> WaitThenRun(std::weak_ptr<bool> alive, int seconds, std::function<void()> load);

    std::vector<std::function<void()>> _unsubscribers;
    // Dies with this object, so a callback or back-off that outlives it does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Services::Ads
