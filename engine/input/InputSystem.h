#pragma once
// Touches, mouse and keys of one App (App::Extension<InputSystem>()), fed from SDL events.
//
// Each frame, at the start of Phase::Input (before TickOrder::InputDevices), the last frame's ended
// and cancelled touches are dropped and the rest become Stationary with a zero delta; the mouse
// button and key down/up flags and the scroll delta are cleared. Then the desktop shell passes every
// SDL event of the frame to HandleSdlEvent (at TickOrder::InputDevices), and readers see the result
// from TickOrder::InputProviders on. A touch that goes down and up within one frame reports Began in
// that frame and Ended in the next, so no tap is lost.
//
// Positions are screen pixels from the bottom-left with y up. Finger events carry normalised
// coordinates and are scaled by the screen size; mouse events come in window coordinates (top-left,
// y down), scaled by screen size / window size and flipped, so the top row of pixels is height - 1.
//
// With mouse-as-touch on (the default) the left mouse button is also presented as a touch, so a game
// that reads only touches works with a mouse. Events SDL synthesises from the other device (mouse
// events from fingers, finger events from the mouse) are ignored, so nothing arrives twice.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

union SDL_Event;

namespace engine {

class App;

class InputSystem {
public:
    static constexpr int kMouseButtons = 5;  // 0 left, 1 right, 2 middle, 3 and 4 the side buttons
    // A second touch that begins within this time and distance of the last one's end counts as a
    // further tap.
    static constexpr float kMultiTapSeconds = 0.5f;
    static constexpr float kMultiTapPixels = 40.0f;

    explicit InputSystem(App& app);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The running App's.
    static InputSystem& Current();

    // The drawable size in pixels and, when it differs (high-DPI), the window size in the units of
    // mouse events; a window size of 0 means "the same as the screen". Until a size is set, finger
    // positions stay normalised and mouse positions unflipped (a warning is logged once).
    void SetScreenSize(int width, int height, int windowWidth = 0, int windowHeight = 0);
    int ScreenWidth() const { return width_; }
    int ScreenHeight() const { return height_; }
    // Pixels per window unit, for mouse coordinates.
    Vector2 MouseScale() const { return {mouseScaleX_, mouseScaleY_}; }

    void HandleSdlEvent(const SDL_Event& event);

    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // Out of range: logged, and a Canceled touch with fingerId -1 is returned.
    const Touch& GetTouch(int index) const;
    // In the order the fingers went down.
    const std::vector<Touch>& Touches() const { return touches_; }

    Vector2 MousePosition() const { return mousePosition_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    // Wheel steps this frame; y is positive away from the user.
    Vector2 MouseScrollDelta() const { return scroll_; }

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;

    bool MouseAsTouch() const { return mouseAsTouch_; }
    // Turning it off while the button is held cancels the mouse's touch.
    void SetMouseAsTouch(bool on);

private:
    struct TouchSource {
        std::int64_t device = 0;
        std::int64_t finger = 0;
        bool fromMouse = false;
        Vector2 frameStart;     // position at the start of the frame
        double lastChange = 0;  // unscaled time of the last change
        bool changedThisFrame = false;
        bool pendingEnd = false;  // lifted in the frame it began; ends next frame
        TouchPhase pendingPhase = TouchPhase::Ended;
    };

    void BeginFrame();
    double Now() const;
    int Find(std::int64_t device, std::int64_t finger, bool fromMouse) const;
    void Begin(std::int64_t device, std::int64_t finger, bool fromMouse, Vector2 position);
    void Move(int index, Vector2 position);
    void End(int index, Vector2 position, TouchPhase phase);
    void CancelAll();
    Vector2 FingerToScreen(float x, float y);
    Vector2 MouseToScreen(int x, int y);
    void WarnNoSize();
    void SetKey(KeyCode key, bool down);
    void SetMouseButton(int button, bool down);

    App& app_;
    std::uint64_t tick_ = 0;
    int width_ = 0;
    int height_ = 0;
    float mouseScaleX_ = 1;
    float mouseScaleY_ = 1;
    bool warnedNoSize_ = false;
    bool mouseAsTouch_ = true;

    std::vector<Touch> touches_;
    std::vector<TouchSource> sources_;  // parallel to touches_
    double lastTapEnd_ = -1e9;
    Vector2 lastTapPosition_;
    int lastTapCount_ = 0;

    Vector2 mousePosition_;
    std::array<bool, kMouseButtons> mouseHeld_{};
    std::array<bool, kMouseButtons> mouseDown_{};
    std::array<bool, kMouseButtons> mouseUp_{};
    Vector2 scroll_;

    static constexpr int kKeys = static_cast<int>(KeyCode::Count);
    std::array<bool, kKeys> keyHeld_{};
    std::array<bool, kKeys> keyDown_{};
    std::array<bool, kKeys> keyUp_{};
};

}  // namespace engine
