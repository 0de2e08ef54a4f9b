/*
 * Drives the arrows that step through the home contexts. Clicks ask the context control for the
 * neighbouring index, while Update polls it to enable or fade each arrow. Separately, tutorial
 * progress decides whether the arrows are slid in or out, judged once in Start and again at each
 * completed step. The injected services are optional, and the parts that need a service are
 * skipped without it.
 */
#include "home/contexts/switchpanel/ContextSwitchPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/signals/SignalError.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"
#include "home/contexts/ContextControlSystem.h"
#include "ui/kit/animations/ComponentOffsetAnimation.h"

using Game::Contexts::ContextController::ContextControlSystem;
using ::Services::Tutorial::TutorialStep;
using ::Services::Tutorial::TutorialStepCompleted;

// Call this before Start, which attaches the click handlers to the arrows set by then; arrows set
// later would get none.
void ContextSwitchPanel::SetArrows(Arrows arrows) {
    _rightButton = arrows.right;
    _leftButton = arrows.left;
    _rightButtonTutorial = arrows.rightTutorial;
}

void ContextSwitchPanel::Inject(engine::Injector& in) {
    in.TryResolve(_signalBus);
    in.TryResolve(_contextControlSystem);
    in.TryResolve(_tutorialService);
}

void ContextSwitchPanel::Start() {
    if (auto* right = _rightButton.Get()) _rightClick = right->OnClick().Add([this] { HandleRightArrowClick(); });
    // The tutorial's right arrow does the same as the ordinary one, but has its own handle so that
    // OnDestroy can remove it.
    if (auto* tutorial = _rightButtonTutorial.Get())
        _rightTutorialClick = tutorial->OnClick().Add([this] { HandleRightArrowClick(); });
    if (auto* left = _leftButton.Get()) _leftClick = left->OnClick().Add([this] { HandleLeftArrowClick(); });
    if (_contextControlSystem) _settings = _contextControlSystem->Settings();
    if (_signalBus) {
        try {
            _tutorialSubscription =
                _signalBus->Subscribe<TutorialStepCompleted>([this] { HandleTutorialStepCompleted(); });
            _subscribed = true;
        } catch (const engine::SignalError& error) {
            // Without the tutorial's signal the arrows keep the state they start in.
            engine::Log::Warning("the context arrows will not follow the tutorial: {}", error.what());
        }
    }
    // Sets the first state from the steps already completed, without waiting for another to
    // finish.
    HandleTutorialStepCompleted();
}

void ContextSwitchPanel::Update() {
    if (!_contextControlSystem) return;
    const bool next = _contextControlSystem->IsNextAvailable();
    SetAvailable(_leftButton.Get(), _contextControlSystem->IsPrevAvailable());
    SetAvailable(_rightButton.Get(), next);
    SetAvailable(_rightButtonTutorial.Get(), next);
}

void ContextSwitchPanel::SetAvailable(engine::Button* arrow, bool available) {
    if (!arrow) return;
    arrow->SetInteractable(available);
    // The kit's round buttons press by scale and have no disabled tint: an arrow with nowhere to go fades.
    if (auto* group = arrow->GetGameObject()->GetComponent<engine::CanvasGroup>())
        group->SetAlpha(available ? 1.0f : kUnavailableAlpha);
}

void ContextSwitchPanel::OnDestroy() {
    // Unsubscribes only if Start's Subscribe succeeded.
    if (_subscribed && _signalBus) _signalBus->TryUnsubscribe<TutorialStepCompleted>(_tutorialSubscription);
    _subscribed = false;
    if (auto* right = _rightButton.Get()) right->OnClick().Remove(_rightClick);
    if (auto* tutorial = _rightButtonTutorial.Get()) tutorial->OnClick().Remove(_rightTutorialClick);
    if (auto* left = _leftButton.Get()) left->OnClick().Remove(_leftClick);
}

// Gives -1 without a context control; the click handlers test for one first, so they do not step
// from that value.
int ContextSwitchPanel::ContextIndex() const { return _contextControlSystem ? _contextControlSystem->CurrentIndex() : -1; }

void ContextSwitchPanel::HandleRightArrowClick() {
    // From index 2 this asks for 3, and the left arrow asks for 1. The ends are not checked here;
    // Update makes an arrow non-interactable when there is nowhere to go. The click does not wait
    // for the switch to finish.
    if (_contextControlSystem) _contextControlSystem->ChangeContext(ContextIndex() + 1, true).Forget();
}

void ContextSwitchPanel::HandleLeftArrowClick() {
    if (_contextControlSystem) _contextControlSystem->ChangeContext(ContextIndex() - 1, true).Forget();
}

void ContextSwitchPanel::ShowPanel() {
    // Comes before the early return and the animation, so the object is active even when the
    // arrows are already in.
    GetGameObject()->SetActive(true);
    // Every tutorial step re-evaluates the panel: arrows already in would otherwise jump out and slide in again.
    if (_isShown) return;
    _isShown = true;
    PlayArrows(true);
}

// Leaves the game object active and only slides the arrows out. Clearing _isShown lets the next
// ShowPanel play the slide in again.
void ContextSwitchPanel::HidePanel() {
    _isShown = false;
    PlayArrows(false);
}

void ContextSwitchPanel::HandleTutorialStepCompleted() {
    // Both the energy step and the whole game-flow tutorial must be complete. Without a tutorial
    // service the panel hides.
    if (_tutorialService && _tutorialService->IsStepCompleted(TutorialStep::EnergyContext) &&
        _tutorialService->IsGameFlowTutorialCompleted())
        ShowPanel();
    else
        HidePanel();
}

engine::Task<> ContextSwitchPanel::ActivateDefaultContext() {
    if (!_contextControlSystem) co_return;
    co_await _contextControlSystem->ActivateDefault();
}

void ContextSwitchPanel::PlayArrows(bool forwards) {
    // The tutorial's right arrow is not slid with these two. An arrow without the offset animation
    // stays where it is.
    for (engine::Button* arrow : {_rightButton.Get(), _leftButton.Get()}) {
        if (!arrow) continue;
        auto* slide = arrow->GetGameObject()->GetComponent<UI::Kit::Animations::ComponentOffsetAnimation>();
        if (!slide) continue;
        if (forwards) slide->Play();
        else slide->PlayBackwards();
    }
}
