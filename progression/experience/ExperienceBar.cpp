/*
 * Shows level and experience and reacts to level-ups. Data bindings set up in Start compare the
 * experience service's values and refresh the bar and the text when they change. A level-up signal
 * takes another path: HandleLevelUp starts one waiting routine, LevelUpReaction, which pushes the
 * level-up screen once no modal is open. The button leads to ShowRoadMap, which pushes the level
 * map. SetUp should run before Start, because Start reads the button and the flag that decides
 * whether taps and level-ups are handled.
 */
#include "progression/experience/ExperienceBar.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackNavigator.h"
#include "pet/experience/IExperienceService.h"
#include "pet/experience/LevelUpSignal.h"
#include "progression/levelmap/LevelMapScreen.h"
#include "progression/levelup/LevelUpScreen.h"
#include "ui/kit/layout/UILocker.h"

namespace UI::Root::ScreensNavigator::Components::Experience {

using Game::Services::Experience::LevelUpSignal;

void ExperienceBar::SetUp(const Parts& parts) {
    _contentContainer = parts.contentContainer;
    _experienceProgressBar = parts.experienceProgressBar;
    _levelText = parts.levelText;
    _canvasGroup = parts.canvasGroup;
    _levelMapButton = parts.levelMapButton;
    _needLevelUpSubscription = parts.needLevelUpSubscription;
}

// Each dependency is optional, so the methods below check for null and leave out what they cannot
// do.
void ExperienceBar::Inject(engine::Injector& in) {
    in.TryResolve(_signalBus);
    in.TryResolve(_tutorialService);
    in.TryResolve(_experienceService);
    in.TryResolveId(_screensNavigator, Navigation::NavigatorsIds::RootScreens);
    in.TryResolveId(_modalsNavigator, Navigation::NavigatorsIds::RootModals);
    std::shared_ptr<Kit::Layout::UILocker> locker;
    // Kept as a reference that does not own the locker, so it is looked up again at each use.
    if (in.TryResolve(locker) && locker) _uiLocker = locker.get();
}

void ExperienceBar::Start() {
    // The flag keeps a second Start from binding the same values twice.
    if (_experienceService && !_isBound) {
        _isBound = true;
        BindData<float>(
            [this] { return _experienceService->CurrentXP(); },
            [this](const float& value) {
                // The range switches at once, the value tweens: across a level-up the fill drops.
                if (Kit::Values::ProgressBar* bar = _experienceProgressBar.Get())
                    bar->ChangeAnimated(value, 0, _experienceService->TargetXP());
                SetLevelText();
            },
            [](const float& previous, const float& current) {
                // Treats practically every difference as a change, however small the gain.
                return std::abs(previous - current) > std::numeric_limits<float>::denorm_min();
            });
        // The bar can start before the experience is read from the save (the header shows behind the
        // splash): the level read then is 0, and the stored one comes with no gain of experience.
        BindData<int>([this] { return _experienceService->Level(); }, [this](const int&) { SetLevelText(); },
                      [](const int& previous, const int& current) { return previous != current; });
    }
    // A bar without this flag still shows live values, but gets neither the tap handler nor the
    // signal.
    if (!_needLevelUpSubscription) return;
    if (engine::Button* button = _levelMapButton.Get()) button->OnClick().Add([this] { ShowRoadMap(); });
    if (_signalBus) {
        _signalBus->Subscribe<LevelUpSignal>(this, &ExperienceBar::HandleLevelUp);
        // Remembered so that OnDestroy unsubscribes only what was really subscribed.
        _isSubscribed = true;
    }
}

void ExperienceBar::LateUpdate() {
    DataBindingView::LateUpdate();
}

void ExperienceBar::OnEnable() {
    DataBindingView::OnEnable();
}

// Stops tweens aimed at the bar, its object, the progress bar and the canvas group, so that none
// goes on changing a hidden bar.
void ExperienceBar::OnDisable() {
    DataBindingView::OnDisable();
    engine::Tweens::Kill(this);
    engine::Tweens::Kill(GetGameObject());
    if (Kit::Values::ProgressBar* bar = _experienceProgressBar.Get()) engine::Tweens::Kill(bar);
    if (engine::CanvasGroup* group = _canvasGroup.Get()) engine::Tweens::Kill(group);
}

void ExperienceBar::OnDestroy() {
    if (_isSubscribed && _signalBus) _signalBus->TryUnsubscribe<LevelUpSignal>(this, &ExperienceBar::HandleLevelUp);
    _isSubscribed = false;
    if (engine::Button* button = _levelMapButton.Get()) button->OnClick().Clear();
}

void ExperienceBar::SetLevelText() {
    if (engine::Text* text = _levelText.Get(); text && _experienceService)
        text->SetText(std::to_string(_experienceService->Level()));
}

// An already active bar is left as it is. The object is activated before the fade starts, and
// without a canvas group it simply appears.
engine::Task<> ExperienceBar::Show() {
    engine::GameObject* go = GetGameObject();
    if (go->ActiveSelf()) co_return;
    go->SetActive(true);
    if (engine::CanvasGroup* group = _canvasGroup.Get())
        co_await engine::Tweens::Fade(group, 1, FADE_DURATION).AwaitCompletion();
}

engine::Task<> ExperienceBar::Hide() {
    // The bar may be destroyed during the fade, so it is reached through this reference afterwards
    // instead of through this.
    engine::Ref<ExperienceBar> self(this);
    if (!GetGameObject()->ActiveSelf()) co_return;
    if (engine::CanvasGroup* group = _canvasGroup.Get())
        co_await engine::Tweens::Fade(group, 0, FADE_DURATION).AwaitCompletion();
    if (self) self->GetGameObject()->SetActive(false);
}

void ExperienceBar::ShowRoadMap() {
    // Without a tutorial service the tap does nothing, just as when the tutorial is not completed.
    if (!_tutorialService || !_tutorialService->IsGameFlowTutorialCompleted()) return;
    if (!_screensNavigator || !_experienceService) return;
    using Screens::LevelMap::LevelMapScreen;
    // A second tap while the map is coming finds it on top already.
    if (dynamic_cast<LevelMapScreen*>(_screensNavigator->GetCurrent())) return;
    // A failed push is logged and goes no further, so it does not escape into the button's click
    // handling.
    try {
        _screensNavigator->Push<LevelMapScreen>(LevelMapScreen::GetContextDecorator(_experienceService->Level()));
    } catch (const std::exception& e) {
        engine::Log::Error("ExperienceBar: the level map could not be opened: {}", e.what());
    }
}

engine::Task<> ExperienceBar::MoveExperienceBarTo(engine::Vector2 position) {
    engine::Ref<ExperienceBar> self(this);
    engine::Transform* t = GetTransform();
    co_await engine::Tweens::PunchScale(t, {0.3f, 0.3f, 0.3f}, 1, 10, 1).AwaitCompletion();
    if (!self) co_return;
    // The move is started but not awaited. It takes 1 second and the wait below 1.5, so the task
    // ends about half a second after the bar arrives, or roughly 2.5 seconds in all with the
    // punch. The target's z is set to 0.
    engine::Tweens::Move(self->GetTransform(), {position.x, position.y, 0}, 1).SetEase(engine::Ease::OutSine);
    co_await engine::DelayMs(1500);
}

void ExperienceBar::HandleLevelUp(const LevelUpSignal&) {
    // Signals that arrive while a reaction is waiting are dropped here. With two level-ups behind
    // one open modal, a single routine runs and pushes one screen.
    if (_isLevelUpPending) return;
    _isLevelUpPending = true;
    // The routine is started on this component and not awaited, so the signal's sender is not held
    // up.
    engine::Routines::Start(this, [this] { return LevelUpReaction(); }).Forget();
}

bool ExperienceBar::IsLevelUpScreenOnTop() const {
    return _screensNavigator &&
           dynamic_cast<Screens::LevelUp::LevelUpScreen*>(_screensNavigator->GetCurrent()) != nullptr;
}

engine::Task<> ExperienceBar::LevelUpReaction() {
    engine::Ref<ExperienceBar> self(this);
    if (_modalsNavigator) {
        // The predicate holds its own shared pointer to the navigator, so it does not touch the
        // bar while waiting.
        auto noModal = [modals = _modalsNavigator] { return modals->GetCurrent() == nullptr; };
        co_await engine::WaitUntil(noModal);
    }
    // The wait can outlast the bar; no member may be used before this check.
    if (!self) co_return;
    // Cleared before the early return and the push, so that a later level-up can start a new
    // reaction in either case.
    _isLevelUpPending = false;
    SetLevelText();
    // The screen on top already queues every level reached when its button is pressed.
    if (!_screensNavigator || IsLevelUpScreenOnTop()) co_return;
    Kit::Layout::UILocker* locker = _uiLocker.Get();
    // Input is locked only around the push. The catch below matters for that too: after a standard
    // exception control still reaches Deactivate.
    if (locker) locker->Activate();
    engine::Transform* t = GetTransform();
    // Taken before the push and written back after it, so a shift of the bar during the push does
    // not remain.
    const engine::Vector3 position = t->GetPosition();
    engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    // Handed to the level-up screen through its context; an empty rectangle stands in when the bar
    // has no RectTransform.
    const engine::Rect barRect = rect ? rect->GetRect() : engine::Rect{};
    try {
        using Screens::LevelUp::LevelUpScreen;
        _screensNavigator->Push<LevelUpScreen>(LevelUpScreen::GetContextDecorator(barRect));
    } catch (const std::exception& e) {
        engine::Log::Error("ExperienceBar: the level-up screen could not be shown: {}", e.what());
    }
    // Looked up anew, since the locker could have gone away during the push.
    if (Kit::Layout::UILocker* still = _uiLocker.Get()) still->Deactivate();
    t->SetPosition(position);
}

}  // namespace UI::Root::ScreensNavigator::Components::Experience
