/*
 * Points a hand at the energy screen's light switch until it is used, and at the time-skip button
 * until a skip has completed. The installer looks at which of the two steps are open, creates one
 * hand for both and binds a manager for each open step. Each manager then lives on the screen's
 * events: the switch event finishes the sleeping step and also toggles the time-skip hand, while
 * the skipped event finishes the other. Screen parts are held as Refs and tested before use, so a
 * missing or destroyed part drops its share of the tutorial and no more.
 */
#include "tutorial/energy/EnergyTutorials.h"

#include <string>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/app/RemoteValueReader.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "home/contexts/ContextControlSystem.h"
#include "home/contexts/switchpanel/ContextSwitchPanel.h"
#include "home/screens/EnergyScreen.h"
#include "home/screens/energy/TimeSkipButton.h"
#include "tutorial/machinery/TutorialHand.h"
#include "ui/kit/buttons/ToggleButton.h"
#include "ui/kit/style/Metrics.h"

namespace Game::Tutorial::Energy {

using ::Services::RemoteValueReader;
using ::Services::Tutorial::TutorialStep;
using Listener = Utils::Events::Listener<>;

namespace {

// The hand, the switch and the skip button's picture are all bound as engine::Image, so these ids
// tell them apart; binding and resolving must use the same one.
constexpr std::string_view kHandId = "hand";
constexpr std::string_view kSwitcherId = "switcher";
constexpr std::string_view kTimeskipId = "timeskip";

// Puts the hand on `target`, shifted by `offset` world units.
void PlaceHand(engine::Image* hand, const engine::Transform* target, engine::Vector3 offset = {}) {
    engine::Transform* parent = hand->GetTransform()->GetParent();
    // The target may sit under another parent, so its world position is converted into the hand's
    // parent space. Without a parent, local and world positions are the same. The offset is scaled
    // apart: 0.5 becomes 0.5 * WorldUnit local units.
    const engine::Vector3 at = parent ? parent->InverseTransformPoint(target->GetPosition()) : target->GetPosition();
    hand->GetTransform()->SetLocalPosition(at + offset * UI::Kit::Style::Metrics::WorldUnit);
}

bool Bool(const ::Services::RemoteConfig::IRemoteConfigService& config, std::string_view key) {
    return RemoteValueReader::ReadBool(config.GetValue(key));
}

}  // namespace

void SleepingTutorialManager::Inject(engine::Injector& in) {
    in.Resolve(_tutorialService);
    std::shared_ptr<EnergyScreen> screen;
    if (in.TryResolve(screen)) _energyScreen = screen;
    std::shared_ptr<engine::Image> image;
    if (in.TryResolveId(image, kHandId)) _hand = image;
    // The local is reused for both ids, but each field is set only when its own lookup succeeds,
    // so a missing switch leaves _switcher empty instead of holding the hand.
    if (in.TryResolveId(image, kSwitcherId)) _switcher = image;
}

// Listening comes before the hand is looked at, so using the switch completes the step even when
// there is no hand to show.
void SleepingTutorialManager::Initialize() {
    if (EnergyScreen* screen = _energyScreen.Get())
        screen->OnButtonSwitch().AddListener(Listener(this, &SleepingTutorialManager::HandlerSwitchButton));
    engine::Image* hand = _hand.Get();
    if (!hand) return;
    hand->GetGameObject()->SetActive(true);
    // Cleared before Show, which returns early without a switch; the activated hand would
    // otherwise stay visible, pointing at nothing.
    Hand::SetTransparent(hand);
    Show();
}

void SleepingTutorialManager::Show() {
    engine::Image* hand = _hand.Get();
    engine::Image* switcher = _switcher.Get();
    if (!hand || !switcher) return;
    PlaceHand(hand, switcher->GetTransform(), {kHandOffsetX, kHandOffsetY, 0});
    // The earlier tween is stopped first, so that two never drive the colour of one hand.
    _tutorialTween.Kill();
    _tutorialTween = Hand::ColourTap(hand);
}

void SleepingTutorialManager::HandlerSwitchButton() {
    _tutorialTween.Kill();
    if (engine::Image* hand = _hand.Get()) Hand::SetTransparent(hand);
    _tutorialService->SetStepCompleted(TutorialStep::Sleeping);
}

// The listener to remove is rebuilt from the same object and method that were added; both must
// match for the subscription to end before this manager goes.
void SleepingTutorialManager::Dispose() {
    _tutorialTween.Kill();
    if (EnergyScreen* screen = _energyScreen.Get())
        screen->OnButtonSwitch().RemoveListener(Listener(this, &SleepingTutorialManager::HandlerSwitchButton));
}

// The tutorial and config services are required and used unchecked later. The advertising, context
// and panel services are optional and tested at each use.
void TimeSkipManager::Inject(engine::Injector& in) {
    in.Resolve(_tutorialService);
    in.Resolve(_remoteConfigService);
    in.TryResolve(_adsMonetizationService);
    in.TryResolve(_contextControlSystem);
    in.TryResolve(_contextSwitchPanel);
    std::shared_ptr<EnergyScreen> screen;
    if (in.TryResolve(screen)) _energyScreen = screen;
    std::shared_ptr<engine::Image> image;
    if (in.TryResolveId(image, kHandId)) _hand = image;
    if (in.TryResolveId(image, kTimeskipId)) _timeskip = image;
    std::shared_ptr<TimeSkipButton> button;
    if (in.TryResolve(button)) _timeSkipButton = button;
}

// Setup waits one frame under the _lifetime token, which Dispose cancels, so the routine does not
// go on to touch a disposed manager.
void TimeSkipManager::Initialize() {
    engine::Routines::Start(_lifetime.Token(), [this]() -> engine::Task<> {
        co_await engine::NextFrame();
        // The first skip is the tutorial's gift.
        if (TimeSkipButton* button = _timeSkipButton.Get()) {
            button->SetAds(false);
            button->onPress().AddListener(Listener(this, &TimeSkipManager::HandleTimeSkipButton));
        }
        if (EnergyScreen* screen = _energyScreen.Get()) {
            screen->OnTimeSkipped().AddListener(Listener(this, &TimeSkipManager::HandleTimeSkipCompleted));
            screen->OnButtonSwitch().AddListener(Listener(this, &TimeSkipManager::HandlerSwitchButton));
        }
        // Nothing is awaited between the subscriptions and this flag, so teardown finds either the
        // whole setup done or none of it.
        _listening = true;
        // Idle, the hand waits unseen: with sleeping learnt nothing else makes it so, and it would rest
        // where it was made, pointing at nothing.
        if (engine::Image* hand = _hand.Get()) {
            hand->GetGameObject()->SetActive(true);
            Hand::SetTransparent(hand);
        }
        engine::Image* timeskip = _timeskip.Get();
        // If the skip button is not on view yet, the hand stays clear and the next switch event
        // brings it up through HandlerSwitchButton.
        if (timeskip && timeskip->GetGameObject()->ActiveInHierarchy() && timeskip->IsEnabled()) Show();
    }).Forget();
}

void TimeSkipManager::Show() {
    // Each early return leaves _isAnimated false, so the next switch event tries Show again rather
    // than hiding a hand that never appeared.
    if (Bool(*_remoteConfigService, "instantTimeskip")) return;
    engine::Image* hand = _hand.Get();
    TimeSkipButton* button = _timeSkipButton.Get();
    if (!hand || !button) return;
    PlaceHand(hand, button->GetTransform());
    Hand::SetTransparent(hand);
    _isAnimated = true;
    _tutorialTween.Kill();
    _tutorialTween = Hand::ColourTap(hand);
}

void TimeSkipManager::Hide() {
    _tutorialTween.Kill();
    if (engine::Image* hand = _hand.Get()) Hand::SetTransparent(hand);
    _isAnimated = false;
}

// With the skip button out of view at the start, the first switch shows the hand, the second hides
// it and the third shows it again.
void TimeSkipManager::HandlerSwitchButton() {
    if (_isAnimated) Hide();
    else Show();
}

// A press only takes the hand away; the step is completed when the screen reports that time was
// skipped.
void TimeSkipManager::HandleTimeSkipButton() { Hide(); }

void TimeSkipManager::HandleTimeSkipCompleted() {
    _tutorialService->SetStepCompleted(TutorialStep::TimeSkip);
    // This removes the running handler from OnTimeSkipped while that event is calling it, so the
    // event has to tolerate removal during a call.
    DisposeSteps();
    const bool full = Bool(*_remoteConfigService, "fullQuorbelineTutorial");
    if (_contextControlSystem)
        _contextControlSystem->ActivateSpecificContext(Game::Contexts::ContextController::ContextType::Mood, false)
            .Forget();
    // The context change above is started and not awaited, so the panel is asked to show without
    // waiting for it. With the flag set, the panel is left alone.
    if (!full && _contextSwitchPanel) _contextSwitchPanel->ShowPanel();
}

// Runs at completion and again at teardown: the advertisement is asked for both times (the advert rules
// usually refuse the second), the button only while it still exists.
void TimeSkipManager::DisposeSteps() {
    if (_adsMonetizationService) _adsMonetizationService->TryShowInterstitial(TIME_SKIP_TUTORIAL).Forget();
    if (TimeSkipButton* button = _timeSkipButton.Get()) {
        button->SetAds(true);
        // Ads are switched back on at every call, but listeners are removed only while _listening
        // is set. That covers a teardown before the first frame, when none were added, and the
        // second call after completion.
        if (_listening) button->onPress().RemoveListener(Listener(this, &TimeSkipManager::HandleTimeSkipButton));
    }
    if (EnergyScreen* screen = _energyScreen.Get(); screen && _listening) {
        screen->OnTimeSkipped().RemoveListener(Listener(this, &TimeSkipManager::HandleTimeSkipCompleted));
        screen->OnButtonSwitch().RemoveListener(Listener(this, &TimeSkipManager::HandlerSwitchButton));
    }
    _listening = false;
}

void TimeSkipManager::Dispose() {
    // Cancelled first, so a setup still waiting for its frame cannot subscribe after DisposeSteps
    // has removed the listeners.
    _lifetime.Cancel();
    _tutorialTween.Kill();
    DisposeSteps();
}

void InstallEnergyTutorials(engine::Container& container, EnergyScreen& screen) {
    auto tutorials = container.TryResolve<::Services::Tutorial::ITutorialService>();
    auto config = container.TryResolve<::Services::RemoteConfig::IRemoteConfigService>();
    if (!tutorials || !config) return;
    const bool sleeping = !tutorials->IsStepCompleted(TutorialStep::Sleeping);
    const bool timeSkip = !tutorials->IsStepCompleted(TutorialStep::TimeSkip);
    // Leaves before the hand is created, so a screen with both steps done gets no extra object.
    if (!sleeping && !timeSkip) return;

    const EnergyScreen::Parts& parts = screen.GetParts();
    engine::Transform* safe = screen.GetTransform()->Find("SafeArea");
    engine::Image* hand = Hand::Create("TutorialHand", safe ? safe : screen.GetTransform());
    // Pointing up and to the right, at a control above and right of it.
    hand->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, -30));
    // The container gets weak references: the screen and hand belong to the scene, and the
    // bindings must not keep them alive.
    auto weakScreen = engine::Ref<EnergyScreen>(&screen).Weak();
    const auto handRef = engine::Ref<engine::Image>(hand).Weak();

    if (sleeping) {
        container.Bind<SleepingTutorialManager, engine::IInitializable, engine::IDisposable>()
            .To<SleepingTutorialManager>()
            .AsSingle()
            .NonLazy();
        container.Bind<EnergyScreen>().FromWeak(weakScreen).WhenInjectedInto<SleepingTutorialManager>();
        container.Bind<engine::Image>().FromWeak(handRef).WithId(std::string(kHandId)).WhenInjectedInto<SleepingTutorialManager>();
        // Without a switch image the sleeping manager is still bound: it shows no hand but
        // completes its step on the switch event.
        if (parts.lightSwitcher)
            if (auto* image = parts.lightSwitcher->GetComponent<engine::Image>())
                container.Bind<engine::Image>()
                    .FromWeak(engine::Ref<engine::Image>(image).Weak())
                    .WithId(std::string(kSwitcherId))
                    .WhenInjectedInto<SleepingTutorialManager>();
    }
    if (!timeSkip) return;
    // "dreamCloud" picks the control that offers the skip: dreamBubbles when true,
    // onSwitchPressButton otherwise. Either may be null; the manager then never points but still
    // hears the screen's skipped event.
    TimeSkipButton* button = Bool(*config, "dreamCloud") ? parts.dreamBubbles : parts.onSwitchPressButton;
    container.Bind<TimeSkipManager, engine::IInitializable, engine::IDisposable>()
        .To<TimeSkipManager>()
        .AsSingle()
        .NonLazy();
    container.Bind<EnergyScreen>().FromWeak(weakScreen).WhenInjectedInto<TimeSkipManager>();
    container.Bind<engine::Image>().FromWeak(handRef).WithId(std::string(kHandId)).WhenInjectedInto<TimeSkipManager>();
    if (button) {
        container.Bind<TimeSkipButton>()
            .FromWeak(engine::Ref<TimeSkipButton>(button).Weak())
            .WhenInjectedInto<TimeSkipManager>();
        // The image only decides whether the hand shows at once. A button without one is still a
        // target, first pointed at after a switch event.
        if (auto* image = button->GetComponent<engine::Image>())
            container.Bind<engine::Image>()
                .FromWeak(engine::Ref<engine::Image>(image).Weak())
                .WithId(std::string(kTimeskipId))
                .WhenInjectedInto<TimeSkipManager>();
    }
}

}  // namespace Game::Tutorial::Energy
