/*
 * Watches the need screens' navigator every frame and turns screen changes into a rise, a reset or
 * nothing. Show waits, then starts the position and swing tweens; both press handlers share
 * PopBalloon, after which a tapped balloon is taken away and a tapped gift leads to an advert.
 * _isShowing covers the time from the start of the wait until a reset, _pressed admits one press
 * per rise, and _canBeShown blocks new rises once it is false. Start must run after the layout
 * fields are set, as it reads the starting position through them.
 */
#include "progression/presents/BalloonPresent.h"

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/engine/audio/IAudioService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "home/screens/EnergyScreen.h"
#include "home/screens/MoodScreen.h"
#include "home/screens/SatietyScreen.h"
#include "home/screens/hygiene/HygieneScreen.h"
#include "progression/fortunewheel/FortuneWheel.h"
#include "progression/fortunewheel/FortuneWheelScreen.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Palette.h"

namespace Game::Services::Presents {
namespace {

using UI::Kit::Style::KitBuilders;
// Above the need screens (5), under the root screens (10) with the header and the tab bar.
constexpr int kSortingOrder = 6;
constexpr engine::Vector2 kSize{230, 420};
constexpr engine::Vector2 kStart{0, -1250};
// Replaces the header's default of 200. From the start at -1250 the balloon climbs 1190 units in
// 15 seconds.
constexpr float kEndHeight = -60;

void SetZ(engine::Transform* t, float degrees) { t->SetLocalEulerAngles({0, 0, degrees}); }

}  // namespace

BalloonPresent* BalloonPresent::Create() {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("BalloonCanvas", kSortingOrder);
    engine::RectTransform* rect = engine::RectTransform::Create("BalloonPresent", canvas->GetTransform());
    // From below the bottom edge up beside the pet, clear of the arrows and the squeezing button on the
    // right, and stopping under the gauges, so that it never sits over a button.
    KitBuilders::Place(rect, {0.68f, 0.5f}, {0.68f, 0.5f}, {0.5f, 0.5f}, kStart, kSize);
    auto* balloon = rect->GetGameObject()->AddComponent<BalloonPresent>();
    balloon->_rectTransform = rect;
    balloon->_endHeight = kEndHeight;
    engine::Image* string = engine::UiFactory::CreateImage("String", rect->GetTransform(), UI::Kit::Style::Palette::Muted);
    // In the 420 tall box this centred string runs from 130 to 290 above the bottom. The gift
    // reaches up to 150 and the balloon down to 200, so its ends tuck into both.
    KitBuilders::Place(string->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {4, 160});
    string->SetRaycastTarget(false);
    engine::Image* balloonImage = KitBuilders::EmojiImage("Balloon", rect->GetTransform(), U'\U0001F388', 220);
    KitBuilders::Place(balloonImage->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {220, 220});
    balloonImage->SetRaycastTarget(true);
    balloon->_balloonImage = balloonImage;
    balloon->_balloonButton = balloonImage->GetGameObject()->AddComponent<engine::Button>();
    engine::Image* gift = KitBuilders::EmojiImage("Gift", rect->GetTransform(), U'\U0001F381', 150);
    KitBuilders::Place(gift->GetRectTransform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {150, 150});
    gift->SetRaycastTarget(true);
    balloon->_presentButton = gift->GetGameObject()->AddComponent<engine::Button>();
    return balloon;
}

// Dependencies taken with TryResolve may be absent and are checked for null before use; the
// adverts, the remote config and the tutorial are used unchecked, so they must be bound.
void BalloonPresent::Inject(engine::Injector& in) {
    in.TryResolveId(_stackNavigator, Navigation::NavigatorsIds::RootScreens);
    in.TryResolveId(_quorbelineNavigator, Navigation::NavigatorsIds::Quorbeline);
    in.Resolve(_ads);
    in.TryResolve(_analytics);
    in.TryResolve(_audioService);
    in.Resolve(_remoteConfig);
    in.Resolve(_tutorial);
}

void BalloonPresent::Start() {
    _canBeShown = _remoteConfig->GetValue(RC_SHOW_PRESENT).BoolValue();
    if (_canBeShown && !Game::Progression::FortuneWheel::FortuneWheel::HasFilledSlots(*_remoteConfig)) {
        engine::Log::Info("the balloon present has no gift: no fortune wheel slot holds a reward");
        _canBeShown = false;
    }
    if (!_canBeShown) {
        GetGameObject()->SetActive(false);
        return;
    }
    _presentOncePerSession = _remoteConfig->GetValue(RC_PRESENT_ONCE_PER_SESSION).BoolValue();
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        _initialAnchoredPosition = rect->GetAnchoredPosition();
        SetZ(rect->GetTransform(), SWING_ANGLE);
    }
    if (engine::Image* image = _balloonImage.Get()) {
        image->GetTransform()->SetLocalScale({1, 1, 1});
        image->SetAlpha(1);
    }
    if (engine::Button* button = _presentButton.Get()) _presentListener = button->OnClick().Add([this] { HandlePresentPress(); });
    if (engine::Button* button = _balloonButton.Get()) _balloonListener = button->OnClick().Add([this] { HandleBalloonPress(); });
    if (_audioService) _audioSource = _audioService->GetSource(POP_SOUND);
    // LateUpdate reacts only to changes, so the screen already open at the start has to be checked
    // here.
    _watchedScreen = CurrentScreen();
    CheckScreenChange();
}

void BalloonPresent::OnDestroy() {
    if (engine::Button* button = _presentButton.Get(); button && _presentListener) button->OnClick().Remove(_presentListener);
    if (engine::Button* button = _balloonButton.Get(); button && _balloonListener) button->OnClick().Remove(_balloonListener);
    for (auto* tween : {&_tweenPosition, &_tweenRotation, &_popScale, &_popFade}) tween->Kill();
    if (_audioService && _audioSource.Get()) _audioService->ReleaseSource(_audioSource);
}

// Null without a navigator; IsValid then answers false, because a dynamic_cast of a null pointer
// gives null.
Navigation::StackScreen* BalloonPresent::CurrentScreen() const {
    return _quorbelineNavigator ? _quorbelineNavigator->GetCurrent() : nullptr;
}

void BalloonPresent::LateUpdate() {
    const Navigation::StackScreen* current = CurrentScreen();
    if (current == _watchedScreen) return;
    // Kept apart from _prevScreen, which CheckScreenChange leaves alone while the balloon is
    // locked. If the tutorial ends on a need screen, the first rise therefore waits for a later
    // screen change.
    _watchedScreen = current;
    CheckScreenChange();
}

bool BalloonPresent::IsValid(const Navigation::StackScreen* screen) const {
    using namespace UI::Scenes::Quorbeline::Screens;
    return dynamic_cast<const MoodScreen*>(screen) || dynamic_cast<const Feeding::SatietyScreen*>(screen) ||
           dynamic_cast<const Hygiene::HygieneScreen*>(screen) || dynamic_cast<const EnergyScreen*>(screen);
}

bool BalloonPresent::IsUnlocked() const {
    return _tutorial->IsGameFlowTutorialCompleted() &&
           _tutorial->IsStepCompleted(::Services::Tutorial::TutorialStep::MiniGameScreenClosing);
}

// Follows the position tween only, so it is false during the wait before a rise, while IsShowing
// is already true.
bool BalloonPresent::IsRising() const { return _tweenPosition.IsActive(); }

// Moving from mood to satiety changes nothing, as both are need screens and the rise goes on.
// Coming from another kind of screen, or from none, starts one; leaving clears _isShowing, which
// also stops a wait that hasn't ended.
void BalloonPresent::CheckScreenChange() {
    if (!IsUnlocked() || !_canBeShown) return;
    const Navigation::StackScreen* current = CurrentScreen();
    if (!IsValid(current)) {
        ResetAnimation();
        _isShowing = false;
    } else if (!_prevScreen || !IsValid(_prevScreen)) {
        Show();
    }
    _prevScreen = current;
}

