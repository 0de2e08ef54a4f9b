/*
 * Turns SDL events into per-frame touch, mouse, scroll and key state. BeginFrame runs just before
 * device events arrive: it drops finished touches, ages the rest and clears the one-frame flags.
 * HandleSdlEvent then routes each event through Begin, Move and End for touches, or through the
 * button and key setters. Getters read the result until the next BeginFrame. touches_ and sources_
 * are parallel lists: entry i of one describes entry i of the other, so they must grow and shrink
 * together.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A touch in either phase stays listed for the rest of its frame but accepts no more events.
bool Over(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

// Unknown buttons give -1, which SetMouseButton ignores.
int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

// Relies on consecutive letters, digits and F-keys on both sides. Some keys share a code: the
// Android back key acts as Escape, and keypad Enter as Return.
KeyCode KeyFromSdl(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        default:
            return KeyCode::None;
    }
}

// Guards the key arrays: codes at or below 0, or from Count up, give -1, so setters ignore them
// and getters answer false.
int KeyIndex(KeyCode key) {
    const int i = static_cast<int>(key);
    return i > 0 && i < static_cast<int>(KeyCode::Count) ? i : -1;
}

}  // namespace

InputSystem::InputSystem(App& app) : app_(app) {
    // One step ahead of InputDevices, so last frame's flags are cleared before new events set
    // them; running later would erase fresh input.
    tick_ = app.AddTick(Phase::Input, TickOrder::InputDevices - 1, [this] { BeginFrame(); });
}

InputSystem::~InputSystem() {
    app_.RemoveTick(tick_);
}

InputSystem& InputSystem::Current() {
    return App::Current().Extension<InputSystem>();
}

void InputSystem::SetScreenSize(int width, int height, int windowWidth, int windowHeight) {
    // A rejected size leaves the mouse scale unchanged as well.
    if (width <= 0 || height <= 0) {
        Log::Warning("input: screen size {}x{} is not positive; it stays {}x{}", width, height, width_,
                     height_);
        return;
    }
    width_ = width;
    height_ = height;
    // Mouse events come in window units, which can differ from pixels: a width of 1600 in an
    // 800-unit window gives a scale of 2. An unknown window size means a scale of 1.
    mouseScaleX_ = windowWidth > 0 ? static_cast<float>(width) / static_cast<float>(windowWidth) : 1.0f;
    mouseScaleY_ = windowHeight > 0 ? static_cast<float>(height) / static_cast<float>(windowHeight) : 1.0f;
}

double InputSystem::Now() const {
    return app_.GetTime().unscaledTime;
}

void InputSystem::BeginFrame() {
    // Walking backwards keeps the indexes still to be visited valid after an erase.
    for (size_t i = touches_.size(); i-- > 0;)
        if (Over(touches_[i].phase)) {
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            sources_.erase(sources_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    const double now = Now();
    for (size_t i = 0; i < touches_.size(); ++i) {
        Touch& t = touches_[i];
        TouchSource& s = sources_[i];
        t.deltaPosition = Vector2::Zero();
        // Time since the touch last changed, so it grows while a finger rests: changed at 1.0 s
        // and now 1.5 s gives 0.5.
        t.deltaTime = static_cast<float>(now - s.lastChange);
        // Move and End measure this frame's delta from here.
        s.frameStart = t.position;
        s.changedThisFrame = false;
        // Delivers an end that was held back because the touch began and ended within one frame.
        // It is visible for this frame and erased by the next BeginFrame.
        if (s.pendingEnd) {
            t.phase = s.pendingPhase;
            s.pendingEnd = false;
            s.lastChange = now;
            s.changedThisFrame = true;
        } else {
            // Began and Moved last one frame; a later Move raises the phase to Moved again.
            t.phase = TouchPhase::Stationary;
        }
    }
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    scroll_ = Vector2::Zero();
    keyDown_.fill(false);
    keyUp_.fill(false);
}

int InputSystem::Find(std::int64_t device, std::int64_t finger, bool fromMouse) const {
    for (size_t i = 0; i < sources_.size(); ++i) {
        const TouchSource& s = sources_[i];
        // Finished touches and those with a held-back end don't match, so a finger that comes down
        // again at once starts a new touch instead of reviving the old one.
        if (s.fromMouse != fromMouse || Over(touches_[i].phase) || s.pendingEnd) continue;
        // There is at most one active mouse touch, so device and finger are ignored for it and
        // callers pass zeros.
        if (fromMouse || (s.device == device && s.finger == finger)) return static_cast<int>(i);
    }
    return -1;
}

void InputSystem::Begin(std::int64_t device, std::int64_t finger, bool fromMouse, Vector2 position) {
    int id = 0;
    // Picks the lowest free id: with 0 and 2 listed, the new touch gets 1. A finished touch keeps
    // its id until BeginFrame removes it.
    while (std::any_of(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.fingerId == id; }))
        ++id;
    const double now = Now();
    Touch t;
    t.fingerId = id;
    t.phase = TouchPhase::Began;
    t.position = position;
    // A repeat tap must start soon enough after the last lift and close enough to it. Both tests
    // passing turns a count of 1 into 2; failing either restarts at 1.
    const bool again = now - lastTapEnd_ <= kMultiTapSeconds &&
                       Vector2::Distance(position, lastTapPosition_) <= kMultiTapPixels;
    t.tapCount = again ? lastTapCount_ + 1 : 1;
    TouchSource s;
    s.device = device;
    s.finger = finger;
    s.fromMouse = fromMouse;
    s.frameStart = position;
    s.lastChange = now;
    s.changedThisFrame = true;
    touches_.push_back(t);
    sources_.push_back(s);
}

void InputSystem::Move(int index, Vector2 position) {
    Touch& t = touches_[static_cast<size_t>(index)];
    TouchSource& s = sources_[static_cast<size_t>(index)];
    if (position == t.position) return;
    t.position = position;
    // Measured from the frame's start, not from the previous event: from x 10, moves to 13 and
    // then 18 in one frame give a delta of 8.
    t.deltaPosition = position - s.frameStart;
    // Began must stay visible for its whole frame, so only the position and delta are updated.
    if (t.phase == TouchPhase::Began) return;
    t.phase = TouchPhase::Moved;
    if (!s.changedThisFrame) s.lastChange = Now(), s.changedThisFrame = true;
}

void InputSystem::End(int index, Vector2 position, TouchPhase phase) {
    Touch& t = touches_[static_cast<size_t>(index)];
    TouchSource& s = sources_[static_cast<size_t>(index)];
    t.position = position;
    t.deltaPosition = position - s.frameStart;
    // Overwriting Began would hide the touch's start from readers. Down and up in frame 5 are
    // reported as Began in 5 and Ended in 6, and the touch is gone in 7.
    if (t.phase == TouchPhase::Began) {
        s.pendingEnd = true;
        s.pendingPhase = phase;
    } else {
        t.phase = phase;
        if (!s.changedThisFrame) s.lastChange = Now(), s.changedThisFrame = true;
    }
    // Canceled touches don't count as taps. The time stored is that of the actual lift, even when
    // its phase is reported a frame later.
    if (phase == TouchPhase::Ended) {
        lastTapEnd_ = Now();
        lastTapPosition_ = position;
        lastTapCount_ = t.tapCount;
    }
}

void InputSystem::CancelAll() {
    // Touches that are over or waiting to end keep the phase they already have.
    for (size_t i = 0; i < touches_.size(); ++i)
        if (!Over(touches_[i].phase) && !sources_[i].pendingEnd)
            End(static_cast<int>(i), touches_[i].position, TouchPhase::Canceled);
    // Going through the setters gives held buttons and keys a normal up flag for this frame; those
    // not held are untouched.
    for (int b = 0; b < kMouseButtons; ++b) SetMouseButton(b, false);
    for (int k = 1; k < kKeys; ++k) SetKey(static_cast<KeyCode>(k), false);
}

void InputSystem::WarnNoSize() {
    // Positions are converted on every pointer event, so the warning is limited to one per system.
    if (warnedNoSize_) return;
    warnedNoSize_ = true;
    Log::Warning("input: no screen size was set; touch and mouse positions are not in pixels");
}

Vector2 InputSystem::FingerToScreen(float x, float y) {
    if (width_ <= 0) {
        WarnNoSize();
        return {x, 1.0f - y};
    }
    // On a 200x100 screen, (0.25, 0.75) becomes (50, 25), with the origin moved to the
    // bottom-left.
    return {x * static_cast<float>(width_), (1.0f - y) * static_cast<float>(height_)};
}

Vector2 InputSystem::MouseToScreen(int x, int y) {
    if (height_ <= 0) {
        WarnNoSize();
        return {static_cast<float>(x), static_cast<float>(y)};
    }
    // Window row 0 maps to the top pixel row, height - 1; with height 100 and scale 1, row 99 maps
    // to 0.
    return {static_cast<float>(x) * mouseScaleX_,
            static_cast<float>(height_ - 1) - static_cast<float>(y) * mouseScaleY_};
}

void InputSystem::SetMouseButton(int button, bool down) {
    if (button < 0 || button >= kMouseButtons) return;
    auto b = static_cast<size_t>(button);
    // Flags are set only on a real change, so a second down without an up has no effect. A press
    // and release in one frame leave both flags set.
    if (down && !mouseHeld_[b])
        mouseHeld_[b] = true, mouseDown_[b] = true;
    else if (!down && mouseHeld_[b])
        mouseHeld_[b] = false, mouseUp_[b] = true;
}

void InputSystem::SetKey(KeyCode key, bool down) {
    const int i = KeyIndex(key);
    if (i < 0) return;
    auto k = static_cast<size_t>(i);
    // The same change-only rule as for mouse buttons.
    if (down && !keyHeld_[k])
        keyHeld_[k] = true, keyDown_[k] = true;
    else if (!down && keyHeld_[k])
        keyHeld_[k] = false, keyUp_[k] = true;
}

void InputSystem::SetMouseAsTouch(bool on) {
    if (mouseAsTouch_ == on) return;
    mouseAsTouch_ = on;
    const int i = Find(0, 0, true);
    // Turning the option off during a press cancels the mouse's touch, which would otherwise get
    // no further events. Turning it on during a press creates none until the next press.
    if (!on && i >= 0) End(i, touches_[static_cast<size_t>(i)].position, TouchPhase::Canceled);
}

void InputSystem::HandleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's copy of the mouse
            const Vector2 p = FingerToScreen(e.tfinger.x, e.tfinger.y);
            const int i = Find(e.tfinger.touchId, e.tfinger.fingerId, false);
            if (e.type == SDL_FINGERDOWN) {
                // A second down for a tracked finger counts as a move, so one finger never has two
                // active touches.
                if (i >= 0)
                    Move(i, p);
                else
                    Begin(e.tfinger.touchId, e.tfinger.fingerId, false, p);
            } else if (i >= 0) {
                if (e.type == SDL_FINGERMOTION)
                    Move(i, p);
                else
                    End(i, p, TouchPhase::Ended);
            }
            return;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // SDL's copy of a finger
            mousePosition_ = MouseToScreen(e.motion.x, e.motion.y);
            const int i = mouseAsTouch_ ? Find(0, 0, true) : -1;
            if (i >= 0) Move(i, mousePosition_);
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Updated before the button, so the touch begins or ends where the click happened.
            mousePosition_ = MouseToScreen(e.button.x, e.button.y);
            const int b = MouseButtonIndex(e.button.button);
            SetMouseButton(b, down);
            // Only the left button drives the mouse's touch.
            if (b != 0 || !mouseAsTouch_) return;
            const int i = Find(0, 0, true);
            if (down && i < 0)
                Begin(0, 0, true, mousePosition_);
            else if (down)
                Move(i, mousePosition_);
            else if (i >= 0)
                End(i, mousePosition_, TouchPhase::Ended);
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            // SDL reports reversed values when the direction is flipped, so the sign is turned
            // back. Several wheel events in one frame add up.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            scroll_ += Vector2(e.wheel.preciseX, e.wheel.preciseY) * flip;
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The system's auto-repeat while a key is held is not a new press.
            if (e.key.repeat) return;
            SetKey(KeyFromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            return;
        case SDL_WINDOWEVENT:
            // Releases made while another window has focus may not arrive here, so everything held
            // is ended now.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
            return;
        default:
            return;
    }
}

const Touch& InputSystem::GetTouch(int index) const {
    if (index >= 0 && index < TouchCount()) return touches_[static_cast<size_t>(index)];
    Log::Error("Input::GetTouch({}): there are {} touches", index, TouchCount());
    // A shared static gives the returned reference something that outlives the call.
    static const Touch none;
    return none;
}

// Out-of-range buttons read as not held.
bool InputSystem::GetMouseButton(int b) const {
    return b >= 0 && b < kMouseButtons && mouseHeld_[static_cast<size_t>(b)];
}
bool InputSystem::GetMouseButtonDown(int b) const {
    return b >= 0 && b < kMouseButtons && mouseDown_[static_cast<size_t>(b)];
}
bool InputSystem::GetMouseButtonUp(int b) const {
    return b >= 0 && b < kMouseButtons && mouseUp_[static_cast<size_t>(b)];
}

bool InputSystem::GetKey(KeyCode key) const {
    const int i = KeyIndex(key);
    return i >= 0 && keyHeld_[static_cast<size_t>(i)];
}
// True from the event that pressed the key until the next BeginFrame, however long the key stays
// held.
bool InputSystem::GetKeyDown(KeyCode key) const {
    const int i = KeyIndex(key);
    return i >= 0 && keyDown_[static_cast<size_t>(i)];
}
bool InputSystem::GetKeyUp(KeyCode key) const {
    const int i = KeyIndex(key);
    return i >= 0 && keyUp_[static_cast<size_t>(i)];
}

}  // namespace engine
