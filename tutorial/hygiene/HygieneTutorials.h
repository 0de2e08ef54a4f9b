#pragma once
// The hygiene context's tutorials: on the hygiene screen a hand points at the cleaning tool, later at the
// washing tool; in the cleaning scene it shows where to tap a piece of dirt, or how to drag the tweezers,
// until the pet is clean.
#include <memory>
#include <optional>

#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "home/screens/hygiene/DoorShelf.h"

namespace engine {
class Container;
}
namespace Services::Tutorial {
class ITutorialService;
}
namespace Game::Quorbeline {
class QuorbelineInstance;
}
namespace Game::Quorbeline::Visualizers {
class DirtSpotPicker;
}
namespace Game::Care::Cleaning {
class CleaningStateMachine;
class CleaningToolController;
}  // namespace Game::Care::Cleaning
namespace UI::Scenes::Quorbeline::Screens::Hygiene {
class HygieneScreen;
}

namespace Game::Tutorial {
class TutorialUserInteractionProvider;
}

namespace Game::Tutorial::Hygiene {

using DoorShelf = UI::Scenes::Quorbeline::Screens::Hygiene::Companents::DoorShelf;

// The two opening tutorials share a shape: a mirrored tap pulse on their tool while their rule holds.
class OpeningTutorialManager : public engine::IInitializable, public engine::ITickable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Tick() override;
    virtual ~OpeningTutorialManager();

protected:
    // Whether the hand is meant to show this frame.
    virtual bool ShouldShow() const = 0;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;

private:
    void ShowTutorial(bool isRepeat);
    void Hide();

    engine::Ref<engine::Image> _pointerImage;
    engine::Ref<engine::Button> _button;
    engine::Ref<DoorShelf> _doorShelf;
    engine::SequenceHandle _currentTweenSequence;
    bool _isActive = false;
    engine::CancellationSource _lifetime;
};

class CleaningOpeningTutorialManager final : public OpeningTutorialManager {
protected:
    bool ShouldShow() const override;
};

class WashingOpeningTutorialManager final : public OpeningTutorialManager {
protected:
    bool ShouldShow() const override;
};

class CleaningTutorialManager final : public engine::IInitializable,
                                      public engine::ITickable,
                                      public engine::IDisposable {
public:
    static constexpr float kInteractionTimeout = 0.3f;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Tick() override;
    void Dispose() override;
    bool IsCompleted() const { return _completed; }

private:
    void Show();
    void Hide();
    void DirtTap();
    void TweezerDrag();
    void TweezerDragCycle();
    void RemoveListeners();
    bool AnyDirtLeft() const;
    // A world position in the hand's container, through the screen.
    std::optional<engine::Vector2> ScreenPosition(const engine::Transform& target) const;
    void Rotate(engine::Vector2 target);

    std::shared_ptr<Game::Care::Cleaning::CleaningStateMachine> _cleaningStateMachine;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> _quorbeline;
    std::shared_ptr<Game::Quorbeline::Visualizers::DirtSpotPicker> _dirtSpotPicker;
    std::shared_ptr<TutorialUserInteractionProvider> _tutorialUserInteractionProvider;
    engine::Ref<engine::RectTransform> _pointerContainer;
    engine::Ref<engine::Image> _pointerImage;
    engine::Ref<engine::Camera> _gameplayCamera;
    engine::Ref<engine::Transform> _tweezer;
    bool _isAnimated = false;
    engine::Quaternion _startRot;
    engine::Vector2 _screenPosition;
    engine::SequenceHandle _tutorialTween;
    bool _completed = false;
    bool _isAutoClick = false;
    bool _listening = false;
    engine::CancellationSource _lifetime;
};

void InstallHygieneScreenTutorials(engine::Container& container,
                                   UI::Scenes::Quorbeline::Screens::Hygiene::HygieneScreen& screen);
// Into the cleaning scene while cleaning is still to learn.
void InstallCleaningTutorial(engine::Container& cleaningScene);

}  // namespace Game::Tutorial::Hygiene
