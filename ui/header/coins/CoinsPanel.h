#pragma once
// The coin balance in the header. It reads the balance once, when the game has bootstrapped, and then
// follows the currency signals by their amounts: animated adds fly coins in and count when the first
// lands, other changes count or jump at once.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "pet/currency/CurrencyAddSignal.h"
#include "pet/currency/CurrencyReduceSignal.h"
#include "pet/currency/ICurrencyService.h"
#include "ui/header/coins/CoinFxSpawner.h"

namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel {

class CoinsPanel final : public engine::Component {
public:
    static constexpr int kCoinsPerParticle = 50;
    static constexpr int kMaxStreamCoins = 10;
    static constexpr float kStreamDuration = 0.4f;
    static constexpr float kStreamDelayPerCoin = 0.05f;
    static constexpr float kStreamStartScale = 2.0f;

    engine::Ref<engine::Text> _currencyText;
    engine::Ref<CoinFxSpawner> _coinFxSpawner;
    int _maxNumberOfCoinParticles = 12;
    int _animationThrottleMS = 250;
    float _coinTextUpdateDuration = 0.4f;
    engine::Ref<engine::Transform> _coinsFlyTarget;
    engine::Ref<engine::AudioSource> _coinsArriveAudioSource;
    engine::Ref<engine::RectTransform> _rectTransform;

    engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    std::int64_t CurrentCoinValue() const { return _currentCoinValue; }

    void Inject(engine::Injector& in);
    void Awake() override;
    void OnDestroy() override;

    void UpdateText();
    // A display-only stream for reward screens; the caller moves the balance itself.
    engine::Task<> AnimateCoinsStream(int value, int fxPerCoins, engine::Vector3 fromWorldPos);

private:
    void HandleAdd(const Game::Services::Currency::CurrencyAddSignal& signal);
    void HandleReduce(const Game::Services::Currency::CurrencyReduceSignal& signal);
    void HandleGameBootstrapped();
    engine::Task<> AnimateAdd(int value, engine::Vector2 fromScreenPos);
    // Each landing pulses the panel; the first one, flagged in `counted`, counts the figure.
    std::function<void()> LandingHandler(int value, bool scaleUpPanel, std::shared_ptr<bool> counted);
    void ChangeCoinCount(std::int64_t delta, float iterationDuration, bool scaleUpPanel);
    void ReactOnCoinEnterPanel();
    engine::Vector3 FlyTargetPosition() const;
    void ShowFigure(std::int64_t figure);

    std::shared_ptr<Game::Services::Currency::ICurrencyService> _currencyService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::int64_t _currentCoinValue = 0;  // not clamped: a reduce past zero keeps the true difference
    bool _isAnimationThrottle = false;
    bool _isSubscribed = false;
};

}  // namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel
