/*
 * Runs the sleep and wake cycle behind the light switch, together with the time skip that ends in
 * waking. Awake builds the controls, Start seeds them from the pet's current state and connects
 * the listeners, and from then on each press starts a coroutine. HandleSwitch and
 * HandleTimeskipPress both refuse to start while _isTransition is set, and _skipping tells the
 * first that the second has taken the transition over. The work on the pet itself is done by
 * commands created from the container. Coroutines can outlive the screen, so they hold a Ref to it
 * and test that before touching members after a wait.
 */
#include "home/screens/EnergyScreen.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/UiTweens.h"
#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/ads/service/IAdsService.h"
#include "contracts/home/commands/Command.h"
#include "home/commands/gameplay/FallAsleep.h"
#include "home/commands/gameplay/Timeskip.h"
#include "home/commands/gameplay/WakeUp.h"
#include "care/commands/gameplay/properties/CheckPropertyLevel.h"
#include "home/screens/energy/InstantTimeskipIcon.h"
#include "home/screens/energy/TimeSkipButton.h"
#include "home/screens/energy/UiAnimationTrigger.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/statemachine/states/SleepState.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "ui/effects/VHSPostRenderer.h"
#include "ui/header/Header.h"
#include "ui/kit/buttons/ToggleButton.h"
#include "ui/kit/layout/UILocker.h"
#include "ui/kit/layout/UILockerInstaller.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace UI::Scenes::Quorbeline::Screens {

using Energy::Components::TimeSkipButton;
using Energy::Components::UiAnimationTrigger;
using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;
namespace HeaderNs = UI::Root::ScreensNavigator::Components::Header;

namespace {

constexpr int kLockerSortingOrder = 100;

// Changes the alpha alone and keeps the tint, so a fade can be given a definite starting point.
void SetAlpha(engine::Image* image, float alpha) {
    engine::Color c = image->GetColor();
    c.a = alpha;
    image->SetColor(c);
}

// Looks the icon up by the child name BuildParts gives it, so the two strings must stay equal. A
// rewind image without such a child gives null, and the callers then handle the tint alone.
engine::Image* RewindIcon(engine::Image* rewind) {
    engine::Transform* icon = rewind->GetTransform()->Find("RewindIcon");
    return icon ? icon->GetGameObject()->GetComponent<engine::Image>() : nullptr;
}

// The tint and its icon fade together; the tint's tween is the one awaited.
engine::TweenHandle FadeRewind(engine::Image* rewind, float alpha, float duration) {
    if (engine::Image* icon = RewindIcon(rewind)) engine::Tweens::Fade(icon, alpha, duration);
    return engine::Tweens::Fade(rewind, alpha, duration);
}

// The button's bottom edge is at 460 and the light panel made in BuildParts spans 270 to 420,
// which leaves a gap of 40 between them. Changing the height or offset of either one moves that
// gap.
TimeSkipButton* SkipButton(engine::Transform* parent) {
    engine::Button* button = KitBuilders::PrimaryButton("TimeSkipButton", parent, "Skip the night");
    auto* rect = button->GetComponent<engine::RectTransform>();
    KitBuilders::Place(rect, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 460}, {560, 140});
    engine::Image* icon = KitBuilders::EmojiImage("Icon", button->GetTransform(), U'\u23E9', 64);
    KitBuilders::Place(icon->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {36, 0}, {64, 64});
    icon->SetRaycastTarget(false);
    engine::Image* badge = KitBuilders::EmojiImage("AdsImage", button->GetTransform(), U'\U0001F4FA', 64);
    // The badge is centred near the top right corner and hangs over it: with a half size of 32 and
    // an offset of (-18, -14) it sticks out 14 to the right and 18 above.
    KitBuilders::Place(badge->GetRectTransform(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-18, -14}, {64, 64});
    // The badge and the icon lie on top of the button, so neither may catch the pointer in its
    // place.
    badge->SetRaycastTarget(false);
    auto* skip = button->GetGameObject()->AddComponent<TimeSkipButton>();
    skip->SetAdsImage(badge->GetGameObject());
    return skip;
}

// Offers the same skip as SkipButton in another shape. The card itself becomes the button, and the
// TimeSkipButton on it is wired in the same way, so both can share one press handler.
TimeSkipButton* DreamCloud(engine::Transform* parent) {
    engine::Image* cloud = KitBuilders::Card("DreamBubbles", parent, {300, 220}, Palette::Surface);
    cloud->SetSprite(engine::UiSprites::Circle(220));
    // Over the sleeper's head, below the gauges, its puffs trailing down to the pet.
    KitBuilders::Place(cloud->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {270, 40}, {300, 220});
    // Offsets are from the cloud's centre, whose half size is 150 by 110. The 70 wide puff at y
    // -90 overlaps the lower edge, while the 40 wide one at y -130 has its top at -110, just
    // touching the level of that edge.
    for (const auto& [position, size] : {std::pair<engine::Vector2, float>{{-110, -90}, 70}, {{-150, -130}, 40}}) {
        engine::Image* puff = KitBuilders::Card("Puff", cloud->GetTransform(), {size, size}, Palette::Surface);
        puff->SetSprite(engine::UiSprites::Circle(static_cast<int>(size)));
        puff->SetRaycastTarget(false);
        KitBuilders::Place(puff->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {size, size});
    }
    engine::Image* icon = KitBuilders::EmojiImage("Icon", cloud->GetTransform(), U'\u23E9', 96);
    KitBuilders::Place(icon->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {96, 96});
    icon->SetRaycastTarget(false);
    engine::Image* badge = KitBuilders::EmojiImage("AdsImage", cloud->GetTransform(), U'\U0001F4FA', 64);
    KitBuilders::Place(badge->GetRectTransform(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-40, -30}, {64, 64});
    badge->SetRaycastTarget(false);
    auto* button = cloud->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(cloud);
    button->SetTransition(engine::SelectableTransition::Scale);
    auto* skip = cloud->GetGameObject()->AddComponent<TimeSkipButton>();
    skip->SetAdsImage(badge->GetGameObject());
    return skip;
}

// Gathers the images under one stretched root, whose trigger plays them all in when the pet falls
// asleep and backwards when it wakes.
UiAnimationTrigger* Decorations(engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create("SleepDecorations", parent);
    root->Stretch();
    const struct {
        const char* name;
        char32_t emoji;
        engine::Vector2 anchor, position;
        float size;
    } items[] = {
        // In the sky between the header and the need's banner, clear of the gauges.
        {"Moon", U'\U0001F319', {0, 1}, {150, -330}, 150},
        {"Star", U'\u2B50', {0, 1}, {330, -230}, 64},
        {"SmallStar", U'\u2B50', {0, 1}, {450, -390}, 44},
        {"Zzz", U'\U0001F4A4', {0.5f, 0.5f}, {290, 70}, 120},
    };
    // Positions mark the centre of each image, measured from its own anchor. The moon, 150 high at
    // y -330 from the top, therefore covers -255 to -405.
    for (const auto& item : items) {
        engine::Image* image = KitBuilders::EmojiImage(item.name, root->GetTransform(), item.emoji, item.size);
        image->SetRaycastTarget(false);
        KitBuilders::Place(image->GetRectTransform(), item.anchor, item.anchor, {0.5f, 0.5f}, item.position,
                           {item.size, item.size});
    }
    return root->GetGameObject()->AddComponent<UiAnimationTrigger>();
}

}  // namespace

// One setup object is kept for the screen's lifetime because the header is handed the same pointer
// when the setup is added and when it is removed.
EnergyScreen::EnergyScreen()
    : _headerSetup(std::make_shared<const HeaderNs::HeaderSetup>(false, true, true, true, false,
                                                                 HeaderNs::CoinPanelPosition::Center)) {}

// Every service is optional here: one that is not bound stays null, and the code that uses it
// tests for that. The container is held weakly, so the screen does not keep it alive, and must be
// locked before each use.
void EnergyScreen::Inject(engine::Injector& in) {
    _diContainer = in.GetContainer().weak_from_this();
    in.TryResolve(_instance);
    in.TryResolve(_vhsPostRenderer);
    in.TryResolve(_analytics);
    in.TryResolve(_adsService);
    in.TryResolve(_remoteConfigService);
    in.TryResolve(_header);
    in.TryResolve(_adsMonetizationService);
    PassServices();
    std::shared_ptr<UI::Kit::Layout::UILocker> locker;
    in.TryResolve(locker);
    // Only a Ref is kept, so the screen does not own a locker that came from the container and
    // sees null once it is gone.
    if (locker) _uiLocker = engine::Ref<UI::Kit::Layout::UILocker>(locker.get());
}

void EnergyScreen::Awake() {
    FadingStackScreen::Awake();
    // The switch stands for the whole set of parts: if it is present, nothing is built.
    if (!_parts.lightSwitcher) {
        BuildParts();
        // Made after the screen was injected: the icon takes its services from the screen's container.
        if (const auto container = _diContainer.lock(); container && _parts.instantTimeskipIcon)
            container->InjectInto(*_parts.instantTimeskipIcon);
    }
    PassServices();
}

// Runs from Inject, when the buttons may not exist yet, and again from Awake once they do. Running
// it twice is harmless, as it only sets the same services again.
void EnergyScreen::PassServices() {
    for (TimeSkipButton* button : {_parts.onSwitchPressButton, _parts.dreamBubbles})
        if (button) button->SetServices(_adsMonetizationService, _analytics);
}

void EnergyScreen::BuildParts() {
    engine::Transform* root = GetTransform();
    engine::Transform* safe = root->Find("SafeArea");
    // A prefab without a safe area gets its controls directly under the root.
    if (!safe) safe = root;

    engine::Image* backdrop = KitBuilders::Card("Backdrop", root, {0, 0}, Palette::Night);
    backdrop->SetSprite(nullptr);
    backdrop->GetRectTransform()->Stretch();
    // The backdrop goes first among the siblings so that it darkens what is behind the screen and
    // not the controls. It also ignores the pointer, since it stays up for as long as the pet
    // sleeps.
    backdrop->GetTransform()->SetAsFirstSibling();
    backdrop->SetRaycastTarget(false);
    _parts.backdrop = backdrop;

    _parts.uiAnimationTrigger = Decorations(safe);
    _parts.dreamBubbles = DreamCloud(safe);
    _parts.onSwitchPressButton = SkipButton(safe);

    engine::Image* panel = KitBuilders::Card("LightPanel", safe, {440, 150}, Palette::Surface);
    KitBuilders::Place(panel->GetRectTransform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 270}, {440, 150});
    engine::Image* bulb = KitBuilders::EmojiImage("Bulb", panel->GetTransform(), U'\U0001F4A1', 80);
    KitBuilders::Place(bulb->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {80, 80});
    bulb->SetRaycastTarget(false);
    engine::Text* label = KitBuilders::Label("Label", panel->GetTransform(), "Light", Metrics::BodySize, Palette::Ink,
                                             engine::TextAnchor::MiddleLeft);
    // The bulb takes up 30 to 110 from the panel's left edge, so the label starts at 126, after a
    // gap of 16.
    KitBuilders::Place(label->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {126, 0}, {130, 60});
    // The initial value is provisional: Start sets the switch from the pet's real state. On means
    // awake throughout this screen.
    UI::Kit::Buttons::ToggleButton* toggle = KitBuilders::Switch("LightSwitch", panel->GetTransform(), true);
    KitBuilders::Place(toggle->GetComponent<engine::RectTransform>(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 0},
                       toggle->GetComponent<engine::RectTransform>()->GetSizeDelta());
    _parts.lightSwitcher = toggle;

    // On the panel's corner, over the switch it speaks for.
    engine::Image* instant = KitBuilders::EmojiImage("InstantTimeskipIcon", panel->GetTransform(), U'\u23E9', 56);
    KitBuilders::Place(instant->GetRectTransform(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-24, -6}, {56, 56});
    instant->SetRaycastTarget(false);
    auto* instantIcon = instant->GetGameObject()->AddComponent<Energy::Components::InstantTimeskipIcon>();
    instantIcon->SetImage(instant);
    _parts.instantTimeskipIcon = instantIcon;

    // Made last and under the root rather than the safe area, so that it covers the full screen
    // and the controls built before it.
    engine::Image* rewind = KitBuilders::Card("RewindImage", root, {0, 0}, Palette::Night);
    rewind->SetSprite(nullptr);
    rewind->GetRectTransform()->Stretch();
    engine::Image* icon = KitBuilders::EmojiImage("RewindIcon", rewind->GetTransform(), U'\u23EA', 260);
    icon->SetRaycastTarget(false);
    _parts.rewindImage = rewind;
}

