/*
 * Drives simulated touches and mouse input through the whole chain, from the input system through
 * a provider and the service to listeners, and compares the result as lines of text. Each derived
 * fixture binds its provider and then calls Start, which adds the listeners. After that a test
 * queues input, runs one frame and checks exactly what that frame delivered, in order.
 */
#include "foundation/engine/input/InputService.h"

#include <memory>
#include <string>
#include <vector>

#include <SDL_events.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/di/ProjectContext.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestApp.h"
#include "foundation/engine/input/InputServiceInstaller.h"
#include "foundation/engine/input/MouseInputEventsProvider.h"

namespace Services::Input {
namespace {

using Trace = std::vector<std::string>;

// Coordinates are rounded to whole pixels, so small float errors do not matter. A down at (100,
// 200) reads "down 0 (100,200,0) d(0,0,0)".
std::string Line(const char* kind, const InputPointer& p) {
    return fmt::format("{} {} ({:.0f},{:.0f},{:.0f}) d({:.0f},{:.0f},{:.0f})", kind, p.Id(), p.Position().x,
                       p.Position().y, p.Position().z, p.Delta().x, p.Delta().y, p.Delta().z);
}

// The project context ticks the bound provider from the frame loop, as in the game.
class InputServiceTest : public ::testing::Test {
protected:
    // The bindings must be in place before this call, because starting the project creates the
    // bound objects and the service is resolved right after.
    void Start() {
        app.app().Extension<engine::InputSystem>().SetScreenSize(540, 960);
        project.Start();
        service = project.GetContainer()->Resolve<IInputService>();
        service->AddPointerDownListener(IInputService::PointerListener(this, &InputServiceTest::OnDown));
        service->AddPointerMoveListener(IInputService::PointerListener(this, &InputServiceTest::OnMove));
        service->AddPointerUpListener(IInputService::PointerListener(this, &InputServiceTest::OnUp));
    }
    void OnDown(const InputPointer& p) { trace.push_back(Line("down", p)); }
    void OnMove(const InputPointer& p) { trace.push_back(Line("move", p)); }
    void OnUp(const InputPointer& p) { trace.push_back(Line("up", p)); }
    Trace Frame() {
        // Clearing first means the result holds this frame's events only, so an empty Trace proves
        // that nothing was sent.
        trace.clear();
        app.Frame();
        return trace;
    }

