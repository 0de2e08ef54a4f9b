/*
 * Forwards static calls to the InputSystem of the current App, looked up again on each call.
 * Nothing is cached here, so results follow whichever App is current, and the system's per-frame
 * state decides what a query returns.
 */
#include "engine/input/Input.h"

namespace engine {

int Input::TouchCount() {
    return InputSystem::Current().TouchCount();
}
// The reference can point into the system's live touch list, which changes every frame; copy the
// Touch to keep its values.
const Touch& Input::GetTouch(int index) {
    return InputSystem::Current().GetTouch(index);
}
const std::vector<Touch>& Input::Touches() {
    return InputSystem::Current().Touches();
}
Vector2 Input::MousePosition() {
    return InputSystem::Current().MousePosition();
}
bool Input::GetMouseButton(int button) {
    return InputSystem::Current().GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return InputSystem::Current().GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return InputSystem::Current().GetMouseButtonUp(button);
}
Vector2 Input::MouseScrollDelta() {
    return InputSystem::Current().MouseScrollDelta();
}
bool Input::GetKey(KeyCode key) {
    return InputSystem::Current().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return InputSystem::Current().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return InputSystem::Current().GetKeyUp(key);
}
bool Input::MouseAsTouch() {
    return InputSystem::Current().MouseAsTouch();
}
void Input::SetMouseAsTouch(bool on) {
    InputSystem::Current().SetMouseAsTouch(on);
}

}  // namespace engine
