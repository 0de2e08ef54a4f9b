#pragma once
// Tells a tutorial when the player starts touching the screen and when they have stopped: a touch anywhere
// starts an interaction at once; it ends once a finger has been lifted and the screen has stayed untouched
// for the timeout (scaled game time). It only watches the pointer stream and never takes a touch.
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Cancellation.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "foundation/engine/input/IInputService.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace engine {
class Container;
}

namespace Game::Tutorial {

class TutorialUserInteractionProvider final : public engine::IInitializable, public engine::ILateDisposable {
public:
    static constexpr std::string_view TIMEOUT_DI_ID = "TUIP_TIMEOUT";
    static constexpr float kDefaultTimeout = 3.0f;

    // Binds a provider of its own into a tutorial's container, with the tutorial's timeout when it has one.
    static void Install(engine::Container& container, std::optional<float> timeout);

    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;
    ~TutorialUserInteractionProvider() override;

    Utils::Events::Event<>& OnInteractionStart() { return _onInteractionStart; }
    Utils::Events::Event<>& OnInteractionEnd() { return _onInteractionEnd; }
    float InteractionTimeout() const { return _interactionTimeout; }

    void HandlePointerDown(::Services::Input::InputPointer pointer);
    void HandlePointerUp(::Services::Input::InputPointer pointer);

private:
    std::shared_ptr<::Services::Input::IInputService> _inputService;
    float _interactionTimeout = kDefaultTimeout;
    std::shared_ptr<engine::CancellationSource> _cancellationTokenSource;
    Utils::Events::InvokableEvent<> _onInteractionStart;
    Utils::Events::InvokableEvent<> _onInteractionEnd;
    // Ends every pending timer with the provider.
    engine::CancellationSource _lifetime;
    bool _listening = false;
};

}  // namespace Game::Tutorial