// State is seeded before the listeners are added, so setting the switch here cannot arrive as a
// press.
void EnergyScreen::Start() {
    if (!_uiLocker.Get()) {
        // No scene-wide locker here: the screen raises its own over everything while it skips.
        auto* installer = UI::Kit::Layout::UILockerInstaller::CreateRootLocker(kLockerSortingOrder);
        _uiLocker = installer->GetLocker();
        _ownLocker = installer->GetGameObject();
    }
    ParseRemoteConfig();
    if (engine::Image* rewind = _parts.rewindImage) rewind->GetGameObject()->SetActive(false);
    const auto& machine = _instance ? _instance->StateMachine() : nullptr;
    // Without an instance or a state machine the pet counts as awake. A pet already in SleepState
    // opens the screen with the switch off and the skip controls showing.
    _isSleep = machine && dynamic_cast<Game::Quorbeline::StateMachine::States::SleepState*>(machine->CurrentState().get());
    _parts.lightSwitcher->SetState(!_isSleep);
    KitBuilders::SnapSwitchKnob(_parts.lightSwitcher);
    _parts.onSwitchPressButton->GetGameObject()->SetActive(_isSleep);
    _parts.dreamBubbles->GetGameObject()->SetActive(_isSleep);
    _parts.lightSwitcher->AddListener({this, &EnergyScreen::HandleSwitchClick});
    _parts.onSwitchPressButton->onPress().AddListener({this, &EnergyScreen::HandleTimeskipClick});
    _parts.dreamBubbles->onPress().AddListener({this, &EnergyScreen::HandleTimeskipClick});
    ShowBackdrop(false);
}

// Without the service both flags stay false, which means falling asleep shows the plain skip
// button and nothing is skipped automatically.
void EnergyScreen::ParseRemoteConfig() {
    if (!_remoteConfigService) return;
    _isDreamCloud = _remoteConfigService->GetValue("dreamCloud").BoolValue();
    _instantTimeskip = _remoteConfigService->GetValue("instantTimeskip").BoolValue();
}

void EnergyScreen::ShowBackdrop(bool show) {
    if (engine::Image* backdrop = _parts.backdrop) {
        // Cleared before it is shown, so the fade that follows starts from transparent and not
        // from the alpha left by the last one.
        if (show) SetAlpha(backdrop, 0);
        backdrop->GetGameObject()->SetActive(show);
    }
}

// Null before Start if the container had no locker, and again once the locker has been destroyed.
UI::Kit::Layout::UILocker* EnergyScreen::Locker() const { return _uiLocker.Get(); }

bool EnergyScreen::RewardedAvailable() const { return _adsService && _adsService->IsRewardedAvailable(); }

void EnergyScreen::HandleSwitchClick(bool) { HandleSwitch().Forget(); }

