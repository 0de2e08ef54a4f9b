/*
 * Measures each touch from where it went down and reports a direction as soon as it has travelled
 * far enough, without waiting for the finger to lift. Pointer down opens the measurement, moves
 * test it, and either a reported direction or pointer up closes it. Moves outside an open
 * measurement are ignored.
 */
#include "minigames/snake/SwipeInputHandler.h"

#include <cmath>

#include "engine/di/Injector.h"
#include "engine/ui/Screen.h"
#include "foundation/engine/input/IInputService.h"

namespace Game::MiniGames::Snake {

void SwipeInputHandler::Inject(engine::Injector& in) { in.Resolve(_inputService); }

void SwipeInputHandler::Initialize() {
    _inputService->AddPointerDownListener({this, &SwipeInputHandler::HandlePointerDown});
    _inputService->AddPointerMoveListener({this, &SwipeInputHandler::HandlePointerMove});
    _inputService->AddPointerUpListener({this, &SwipeInputHandler::HandlePointerUp});
}

void SwipeInputHandler::Dispose() {
    _inputService->RemovePointerDownListener({this, &SwipeInputHandler::HandlePointerDown});
    _inputService->RemovePointerMoveListener({this, &SwipeInputHandler::HandlePointerMove});
    _inputService->RemovePointerUpListener({this, &SwipeInputHandler::HandlePointerUp});
}

void SwipeInputHandler::AddDirectionChangeListener(DirectionListener listener) {
    _onDirectionChange.Add(std::move(listener));
}

void SwipeInputHandler::RemoveDirectionChangeListener(const DirectionListener& listener) {
    _onDirectionChange.Remove(listener);
}

float SwipeInputHandler::GetSwipeDistanceThreshold() {
    // A screen 540 pixels wide gives 540 / 12 = 45 pixels.
    return static_cast<float>(engine::Screen::Width()) / SWIPE_SENSITIVITY;
}

void SwipeInputHandler::HandlePointerDown(const ::Services::Input::InputPointer& pointer) {
    _swipeStarted = true;
    _startPosition = {pointer.Position().x, pointer.Position().y};
}

void SwipeInputHandler::HandlePointerMove(const ::Services::Input::InputPointer& pointer) {
    if (!_swipeStarted) return;
    // Taken from the down position and not from the previous move, so a slow drag of many small
    // moves still adds up to a swipe.
    const engine::Vector2 d{pointer.Position().x - _startPosition.x, pointer.Position().y - _startPosition.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // A resting finger never swipes, even on a screen too narrow to give a threshold.
    if (length <= 0 || length < GetSwipeDistanceThreshold()) return;
    // The longer axis decides: (40, -30) is 50 pixels long, passes a threshold of 45 and gives
    // Right. Equal parts go to the vertical axis, so (50, 50) gives Up.
    Direction direction;
    if (std::abs(d.x) > std::abs(d.y))
        direction = d.x > 0 ? Direction::Right : Direction::Left;
    else
        direction = d.y > 0 ? Direction::Up : Direction::Down;
    // Cleared before the listeners run, so further moves are dropped until the next pointer down.
    _swipeStarted = false;
    _onDirectionChange.Invoke(direction);
}

void SwipeInputHandler::HandlePointerUp(const ::Services::Input::InputPointer&) { _swipeStarted = false; }

}  // namespace Game::MiniGames::Snake
