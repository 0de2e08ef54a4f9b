/*
 * Checks touches, mouse, keys and scroll by running frames of a TestApp and comparing what Input
 * returns. Events enter either through InputSimulator or as hand-built SDL events that FakeShell
 * passes to HandleSdlEvent at TickOrder::InputDevices. Reader copies the touches at
 * TickOrder::InputProviders of the same frame; the other checks query Input between frames. Held
 * touches, keys and buttons carry over from one frame to the next, so the order of queued events,
 * frames and expectations matters within a test.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

constexpr int kWidth = 400, kHeight = 800;

// A copy of the touch fields under test, since the live list changes with the next frame.
struct Seen {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
};

// Phases print as their number in TouchPhase, from 0 for Began to 4 for Canceled.
std::string Describe(const std::vector<Seen>& touches) {
    std::string s;
    for (const auto& t : touches)
        s += "[" + std::to_string(t.fingerId) + " phase " + std::to_string(static_cast<int>(t.phase)) +
             " at (" + std::to_string(t.position.x) + ", " + std::to_string(t.position.y) + ") delta (" +
             std::to_string(t.delta.x) + ", " + std::to_string(t.delta.y) + ")] ";
    return s;
}

void ExpectSame(const std::vector<Seen>& got, const std::vector<Seen>& want, const std::string& where) {
    // The assertion leaves only this helper, so the caller goes on to its next comparison; it also
    // keeps the loop below from indexing past the shorter list.
    ASSERT_EQ(got.size(), want.size()) << where << ": got " << Describe(got) << " want " << Describe(want);
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].fingerId, want[i].fingerId) << where << " touch " << i;
        EXPECT_EQ(got[i].phase, want[i].phase) << where << " touch " << i;
        // Finger positions have been through normalised floats, so they are compared with a
        // tolerance of a thousandth of a pixel.
        EXPECT_NEAR(got[i].position.x, want[i].position.x, 1e-3f) << where << " touch " << i;
        EXPECT_NEAR(got[i].position.y, want[i].position.y, 1e-3f) << where << " touch " << i;
        EXPECT_NEAR(got[i].delta.x, want[i].delta.x, 1e-3f) << where << " touch " << i;
        EXPECT_NEAR(got[i].delta.y, want[i].delta.y, 1e-3f) << where << " touch " << i;
    }
}

// Captures Input::Touches() where game code reads it: after the devices, in the Input phase.
class Reader {
public:
    explicit Reader(App& app) : app_(app) {
        tick_ = app.AddTick(Phase::Input, TickOrder::InputProviders, [this] {
            // A list is added even when no touch exists, so frames[i] is the i-th frame since this
            // Reader was made and its size equals the number of frames run.
            frames.emplace_back();
            for (const Touch& t : Input::Touches())
                frames.back().push_back({t.fingerId, t.phase, t.position, t.deltaPosition});
        });
    }
    // The tick captures this, so it must be gone before the Reader is.
    ~Reader() { app_.RemoveTick(tick_); }
    std::vector<std::vector<Seen>> frames;

private:
    App& app_;
    App::TickId tick_;
};

// Feeds hand-built SDL events at the devices' slot, as the desktop shell does with SDL_PollEvent.
class FakeShell {
public:
    explicit FakeShell(App& app) : app_(app) {
        tick_ = app.AddTick(Phase::Input, TickOrder::InputDevices, [this] {
            for (const auto& e : next) app_.Extension<InputSystem>().HandleSdlEvent(e);
            // Each event is delivered once; a test fills next again before the frame that should
            // see more.
            next.clear();
        });
    }
    ~FakeShell() { app_.RemoveTick(tick_); }
    std::vector<SDL_Event> next;

private:
    App& app_;
    App::TickId tick_;
};

// The default device stands for a real touch screen: it only has to differ from SDL_MOUSE_TOUCHID,
// which marks finger events made from the mouse. Coordinates are normalised with y down, as SDL
// reports them.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float normX, float normY, SDL_TouchID device = 7) {
    // Zeroes the fields a test does not set. The type is the first member of every SDL event
    // struct, so writing it through tfinger also sets e.type.
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = normX;
    e.tfinger.y = normY;
    return e;
}

// Takes SDL's button numbers and window coordinates with y down, not the indices and flipped
// pixels that Input uses. Passing SDL_TOUCH_MOUSEID as which marks the event as made from a
// finger.
SDL_Event MouseButtonEvent(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.button.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotionEvent(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.key.type = type;
    e.key.repeat = repeat;
    e.key.keysym.sym = sym;
    return e;
}

class InputTest : public ::testing::Test {
protected:
    // Without a size, positions would stay normalised or unflipped and a warning would be logged.
    // The window size is left at 0, so one mouse unit is one pixel here.
    InputTest() { system().SetScreenSize(kWidth, kHeight); }
    InputSystem& system() { return app_.app().Extension<InputSystem>(); }
    testing::TestApp app_;
};

// Plays one script through both input paths and compares each with the same written-out
// expectation, so an error common to both paths still shows.
TEST_F(InputTest, SimulatedTouchesMatchHandBuiltSdlEventsFrameByFrame) {
    enum Kind { Down, Move, Up };
    struct Action {
        Kind kind;
        int finger;
        Vector2 position;
    };
    struct Frame {
        std::vector<Action> actions;
        std::vector<Seen> expected;
    };
    using P = TouchPhase;
    // Each row is one frame, and the state runs on from row to row. In the fourth, two moves take
    // finger 0 from x 110 through 115 to 120, and the delta is the whole 10, not the last 5. The
    // numbers in actions name script fingers while those in expected are fingerIds: script finger
    // 2 gets id 0, freed by finger 0, so lifting finger 2 ends touch 0. The last, empty row lets
    // the second path start with no touches left over.
    const std::vector<Frame> script = {
        {{{Down, 0, {100, 200}}}, {{0, P::Began, {100, 200}, {0, 0}}}},
        {{}, {{0, P::Stationary, {100, 200}, {0, 0}}}},
        {{{Move, 0, {110, 230}}}, {{0, P::Moved, {110, 230}, {10, 30}}}},
        {{{Move, 0, {115, 230}}, {Move, 0, {120, 230}}, {Down, 1, {300, 700}}},
         {{0, P::Moved, {120, 230}, {10, 0}}, {1, P::Began, {300, 700}, {0, 0}}}},
        {{{Up, 0, {}}}, {{0, P::Ended, {120, 230}, {0, 0}}, {1, P::Stationary, {300, 700}, {0, 0}}}},
        {{}, {{1, P::Stationary, {300, 700}, {0, 0}}}},
        // A new finger takes the lowest free id, and is listed after the older one.
        {{{Down, 2, {50, 50}}}, {{1, P::Stationary, {300, 700}, {0, 0}}, {0, P::Began, {50, 50}, {0, 0}}}},
        // Down and up within one frame: Began now, Ended next frame.
        {{{Down, 3, {200, 400}}, {Up, 3, {}}, {Up, 1, {}}},
         {{1, P::Ended, {300, 700}, {0, 0}},
          {0, P::Stationary, {50, 50}, {0, 0}},
          {2, P::Began, {200, 400}, {0, 0}}}},
        {{}, {{0, P::Stationary, {50, 50}, {0, 0}}, {2, P::Ended, {200, 400}, {0, 0}}}},
        {{{Up, 2, {}}}, {{0, P::Ended, {50, 50}, {0, 0}}}},
        {{}, {}},
    };

    // Path 1: the simulator.
    std::vector<std::vector<Seen>> simulated;
    {
        InputSimulator sim(app_.app());
        // Lives only in this block, so its tick is removed before the second path adds a Reader to
        // the same app.
        Reader reader(app_.app());
        for (const auto& frame : script) {
            for (const auto& a : frame.actions) {
                if (a.kind == Down) sim.TouchDown(a.finger, a.position);
                if (a.kind == Move) sim.TouchMove(a.finger, a.position);
                if (a.kind == Up) sim.TouchUp(a.finger);
            }
            app_.Frame();
        }
        // Copied out here because the recording is destroyed with the Reader at the end of the
        // block.
        simulated = reader.frames;
    }
    // Path 2: SDL events as SDL would send them, normalised with y down and with SDL's own finger ids.
    std::vector<std::vector<Seen>> raw;
    {
        FakeShell shell(app_.app());
        Reader reader(app_.app());
        // One slot for each script finger, 0 to 3.
        std::vector<Vector2> last(4);
        for (const auto& frame : script) {
            for (const auto& a : frame.actions) {
                // An Up in the script has no position, but an SDL lift carries one. Repeating the
                // last position keeps the expected delta of the Ended touch at zero.
                const Vector2 p = a.kind == Up ? last[static_cast<size_t>(a.finger)] : a.position;
                last[static_cast<size_t>(a.finger)] = p;
                const Uint32 type = a.kind == Down   ? SDL_FINGERDOWN
                                    : a.kind == Move ? SDL_FINGERMOTION
                                                     : SDL_FINGERUP;
                // Finger ids start at 1000 so that a fingerId copied straight from SDL would fail
                // the comparison. The position is turned back into SDL's form: (100, 200) becomes
                // x 100 / 400 = 0.25 and y 1 - 200 / 800 = 0.75.
                shell.next.push_back(FingerEvent(type, 1000 + a.finger, p.x / kWidth, 1.0f - p.y / kHeight));
            }
            app_.Frame();
        }
        raw = reader.frames;
    }
    // Both recordings need one entry per script row before the loop may index them by f.
    ASSERT_EQ(simulated.size(), script.size());
    ASSERT_EQ(raw.size(), script.size());
    for (size_t f = 0; f < script.size(); ++f) {
        ExpectSame(simulated[f], script[f].expected, "simulated frame " + std::to_string(f + 1));
        ExpectSame(raw[f], script[f].expected, "raw frame " + std::to_string(f + 1));
    }
}

TEST_F(InputTest, DeltaTimeIsTheTimeSinceTheTouchLastChanged) {
    InputSimulator sim(app_.app());
    const float dt = 1.0f / 60.0f;
    struct Step {
        bool move;
        TouchPhase phase;
        float deltaTime;  // in frames
    };
    sim.TouchDown(0, {10, 10});
    app_.Frame(dt);
    EXPECT_EQ(Input::GetTouch(0).deltaTime, 0.0f);
    // The expected count runs back to the last change, not to the last frame. After Began, two
    // still frames give 1 and 2, and the move after them gives 3, because the change itself is
    // measured from Began. That move restarts the count, so the next two steps give 1 each.
    const std::vector<Step> steps = {
        {false, TouchPhase::Stationary, 1}, {false, TouchPhase::Stationary, 2}, {true, TouchPhase::Moved, 3},
        {true, TouchPhase::Moved, 1},       {false, TouchPhase::Stationary, 1},
    };
    float x = 10;
    for (size_t i = 0; i < steps.size(); ++i) {
        // x advances inside the argument, so each moving step goes 5 pixels further and is a real
        // change of position.
        if (steps[i].move) sim.TouchMove(0, {x += 5, 10});
        app_.Frame(dt);
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, steps[i].phase) << "step " << i;
        // The table counts frames, so 3 stands for 3 / 60 = 0.05 seconds.
        EXPECT_NEAR(Input::GetTouch(0).deltaTime, steps[i].deltaTime * dt, 1e-5f) << "step " << i;
    }
}

TEST_F(InputTest, MouseAsTouchOnAndOff) {
    InputSimulator sim(app_.app());
    struct Case {
        std::string name;
        bool mouseAsTouch;
        int button;
        int touchesWhileDown;
    };
    // Only the left button stands in for a finger, and only while the mode is on; the mouse button
    // state itself must work in all three cases.
    const std::vector<Case> cases = {
        {"left button, as touch", true, 0, 1},
        {"right button, as touch", true, 1, 0},
        {"left button, not as touch", false, 0, 0},
    };
    for (const auto& c : cases) {
        // Switched while no button is held, so the change cancels nothing.
        Input::SetMouseAsTouch(c.mouseAsTouch);
        sim.MouseDown({100, 100}, c.button);
        app_.Frame();
        EXPECT_TRUE(Input::GetMouseButtonDown(c.button)) << c.name;
        EXPECT_TRUE(Input::GetMouseButton(c.button)) << c.name;
        EXPECT_EQ(Input::MousePosition(), Vector2(100, 100)) << c.name;
        ASSERT_EQ(Input::TouchCount(), c.touchesWhileDown) << c.name;
        if (c.touchesWhileDown) {
            EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began) << c.name;
        }

        sim.MouseMove({120, 90});
        app_.Frame();
        EXPECT_FALSE(Input::GetMouseButtonDown(c.button)) << c.name;
        EXPECT_EQ(Input::MousePosition(), Vector2(120, 90)) << c.name;
        ASSERT_EQ(Input::TouchCount(), c.touchesWhileDown) << c.name;
        if (c.touchesWhileDown) {
            EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved) << c.name;
            // The mouse went from (100, 100) to (120, 90); y points up, so moving down the screen
            // gives -10.
            EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, -10)) << c.name;
        }

        sim.MouseUp(c.button);
        app_.Frame();
        EXPECT_TRUE(Input::GetMouseButtonUp(c.button)) << c.name;
        EXPECT_FALSE(Input::GetMouseButton(c.button)) << c.name;
        // An ended touch is still listed in the frame that reports it, so the count has not
        // dropped yet.
        ASSERT_EQ(Input::TouchCount(), c.touchesWhileDown) << c.name;
        if (c.touchesWhileDown) {
            EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended) << c.name;
        }
        // This extra frame drops the ended touch, so the next case starts from an empty list.
        app_.Frame();
        EXPECT_EQ(Input::TouchCount(), 0) << c.name;
    }

    // Turning it off while the button is held cancels the mouse's touch.
    Input::SetMouseAsTouch(true);
    sim.MouseDown({10, 10});
    // The second frame takes the touch past Began while the button stays held.
    app_.Frames(2);
    Input::SetMouseAsTouch(false);
    // No frame has run since the switch, so the cancellation must be visible at once; the next
    // frame removes the touch.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    app_.Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, NothingArrivesTwiceWhenSdlCopiesEventsBetweenMouseAndTouch) {
    FakeShell shell(app_.app());
    // A finger on a touch screen, with the mouse events SDL synthesises from it.
    shell.next = {FingerEvent(SDL_FINGERDOWN, 5, 0.5f, 0.5f),
                  MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 400, SDL_TOUCH_MOUSEID)};
    app_.Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
    // The finger gives the one touch, and the mouse copy of it must not press button 0.
    EXPECT_FALSE(Input::GetMouseButton(0));
    shell.next = {FingerEvent(SDL_FINGERUP, 5, 0.5f, 0.5f),
                  MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 200, 400, SDL_TOUCH_MOUSEID)};
    // The first frame reports the touch as Ended and the second drops it.
    app_.Frame();
    app_.Frame();
    EXPECT_EQ(Input::TouchCount(), 0);

    // A mouse click, with the finger events SDL synthesises from it when asked to.
    shell.next = {MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 400),
                  FingerEvent(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)};
    app_.Frame();
    // This touch comes from the left button through mouse-as-touch, which is on by default;
    // accepting the copied finger event as well would make two.
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, CoordinatesAreFlippedToBottomLeftPixels) {
    FakeShell shell(app_.app());
    struct Case {
        std::string name;
        int width, height, windowWidth, windowHeight;
        SDL_Event event;
        Vector2 expected;
    };
    // Mouse pixels flip around height - 1, fingers around the full height. On the high-DPI window,
    // mouse (10, 0) scales by 800 / 400 to x 20 and lands on the top row, 1600 - 1 = 1599. A
    // finger at (0.25, 0.25) gives x 0.25 * 400 = 100 and y 0.75 * 800 = 600; its window size
    // plays no part.
    const std::vector<Case> cases = {
        {"mouse at the top-left", 400, 800, 0, 0, MouseMotionEvent(0, 0), {0, 799}},
        {"mouse at the bottom-right", 400, 800, 0, 0, MouseMotionEvent(399, 799), {399, 0}},
        {"mouse on a high-DPI window", 800, 1600, 400, 800, MouseMotionEvent(10, 0), {20, 1599}},
        {"finger in the upper half",
         400,
         800,
         0,
         0,
         FingerEvent(SDL_FINGERDOWN, 1, 0.25f, 0.25f),
         {100, 600}},
        {"finger on a high-DPI window",
         800,
         1600,
         400,
         800,
         FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 1.0f),
         {400, 0}},
    };
    for (const auto& c : cases) {
        system().SetScreenSize(c.width, c.height, c.windowWidth, c.windowHeight);
        shell.next = {c.event};
        app_.Frame();
        const Vector2 got =
            c.event.type == SDL_MOUSEMOTION ? Input::MousePosition() : Input::GetTouch(0).position;
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f) << c.name;
        // A finger left down would stay at index 0 and be read in place of the next case's touch.
        // It takes two frames to go: one as Ended, one to be dropped.
        if (c.event.type == SDL_FINGERDOWN) {
            shell.next = {FingerEvent(SDL_FINGERUP, 1, c.event.tfinger.x, c.event.tfinger.y)};
            app_.Frames(2);
        }
    }
    // The simulator inverts the same mapping.
    InputSimulator sim(app_.app());
    // The last case left an 800 x 1600 screen on a 400 x 800 window in force. Pixel (20, 1599) is
    // exactly window position (10, 0) there, so whole window units can carry it and the check
    // below can be exact.
    sim.MouseMove({20, 1599});
    sim.TouchDown(3, {123, 456});
    app_.Frame();
    EXPECT_EQ(Input::MousePosition(), Vector2(20, 1599));
    EXPECT_NEAR(Input::GetTouch(0).position.x, 123, 1e-3f);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 456, 1e-3f);
}

TEST_F(InputTest, TapsAndClicksSpanFramesAndCountRepeats) {
    InputSimulator sim(app_.app());
    struct Case {
        std::string name;
        Vector2 position;
        int framesBefore;  // idle frames after the previous tap
        int tapCount;
    };
    // Each tap builds on the one before. (110, 105) is about 11 pixels from (100, 100), within
    // kMultiTapPixels, so the count rises to 2 and then 3. (300, 700) is over 600 pixels away and
    // starts again at 1. The last case keeps the place but waits longer than kMultiTapSeconds, so
    // time alone must reset the count too.
    const std::vector<Case> cases = {
        {"first", {100, 100}, 0, 1},
        {"again, quickly, nearby", {110, 105}, 2, 2},
        {"a third time", {100, 100}, 2, 3},
        {"far away", {300, 700}, 2, 1},
        {"same place after a second", {300, 700}, 60, 1},
    };
    for (const auto& c : cases) {
        // The gap is longer than the idle frames: a case ends with a frame that has no touch, so 2
        // idle frames put Began four frames after the previous Ended.
        app_.Frames(c.framesBefore);
        sim.Tap(c.position);
        app_.Frame();
        ASSERT_EQ(Input::TouchCount(), 1) << c.name;
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began) << c.name;
        EXPECT_EQ(Input::GetTouch(0).tapCount, c.tapCount) << c.name;
        app_.Frame();
        ASSERT_EQ(Input::TouchCount(), 1) << c.name;
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended) << c.name;
        app_.Frame();
        EXPECT_EQ(Input::TouchCount(), 0) << c.name;
    }

    // A click whose down and up land in one frame: both edges show, the touch still begins and ends.
    sim.Click({50, 60}, 0, 0);
    app_.Frame();
    // The down and up flags record what happened during the frame, while GetMouseButton gives the
    // state after its last event; hence both edges with nothing held.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    app_.Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, KeysAndScroll) {
    FakeShell shell(app_.app());
    struct Step {
        std::vector<SDL_Event> events;
        bool down, held, up;  // for Escape
    };
    // The steps share one Escape key and run in order. An auto-repeat keeps it held without a
    // second down edge, and SDLK_AC_BACK drives the same KeyCode as SDLK_ESCAPE. The SDLK_F13
    // press in the last step must leave Escape's state alone.
    const std::vector<Step> steps = {
        {{KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE)}, true, true, false},
        {{KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, true)}, false, true, false},  // auto-repeat
        {{KeyEvent(SDL_KEYUP, SDLK_ESCAPE)}, false, false, true},
        {{}, false, false, false},
        {{KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK)}, true, true, false},  // the phone's back button
        {{KeyEvent(SDL_KEYUP, SDLK_AC_BACK), KeyEvent(SDL_KEYDOWN, SDLK_F13)}, false, false, true},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        shell.next = steps[i].events;
        app_.Frame();
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), steps[i].down) << "step " << i;
        EXPECT_EQ(Input::GetKey(KeyCode::Escape), steps[i].held) << "step " << i;
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Escape), steps[i].up) << "step " << i;
    }
    InputSimulator sim(app_.app());
    sim.KeyDown(KeyCode::Q);
    sim.Scroll({0, 1});
    sim.Scroll({0, 2});
    app_.Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    // Wheel steps within one frame add up: 1 + 2 = 3.
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 3));
    app_.Frame();
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 0));
    // Scroll lasts for one frame, but a key stays held until its release arrives, and none was
    // sent for Q.
    EXPECT_TRUE(Input::GetKey(KeyCode::Q));
}

TEST_F(InputTest, FocusLossCancelsTouchesAndReleasesKeysAndButtons) {
    InputSimulator sim(app_.app());
    sim.TouchDown(0, {10, 10});
    // The right button, because a left press would add a touch of its own and the count below
    // would be 2.
    sim.MouseDown({20, 20}, 1);
    sim.KeyDown(KeyCode::Space);
    app_.Frames(2);
    SDL_Event focus{};
    focus.window.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    sim.Queue(focus);
    app_.Frame();
    // The cancelled touch stays listed for this frame so that readers can see how it ended.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    sim.TouchUp(0);  // the late lift of a cancelled finger changes nothing
    app_.Frames(2);
    EXPECT_EQ(Input::TouchCount(), 0);
}

// Uses a plain TEST because the InputTest fixture would set the screen size whose absence is
// checked here.
TEST(InputFallbacks, BadIndexAndMissingScreenSizeAreLogged) {
    testing::TestApp app;
    Log::Capture log;
    // The two bad indices, one past the end of an empty list and one negative, log one error each.
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
    EXPECT_EQ(Input::GetTouch(-1).phase, TouchPhase::Canceled);
    EXPECT_EQ(log.Count("error"), 2);

    InputSimulator sim(app.app());
    // With no size to scale by, the simulator's positions are already the normalised values
    // expected back.
    sim.TouchDown(0, {0.25f, 0.75f});
    sim.TouchMove(0, {0.5f, 0.75f});
    app.Frame();
    EXPECT_EQ(log.Count("warning"), 1);                       // once, however many events
    EXPECT_NEAR(Input::GetTouch(0).position.x, 0.5f, 1e-6f);  // left normalised
    EXPECT_NEAR(Input::GetTouch(0).position.y, 0.75f, 1e-6f);
    // A width of 0 brings a warning of its own, on top of the one already logged for the missing
    // size.
    app.app().Extension<InputSystem>().SetScreenSize(0, 100);
    EXPECT_EQ(log.Count("warning"), 2);
}

}  // namespace
}  // namespace engine
