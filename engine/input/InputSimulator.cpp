/*
 * Turns scripted touches, mouse actions and keys into SDL events and feeds them to InputSystem on
 * later frames. Public calls convert screen positions back to SDL's units, stamp each event with a
 * due frame and append it to a queue. A tick in the input phase then hands due events to
 * HandleSdlEvent. The remembered finger and mouse positions change when an event is queued, not
 * when it is delivered, so consecutive calls in one frame build on each other.
 */
#include "engine/input/InputSimulator.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Returns 0 for an unknown index, which Button() takes as a reason to queue nothing.
Uint8 SdlButton(int button) {
    switch (button) {
        case 0:
            return SDL_BUTTON_LEFT;
        case 1:
            return SDL_BUTTON_RIGHT;
        case 2:
            return SDL_BUTTON_MIDDLE;
        case 3:
            return SDL_BUTTON_X1;
        case 4:
            return SDL_BUTTON_X2;
        default:
            return 0;
    }
}

// The range cases rely on letters, digits and F-keys being consecutive in both enums: KeyCode::C
// is A + 2 and gives SDLK_a + 2, SDLK_c. A key without a mapping becomes SDLK_UNKNOWN, which the
// input system reads as KeyCode::None.
SDL_Keycode SdlKey(KeyCode key) {
    const int k = static_cast<int>(key);
    if (key >= KeyCode::A && key <= KeyCode::Z) return SDLK_a + (k - static_cast<int>(KeyCode::A));
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return SDLK_0 + (k - static_cast<int>(KeyCode::Alpha0));
    if (key >= KeyCode::F1 && key <= KeyCode::F12) return SDLK_F1 + (k - static_cast<int>(KeyCode::F1));
    switch (key) {
        case KeyCode::Escape:
            return SDLK_ESCAPE;
        case KeyCode::Return:
            return SDLK_RETURN;
        case KeyCode::Space:
            return SDLK_SPACE;
        case KeyCode::Backspace:
            return SDLK_BACKSPACE;
        case KeyCode::Tab:
            return SDLK_TAB;
        case KeyCode::LeftShift:
            return SDLK_LSHIFT;
        case KeyCode::LeftControl:
            return SDLK_LCTRL;
        case KeyCode::UpArrow:
            return SDLK_UP;
        case KeyCode::DownArrow:
            return SDLK_DOWN;
        case KeyCode::LeftArrow:
            return SDLK_LEFT;
        case KeyCode::RightArrow:
            return SDLK_RIGHT;
        default:
            return SDLK_UNKNOWN;
    }
}

}  // namespace

// InputSystem clears its per-frame flags one order step before InputDevices, so what Deliver sets
// stays visible for the rest of the frame.
InputSimulator::InputSimulator(App& app) : app_(app), input_(app.Extension<InputSystem>()) {
    tick_ = app.AddTick(Phase::Input, TickOrder::InputDevices, [this] { Deliver(); });
}

InputSimulator::~InputSimulator() {
    // The tick's lambda holds this, so it must be gone before the object is.
    app_.RemoveTick(tick_);
}

void InputSimulator::Queue(const SDL_Event& event, int framesLater) {
    // Queued during frame 10, an event with framesLater 1 is due in frame 12; negative delays
    // count as 0.
    queue_.push_back({app_.GetTime().frameCount + 1 + std::max(framesLater, 0), event});
}

void InputSimulator::Deliver() {
    const int frame = app_.GetTime().frameCount;
    std::vector<Scheduled> later;
    std::vector<Scheduled> now;
    // Events due in the same frame keep the order they were queued in, which keeps a press ahead
    // of its release.
    for (auto& s : queue_) (s.frame <= frame ? now : later).push_back(s);
    queue_ = std::move(later);
    for (const auto& s : now) input_.HandleSdlEvent(s.event);
}

void InputSimulator::Finger(Uint32 type, int id, Vector2 position, int framesLater) {
    const float w = static_cast<float>(input_.ScreenWidth()), h = static_cast<float>(input_.ScreenHeight());
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.touchId = kTouchDevice;
    e.tfinger.fingerId = id;
    // The inverse of the input system's mapping, including its no-screen-size fallback.
    e.tfinger.x = w > 0 ? position.x / w : position.x;
    // On a 200x100 screen, position (50, 25) becomes (0.25, 0.75), since SDL's y runs down from
    // the top. The screen size is the one at queue time.
    e.tfinger.y = h > 0 ? 1.0f - position.y / h : 1.0f - position.y;
    const auto last = fingers_.find(id);
    // A finger without a remembered position has no previous point, so its dx and dy stay 0.
    if (last != fingers_.end()) {
        const float dx = position.x - last->second.x, dy = position.y - last->second.y;
        e.tfinger.dx = w > 0 ? dx / w : dx;
        e.tfinger.dy = h > 0 ? -dy / h : -dy;
    }
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    fingers_[id] = position;
    // Forgetting the finger on lift makes its next touch start without a delta.
    if (type == SDL_FINGERUP) fingers_.erase(id);
    Queue(e, framesLater);
}

void InputSimulator::TouchDown(int id, Vector2 position) {
    Finger(SDL_FINGERDOWN, id, position, 0);
}

void InputSimulator::TouchMove(int id, Vector2 position) {
    // The event is still queued, but the input system ignores motion for a finger it isn't
    // tracking.
    if (!fingers_.count(id)) Log::Warning("input simulator: finger {} moves without being down", id);
    Finger(SDL_FINGERMOTION, id, position, 0);
}

void InputSimulator::TouchUp(int id) {
    const auto last = fingers_.find(id);
    if (last == fingers_.end()) {
        Log::Warning("input simulator: finger {} lifted without being down", id);
        return;
    }
    // A lift event carries a position too, so the last remembered one is reused.
    Finger(SDL_FINGERUP, id, last->second, 0);
}

SDL_Point InputSimulator::ToWindow(Vector2 position) const {
    // Window coordinates: top-left origin, y down, in window units.
    const int h = input_.ScreenHeight();
    if (h <= 0) return {static_cast<int>(std::lround(position.x)), static_cast<int>(std::lround(position.y))};
    const Vector2 scale = input_.MouseScale();
    // The inverse of MouseToScreen: with height 100 and scale 2, y 19 becomes (99 - 19) / 2 = 40,
    // and 99 - 40 * 2 is 19 again. Rounding to whole window units can shift other positions
    // slightly.
    return {static_cast<int>(std::lround(position.x / scale.x)),
            static_cast<int>(std::lround((static_cast<float>(h - 1) - position.y) / scale.y))};
}

void InputSimulator::MouseMove(Vector2 position) {
    // The relative motion is the difference of two rounded points, so it agrees with the absolute
    // coordinates sent.
    const SDL_Point p = ToWindow(position), old = ToWindow(mouse_);
    mouse_ = position;
    SDL_Event e{};
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.x = p.x;
    e.motion.y = p.y;
    e.motion.xrel = p.x - old.x;
    e.motion.yrel = p.y - old.y;
    Queue(e);
}

void InputSimulator::Button(bool down, Vector2 position, int button, int framesLater) {
    const Uint8 b = SdlButton(button);
    if (!b) {
        Log::Warning("input simulator: there is no mouse button {}", button);
        return;
    }
    const SDL_Point p = ToWindow(position);
    SDL_Event e{};
    e.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = b;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = p.x;
    e.button.y = p.y;
    Queue(e, framesLater);
}

void InputSimulator::MouseDown(Vector2 position, int button) {
    // The motion goes first and also stores the position at which MouseUp will release.
    if (position != mouse_) MouseMove(position);
    Button(true, position, button, 0);
}

void InputSimulator::MouseUp(int button) {
    Button(false, mouse_, button, 0);
}

void InputSimulator::Scroll(Vector2 steps) {
    SDL_Event e{};
    e.wheel.type = SDL_MOUSEWHEEL;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.preciseX = steps.x;
    e.wheel.preciseY = steps.y;
    // The whole-step fields truncate toward zero, so 0.5 gives 0 here; the input system reads the
    // precise fields and still sees 0.5.
    e.wheel.x = static_cast<Sint32>(steps.x);
    e.wheel.y = static_cast<Sint32>(steps.y);
    Queue(e);
}

void InputSimulator::KeyDown(KeyCode key) {
    // Zero-initialising leaves key.repeat at 0; the input system drops key events marked as
    // repeats.
    SDL_Event e{};
    e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SdlKey(key);
    Queue(e);
}

void InputSimulator::KeyUp(KeyCode key) {
    SDL_Event e{};
    e.key.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    e.key.keysym.sym = SdlKey(key);
    Queue(e);
}

void InputSimulator::Tap(Vector2 position, int holdFrames, int id) {
    Finger(SDL_FINGERDOWN, id, position, 0);
    // With a hold of 0 both events arrive in one frame; the input system then reports Began in
    // that frame and Ended in the next.
    Finger(SDL_FINGERUP, id, position, std::max(holdFrames, 0));
}

void InputSimulator::Click(Vector2 position, int button, int holdFrames) {
    if (position != mouse_) MouseMove(position);
    Button(true, position, button, 0);
    // With a hold of 0 the button's down and up flags are both set in the same frame, and the
    // button no longer reads as held.
    Button(false, position, button, std::max(holdFrames, 0));
}

}  // namespace engine
