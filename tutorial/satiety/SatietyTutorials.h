/*
 * Declares managers that each teach one step with a pointing hand image, and the functions that
 * put them into a screen's container. Inject hands a manager its services and scene objects,
 * Initialize starts it, and LateDispose or, for melting, Dispose ends it. In between, ticks,
 * button clicks, signals or screen callbacks move it on. Each keeps the handle of its running hand
 * animation, and progress is shared through the tutorial service, not between the managers
 * directly.
 */
#pragma once
// The satiety context's tutorials and the food chain behind them: feeding (a hand drags the first food to
// the pet's mouth until the pet is fed), opening the fridge, choosing a substance, melting it, and opening
// the garden.
#include <memory>
#include <optional>

#include "engine/core/Callbacks.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "engine/signals/SignalSubscription.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "contracts/sdk/config/data/FoodType.h"

namespace engine {
// Forward declarations are enough here because the header names these types only through
// references, shared_ptr and Ref; a source file that calls into them needs their full headers.
class Container;
class SignalBus;
}  // namespace engine
namespace Services::Tutorial {
class ITutorialService;
struct TutorialStepCompleted;
}  // namespace Services::Tutorial
namespace Game::Services::Food {
class IFoodService;
}
namespace Game::Services::Properties {
class IPropertiesService;
}
namespace Game::Properties {
class AbstractProperty;
}
namespace Game::Quorbeline {
class QuorbelineInstance;
}
namespace UI::Components {
class Shelf;
}
namespace UI::Scenes::Quorbeline::Screens::Feeding {
class SatietyScreen;
}
namespace UI::Screens::Fridge {
class FridgeScreen;
}
namespace UI::Screens::Melting {
class MeltingScreen;
}

namespace Game::Tutorial {
class TutorialUserInteractionProvider;
}

namespace Game::Tutorial::Satiety {

// Ends on the pet's satiety and not on a count of meals: feeding goes on until the level reaches
// kFedLevel. An empty strip hides the hand without completing the step, and a food added later
// brings the hand back.
class FeedingTutorialManager final : public engine::IInitializable,
                                     public engine::ITickable,
                                     public engine::ILateDisposable {
public:
    // The limit is inclusive: a level of 0.95 completes the step, while 0.9499 leaves it open.
    static constexpr float kFedLevel = 0.95f;
    static constexpr float kInteractionTimeout = 2.0f;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Tick() override;
    void LateDispose() override;
    bool IsCompleted() const { return _isCompleted; }

private:
    // Whether a cycle started: not while there is no food cell or mouth to show it on.
    bool ShowTutorial(bool isRepeat);
    // Leaves the hand's object inactive, not just transparent. This takes a moment, so code that
    // looks right after the call may still find it active.
    void HideTutorial();
    void HandleInteractionStart();
    void HandleInteractionEnd();
    // Both arguments are floats, so a swapped pair would compile; the new level comes first.
    void HandleSatietyChange(float level, float previous);
    // The first food's cell, or none on an empty strip.
    engine::Transform* FirstFood() const;
    // Empty when there is no mouth to aim at, so test the result before using it; ShowTutorial
    // then starts no cycle.
    std::optional<engine::Vector3> Mouth() const;

    std::shared_ptr<Game::Services::Food::IFoodService> _foodService;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> _quorbeline;
    std::shared_ptr<TutorialUserInteractionProvider> _interactionProvider;
    // Scene objects are held through Ref, which can come back null once the object is gone, so
    // test what Get returns. The shared_ptr services above are kept alive by this manager instead.
    engine::Ref<UI::Scenes::Quorbeline::Screens::Feeding::SatietyScreen> _screen;
    engine::Ref<engine::GameObject> _fridgeButton;
    engine::Ref<engine::Image> _pointerImage;
    engine::Ref<engine::Camera> _camera;
    engine::SequenceHandle _currentTweenSequence;
    int _foodsCount = 0;
    bool _isCompleted = false;
    // A food came while its cell was not made yet: the hand is shown once it is.
    bool _showPending = false;
    std::shared_ptr<Game::Properties::AbstractProperty> _satiety;
    engine::CancellationSource _lifetime;
};

// A press on the fridge button completes the FridgeOpening step. The hand for it is mirrored, with
// a negative x scale.
class FridgeOpeningTutorialManager final : public engine::IInitializable,
                                           public engine::ITickable,
                                           public engine::ILateDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Tick() override;
    void LateDispose() override;

private:
    void Show();
    void Hide();
    void Complete();

    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    engine::Ref<engine::Button> _fridgeButton;
    engine::Ref<engine::Image> _pointerImage;
    engine::SequenceHandle _currentTweenSequence;
    bool _isAnimatingTutorial = false;
    bool _showing = false;
    // Identifies the added click listener so that this one can be removed again; 0 is the value
    // before there is one.
    engine::Callbacks<>::Id _click = 0;
    engine::CancellationSource _lifetime;
};

