/*
 * Keeps the state of a touch between pointer events and passes the resulting direction to its own
 * listeners. Initialize and Dispose add and remove the same three subscriptions on the input
 * service, and Inject must come first because both use that service.
 */
#pragma once
// Turns a touch that travels a twelfth of the screen's width into one of the four directions; one touch
// gives at most one direction.
#include <memory>

#include "engine/core/Vector2.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "foundation/engine/input/InputPointer.h"
#include "contracts/foundation/utils/events/ListenerList.h"
#include "minigames/snake/IInputHandler.h"

namespace engine {
class Injector;
}
namespace Services::Input {
class IInputService;
}

namespace Game::MiniGames::Snake {

class SwipeInputHandler final : public IInputHandler, public engine::IInitializable, public engine::IDisposable {
public:
    // Divides the screen width, so a larger value makes a shorter swipe enough.
    static constexpr float SWIPE_SENSITIVITY = 12.0f;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

    void AddDirectionChangeListener(DirectionListener listener) override;
    void RemoveDirectionChangeListener(const DirectionListener& listener) override;

    void HandlePointerDown(const ::Services::Input::InputPointer& pointer);
    void HandlePointerMove(const ::Services::Input::InputPointer& pointer);
    void HandlePointerUp(const ::Services::Input::InputPointer& pointer);

    static float GetSwipeDistanceThreshold();

private:
    std::shared_ptr<::Services::Input::IInputService> _inputService;
    // Meaningful only while _swipeStarted is true; each pointer down overwrites it.
    engine::Vector2 _startPosition;
    // True from pointer down until the touch gives a direction or is lifted.
    bool _swipeStarted = false;
    Utils::Events::ListenerList<Direction> _onDirectionChange;
};

}  // namespace Game::MiniGames::Snake
