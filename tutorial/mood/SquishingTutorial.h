#pragma once
// Shows a new player how to squeeze the pet: a hand drags from the middle of the pet up and to the right,
// again and again, hiding while the player touches, until the mood is full.
#include <memory>

#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class Container;
class Image;
}  // namespace engine
namespace Services::Tutorial {
class ITutorialService;
}
namespace Game::Services::Properties {
class IPropertiesService;
}
namespace Game::Properties {
class AbstractProperty;
}

namespace Game::Tutorial {
class TutorialUserInteractionProvider;
}

namespace Game::Tutorial::Mood {

class SquishingTutorialManager final : public engine::IInitializable, public engine::ILateDisposable {
public:
    static constexpr float kCompleteLevel = 0.99f;
    static constexpr float kInteractionTimeout = 2.0f;
    // The drag's end, from the middle of the pet, in reference units.
    static constexpr float kDragX = 76.8f;
    static constexpr float kDragY = 128.0f;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;
    bool IsCompleted() const { return _isCompleted; }

private:
    void ShowTutorial(bool isRepeat);
    void HideTutorial();
    void HandleInteractionStart();
    void HandleInteractionEnd();
    void HandleMoodChange(float level, float previous);

    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
    std::shared_ptr<TutorialUserInteractionProvider> _interactionProvider;
    engine::Ref<engine::Image> _pointerImage;
    engine::SequenceHandle _currentTweenSequence;
    bool _isCompleted = false;
    std::shared_ptr<Game::Properties::AbstractProperty> _mood;
};

// Into the mood context's scene while squishing is still to learn: the hand over the pet and its manager.
void InstallSquishingTutorial(engine::Container& moodScene);

}  // namespace Game::Tutorial::Mood
