#pragma once
// Shows a new player how to wash: a hand strokes a soap from the strip over the pet, then, once soaped,
// strokes the shower head over it, until the pet is washed. The tutorial's blue soap is charged its one use
// at the end.
#include <memory>
#include <optional>

#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/kit/shelf/Shelf.h"

namespace engine {
class Container;
}
namespace Services::Tutorial {
class ITutorialService;
}
namespace Game::Services::Properties {
class IPropertiesService;
}
namespace Game::Services::Washing {
class IWashingService;
}
namespace Game::Properties {
class AbstractProperty;
}
namespace Game::Care::Washing {
class ShowerView;
class SoapingManager;
}  // namespace Game::Care::Washing

namespace Game::Tutorial {
class TutorialUserInteractionProvider;
}

namespace Game::Tutorial::Hygiene {

class WashingTutorialManager final : public engine::IInitializable, public engine::ILateDisposable {
public:
    static constexpr float kWashedLevel = 0.99f;
    static constexpr float kInteractionTimeout = 0.3f;
    static constexpr float kStrokeX = 76.8f;
    static constexpr float kStrokeY = 128.0f;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;
    bool IsCompleted() const { return _isCompleted; }
    bool SoapingFinished() const { return _soapingFinished; }

private:
    void ShowTutorial(bool isRepeat);
    void HideTutorial();
    void FindStrip();
    void SoapingStroke();
    void ShoweringStroke();
    void HandleInteractionStart();
    void HandleInteractionEnd();
    void HandleSoapingFinished();
    void HandleWashingChange(float level, float previous);
    // A screen point in the hand's parent.
    std::optional<engine::Vector2> Local(engine::Vector3 screenPoint) const;

    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
    std::shared_ptr<TutorialUserInteractionProvider> _interactionProvider;
    engine::Ref<engine::Image> _pointerImage;
    engine::Ref<UI::Components::Shelf> _shelf;
    engine::Ref<engine::Canvas> _shelfCanvas;
    std::shared_ptr<Game::Care::Washing::ShowerView> _showerView;
    std::shared_ptr<Game::Care::Washing::SoapingManager> _soapingManager;
    std::shared_ptr<Game::Services::Washing::IWashingService> _washingService;
    engine::Ref<engine::Camera> _washingCamera;
    engine::SequenceHandle _currentTweenSequence;
    bool _isCompleted = false;
    bool _soapingFinished = false;
    bool _firstShoweringIterationShowed = false;
    bool _userInteracted = false;
    std::shared_ptr<Game::Properties::AbstractProperty> _washing;
    engine::CancellationSource _lifetime;
};

// Into the washing scene while washing is still to learn.
void InstallWashingTutorial(engine::Container& washingScene);

}  // namespace Game::Tutorial::Hygiene
