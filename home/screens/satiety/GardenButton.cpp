/*
 * Builds the garden button, shows it according to tutorial progress and starts loading the garden
 * when pressed. Injection has to come before Awake, which reads the tutorial service straight away
 * to decide whether the button is hidden. A hidden button stays subscribed to the tutorial signal,
 * and that signal can show it later. OnDestroy takes back both the click listener and the
 * subscription.
 */
#include "home/screens/satiety/GardenButton.h"

#include <exception>

#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "ui/minigames/garden/GardenLoader.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Palette.h"

namespace UI::Scenes::Quorbeline::Screens::Satiety::GardenButton {

using ::Services::Tutorial::TutorialStep;

engine::Prefab GardenButton::Template() {
    return {"GardenButton", [](engine::Transform* parent) {
                engine::Button* button = Kit::Style::KitBuilders::EmojiIconButton(
                    "GardenButton", parent, U'\U0001FAB4', Kit::Style::Palette::BadgeCool);
                // Added to the button's own object, because Awake looks for the Button there.
                button->GetGameObject()->AddComponent<GardenButton>();
                return button->GetGameObject();
            }};
}

// Only the tutorial service is required. The loader and the bus may be missing, and are tested for
// null before use.
void GardenButton::Inject(engine::Injector& in) {
    in.TryResolve(_gardenLoader);
    in.Resolve(_tutorialService);
    in.TryResolve(_signalBus);
}

void GardenButton::Awake() {
    if (!_tutorialService->IsStepCompleted(TutorialStep::FridgeOpening) ||
        !_tutorialService->IsGameFlowTutorialCompleted())
        GetGameObject()->SetActive(false);
    _button = engine::Ref<engine::Button>(GetGameObject()->GetComponent<engine::Button>());
    if (auto* button = _button.Get()) _listener = button->OnClick().Add([this] { HandlePress(); });
    if (_signalBus) {
        // If subscribing fails, the button keeps the visibility it got above and still takes
        // presses; it just will not appear later in the session.
        try {
            _subscription = _signalBus->Subscribe<::Services::Tutorial::TutorialStepCompleted>(
                [this](const ::Services::Tutorial::TutorialStepCompleted& e) { HandleTutorialCompleted(e); });
            _subscribed = true;
        } catch (const std::exception& e) {
            engine::Log::Warning("the garden button will not hear the tutorial: {}", e.what());
        }
    }
    for (auto* system : GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        _particles.emplace_back(system);
}

// Both callbacks capture this, so they must not outlive the button. The Button component may
// already be gone, hence the check.
void GardenButton::OnDestroy() {
    if (auto* button = _button.Get(); button && _listener) button->OnClick().Remove(_listener);
    if (_signalBus && _subscribed)
        _signalBus->TryUnsubscribe<::Services::Tutorial::TutorialStepCompleted>(_subscription);
    _subscribed = false;
}

// Only the fridge step counts, and only if the game-flow tutorial is done by the time the signal
// arrives.
void GardenButton::HandleTutorialCompleted(const ::Services::Tutorial::TutorialStepCompleted& stepCompleted) {
    if (stepCompleted.step == TutorialStep::FridgeOpening && _tutorialService->IsGameFlowTutorialCompleted())
        GetGameObject()->SetActive(true);
}

void GardenButton::HandlePress() {
    if (!_gardenLoader) {
        engine::Log::Error("the garden button has no garden to open");
        return;
    }
    // The garden replaces the home scene, this button with it: the load runs on by itself.
    engine::Routines::Run([loader = _gardenLoader] { return loader->Load(); }).Forget();
}

void GardenButton::OnDisappear() {
    for (const auto& system : _particles)
        if (system) system->GetGameObject()->SetActive(false);
}

}  // namespace UI::Scenes::Quorbeline::Screens::Satiety::GardenButton