void BalloonPresent::Show() {
    if (_isShowing) return;
    _isShowing = true;
    // Entering, leaving after a second and entering again makes rise 2 while the wait of rise 1
    // still runs. That wait wakes with _isShowing true, and only the number tells it to give up.
    const int rise = ++_rise;
    engine::Routines::Start(this, [this, rise]() -> engine::Task<> {
        co_await engine::Delay(SHOW_DELAY);
        if (!_isShowing || rise != _rise) co_return;
        if (_analytics) _analytics->TrackEvent("present_balloon", "show");
        // Clears what an earlier pop left behind, the falling body and the faded balloon, and
        // kills older tweens before new ones take their handles.
        ResetAnimation();
        _pressed = false;
        engine::RectTransform* rect = _rectTransform.Get();
        if (!rect) co_return;
        _tweenPosition = engine::Tweens::AnchorPos(rect, {_initialAnchoredPosition.x, _endHeight}, RISE_SECONDS)
                             .SetEase(engine::Ease::OutCubic);
        // The reset left the angle at +8, so this swings between +8 and -8, three seconds each
        // way, until something kills it.
        _tweenRotation = engine::Tweens::LocalRotate(rect->GetTransform(), engine::Vector3{0, 0, -SWING_ANGLE}, SWING_SECONDS)
                             .SetEase(engine::Ease::InOutSine)
                             .SetLoops(-1, engine::LoopType::Yoyo);
    }).Forget();
}

void BalloonPresent::ResetAnimation() {
    if (auto* body = GetGameObject()->GetComponent<engine::Rigidbody2D>()) engine::GameObject::Destroy(body);
    for (auto* tween : {&_tweenPosition, &_tweenRotation, &_popScale, &_popFade}) tween->Kill();
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        rect->SetAnchoredPosition(_initialAnchoredPosition);
        SetZ(rect->GetTransform(), SWING_ANGLE);
    }
    if (engine::Image* image = _balloonImage.Get()) {
        image->GetTransform()->SetLocalScale({1, 1, 1});
        image->SetAlpha(1);
    }
}

void BalloonPresent::Hide() {
    ResetAnimation();
    _isShowing = false;
}

void BalloonPresent::TakeAway() {
    Hide();
    // Nothing sets this back after Start, so the balloon stays away for the life of this
    // component.
    _canBeShown = false;
    GetGameObject()->SetActive(false);
}

engine::Task<> BalloonPresent::PopBalloon() {
    // The rise and the swing must stop first, or they would fight the body that makes the gift
    // fall.
    _tweenPosition.Kill();
    _tweenRotation.Kill();
    if (!GetGameObject()->GetComponent<engine::Rigidbody2D>())
        GetGameObject()->AddComponent<engine::Rigidbody2D>()->SetGravityScale(FALL_GRAVITY_SCALE);
    if (engine::Image* image = _balloonImage.Get()) {
        _popScale = engine::Tweens::Scale(image->GetTransform(), 1.5f, POP_SECONDS);
        _popFade = engine::Tweens::Fade(image, 0, POP_SECONDS);
    }
    if (engine::AudioSource* pop = _audioSource.Get()) pop->Play();
    // Longer than the 0.2 s pop, so the gift has time to fall before the caller goes on. The body
    // stays until ResetAnimation removes it.
    co_await engine::DelayMs(POP_WAIT_MS);
}

void BalloonPresent::HandleBalloonPress() {
    if (_pressed || !_isShowing) return;
    _pressed = true;
    engine::Routines::Start(this, [this]() -> engine::Task<> {
        co_await PopBalloon();
        co_await engine::DelayMs(TAKE_AWAY_MS);
        TakeAway();
    }).Forget();
}

void BalloonPresent::HandlePresentPress() {
    if (_pressed || !_isShowing) return;
    _pressed = true;
    engine::Routines::Start(this, [this]() -> engine::Task<> {
        co_await PopBalloon();
        // Clears _isShowing as well as the pose; otherwise the Show at the end of this routine
        // would return at once.
        Hide();
        const bool watched = co_await _ads->TryShowRewarded(BALOON_PRESENT);
        if (watched) {
            if (_analytics) _analytics->TrackEvent("present_balloon", "open_reward_completed");
            if (_stackNavigator) _stackNavigator->Push<Game::Progression::FortuneWheel::FortuneWheelScreen>();
            // This clears _canBeShown, so the check below starts no further rise. Without it, and
            // after an advert that wasn't watched, the balloon may come back.
            if (_presentOncePerSession) TakeAway();
        }
        CheckAfterPopAnimation();
    }).Forget();
}

// Unlike CheckScreenChange it doesn't ask where the player came from, so a new rise can start on
// the same need screen.
void BalloonPresent::CheckAfterPopAnimation() {
    if (!_tutorial->IsGameFlowTutorialCompleted() || !_canBeShown) return;
    const Navigation::StackScreen* current = CurrentScreen();
    if (IsValid(current)) Show();
    _prevScreen = current;
}

}  // namespace Game::Services::Presents
