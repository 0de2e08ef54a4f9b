/*
 * Shows the result of a run, credits its coins and offers a rewarded video that adds a bonus
 * chosen by a rolling strip. The context decorator binds the run's figures into the container,
 * Inject reads them back, Start wires the buttons, and the fade-in starts a delayed credit.
 * Whichever comes first of that delay, an exit or the destruction of the screen pays the coins,
 * and a flag stops the rest from paying again. Further flags keep the video and the exits apart:
 * one video at a time, one bonus, and one exit in progress.
 */
#include "minigames/framework/end/MiniGameRewardScreen.h"

#include <cmath>
#include <limits>
#include <utility>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialStep.h"
#include "foundation/engine/audio/IAudioService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackNavigator.h"
#include "contracts/foundation/utils/events/Listener.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/IPropertiesService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderSetup.h"
#include "ui/kit/wheel/WheelOfFortune.h"
#include "ui/modals/NotEnoughEnergyModal.h"

namespace Game::MiniGames::End {

namespace {

using UI::Root::ScreensNavigator::Components::Header::CoinPanelPosition;
using UI::Root::ScreensNavigator::Components::Header::HeaderSetup;

int Saturate(double value) {
    // Written as a negated comparison so that NaN also ends up as 0, along with negative values.
    // The upper bound is tested before the cast, since converting a double beyond the int range is
    // undefined behaviour.
    if (!(value > 0)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

engine::Vector2 CentreOf(engine::GameObject* object) {
    auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    // A missing object or one without a rectangle gives the origin, so the caller still gets a
    // point and the coins are credited all the same.
    if (!rect) return {0, 0};
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

}  // namespace

Navigation::ContextDecorator MiniGameRewardScreen::GetContextDecorator(
    int score, int bestScore, int coinsCount, int experienceCount, std::optional<std::string> placement,
    std::shared_ptr<const Services::MiniGames::MiniGameConfig> config, int multiplier) {
    // Captures by copy, because the decorator runs later, when the container for the screen is set
    // up and the caller's arguments are gone.
    return [=](engine::Container& container) {
        container.BindValue<int>(score).WithId(std::string(SCORE_ID));
        container.BindValue<int>(bestScore).WithId(std::string(BEST_SCORE_ID));
        container.BindValue<int>(coinsCount).WithId(std::string(COINS_COUNT_ID));
        container.BindValue<int>(experienceCount).WithId(std::string(EXPERIENCE_COUNT_ID));
        // A missing placement or config is left unbound instead of being bound empty; Inject looks
        // both up with the Try variants and keeps its defaults.
        if (placement) container.BindValue<std::string>(*placement).WithId(std::string(PLACEMENT_ID));
        if (config)
            container.Bind<Services::MiniGames::MiniGameConfig>().FromInstance(
                std::const_pointer_cast<Services::MiniGames::MiniGameConfig>(config));
        container.BindValue<int>(multiplier).WithId(std::string(MULTIPLIER_ID));
    };
}

// Multiplies in double, where two ints cannot overflow, and then clamps: INT_MAX × 2 gives
// INT_MAX, and a negative value gives 0.
int MiniGameRewardScreen::Multiplied(int value, int multiplier) {
    return Saturate(static_cast<double>(value) * static_cast<double>(multiplier));
}

int MiniGameRewardScreen::CoinsWithCoefficient(int coins, int multiplier, float coefficient) {
    // The fraction is cut, not rounded: 611 × 1 × 1.5 = 916.5 is shown as 916. Very large amounts
    // stop at INT_MAX.
    return Saturate(static_cast<double>(static_cast<float>(coins) * static_cast<float>(multiplier) * coefficient));
}

int MiniGameRewardScreen::BonusCoins(int coins, int multiplier, float coefficient) {
    // In single precision, as the wheel's figures are worked out: 2.5 × 611 − 611 = 916.5 → 916.
    const float extra = std::trunc(coefficient * static_cast<float>(coins) - static_cast<float>(coins));
    // The fraction is dropped before the multiplier applies, so 916 at x2 pays 1832. A coefficient
    // below 1 makes the extra negative, and the clamp turns that into no bonus.
    return Saturate(static_cast<double>(multiplier) * static_cast<double>(extra));
}

void MiniGameRewardScreen::Inject(engine::Injector& in) {
    // The ads, currency and config services and the modals navigator are required and used without
    // a null check in places. Whatever is fetched by a Try call may be absent, so its uses have to
    // allow for that.
    in.Resolve(_adsService);
    in.Resolve(_currencyService);
    in.Resolve(_remoteConfigService);
    in.TryResolve(_propertiesService);
    in.TryResolve(_audioService);
    in.TryResolve(_tutorialService);
    in.TryResolve(_header);
    in.ResolveId(_modalsNavigator, Navigation::NavigatorsIds::RootModals);
    in.TryResolveId(_score, SCORE_ID);
    in.TryResolveId(_bestScore, BEST_SCORE_ID);
    in.TryResolveId(_coinsCount, COINS_COUNT_ID);
    in.TryResolveId(_experienceCount, EXPERIENCE_COUNT_ID);
    std::string placement;
    // An empty placement counts as none, so the later test for a placement also rules out asking
    // for a video with an empty name.
    if (in.TryResolveId(placement, PLACEMENT_ID) && !placement.empty()) _placement = std::move(placement);
    std::shared_ptr<Services::MiniGames::MiniGameConfig> config;
    in.TryResolve(config);
    _config = std::move(config);
    in.TryResolveId(_multiplier, MULTIPLIER_ID);
    // Keeps a multiplier of 0 or less from turning the payout into nothing.
    if (_multiplier < 1) _multiplier = 1;
}

void MiniGameRewardScreen::Start() {
    if (engine::Image* thumbnail = _thumbnail.Get()) {
        // Either the picture or the fallback is visible, never both, and a missing config counts
        // as having no picture.
        const bool hasPicture = _config && _config->GameThumbnail;
        if (hasPicture) thumbnail->SetSprite(_config->GameThumbnail);
        thumbnail->GetGameObject()->SetActive(hasPicture);
        if (engine::GameObject* fallback = _thumbnailFallback.Get()) fallback->SetActive(!hasPicture);
    }
    if (engine::Button* b = _restartButton.Get())
        _restartListener = b->OnClick().Add([this] { HandleRestartButtonClick(); });
    if (engine::Button* b = _quitButton.Get()) _quitListener = b->OnClick().Add([this] { HandleQuitButtonClick(); });
    // The close button shares the quit handler, so both lead home with the same locking and the
    // same credit.
    if (engine::Button* b = _closeButton.Get()) _closeListener = b->OnClick().Add([this] { HandleQuitButtonClick(); });
    if (engine::Button* b = _rewardButton.Get())
        _rewardListener = b->OnClick().Add([this] { HandleRewardButtonClick(); });
    if (UI::Kit::Wheel::WheelOfFortune* wheel = _wheel.Get())
        wheel->OnChangeSegment().AddListener(
            Utils::Events::Listener<float>(this, &MiniGameRewardScreen::HandleSegmentChange));

    const bool quitFirst = _remoteConfigService->GetValue(RC_QUIT_INSTEAD_RESTART).BoolValue();
    // Quitting replaces restarting when the flag is on, a tutorial service exists and its step is
    // still open. Without the service the screen offers the restart as usual.
    _quitInsteadRestart =
        quitFirst && _tutorialService &&
        !_tutorialService->IsStepCompleted(::Services::Tutorial::TutorialStep::MiniGameScreenShownAfterGameOpening);
    if (engine::Button* b = _quitButton.Get()) b->GetGameObject()->SetActive(_quitInsteadRestart);
    if (engine::Button* b = _restartButton.Get()) b->GetGameObject()->SetActive(!_quitInsteadRestart);
}

void MiniGameRewardScreen::OnDestroy() {
    // Undoes the subscriptions made in Start, so that no button or strip still points at a
    // destroyed screen.
    if (engine::Button* b = _restartButton.Get()) b->OnClick().Remove(_restartListener);
    if (engine::Button* b = _quitButton.Get()) b->OnClick().Remove(_quitListener);
    if (engine::Button* b = _closeButton.Get()) b->OnClick().Remove(_closeListener);
    if (engine::Button* b = _rewardButton.Get()) b->OnClick().Remove(_rewardListener);
    if (UI::Kit::Wheel::WheelOfFortune* wheel = _wheel.Get())
        wheel->OnChangeSegment().RemoveListener(
            Utils::Events::Listener<float>(this, &MiniGameRewardScreen::HandleSegmentChange));
    // The shine turns in an endless loop and would not end by itself.
    _shineTween.Kill();
    // Gone before the credit (the scene went away under it): the run's coins are still the player's.
    CreditCoins();
    // The base class goes last, after the credit, which still needs this screen's label and
    // services.
    FadingStackScreen::OnDestroy();
}

std::shared_ptr<const HeaderSetup> MiniGameRewardScreen::GetHeaderSetup() const {
    return std::make_shared<const HeaderSetup>(false, true, true, true, false, CoinPanelPosition::Center);
}

// Becoming active and appearing both lead to ShowValues, so the figures are in place whichever
// comes first.
void MiniGameRewardScreen::OnBecameActive() {
    FadingStackScreen::OnBecameActive();
    ShowValues();
}

void MiniGameRewardScreen::ShowValues() {
    // Runs once per screen. A later activation must not set the strip's labels back to the plain
    // amount after the wheel has reported a coefficient.
    if (_wasActive) return;
    _wasActive = true;
    // The strip's labels start from the plain multiplied amount too, 1222 for 611 coins at x2,
    // until the first segment is reported.
    const int credited = Multiplied(_coinsCount, _multiplier);
    const std::string coins = std::to_string(credited);
    if (engine::Text* t = _scoreText.Get()) t->SetText(std::to_string(_score));
    if (engine::Text* t = _bestScoreText.Get()) t->SetText(std::to_string(_bestScore));
    if (engine::Text* t = _coinsText.Get()) t->SetText(coins);
    if (engine::Text* t = _coinsAfterAdText.Get()) t->SetText(coins);
    if (engine::Text* t = _rewardButtonText.Get()) t->SetText(coins);
    if (_header)
        if (auto* panel = _header->CointsPanel()) panel->UpdateText();
    const bool withMultiplier = _multiplier > 1;
    if (engine::GameObject* regular = _displayRegular.Get()) regular->SetActive(!withMultiplier);
    if (engine::GameObject* multiplied = _displayWithMultiplier.Get()) multiplied->SetActive(withMultiplier);
    if (engine::Image* shine = _shine.Get()) {
        shine->GetGameObject()->SetActive(withMultiplier);
        // Each loop adds a relative half turn at constant speed, so the incremental repeats join
        // into one smooth rotation. The activity check keeps a second tween from being laid over a
        // running one.
        if (withMultiplier && !_shineTween.IsActive())
            _shineTween = engine::Tweens::LocalRotate(shine->GetTransform(), {0, 0, 180}, SHINE_HALF_TURN_SECONDS,
                                                      engine::RotateMode::FastBeyond360)
                              .SetRelative()
                              .SetEase(engine::Ease::Linear)
                              .SetLoops(-1, engine::LoopType::Incremental)
                              .SetTarget(this);
    }
    if (engine::Text* t = _multiplierText.Get()) t->SetText("x" + std::to_string(_multiplier));
    if (engine::Text* t = _experienceText.Get()) t->SetText(std::to_string(Multiplied(_experienceCount, _multiplier)));
}

void MiniGameRewardScreen::OnAppear(std::function<void()> onComplete) {
    for (const auto& ref : _particles)
        if (engine::ParticleSystem* particles = ref.Get()) particles->Play();
    // Before the fade-in, so that it shows the run's figures and not placeholders.
    ShowValues();
    if (_audioService) {
        _completedSound = _audioService->GetSource(COMPLETED_SOUND);
        if (engine::AudioSource* sound = _completedSound.Get()) sound->Play();
    }
    // The fade may finish after the screen is gone, so its callback holds a checked reference
    // instead of this. The caller's onComplete is called either way.
    engine::Ref<MiniGameRewardScreen> self(this);
    FadingStackScreen::OnAppear([self, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        MiniGameRewardScreen* screen = self.Get();
        if (!screen) return;
        engine::Routines::Start(screen, [screen]() -> engine::Task<> {
            // Started when the fade-in is complete, so the wait counts from there. If an exit has
            // paid the coins in the meantime, CreditCoins returns at once.
            co_await engine::DelayMs(CREDIT_DELAY_MS);
            screen->CreditCoins();
        }).Forget();
    });
}

void MiniGameRewardScreen::OnDisappear(std::function<void()> onComplete) {
    // The source was borrowed from the audio service in OnAppear and is given back here; the reset
    // leaves no reference to it on this screen.
    if (_audioService && _completedSound) _audioService->ReleaseSource(_completedSound);
    _completedSound.Reset();
    FadingStackScreen::OnDisappear(std::move(onComplete));
}

void MiniGameRewardScreen::CreditCoins() {
    // Reached from the delayed routine, both exits and OnDestroy. The flag is set before the
    // payment, so a call that comes back in while paying cannot pay twice.
    if (_coinsCredited) return;
    _coinsCredited = true;
    const int coins = Multiplied(_coinsCount, _multiplier);
    // The flight of coins starts from the coin label. A run worth 0 coins starts none but still
    // counts as credited.
    if (coins > 0 && _currencyService) _currencyService->AddAnimated(coins, ScreenCentreOf(_coinsText));
}

void MiniGameRewardScreen::HandleSegmentChange(float coefficient) {
    // Stored as well as shown: the bonus is worked out later from this field, so it matches the
    // label the player saw.
    _coinMultiplyer = coefficient;
    const std::string label = std::to_string(CoinsWithCoefficient(_coinsCount, _multiplier, coefficient));
    if (engine::Text* t = _rewardButtonText.Get()) t->SetText(label);
    if (engine::Text* t = _coinsAfterAdText.Get()) t->SetText(label);
}

float MiniGameRewardScreen::CurrentCoefficient() const {
    // Where the cursor stopped, not the last report: a press before the strip's first report would
    // otherwise take a coefficient of 0 and pay a negative bonus.
    if (const UI::Kit::Wheel::WheelOfFortune* wheel = _wheel.Get()) return wheel->CoefficientUnderCursor();
    // Without a wheel the last stored coefficient is the best there is.
    return _coinMultiplyer;
}

void MiniGameRewardScreen::HandleRewardButtonClick() {
    // Turns away a press during a video, after the bonus has been paid or once an exit has begun.
    if (_isWatchingAd || _isRewarded || _isLeaving) return;
    _isWatchingAd = true;
    if (UI::Kit::Wheel::WheelOfFortune* wheel = _wheel.Get()) wheel->StopRoll();
    // Done after the stop, so that label and stored coefficient both follow the cursor's resting
    // place. The bonus reads that same value after the video.
    HandleSegmentChange(CurrentCoefficient());
    engine::Routines::Start(this, [this]() -> engine::Task<> {
        // Without a placement the right side is not evaluated, so no video is asked for and the
        // press ends like a skipped one.
        const bool rewarded = _placement && co_await _adsService->TryShowRewarded(*_placement);
        _isWatchingAd = false;
        if (!rewarded) {
            // A skipped video sets the strip rolling for another try, unless the player is
            // leaving, when it has to stay still.
            if (!_isLeaving)
                if (UI::Kit::Wheel::WheelOfFortune* wheel = _wheel.Get()) wheel->StartRoll();
            co_return;
        }
        _isRewarded = true;
        // Pays just the extra on top of the run's coins, which CreditCoins handles separately: for
        // 611 coins at x2 and 2.5 that is 1832, not 3055.
        const int bonus = BonusCoins(_coinsCount, _multiplier, _coinMultiplyer);
        if (bonus > 0) _currencyService->AddAnimated(bonus, ScreenCentreOf(_rewardButton));
        co_await engine::DelayMs(REWARD_HIDE_DELAY_MS);
        if (engine::Button* b = _rewardButton.Get()) b->GetGameObject()->SetActive(false);
        if (UI::Kit::Wheel::WheelOfFortune* wheel = _wheel.Get()) {
            // The strip is dimmed through its canvas group, which is added if the prefab has none,
            // so that the whole of it fades together.
            auto* group = wheel->GetGameObject()->GetComponent<engine::CanvasGroup>();
            if (!group) group = wheel->GetGameObject()->AddComponent<engine::CanvasGroup>();
            group->SetAlpha(SPENT_WHEEL_ALPHA);
        }
    }).Forget();
}

void MiniGameRewardScreen::SetExitButtonsInteractable(bool on) {
    // The video button is included, so nothing new can be started while an exit is under way.
    for (const engine::Ref<engine::Button>& ref : {_restartButton, _quitButton, _closeButton, _rewardButton})
        if (engine::Button* b = ref.Get()) b->SetInteractable(on);
}

void MiniGameRewardScreen::HandleQuitButtonClick() {
    if (_isLeaving) return;
    // Set first, so that a second tap or a handler called in between returns early and the coins
    // and the close event go out once.
    _isLeaving = true;
    if (UI::Kit::Wheel::WheelOfFortune* wheel = _wheel.Get()) wheel->StopRoll();
    SetExitButtonsInteractable(false);
    // Leaving before the delayed credit must not cost the player the coins, so they are paid here
    // while the label is still there to start the flight from.
    CreditCoins();
    _onClose.Invoke();
    // Pops when this screen is on top; otherwise it would take away a different one, for example
    // if a close listener has already changed the stack.
    if (auto navigator = GetNavigator(); navigator && navigator->GetCurrent() == this) navigator->Pop();
}

void MiniGameRewardScreen::HandleRestartButtonClick() {
    if (_isLeaving) return;
    _isLeaving = true;
    SetExitButtonsInteractable(false);
    const auto threshold = _remoteConfigService->GetValue(RC_ENERGY_THRESHOLD).LongValue();
    const auto energy =
        _propertiesService ? _propertiesService->PropertiesSet().Get<Game::Properties::EnergyProperty>() : nullptr;
    // Progress is a fraction and the threshold a percentage: at a threshold of 20, 0.21 gives 21
    // and restarts, while 0.20 gives 20 and brings up the offer. With no energy property to check,
    // the restart goes ahead.
    if (!energy || energy->Progress() * 100.0f > static_cast<float>(threshold)) {
        Restart();
        return;
    }
    auto* modal = _modalsNavigator->Enqueue<UI::Modals::NotEnoughEnergyModal>();
    if (!modal) {
        engine::Log::Warning("The not-enough-energy modal could not be shown; the reward screen stays");
        // With no modal there is nobody to give the lock back later, so it is undone here;
        // otherwise both exits would stay dead.
        _isLeaving = false;
        SetExitButtonsInteractable(true);
        return;
    }
    engine::Ref<MiniGameRewardScreen> self(this);
    // The modal sits in another navigator and can outlast this screen, hence the checked reference
    // in both callbacks.
    modal->OnContinue().AddListener(Utils::Events::Listener<>(this, [self] {
        if (MiniGameRewardScreen* screen = self.Get()) screen->Restart();
    }));
    modal->OnClose().AddListener(Utils::Events::Listener<>(this, [self] {
        MiniGameRewardScreen* screen = self.Get();
        if (!screen) return;
        // Declining the offer frees the exits again. The strip was not stopped for the offer, so
        // it needs no new start here.
        screen->_isLeaving = false;
        screen->SetExitButtonsInteractable(true);
    }));
}

// Expects the caller to have locked the exits already. It is reached directly when there is energy
// enough, or from the modal's continue.
void MiniGameRewardScreen::Restart() {
    if (UI::Kit::Wheel::WheelOfFortune* wheel = _wheel.Get()) wheel->StopRoll();
    CreditCoins();
    if (auto navigator = GetNavigator(); navigator && navigator->GetCurrent() == this) navigator->Pop();
    // Raised after the pop, unlike the close event, so this screen has been asked to leave the
    // stack before the new run begins.
    _onRestart.Invoke();
}

engine::Vector2 MiniGameRewardScreen::ScreenCentreOf(const engine::Ref<engine::Text>& text) const {
    // A missing label leads to the origin instead of a failure, so a prefab without it can still
    // pay out.
    engine::Text* t = text.Get();
    return CentreOf(t ? t->GetGameObject() : nullptr);
}

engine::Vector2 MiniGameRewardScreen::ScreenCentreOf(const engine::Ref<engine::Button>& button) const {
    engine::Button* b = button.Get();
    return CentreOf(b ? b->GetGameObject() : nullptr);
}

}  // namespace Game::MiniGames::End