void EnergyScreen::HandleTimeskipClick() { HandleTimeskipPress().Forget(); }

// The direction comes from _isSleep and not from the value the toggle reports, which
// HandleSwitchClick drops. _isSleep is flipped before any waiting, so during a transition IsSleep
// already gives the state being moved to.
engine::Task<> EnergyScreen::HandleSwitch() {
    if (_isTransition) co_return;
    engine::Ref<EnergyScreen> self(this);
    _parts.lightSwitcher->SetAvailability(false);
    _isTransition = true;
    _isSleep = !_isSleep;
    try {
        if (_isSleep) {
            co_await FallAsleep();
            if (!self) co_return;
            _onSleepStarted.Invoke();
            // An automatic skip needs either a rewarded advertisement ready to show or at least
            // one button that does not ask for one. If both ask and an advertisement is available,
            // the dream cloud is the one pressed.
            if (_instantTimeskip && (RewardedAvailable() || !_parts.onSwitchPressButton->IsAdsEnable ||
                                     !_parts.dreamBubbles->IsAdsEnable)) {
                // The skip's own press must find the screen idle. A button made free (the first-run
                // tutorial's skip) is pressed, so the skip costs no advertisement.
                _isTransition = false;
                Energy::Components::TimeSkipButton* button =
                    _parts.onSwitchPressButton->IsAdsEnable ? _parts.dreamBubbles : _parts.onSwitchPressButton;
                button->HandlePress().Forget();
            } else if (_isDreamCloud) {
                // Not awaited, so the switch is usable again while the cloud is still appearing.
                // The plain button below is awaited and holds the switch for the length of its
                // animation.
                _parts.dreamBubbles->Show(0.2f).Forget();
                // The flag pairs each added setup with one removal, whether that comes from
                // HideSkipButton or from OnDestroy.
                if (_header && !_headerSetupPushed) {
                    _header->AddVisualSetup(_headerSetup);
                    _headerSetupPushed = true;
                }
            } else {
                co_await _parts.onSwitchPressButton->Show(0.2f);
                if (!self) co_return;
            }
        } else {
            co_await WakeUp();
            if (!self) co_return;
            HideSkipButton().Forget();
        }
        // Fires after either direction, but not when the pet refuses: FallAsleep then throws and
        // control goes straight to the handlers below.
        _onButtonSwitch.Invoke();
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const Game::Commands::Gameplay::PropertyLevelNotValid& e) {
        // A refusal is an expected outcome of the level check, so it is logged as information and
        // not as an error.
        engine::Log::Info("energy screen: the pet refuses to sleep: {}", e.what());
    } catch (const std::exception& e) {
        engine::Log::Error("energy screen: the switch press failed: {}", e.what());
    }
    if (!self) co_return;
    // The instant path may already be skipping: its sequence owns the transition then.
    if (!_skipping) {
        _isTransition = false;
        _parts.lightSwitcher->SetAvailability(true);
    }
}

