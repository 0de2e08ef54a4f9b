#pragma once
// The modal that asks the player for a star rating. A rating of "rateUsMinRate" or more opens the store's
// review flow; a lower one, with "rateUsUseMail" on, a mail to the support address (the deployment setting
// `supportMailAddress`; none when it is empty). Either way the prompt counts as done ("rateUs" = 1, read
// by the rate-us presenter at its next start) and the modal closes; its close buttons, shown after
// "rateUsCloseBtnTimeout" seconds, only close it. Only the first press acts.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/modals/DefaultModal.h"

namespace engine {
class Button;
class CanvasGroup;
class IUrlOpener;
class KeyValueStore;
}  // namespace engine
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::RateUs {
class IRateUsService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Ads::RateUs {

class StarGroup;

class RateUsModal final : public UI::Modals::DefaultModal {
public:
    static constexpr Navigation::ScreenTypeName<RateUsModal> TypeName{"Ads.RateUs.RateUsModal"};
    static constexpr const char* RATE_US_KEY = "rateUs";
    static constexpr const char* kSupportMailSetting = "supportMailAddress";
    static constexpr const char* kCategory = "rate_us";

    // Set by the prefab.
    engine::Ref<StarGroup> _group;
    engine::Ref<engine::Button> _rateButton;

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnAppear(std::function<void()> onComplete) override;
    void OnDisappear(std::function<void()> onComplete) override;

    void HandleRateUsClick();

private:
    void HandleStarValueChanged(int) { RefreshRateButton(); }
    void RefreshRateButton();
    void Track(const char* action, nlohmann::ordered_json parameters = nullptr);

    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<::Services::RateUs::IRateUsService> _rateUsService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<engine::KeyValueStore> _store;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    std::string _supportMailAddress;
    engine::Ref<engine::CanvasGroup> _rateButtonCanvasGroupGroup;
    engine::Callbacks<>::Id _rateClick = 0;
    int _minRate = 4;
    bool _mailTo = false;
    bool _rateUsEmptyRate = false;
    bool _submitted = false;
    bool _listening = false;
};

}  // namespace Ads::RateUs
