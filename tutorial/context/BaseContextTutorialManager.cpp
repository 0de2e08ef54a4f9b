/*
 * Runs one context tutorial as a one-way state machine: waiting, activated, completed. Initialize
 * reads the overlay flag and starts the hand's pulse, which renews itself through its own
 * callback. From then on Tick compares the tutorial service's completed steps and the player's
 * context with the tutorial's own lists, and SetArrowActive shows or hides arrow and overlay
 * together.
 */
#include "tutorial/context/BaseContextTutorialManager.h"

#include <algorithm>

#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/RemoteValueReader.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "home/contexts/ContextControlSystem.h"
#include "home/contexts/instances/ContextInstance.h"
#include "tutorial/machinery/TutorialHand.h"
#include "ui/header/Header.h"

namespace Game::Tutorial::Context {

void BaseContextTutorialManager::Inject(engine::Injector& in) {
    in.Resolve(_remoteConfigService);
    in.Resolve(_tutorialService);
    // Header and context system may be missing, and Tick checks both. Unset scene references turn
    // the pointer and arrow code into no-ops.
    in.TryResolve(_header);
    in.TryResolve(_contextControlSystem);
    std::shared_ptr<ContextTutorialObjects> objects;
    if (in.TryResolve(objects) && objects) {
        _pointerImage = objects->pointer;
        _rightArrowRectTransform = objects->rightArrow;
        _overlay = objects->overlay;
    }
}

void BaseContextTutorialManager::Initialize() {
    _useTutorialOverlay = ::Services::RemoteValueReader::ReadBool(_remoteConfigService->GetValue("useQuorbelineTutorialOverlay"));
    AnimatePointer(false);
}

void BaseContextTutorialManager::LateDispose() {
    // The sequence's callback captures this, so it must not outlive the manager.
    _tweenSequence.Kill();
    if (engine::Image* hand = _pointerImage.Get()) engine::Tweens::Kill(hand->GetTransform());
}

// The pulse runs for the tutorial's whole life; the hand hides with the arrow it hangs on.
void BaseContextTutorialManager::AnimatePointer(bool isRepeat) {
    engine::Image* hand = _pointerImage.Get();
    if (!hand) return;
    engine::Tweens::Kill(hand);
    engine::Tweens::Kill(hand->GetTransform());
    if (!isRepeat) Hand::FadeInShow(hand);
    _tweenSequence = engine::Tweens::Sequence();
    // One round lasts three kPulseTime: 0.3 down to 0.85, 0.3 back to 1 and 0.3 of rest, 0.9 in
    // all. The callback then starts the next round without the fade-in.
    _tweenSequence.Append(engine::Tweens::Scale(hand->GetTransform(), kPulseScale, kPulseTime))
        .Append(engine::Tweens::Scale(hand->GetTransform(), 1.0f, kPulseTime))
        .AppendInterval(kPulseTime)
        .AppendCallback([this] { AnimatePointer(true); });
}

bool BaseContextTutorialManager::AllCompleted(const std::vector<TutorialStep>& steps) const {
    // True for an empty list, so a tutorial without completion steps would complete on its first
    // Tick.
    return std::all_of(steps.begin(), steps.end(), [this](TutorialStep s) { return _tutorialService->IsStepCompleted(s); });
}

void BaseContextTutorialManager::SetArrowActive(bool active) {
    if (engine::RectTransform* arrow = _rightArrowRectTransform.Get()) arrow->GetGameObject()->SetActive(active);
    if (engine::GameObject* overlay = _overlay.Get()) overlay->SetActive(active && _useTutorialOverlay);
}

void BaseContextTutorialManager::Tick() {
    // Completion is tested before activation, so a tutorial whose care steps are already done
    // records its step without ever activating. The flag is set before the event, so handlers
    // already see IsCompleted as true.
    if (!_isCompleted && AllCompleted(CompletionSteps())) {
        _tutorialService->SetStepCompleted(Step());
        _isCompleted = true;
        SetArrowActive(false);
        _onComplete.Invoke();
    }
    if (_isCompleted) return;

    if (_isActivated) {
        // With no context system or no current context the player counts as being elsewhere, and
        // the arrow shows.
        const auto* current = _contextControlSystem ? _contextControlSystem->CurrentContext() : nullptr;
        const bool here = current && current->GetContextType() == Context();
        engine::RectTransform* arrow = _rightArrowRectTransform.Get();
        // The arrow's real state is read on each tick because the tutorials share it: if another
        // manager hides it, the active one shows it again.
        const bool arrowShown = arrow && arrow->GetGameObject()->ActiveSelf();
        if (here && arrowShown) SetArrowActive(false);
        else if (!here && !arrowShown) SetArrowActive(true);
        return;
    }

    if (_tutorialService->IsStepCompleted(Step()) || AllCompleted(ActivationSteps())) {
        if (_header) {
            if (auto* panel = _header->PropertiesPanel()) panel->SetActiveProperties(ActiveContextTypes());
        } else {
            engine::Log::Warning("a context tutorial has no header: the need panel shows every need");
        }
        // The need panel is limited once, here; the arrow first moves on the next tick.
        _isActivated = true;
    }
}

}  // namespace Game::Tutorial::Context
