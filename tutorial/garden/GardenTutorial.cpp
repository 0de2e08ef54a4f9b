/*
 * Runs the garden's idle hint. Tick adds up time without a touch and, once the delay has passed,
 * either shows the hand on a pot or, when enough hints and plant interactions have been counted,
 * records the step as completed. A touch restarts the idle time and hides the hand, and while the
 * hand shows the clock stands still. InstallGardenTutorial builds the canvas and the hand and
 * binds the manager, but only while the step is open.
 */
#include "tutorial/garden/GardenTutorial.h"

#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/engine/input/IInputService.h"
#include "minigames/garden/GardenGamePlayManager.h"
#include "minigames/garden/GardenPlantBehaviour.h"
#include "minigames/garden/GardenPlantSelector.h"
#include "minigames/garden/PlantAnimator.h"
#include "tutorial/machinery/TutorialHand.h"
#include "ui/kit/style/Metrics.h"

namespace Game::Tutorial::Garden {

using ::Services::Input::IInputService;
using ::Services::Input::InputPointer;
using ::Services::Tutorial::TutorialStep;
using MiniGames::Garden::GardenGamePlayManager;
using MiniGames::Garden::GardenPlantBehaviour;
using MiniGames::Garden::GardenPlants;

// The tutorial and config services are required. The rest is optional, and the code that uses it
// checks for null: without a camera, container or plants, for instance, ShowHint places no hand
// but still counts.
void GardenTutorialManager::Inject(engine::Injector& in) {
    in.Resolve(_tutorialService);
    in.Resolve(_remoteConfigService);
    in.TryResolve(_inputService);
    in.TryResolve(_plants);
    in.TryResolve(_gardenGamePlayManager);
    std::shared_ptr<engine::Image> hand;
    if (in.TryResolve(hand)) _pointerImage = hand;
    std::shared_ptr<engine::RectTransform> container;
    if (in.TryResolve(container)) _container = container;
    // The camera the pots are tapped through, so the hand lands where a tap would act.
    std::shared_ptr<engine::Camera> camera;
    if (in.TryResolveId(camera, MiniGames::Garden::GardenPlantSelector::GARDEN_CAMERA)) _gameplayCamera = camera;
    // ShowHint converts a screen point into this container's local space, which takes the camera
    // of the root canvas the container lies under.
    if (engine::RectTransform* rect = _container.Get())
        if (auto* canvas = rect->GetComponentInParent<engine::Canvas>())
            _uiCamera = canvas->GetRootCanvas()->GetWorldCamera();
}

void GardenTutorialManager::Initialize() {
    _counter = 0;
    // The configured values replace the field defaults. The first delay applies until it has once
    // run out in full; Tick then changes to the second for good.
    _currentDelta = static_cast<float>(_remoteConfigService->GetValue("startDeltaTutorial").DoubleValue());
    _secondDelta = static_cast<float>(_remoteConfigService->GetValue("secondDeltaTutorial").DoubleValue());
    _activeIntaraction = static_cast<int>(_remoteConfigService->GetValue("activeIntaractionTutorial").LongValue());
    if (_inputService) {
        _inputService->AddPointerDownListener(IInputService::PointerListener(this, &GardenTutorialManager::HandlePointerDown));
        // Remembers that the pointer listener was added, so LateDispose removes it only in that
        // case.
        _listening = true;
    }
    if (_gardenGamePlayManager)
        _gardenGamePlayManager->AddOnUserInteractedActionListener({this, &GardenTutorialManager::HandleUserInteracted});
}

void GardenTutorialManager::Tick() {
    if (_isShowing || _isEndTutorial) return;
    // The frame that reaches the delay still returns here; the hint or the completion comes on the
    // next Tick.
    if (_counterTime < _currentDelta) {
        _counterTime += engine::Time::DeltaTime();
        return;
    }
    _currentDelta = _secondDelta;
    // The count is compared only after a full delay, so with a limit of 4 the step is recorded one
    // delay after the fourth hint was dismissed, not at the moment the count reaches 4.
    if (_counter < _activeIntaraction) {
        ShowHint();
        return;
    }
    _tutorialService->SetStepCompleted(TutorialStep::GardenTutorial);
    _isEndTutorial = true;
}

// The strict comparison keeps the earliest pot among equals: with eight empty pots the first is
// chosen. Expired references are skipped like fertilised plants.
GardenPlantBehaviour* GardenTutorialManager::PlantToShow(const GardenPlants& plants) {
    GardenPlantBehaviour* best = nullptr;
    for (const auto& ref : plants.pots) {
        GardenPlantBehaviour* plant = ref.Get();
        if (!plant || plant->IsFertilizer()) continue;
        if (!best || plant->GetOrderState() > best->GetOrderState()) best = plant;
    }
    return best;
}

void GardenTutorialManager::ShowHint() {
    _isShowing = true;
    // Counted before a plant is looked for: a garden with nothing to point at still runs the tutorial out.
    ++_counter;
    engine::Image* hand = _pointerImage.Get();
    // Activated before it is known whether a place can be found; if not, Hide turns it off again
    // within this call.
    if (hand) hand->GetGameObject()->SetActive(true);
    GardenPlantBehaviour* plant = _plants ? PlantToShow(*_plants) : nullptr;
    auto* animator = plant ? plant->GetPlantAnimator() : nullptr;
    engine::Transform* pot = animator ? animator->PotTransform() : nullptr;
    engine::Camera* camera = _gameplayCamera.Get();
    engine::RectTransform* container = _container.Get();
    engine::Vector2 local;
    // The pot's world position goes through the garden camera to a screen point, and from there
    // into the container's local space. The null checks come first, so the conversion runs only
    // with everything present.
    const bool placed = hand && pot && camera && container &&
                        engine::RectTransform::ScreenPointToLocalPointInRectangle(
                            container, engine::RectTransform::WorldToScreenPoint(camera, pot->GetPosition()),
                            _uiCamera.Get(), local);
    // Resetting the time makes the next attempt wait a full delay; otherwise the remaining count
    // would be used up on successive frames. Hide also clears _isShowing, without which Tick would
    // stay stopped until a touch.
    if (!placed) {
        _counterTime = 0;
        Hide();
        return;
    }
    hand->GetRectTransform()->SetAnchoredPosition(local);
    _currentTweenSequence.Kill();
    _currentTweenSequence = Hand::LoopingTapPulse(hand->GetTransform());
}

// Runs on every touch, so also when no hint is showing. The scale is put back to 1 because a pulse
// killed midway can leave the hand at another size.
void GardenTutorialManager::Hide() {
    _isShowing = false;
    _currentTweenSequence.Kill();
    engine::Image* hand = _pointerImage.Get();
    if (!hand) return;
    engine::Tweens::Kill(hand->GetTransform());
    hand->GetTransform()->SetLocalScale({1, 1, 1});
    hand->GetGameObject()->SetActive(false);
}

void GardenTutorialManager::HandlePointerDown(InputPointer) {
    _counterTime = 0;
    Hide();
}

// Counts tending done without a hint. A tap on a hinted pot was already counted by ShowHint, and
// is left out here only if this call comes before HandlePointerDown clears _isShowing.
void GardenTutorialManager::HandleUserInteracted() {
    if (!_isShowing) ++_counter;
}

// The listeners were registered with this object's address, so they have to go before it does;
// each is rebuilt from the same object and method as in Initialize.
void GardenTutorialManager::LateDispose() {
    if (_listening)
        _inputService->RemovePointerDownListener(IInputService::PointerListener(this, &GardenTutorialManager::HandlePointerDown));
    _listening = false;
    if (_gardenGamePlayManager)
        _gardenGamePlayManager->RemoveOnUserInteractedActionListener({this, &GardenTutorialManager::HandleUserInteracted});
    _currentTweenSequence.Kill();
}

namespace {
// Over the garden's display (5), under the header and the tab bar (10).
constexpr int kSortingOrder = 6;
}  // namespace

void InstallGardenTutorial(engine::Container& gardenScene) {
    auto tutorials = gardenScene.TryResolve<::Services::Tutorial::ITutorialService>();
    // The step is checked once, on installing: a learnt garden gets neither canvas nor manager.
    if (!tutorials || tutorials->IsStepCompleted(TutorialStep::GardenTutorial)) return;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("GardenTutorialCanvas", kSortingOrder,
                                                             UI::Kit::Style::Metrics::ReferenceResolution,
                                                             UI::Kit::Style::Metrics::ReferenceMatch);
    // Fills the canvas and serves as the rectangle in whose coordinates the hand is placed.
    engine::RectTransform* area = engine::UiFactory::CreateStretched("GardenTutorialArea", canvas->GetTransform());
    engine::Image* hand = Hand::Create("GardenTutorialHand", area->GetTransform());
    // A weak binding leaves ownership with the scene, and the condition keeps this image from
    // answering other requests for an Image in the garden. The same holds for the area below.
    gardenScene.Bind<engine::Image>()
        .FromWeak(engine::Ref<engine::Image>(hand).Weak())
        .WhenInjectedInto<GardenTutorialManager>();
    gardenScene.Bind<engine::RectTransform>()
        .FromWeak(engine::Ref<engine::RectTransform>(area).Weak())
        .WhenInjectedInto<GardenTutorialManager>();
    // One instance serves all the lifecycle interfaces, so Initialize, Tick and LateDispose share
    // its state. NonLazy creates it although nothing asks for it.
    gardenScene.Bind<GardenTutorialManager, engine::IInitializable, engine::ITickable, engine::ILateDisposable>()
        .To<GardenTutorialManager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Tutorial::Garden