// Waits on a signal and has no Tick. While the fridge step is open no garden hand can be found;
// TutorialStepCompleted carrying FridgeOpening then brings up the hand on the screen that is
// already open, without reloading it.
class GardenOpenTutorialManager final : public engine::IInitializable, public engine::ILateDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

private:
    void Show();
    void Complete();

    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    engine::Ref<engine::Button> _gardenButton;
    engine::Ref<engine::Image> _pointerImage;
    std::shared_ptr<engine::SignalBus> _signalBus;
    engine::SequenceHandle _currentTweenSequence;
    engine::SignalSubscription _subscription;
    bool _subscribed = false;
    engine::Callbacks<>::Id _click = 0;
};

// Has no Tick either, so it moves on through callbacks, with HandleSubstancePressed receiving the
// type of the food that was pressed.
class SubstanceChoosingTutorialManager final : public engine::IInitializable, public engine::ILateDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

private:
    void ShowTutorial(bool isRepeat);
    void HandleSubstancePressed(Configs::RemoteConfig::Data::Foods::FoodType type);

    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    engine::Ref<UI::Screens::Fridge::FridgeScreen> _fridgeScreen;
    engine::Ref<engine::Image> _pointerImage;
    engine::SequenceHandle _currentTweenSequence;
    engine::CancellationSource _lifetime;
    bool _done = false;
};

// Implements IDisposable where the other managers here implement ILateDisposable, so its teardown
// belongs in Dispose. As an example of the start offset, on a screen 1000 units wide the circles
// start 100 units left of the centre.
class MeltingTutorialManager final : public engine::IInitializable, public engine::IDisposable {
public:
    // Of the screen's width, left of the centre, where the circles start.
    static constexpr float kStartOffset = 0.1f;
    // Three quarters of a turn, not a closed circle. Spread evenly over kCircleSeconds, that is 54
    // degrees per second.
    static constexpr float kCircleDegrees = 270;
    static constexpr float kCircleSeconds = 5;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

private:
    void Show();
    void Hide();
    void CircleLoop();
    void HandleInteractionEnd();
    void HandleFinishMelt();
    void RemoveListeners();

    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<TutorialUserInteractionProvider> _tutorialUserInteractionProvider;
    engine::Ref<UI::Screens::Melting::MeltingScreen> _meltingScreen;
    engine::Ref<engine::Image> _pointerImage;
    engine::SequenceHandle _tutorialTween;
    bool _listening = false;
};

// Into a screen's tutorial container, each tutorial whose gate is open.
void InstallSatietyScreenTutorials(engine::Container& container, UI::Scenes::Quorbeline::Screens::Feeding::SatietyScreen& screen);
// The screen is passed by reference, so it has to exist before its container is filled.
void InstallFridgeScreenTutorials(engine::Container& container, UI::Screens::Fridge::FridgeScreen& screen);
void InstallMeltingScreenTutorials(engine::Container& container, UI::Screens::Melting::MeltingScreen& screen);

}  // namespace Game::Tutorial::Satiety