// Turns the switch off at once and only then asks the pet. On success the room darkens and the
// decorations play; on failure the switch is put back after a pause and the exception is passed on
// to HandleSwitch.
engine::Task<> EnergyScreen::FallAsleep() {
    if (_analytics) _analytics->TrackEvent("energy", "switch_off");
    _isSleep = true;
    _parts.lightSwitcher->SetState(false);
    engine::Ref<EnergyScreen> self(this);
    const auto container = _diContainer.lock();
    if (!container) throw std::runtime_error("the energy screen has no container");
    const auto command = Utils::Commands::Command::Create<Game::Commands::Gameplay::FallAsleep>(*container);
    std::exception_ptr failure;
    try {
        co_await command->Execute();
    } catch (...) {
        // The exception is stored because C++ does not allow co_await inside a catch handler, and
        // the pause below has to be awaited.
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (!failure) {
        ShowBackdrop(true);
        engine::Tweens::Fade(_parts.backdrop, kBackdropAlpha, kBackdropFade);
        _parts.uiAnimationTrigger->PlayAll();
        co_return;
    }
    // The switch stays off for 1.5 seconds, so the player sees the press register before it flips
    // back.
    co_await engine::Delay(kRefusalSeconds);
    if (!self) co_return;
    _isSleep = false;
    _parts.lightSwitcher->SetState(true);
    KitBuilders::SnapSwitchKnob(_parts.lightSwitcher);
    std::rethrow_exception(failure);
}

// Shared by the switch, the time skip and leaving the screen. The switch and flag change before
// the command runs, so they already show awake if it throws; the backdrop fades out only after it
// succeeds.
engine::Task<> EnergyScreen::WakeUp() {
    if (_analytics) _analytics->TrackEvent("energy", "switch_on");
    _parts.uiAnimationTrigger->PlayBackwards();
    _isSleep = false;
    _parts.lightSwitcher->SetState(true);
    KitBuilders::SnapSwitchKnob(_parts.lightSwitcher);
    engine::Ref<EnergyScreen> self(this);
    if (const auto container = _diContainer.lock())
        co_await Utils::Commands::Command::Create<Game::Commands::Gameplay::WakeUp>(*container)->Execute();
    if (!self) co_return;
    // The tween is not awaited and may finish after the image is gone, so its callback holds a Ref
    // and checks it.
    engine::Ref<engine::Image> backdrop(_parts.backdrop);
    engine::Tweens::Fade(_parts.backdrop, 0, kBackdropFade).OnComplete([backdrop] {
        if (engine::Image* b = backdrop.Get()) b->GetGameObject()->SetActive(false);
    });
}

// The cloud disappears at once and takes its header setup with it, while the plain button plays a
// short hide animation.
engine::Task<> EnergyScreen::HideSkipButton() {
    if (_isDreamCloud) {
        _parts.dreamBubbles->GetGameObject()->SetActive(false);
        if (_header && _headerSetupPushed) _header->RemoveVisualSetup(_headerSetup);
        _headerSetupPushed = false;
        co_return;
    }
    co_await _parts.onSwitchPressButton->Hide(0.2f);
}

// Wraps the sequence in the locker and the transition flags. A press during another transition
// returns before the locker is raised, so each Activate here is matched by the Deactivate below.
engine::Task<> EnergyScreen::HandleTimeskipPress() {
    if (_isTransition) co_return;
    engine::Ref<EnergyScreen> self(this);
    // Copied to a local because the screen may be destroyed during the skip, and the locker must
    // still be released then.
    const engine::Ref<UI::Kit::Layout::UILocker> locker = _uiLocker;
    if (UI::Kit::Layout::UILocker* l = locker.Get()) l->Activate();
    _isTransition = true;
    // Set before the first wait, so a HandleSwitch that started this skip finds it on return and
    // leaves the transition and the switch alone.
    _skipping = true;
    _parts.lightSwitcher->SetAvailability(false);
    try {
        co_await RunTimeskip();
    } catch (const engine::OperationCanceledException&) {
        // The game is closing.
    } catch (const std::exception& e) {
        engine::Log::Error("energy screen: the time skip failed: {}", e.what());
    }
    // Whatever failed, the player gets the screen back.
    if (UI::Kit::Layout::UILocker* l = locker.Get()) l->Deactivate();
    if (!self) co_return;
    _skipping = false;
    EndTransition();
}

// The order is rewind, then the command that moves time on, then waking. The rewind image is
// hidden again before the command runs.
engine::Task<> EnergyScreen::RunTimeskip() {
    engine::Ref<EnergyScreen> self(this);
    HideSkipButton().Forget();
    if (_vhsPostRenderer && _remoteConfigService && _remoteConfigService->GetValue("vhsEffectEnabled").BoolValue())
        _vhsPostRenderer->Play(2, 1, 0.5f).Forget();
    // What is left after the two outer fades: 3.5 - 2 * 0.5 = 2.5 seconds. The four blinks below
    // take 0.625 seconds each, so the whole flash adds up to 3.5.
    const float blink = kRewindTotal - 2 * kRewindFade;
    engine::Image* rewind = _parts.rewindImage;
    rewind->GetGameObject()->SetActive(true);
    SetAlpha(rewind, 0);
    if (engine::Image* icon = RewindIcon(rewind)) SetAlpha(icon, 0);
    co_await FadeRewind(rewind, 1, kRewindFade).AwaitCompletion();
    // Starts from full alpha, so the tint dips to 0.15 and returns twice, ending at 1 for the
    // final fade out.
    for (const float alpha : {kRewindLowAlpha, 1.0f, kRewindLowAlpha, 1.0f}) {
        if (!self) co_return;
        co_await FadeRewind(_parts.rewindImage, alpha, blink / 4).AwaitCompletion();
    }
    if (!self) co_return;
    co_await FadeRewind(_parts.rewindImage, 0, kRewindFade).AwaitCompletion();
    if (!self) co_return;
    _parts.rewindImage->GetGameObject()->SetActive(false);
    try {
        if (const auto container = _diContainer.lock())
            co_await Utils::Commands::Command::Create<Game::Commands::Gameplay::Timeskip>(*container)->Execute();
    } catch (const std::exception& e) {
        // The pet still wakes: a failed skip must not leave it asleep behind a locked screen.
        engine::Log::Error("energy screen: the time skip command failed: {}", e.what());
    }
    if (!self) co_return;
    // Also reached when the command failed or the container was gone, so a listener cannot take it
    // as proof that time moved on. The pet is not yet woken at this point.
    _onTimeSkipped.Invoke();
    _parts.uiAnimationTrigger->PlayBackwards();
    co_await WakeUp();
}

void EnergyScreen::EndTransition() {
    _isTransition = false;
    _parts.lightSwitcher->SetAvailability(true);
}

void EnergyScreen::OnDisappear(std::function<void()> onComplete) { LeaveAwake(std::move(onComplete)).Forget(); }

// The callback is taken by value, so it lives in the coroutine's frame for as long as waking
// takes. A failed wake is logged and does not stop the screen from leaving.
engine::Task<> EnergyScreen::LeaveAwake(std::function<void()> onComplete) {
    engine::Ref<EnergyScreen> self(this);
    // Leaving the energy context wakes the pet.
    if (_isSleep) {
        try {
            co_await WakeUp();
        } catch (const std::exception& e) {
            engine::Log::Error("energy screen: waking on leave failed: {}", e.what());
        }
    }
    if (!self) {
        // The base class cannot run for a destroyed screen, so the callback is called directly;
        // otherwise whoever waits for the screen to leave would never hear back.
        if (onComplete) onComplete();
        co_return;
    }
    _parts.lightSwitcher->RemoveListener({this, &EnergyScreen::HandleSwitchClick});
    FadingStackScreen::OnDisappear(std::move(onComplete));
}

// Destroys only a locker this screen created in Start; one from the container is left alone. The
// parts are tested because the screen can be destroyed before they were built.
void EnergyScreen::OnDestroy() {
    if (engine::GameObject* locker = _ownLocker.Get()) engine::GameObject::Destroy(locker);
    // Covers a screen destroyed while the dream cloud is still up, which would otherwise leave its
    // setup on the shared header.
    if (_header && _headerSetupPushed) _header->RemoveVisualSetup(_headerSetup);
    _headerSetupPushed = false;
    if (_parts.onSwitchPressButton) _parts.onSwitchPressButton->onPress().RemoveListener({this, &EnergyScreen::HandleTimeskipClick});
    if (_parts.dreamBubbles) _parts.dreamBubbles->onPress().RemoveListener({this, &EnergyScreen::HandleTimeskipClick});
}

}  // namespace UI::Scenes::Quorbeline::Screens
