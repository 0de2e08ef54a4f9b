#pragma once
// The short countdown before an announced interstitial: "3...", "2...", "1...", a second each, beside the
// coins the advert will pay. It then leaves the alerts queue and completes CountdownAwaiter; it also
// completes it when destroyed early, so whoever waits is never left hanging.
#include <memory>
#include <string>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/modals/DefaultModal.h"

namespace engine {
class Text;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Game::Services::AdsMonetization {

class PreInterAlert final : public UI::Modals::DefaultModal {
public:
    static constexpr Navigation::ScreenTypeName<PreInterAlert> TypeName{"Game.Services.AdsMonetization.PreInterAlert"};
    static constexpr const char* COUNTDOWN_TEMPLATE = "{0}...";

    static engine::Prefab Prefab();

    engine::Ref<engine::Text> _coinsCounter;
    engine::Ref<engine::Text> _countdownText;

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnBecameActive() override;
    void OnDestroy() override;

    engine::SharedTask<> CountdownAwaiter() const { return _countdownTCS.GetTask(); }
    // The template filled with a number of seconds.
    static std::string CountdownText(int seconds);

private:
    static engine::Task<> RunCountdown(engine::Ref<PreInterAlert> self);
    void Leave();

    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    engine::CompletionSource<> _countdownTCS;
    int _rewardForInterCoinsReward = 300;
    int _rewardForInterAlertDuration = 3;
    bool _countdownStarted = false;
};

}  // namespace Game::Services::AdsMonetization