    engine::testing::TestApp app;
    // Built from app, so it has to be declared after it.
    engine::InputSimulator simulator{app.app()};
    engine::ProjectContext project;
    std::shared_ptr<IInputService> service;
    Trace trace;
};

class TouchInputTest : public InputServiceTest {
protected:
    void SetUp() override {
        project.AddInstaller<InputServiceInstaller>();
        Start();
    }
};

TEST_F(TouchInputTest, EveryFingerHasItsOwnStreamInTouchOrderAndStillFingersMoveByZero) {
    // The simulator's fingers 5 and 6 reach the listeners as ids 0 and 1, numbered in the order
    // they went down.
    simulator.TouchDown(5, {100, 200});
    simulator.TouchDown(6, {300, 400});
    EXPECT_EQ(Frame(), (Trace{"down 0 (100,200,0) d(0,0,0)", "down 1 (300,400,0) d(0,0,0)"}));
    EXPECT_EQ(Frame(), (Trace{"move 0 (100,200,0) d(0,0,0)", "move 1 (300,400,0) d(0,0,0)"}));
    simulator.TouchMove(6, {310, 380});
    // The delta is the step since the last frame: 310 - 300 = 10 and 380 - 400 = -20. The still
    // finger is reported too, with zero.
    EXPECT_EQ(Frame(), (Trace{"move 0 (100,200,0) d(0,0,0)", "move 1 (310,380,0) d(10,-20,0)"}));
    simulator.TouchUp(5);
    EXPECT_EQ(Frame(), (Trace{"up 0 (100,200,0) d(0,0,0)", "move 1 (310,380,0) d(0,0,0)"}));
    // The remaining finger keeps id 1 after finger 0 has gone; ids do not shift down.
    EXPECT_EQ(Frame(), (Trace{"move 1 (310,380,0) d(0,0,0)"}));
}

TEST_F(TouchInputTest, ACancelledTouchEndsWithUpAndATapWithinOneFrameIsKept) {
    simulator.TouchDown(1, {50, 60});
    EXPECT_EQ(Frame(), (Trace{"down 0 (50,60,0) d(0,0,0)"}));
    // Losing the window focus cancels the touch, and listeners see this as an ordinary up at its
    // last position.
    SDL_Event focusLost{};
    focusLost.type = SDL_WINDOWEVENT;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    simulator.Queue(focusLost);
    EXPECT_EQ(Frame(), (Trace{"up 0 (50,60,0) d(0,0,0)"}));
    EXPECT_EQ(Frame(), Trace{});

    // Both events are queued before one frame, yet they arrive in two, so a quick tap is never
    // missing its down or its up. Id 0 is free again after the cancelled touch.
    simulator.TouchDown(2, {70, 80});
    simulator.TouchUp(2);
    EXPECT_EQ(Frame(), (Trace{"down 0 (70,80,0) d(0,0,0)"}));
    EXPECT_EQ(Frame(), (Trace{"up 0 (70,80,0) d(0,0,0)"}));
}

TEST_F(TouchInputTest, AListenerAddedDuringDeliveryHearsFromTheNextEventOn) {
    bool added = false;
    auto late = [this](const InputPointer& p) { trace.push_back(Line("late down", p)); };
    service->AddPointerDownListener(IInputService::PointerListener(this, [&, late](const InputPointer&) {
        // This listener runs for both touches; without the flag the second down would add late
        // once more.
        if (added) return;
        added = true;
        service->AddPointerDownListener(IInputService::PointerListener(this, late));
    }));
    simulator.TouchDown(1, {10, 10});
    simulator.TouchDown(2, {20, 20});
    // late is added while down 0 is being delivered and misses it, but hears down 1 in the same
    // frame, after the listeners added before it.
    EXPECT_EQ(Frame(), (Trace{"down 0 (10,10,0) d(0,0,0)", "down 1 (20,20,0) d(0,0,0)",
                              "late down 1 (20,20,0) d(0,0,0)"}));
}

TEST_F(TouchInputTest, TheMouseReachesListenersOnlyOnceAsTouchZero) {
    // The frame holds one line, with id 0 and not -1: the press comes through as a touch and is
    // not sent a second time as a mouse pointer.
    simulator.MouseDown({200, 300});
    EXPECT_EQ(Frame(), (Trace{"down 0 (200,300,0) d(0,0,0)"}));
    simulator.MouseUp();
    EXPECT_EQ(Frame(), (Trace{"up 0 (200,300,0) d(0,0,0)"}));
}

class MouseInputTest : public InputServiceTest {
protected:
    void SetUp() override {
        // Binds by hand instead of using the installer, which would bring in the touch provider
        // for the same interface.
        auto& c = *project.GetContainer();
        c.Bind<IInputEventsProvider, MouseInputEventsProvider>()
            .To<MouseInputEventsProvider>()
            .AsSingle()
            .NonLazy();
        c.Bind<IInputService, InputService>().To<InputService>().AsSingle().NonLazy();
        Start();
    }
};

TEST_F(MouseInputTest, PressHoldHoldReleaseIsDownMoveMoveUpAsPointerMinusOne) {
    simulator.MouseDown({100, 100});
    EXPECT_EQ(Frame(), (Trace{"down -1 (100,100,0) d(0,0,0)"}));
    simulator.MouseMove({112, 95});
    // 112 - 100 = 12 and 95 - 100 = -5, measured from the position of the frame before.
    EXPECT_EQ(Frame(), (Trace{"move -1 (112,95,0) d(12,-5,0)"}));
    EXPECT_EQ(Frame(), (Trace{"move -1 (112,95,0) d(0,0,0)"}));
    simulator.MouseUp();
    EXPECT_EQ(Frame(), (Trace{"up -1 (112,95,0) d(0,0,0)"}));
    EXPECT_EQ(Frame(), Trace{});

    // The pointer jumps here from (112, 95) with the button up, and the down still carries a zero
    // delta.
    simulator.Click({30, 40}, 0, 0);
    EXPECT_EQ(Frame(), (Trace{"down -1 (30,40,0) d(0,0,0)"})) << "a click within one frame is kept";
    EXPECT_EQ(Frame(), (Trace{"up -1 (30,40,0) d(0,0,0)"}));
}

}  // namespace
}  // namespace Services::Input
