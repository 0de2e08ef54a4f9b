/*
 * Turns currency signals into the number shown in the header. Every change passes through
 * ChangeCoinCount, which updates the stored total at once and lets the text jump or count up to
 * it, so the text may lag behind the total. Coin flights delay that call until the first landing,
 * using a flag shared by their callbacks so that the amount is counted once. Inject has to run
 * before Awake, which subscribes on the injected bus.
 */
#include "ui/header/coins/CoinsPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"

namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel {
namespace {

using Game::Services::Bootstrap::GameBootstrappedSignal;
using Game::Services::Currency::CurrencyAddSignal;
using Game::Services::Currency::CurrencyReduceSignal;

// The text stays between 0 and 2147483647, while the stored total may lie outside that range.
constexpr std::int64_t kMaxShown = std::numeric_limits<std::int32_t>::max();

std::int64_t Shown(std::int64_t value) { return std::clamp<std::int64_t>(value, 0, kMaxShown); }

// A sum overflows only when both operands have the same sign, so the sign of b picks the limit.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}

}  // namespace

void CoinsPanel::Inject(engine::Injector& in) {
    in.Resolve(_currencyService);
    in.Resolve(_signalBus);
}

void CoinsPanel::Awake() {
    // A reference already wired from outside is kept.
    if (!_rectTransform) _rectTransform = GetGameObject()->GetComponent<engine::RectTransform>();
    ShowFigure(0);
    _signalBus->Subscribe<GameBootstrappedSignal>(this, &CoinsPanel::HandleGameBootstrapped);
    _signalBus->Subscribe<CurrencyAddSignal>(this, &CoinsPanel::HandleAdd);
    _signalBus->Subscribe<CurrencyReduceSignal>(this, &CoinsPanel::HandleReduce);
    _isSubscribed = true;
}

void CoinsPanel::OnDestroy() {
    // A panel that never woke has subscribed to nothing and may have no bus yet.
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _signalBus->TryUnsubscribe<GameBootstrappedSignal>(this, &CoinsPanel::HandleGameBootstrapped);
    _signalBus->TryUnsubscribe<CurrencyAddSignal>(this, &CoinsPanel::HandleAdd);
    _signalBus->TryUnsubscribe<CurrencyReduceSignal>(this, &CoinsPanel::HandleReduce);
}

void CoinsPanel::HandleGameBootstrapped() { UpdateText(); }

void CoinsPanel::UpdateText() {
    // A count still running would write its old figures over the fresh balance.
    if (engine::Text* text = _currencyText.Get()) engine::Tweens::Kill(text);
    _currentCoinValue = _currencyService->Balance();
    ShowFigure(_currentCoinValue);
}

void CoinsPanel::ShowFigure(std::int64_t figure) {
    if (engine::Text* text = _currencyText.Get()) text->SetText(std::to_string(Shown(figure)));
}

void CoinsPanel::HandleReduce(const CurrencyReduceSignal& signal) {
    // Widened to 64 bits before the sign changes, so the negation cannot overflow an int.
    ChangeCoinCount(-static_cast<std::int64_t>(signal.value), _coinTextUpdateDuration, false);
}

void CoinsPanel::HandleAdd(const CurrencyAddSignal& signal) {
    // While the throttle is on, an animated add is still counted in full, but as a jump without
    // coins.
    if (!signal.isAnimated || _isAnimationThrottle) {
        ChangeCoinCount(signal.value, 0, false);
        return;
    }
    AnimateAdd(signal.value, signal.fromScreenPos).Forget();
}

engine::Task<> CoinsPanel::AnimateAdd(int value, engine::Vector2 fromScreenPos) {
    CoinFxSpawner* spawner = _coinFxSpawner.Get();
    if (!spawner || !spawner->_coinTemplate || _maxNumberOfCoinParticles < 1) {
        // No coin can fly: the figure must still move.
        ChangeCoinCount(value, 0, false);
        co_return;
    }
    // Set before the coins start, so an add arriving in the next 250 ms (by default) takes the
    // jump path.
    _isAnimationThrottle = true;
    engine::Ref<CoinsPanel> self(this);
    // One coin per 50, rounded up: 120 gives 2.4 and so 3 coins. The lower bound sends one coin
    // even for a value of zero or less.
    const int coins = std::clamp(static_cast<int>(std::ceil(static_cast<double>(value) / kCoinsPerParticle)), 1,
                                 _maxNumberOfCoinParticles);
    // Shared by the coins: the first to land counts the figure; a flight cut short counts it at once.
    auto counted = std::make_shared<bool>(false);
    auto onLanding = LandingHandler(value, false, counted);
    // Covers a flight whose coins were all destroyed before landing: the amount is then added as a
    // jump instead of being lost.
    auto onFlightOver = [self, counted, value] {
        if (self && !*counted) {
            *counted = true;
            self->ChangeCoinCount(value, 0, false);
        }
    };
    // The target position is read at launch, so coins in the air do not follow a panel that moves.
    spawner->AnimateCoinFx({fromScreenPos.x, fromScreenPos.y, 0}, FlyTargetPosition(), onLanding, coins,
                           onFlightOver);
    const int throttle = _animationThrottleMS;
    co_await engine::DelayMs(throttle);
    // The panel may have been destroyed during the wait, and the flag is a member.
    if (self) _isAnimationThrottle = false;
}

engine::Task<> CoinsPanel::AnimateCoinsStream(int value, int fxPerCoins, engine::Vector3 fromWorldPos) {
    // Keeps the division below from dividing by zero; 0 is treated as one unit per coin.
    const int perCoin = std::max(fxPerCoins, 1);
    const int coins = std::clamp(static_cast<int>(std::ceil(static_cast<double>(value) / perCoin)), 1,
                                 kMaxStreamCoins);
    engine::Ref<CoinsPanel> self(this);
    // Set at the first landing, or after the wait if none has landed, so a late coin cannot raise
    // the figure once the drop has been decided.
    auto counted = std::make_shared<bool>(false);
    auto onLanding = LandingHandler(value, true, counted);
    if (CoinFxSpawner* spawner = _coinFxSpawner.Get(); spawner && spawner->_coinTemplate) {
        spawner->AnimateCoinsStream(fromWorldPos, FlyTargetPosition(), onLanding, coins, kStreamDuration,
                                    kStreamDelayPerCoin, kStreamStartScale);
    } else {
        // Without coins the figure jumps up now and still drops back after the same wait.
        ChangeCoinCount(value, 0, false);
        *counted = true;
    }
    // Spawning, the last flight and the count must all fit in. Three coins give 0.15 + 0.4 + 0.4,
    // about 0.95 s, while the count that began at the first landing ends near 0.8 s.
    const int waitMs = static_cast<int>(
        std::ceil((coins * kStreamDelayPerCoin + kStreamDuration + _coinTextUpdateDuration) * 1000.0f));
    co_await engine::DelayMs(waitMs);
    if (!self) co_return;
    // The figure only ever raised when a coin landed; drop back by what it was raised.
    if (*counted) ChangeCoinCount(-static_cast<std::int64_t>(value), 0, false);
    else *counted = true;
}

std::function<void()> CoinsPanel::LandingHandler(int value, bool scaleUpPanel, std::shared_ptr<bool> counted) {
    engine::Ref<CoinsPanel> self(this);
    // The function is copied for the coins, but the copies share one flag through the pointer.
    return [self, value, scaleUpPanel, counted] {
        if (!self) return;
        if (!*counted) {
            *counted = true;
            self->ChangeCoinCount(value, self->_coinTextUpdateDuration, scaleUpPanel);
        }
        self->ReactOnCoinEnterPanel();
    };
}

void CoinsPanel::ChangeCoinCount(std::int64_t delta, float iterationDuration, bool scaleUpPanel) {
    // Starts from the stored total, not from the text. If a reduce of 400 from 1000 is still
    // counting when 50 is added, the total is already 600 and the new end is 650.
    const std::int64_t start = Shown(_currentCoinValue);
    const std::int64_t end = Shown(SaturatingAdd(_currentCoinValue, delta));
    _currentCoinValue = SaturatingAdd(_currentCoinValue, delta);
    engine::Text* text = _currencyText.Get();
    // A count still running from an older change would write over this one.
    if (text) engine::Tweens::Kill(text);
    // Callers pass a literal 0 for a jump. Without a text the stored total has still been updated.
    if (iterationDuration == 0 || !text) {
        ShowFigure(end);
        return;
    }
    engine::Ref<CoinsPanel> self(this);
    // A float cannot hold every integer above 16777216: 2147483647 becomes 2147483648. Clamping
    // keeps such a step within range, and completion writes the exact end. The text is set as the
    // tween's target so that the kill above can find it next time.
    engine::Tweens::Virtual(static_cast<float>(start), static_cast<float>(end), iterationDuration,
                            [self, start, end](float value) {
                                if (!self) return;
                                const auto figure = static_cast<std::int64_t>(std::llround(value));
                                self->ShowFigure(std::clamp(figure, std::min(start, end), std::max(start, end)));
                            })
        .OnComplete([self, end] {
            if (self) self->ShowFigure(end);
        })
        .SetTarget(text);
    if (scaleUpPanel) {
        engine::Transform* panel = GetTransform();
        // Stops a pulse still running from an earlier change, so that the two do not drive the
        // same scale.
        engine::Tweens::Kill(panel);
        engine::Tweens::Scale(panel, 1.3f, 0.1f);
        engine::Tweens::Scale(panel, 1.0f, 0.1f).SetDelay(iterationDuration);
    }
}

void CoinsPanel::ReactOnCoinEnterPanel() {
    if (engine::Transform* target = _coinsFlyTarget.Get()) {
        engine::Tweens::Kill(target);
        // Restarts from the full 1.3 at each landing, so coins arriving close together do not add
        // up to a larger scale.
        target->SetLocalScale({1.3f, 1.3f, 1.3f});
        engine::Tweens::Scale(target, 1.0f, 0.3f).SetEase(engine::Ease::OutSine);
    }
    if (engine::AudioSource* clink = _coinsArriveAudioSource.Get()) clink->Play();
}

engine::Vector3 CoinsPanel::FlyTargetPosition() const {
    const engine::Transform* target = _coinsFlyTarget.Get();
    // Without a target the coins fly to the panel's own position.
    return target ? target->GetPosition() : GetTransform()->GetPosition();
}

}  // namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel
