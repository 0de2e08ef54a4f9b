#pragma once
// One of the four tutorials that open the pet's need contexts in turn (mood, satiety, hygiene, energy).
// Once its activation steps are done it limits the header's need panel to the contexts opened so far and,
// while the player is in another context, shows an arrow with a pulsing hand (and the overlay) towards its
// own; it records its step once its context's care tutorials are done.
#include <memory>
#include <utility>
#include <vector>

#include "contracts/home/contexts/ContextType.h"
#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injector.h"
#include "engine/tween/SequenceHandle.h"
#include "foundation/app/tutorial/TutorialStep.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Tutorial {
class ITutorialService;
}
namespace UI::Root::ScreensNavigator::Components::Header {
class Header;
}
namespace Game::Contexts::ContextController {
class ContextControlSystem;
}

namespace Game::Tutorial::Context {

using ::Services::Tutorial::TutorialStep;
using ContextType = Game::Contexts::ContextController::ContextType;

// The home scene's pieces a context tutorial moves; bound for its manager alone.
struct ContextTutorialObjects {
    engine::Ref<engine::RectTransform> rightArrow;
    engine::Ref<engine::Image> pointer;
    engine::Ref<engine::GameObject> overlay;
};

class BaseContextTutorialManager : public engine::IInitializable,
                                   public engine::ITickable,
                                   public engine::ILateDisposable {
public:
    static constexpr float kPulseScale = 0.85f;
    static constexpr float kPulseTime = 0.3f;

    virtual void Inject(engine::Injector& in);
    void Initialize() override;
    void Tick() override;
    void LateDispose() override;

    TutorialStep Step() const { return _step; }
    // All must be completed before the tutorial activates; none activates at once.
    const std::vector<TutorialStep>& ActivationSteps() const { return _activationSteps; }
    const std::vector<TutorialStep>& CompletionSteps() const { return _completionSteps; }
    // The needs the header's row shows once the tutorial is active.
    const std::vector<ContextType>& ActiveContextTypes() const { return _activeContextTypes; }
    // Where the arrow leads.
    ContextType Context() const { return _context; }

    Utils::Events::Event<>& OnComplete() { return _onComplete; }
    bool IsActivated() const { return _isActivated; }
    bool IsCompleted() const { return _isCompleted; }

protected:
    BaseContextTutorialManager(TutorialStep step, std::vector<TutorialStep> activation,
                               std::vector<TutorialStep> completion, std::vector<ContextType> types,
                               ContextType context)
        : _step(step),
          _activationSteps(std::move(activation)),
          _completionSteps(std::move(completion)),
          _activeContextTypes(std::move(types)),
          _context(context) {}

    TutorialStep _step;
    std::vector<TutorialStep> _activationSteps;
    std::vector<TutorialStep> _completionSteps;
    std::vector<ContextType> _activeContextTypes;
    ContextType _context;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;

private:
    void AnimatePointer(bool isRepeat);
    bool AllCompleted(const std::vector<TutorialStep>& steps) const;
    void SetArrowActive(bool active);

    engine::Ref<engine::Image> _pointerImage;
    engine::Ref<engine::RectTransform> _rightArrowRectTransform;
    engine::Ref<engine::GameObject> _overlay;
    std::shared_ptr<UI::Root::ScreensNavigator::Components::Header::Header> _header;
    std::shared_ptr<Game::Contexts::ContextController::ContextControlSystem> _contextControlSystem;
    bool _useTutorialOverlay = true;
    bool _isActivated = false;
    bool _isCompleted = false;
    engine::SequenceHandle _tweenSequence;
    Utils::Events::InvokableEvent<> _onComplete;
};

}  // namespace Game::Tutorial::Context
