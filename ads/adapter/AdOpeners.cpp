// `--open ad:interstitial` and `--open ad:rewarded`: the stand-in advert of that kind, straight from the
// adapter, past every timing and placement rule. A simulated advert set to close at once is kept up for
// 5 s here, so a screenshot can see it.
#include <functional>
#include <memory>

#include "ads/adapter/IAdsAdapter.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/platform/SimulatedAdMediation.h"
#include "foundation/navigation/Openers.h"

namespace Services::Ads {
namespace {

constexpr double kShownSeconds = 5;
constexpr float kLoadWaitSeconds = 15;

engine::Task<> OpenAd(engine::Container& project, bool rewarded) {
    const auto adapter = project.Resolve<IAdsAdapter>();
    if (auto simulated = std::dynamic_pointer_cast<engine::SimulatedAdMediation>(project.TryResolve<engine::IAdMediation>());
        simulated && simulated->GetScript().displaySeconds <= 0) {
        auto script = simulated->GetScript();
        script.displaySeconds = kShownSeconds;
        simulated->SetScript(script);
    }
    // The rewarded advert is first asked for 10 s after the interstitial.
    const std::function<bool()> loaded = [adapter, rewarded] {
        return rewarded ? adapter->IsRewardedAvailable() : adapter->IsInterstitialAvailable();
    };
    for (float waited = 0; !loaded() && waited < kLoadWaitSeconds; waited += 0.1f) co_await engine::Delay(0.1f);
    if (!loaded()) {
        engine::Log::Warning("--open: no advert filled; check the ads.* settings");
        co_return;
    }
    if (rewarded)
        adapter->TryShowRewarded("developer").Forget();
    else
        adapter->TryShowInterstitial("developer").Forget();
}

engine::Task<> OpenInterstitial(engine::Container& project) {
    co_await OpenAd(project, false);
}
engine::Task<> OpenRewarded(engine::Container& project) {
    co_await OpenAd(project, true);
}

const Navigation::Openers::Registration interstitialOpener{"ad:interstitial",
                                                           "the stand-in interstitial with its countdown",
                                                           &OpenInterstitial};
const Navigation::Openers::Registration rewardedOpener{"ad:rewarded", "the stand-in rewarded video with its countdown",
                                                       &OpenRewarded};

}  // namespace
}  // namespace Services::Ads
