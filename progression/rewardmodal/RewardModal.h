#pragma once
// The pop-up offered when a coin price is short: it gives "coinsForRewardPopup" coins for a rewarded
// advertisement. Its result completes once: true after the advertisement was watched and the coins
// credited, false when the player closes it or it goes away unanswered. The shops service, below this
// library, queues it through IRewardModalOpener; its look is built by RewardModalPrefab.
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Routines.h"
#include "engine/async/SharedTask.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/QueueScreen.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "pet/currency/ICurrencyService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Progression::RewardModal {

class RewardModal : public Navigation::QueueScreen {
public:
    static constexpr Navigation::ScreenTypeName<RewardModal> TypeName{"Game.Progression.RewardModal.RewardModal"};
    static constexpr std::string_view PLACEMENT_ID = "RewardModal/PLACEMENT";
    static constexpr std::string_view RC_COINS_KEY = "coinsForRewardPopup";
    static constexpr const char* AD_PLACEMENT = "rewardModal";
    static constexpr const char* ANALYTICS_CATEGORY = "pop_up_money";
    static constexpr int kDefaultCoins = 150;
    static constexpr double kMaxCoins = 1'000'000'000;

    static Navigation::ContextDecorator GetContextDecorator(std::string placement) {
        return [placement = std::move(placement)](engine::Container& container) {
            container.BindValue<std::string>(placement).WithId(std::string(PLACEMENT_ID));
        };
    }

    engine::Ref<engine::Button> watchButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> amountText;

    void Inject(engine::Injector& in) override {
        in.Resolve(_currencyService);
        in.Resolve(_adsMonetizationService);
        in.Resolve(_remoteConfigService);
        in.TryResolve(_analyticsService);
        in.TryResolveId(_placement, PLACEMENT_ID);
        _rewardCoinCount = ReadCoinCount(*_remoteConfigService);
    }
    void Start() override {
        if (engine::Text* amount = amountText.Get()) amount->SetText("+" + std::to_string(Amount()));
        if (engine::Button* watch = watchButton.Get()) watch->OnClick().Add([this] { HandleWatchPress(); });
        if (engine::Button* close = closeButton.Get()) close->OnClick().Add([this] { HandleClosePress(); });
    }
    void OnAppear(std::function<void()> onComplete) override {
        Track("opened");
        QueueScreen::OnAppear(std::move(onComplete));
    }
    // An answer the player never gave is a refusal, so the shop never waits for good.
    void OnDestroy() override { _result.TrySetResult(false); }

    engine::SharedTask<bool> GetUserInputResult() const { return _result.GetTask(); }
    const std::string& Placement() const { return _placement; }
    // Read once, when the pop-up is made.
    int Amount() const { return _rewardCoinCount; }
    // "coinsForRewardPopup" with its fraction cut off; a negative or unusable value gives the default, logged.
    static int ReadCoinCount(const ::Services::RemoteConfig::IRemoteConfigService& remoteConfig) {
        const double value = remoteConfig.GetValue(RC_COINS_KEY).DoubleValue();
        if (!std::isfinite(value) || value < 0 || value > kMaxCoins) {
            engine::Log::Warning("\"{}\" = {} is no coin reward: {} coins are offered", RC_COINS_KEY, value, kDefaultCoins);
            return kDefaultCoins;
        }
        return static_cast<int>(value);
    }

    // One advertisement at a time; one that was not watched leaves the pop-up open to try again.
    void HandleWatchPress() {
        if (_isAnswered || _isWatching) return;
        _isWatching = true;
        engine::Routines::Start(this, [this]() -> engine::Task<> {
            const bool watched = co_await _adsMonetizationService->TryShowRewarded(AD_PLACEMENT);
            _isWatching = false;
            if (!watched || _isAnswered) co_return;
            _currencyService->AddAnimated(Amount(), CoinsScreenPosition());
            Track("success", nlohmann::ordered_json{{"placement", _placement}});
            Answer(true);
        });
    }
    void HandleClosePress() {
        if (_isAnswered) return;
        Track("closed");
        Answer(false);
    }

private:
    void Answer(bool value) {
        _isAnswered = true;
        if (auto navigator = GetNavigator(); navigator && navigator->GetCurrent() == this) navigator->Dequeue();
        _result.TrySetResult(value);
    }
    engine::Vector2 CoinsScreenPosition() const {
        engine::Text* amount = amountText.Get();
        if (!amount) return {0, 0};
        const auto corners = amount->GetRectTransform()->GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    void Track(const char* action, nlohmann::ordered_json parameters = nullptr) {
        if (_analyticsService) _analyticsService->TrackEvent(ANALYTICS_CATEGORY, action, std::move(parameters));
    }

    std::shared_ptr<Game::Services::Currency::ICurrencyService> _currencyService;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::string _placement;
    int _rewardCoinCount = kDefaultCoins;
    engine::CompletionSource<bool> _result;
    bool _isAnswered = false;
    bool _isWatching = false;
};

}  // namespace Game::Progression::RewardModal
