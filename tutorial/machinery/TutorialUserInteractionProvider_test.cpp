/*
 * Checks the provider's events in a container with a fake input, advancing the app frame by frame.
 * The first test plays scripts of touches and compares the number of starts and the time of each
 * end; the second tears the container down while a timer is pending. The fake keeps the listeners
 * it is given, so the tests can both raise touches through them and see that they are gone after
 * disposal.
 */
#include "tutorial/machinery/TutorialUserInteractionProvider.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/testing/TestApp.h"

namespace Game::Tutorial {
namespace {

using Services::Input::IInputService;
using Services::Input::InputPointer;

// Stores down and up listeners and ignores move ones, which the provider does not use.
class FakeInput final : public IInputService {
public:
    void AddPointerDownListener(PointerListener l) override { downs.push_back(std::move(l)); }
    void RemovePointerDownListener(const PointerListener& l) override { std::erase(downs, l); }
    void AddPointerMoveListener(PointerListener) override {}
    void RemovePointerMoveListener(const PointerListener&) override {}
    void AddPointerUpListener(PointerListener l) override { ups.push_back(std::move(l)); }
    void RemovePointerUpListener(const PointerListener& l) override { std::erase(ups, l); }
    void Down() {
        // Loops over a copy, so a listener may add or remove listeners while it is being called.
        for (auto& l : std::vector(downs)) l(InputPointer{});
    }
    void Up() {
        for (auto& l : std::vector(ups)) l(InputPointer{});
    }
    std::vector<PointerListener> downs, ups;
};

// A script of touches ("down", "up", "wait S") and the interaction events it must give, with the time
// (seconds since the script began, to a frame) of each end.
struct Case {
    const char* name;
    std::optional<float> timeout;  // none: the installer supplies nothing
    std::vector<std::string> script;
    int starts;
    std::vector<double> endsAt;
};

TEST(TutorialUserInteractionProviderTest, EndsOneQuietTimeoutAfterTheLastLiftUnlessATouchComesFirst) {
    // In the rapid taps the lifts fall at 0, 0.5 and 1 second; the touches at 0.5 and 1 cancel the
    // first two timers, and the last ends at 1 + 2 = 3. In the two lifts the timers are due at 2
    // and 2.5; the touch at 1 cancels the second, so the end comes at 2.
    const std::vector<Case> cases = {
        {"a tap, cleaning's 0.3 s", 0.3f, {"down", "up", "wait 1"}, 1, {0.3}},
        {"a tap, squishing's 2 s", 2.0f, {"down", "up", "wait 3"}, 1, {2.0}},
        {"a tap with no timeout bound waits 3 s", std::nullopt, {"down", "up", "wait 4"}, 1, {3.0}},
        {"a touch still held never ends", 0.3f, {"down", "wait 2"}, 1, {}},
        {"rapid taps end once, after the last lift",
         2.0f,
         {"down", "up", "wait 0.5", "down", "up", "wait 0.5", "down", "up", "wait 3"},
         3,
         {3.0}},
        // Two fingers lifted one after the other: the touch that follows stops only the later timer.
        {"two lifts then a press", 2.0f, {"up", "wait 0.5", "up", "wait 0.5", "down", "wait 3"}, 1, {2.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new app, input and container for each case, so no timer or listener carries over into
        // the next.
        engine::testing::TestApp app;
        auto input = std::make_shared<FakeInput>();
        auto container = std::make_shared<engine::Container>();
        container->Bind<IInputService>().FromInstance(input);
        if (c.timeout)
            container->BindValue<float>(*c.timeout)
                .WithId(std::string(TutorialUserInteractionProvider::TIMEOUT_DI_ID))
                .WhenInjectedInto<TutorialUserInteractionProvider>();
        // The same bindings that Install makes, written out here, so a change to Install has to be
        // carried over.
        container->Bind<TutorialUserInteractionProvider, engine::IInitializable, engine::ILateDisposable>()
            .To<TutorialUserInteractionProvider>()
            .AsSingle()
            .NonLazy();
        container->Start();
        auto provider = container->Resolve<TutorialUserInteractionProvider>();
        int starts = 0;
        double clock = 0;
        std::vector<double> ends;
        provider->OnInteractionStart().AddListener({&starts, [&starts] { ++starts; }});
        provider->OnInteractionEnd().AddListener({&ends, [&ends, &clock] { ends.push_back(clock); }});
        // Touches take no time: a down and an up with no wait between them share one clock
        // reading.
        for (const std::string& step : c.script) {
            if (step == "down") input->Down();
            else if (step == "up") input->Up();
            else {
                // Skips the five characters of "wait ", so "wait 0.5" gives 0.5.
                const double seconds = std::stod(step.substr(5));
                // The small margin absorbs rounding in the sum of frame times: half a second must
                // be 30 frames, not 31 because the sum fell just short of 0.5.
                for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) {
                    app.Frame();
                    // Advanced after the frame, so an end raised during a frame is stamped with
                    // the time at which that frame began.
                    clock += 1.0 / 60.0;
                }
            }
        }
        EXPECT_EQ(starts, c.starts);
        // Stops the test on a mismatch, because the loop below indexes both lists by the same
        // count.
        ASSERT_EQ(ends.size(), c.endsAt.size());
        // One and a half frames, 0.025 s, of tolerance covers the frame in which the timer runs
        // out and the stamp taken before it.
        for (std::size_t i = 0; i < ends.size(); ++i) EXPECT_NEAR(ends[i], c.endsAt[i], 1.5 / 60.0);
        container->Dispose();
        EXPECT_TRUE(input->downs.empty() && input->ups.empty()) << "the listeners leave with the container";
    }
}

TEST(TutorialUserInteractionProviderTest, ATimerPendingAtTeardownNeverFires) {
    engine::testing::TestApp app;
    auto input = std::make_shared<FakeInput>();
    auto container = std::make_shared<engine::Container>();
    container->Bind<IInputService>().FromInstance(input);
    container->Bind<TutorialUserInteractionProvider, engine::IInitializable, engine::ILateDisposable>()
        .To<TutorialUserInteractionProvider>()
        .AsSingle()
        .NonLazy();
    container->Start();
    int ends = 0;
    // The provider is not kept in a variable, so the test does not prolong its life past the
    // disposal.
    container->Resolve<TutorialUserInteractionProvider>()->OnInteractionEnd().AddListener({&ends, [&ends] { ++ends; }});
    input->Down();
    input->Up();
    container->Dispose();
    // No timeout is bound, so the timer would be due after 3 seconds; 4 seconds go well past it.
    app.Seconds(4);
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace Game::Tutorial
