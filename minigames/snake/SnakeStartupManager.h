#pragma once
// The opening of every run: the field pops up, the box and the first companion land, and the first touch
// anywhere (also one made while they animate) starts the step loop and the session.
#include <memory>

#include "contracts/foundation/utils/events/Event.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "foundation/engine/input/InputPointer.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace engine {
class Injector;
}
namespace Services::Input {
class IInputService;
}
namespace Game::MiniGames {
class IMiniGameManager;
}

namespace Game::MiniGames::Snake {

class BoxSpawner;
class Field;
class FieldStateUpdater;
class SnakeSegmentsManager;

class SnakeStartupManager final : public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

    void HandlePointerDown(const ::Services::Input::InputPointer& pointer);
    Utils::Events::Event<>& OnAnimationCompleted() { return _onAnimationCompleted; }
    Utils::Events::Event<>& OnStart() { return _onStart; }
    bool IsStarted() const { return _isStarted; }

private:
    engine::Task<> Run();

    std::shared_ptr<::Services::Input::IInputService> _inputService;
    std::shared_ptr<SnakeSegmentsManager> _snakeSegmentsManager;
    engine::Ref<Field> _field;
    std::shared_ptr<BoxSpawner> _boxSpawner;
    std::shared_ptr<IMiniGameManager> _miniGameManager;
    std::shared_ptr<FieldStateUpdater> _fieldStateUpdater;
    Utils::Events::InvokableEvent<> _onAnimationCompleted;
    Utils::Events::InvokableEvent<> _onStart;
    bool _isTapToStart = false;
    bool _isStarted = false;
};

}  // namespace Game::MiniGames::Snake
