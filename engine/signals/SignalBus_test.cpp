/*
 * Checks delivery order, changes made during a fire, error messages, and how a child container's
 * bus forwards to, shadows and detaches from its ancestor. Apart from the setup test, the tests
 * share a fixture whose root container has a bus with one signal that requires a subscriber and
 * one that does not. Handlers append to a common calls list, so its entries show who ran and in
 * what order.
 */
#include "engine/signals/SignalBus.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/signals/SignalBusInstaller.h"

namespace {

using engine::Container;
using engine::SignalBus;
using engine::SignalError;
using engine::SignalSubscription;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct CurrencyAddedEvent {
    int amount = 0;
};
struct GameBootstrappedSignal {};
struct MiniGameApplySignal {};
// Left undeclared by the fixture, which the error cases rely on.
struct LevelSignal {};

class SignalBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to precede the declarations, which throw when no bus can be found.
        SignalBusInstaller::Install(*root);
        bus = root->Resolve<SignalBus>();
        root->DeclareSignal<CurrencyAddedEvent>();
        root->DeclareSignal<GameBootstrappedSignal>().OptionalSubscriber();
    }
    using SignalBusInstaller = engine::SignalBusInstaller;
    std::shared_ptr<Container> root = std::make_shared<Container>();
    std::shared_ptr<SignalBus> bus;
    std::vector<std::string> calls;
};

TEST_F(SignalBusTest, DeliversInSubscriptionOrderWithAndWithoutTheArgument) {
    bus->Subscribe<CurrencyAddedEvent>(
        [&](const CurrencyAddedEvent& e) { calls.push_back("1:" + std::to_string(e.amount)); });
    // A lambda without parameters selects the std::function<void()> overload, which ignores the
    // payload.
    bus->Subscribe<CurrencyAddedEvent>([&] { calls.push_back("2"); });
    bus->Subscribe<CurrencyAddedEvent>(
        [&](const CurrencyAddedEvent& e) { calls.push_back("3:" + std::to_string(e.amount)); });
    bus->Fire(CurrencyAddedEvent{5});
    // Fire without an argument sends a default-constructed event, hence the amounts of 0 in the
    // second pass.
    bus->Fire<CurrencyAddedEvent>();
    EXPECT_THAT(calls, ElementsAre("1:5", "2", "3:5", "1:0", "2", "3:0"));
}

TEST_F(SignalBusTest, ChangesDuringAFireApplyToHandlersNotYetReachedButAddNobody) {
    SignalSubscription third;
    bool added = false;
    bus->Subscribe<CurrencyAddedEvent>([&] {
        calls.push_back("first");
        // Captured by reference, so it sees the id assigned further down. On the second fire the
        // subscription is already gone, and the Try form returns false instead of throwing.
        bus->TryUnsubscribe<CurrencyAddedEvent>(third);
        if (!added) bus->Subscribe<CurrencyAddedEvent>([&] { calls.push_back("added"); });
        added = true;
    });
    // Declared before it is assigned so that the lambda can capture the id it will remove.
    SignalSubscription second;
    second = bus->Subscribe<CurrencyAddedEvent>([&] {
        calls.push_back("second");
        bus->Unsubscribe<CurrencyAddedEvent>(second);  // itself, while running
    });
    third = bus->Subscribe<CurrencyAddedEvent>([&] { calls.push_back("third"); });
    bus->Fire(CurrencyAddedEvent{});
    // The first handler removes the third before its turn, the second logs and then removes
    // itself, and the added one lies past the three handlers counted at the start.
    EXPECT_THAT(calls, ElementsAre("first", "second"));
    calls.clear();
    bus->Fire(CurrencyAddedEvent{});
    EXPECT_THAT(calls, ElementsAre("first", "added"));
}

TEST_F(SignalBusTest, NestedFireOfTheSameSignalKeepsBothPassesIntact) {
    int depth = 0;
    bus->Subscribe<CurrencyAddedEvent>([&](const CurrencyAddedEvent& e) {
        calls.push_back("a" + std::to_string(e.amount));
        // Only the very first call nests; without the depth check each fire would start another.
        if (depth++ == 0) bus->Fire(CurrencyAddedEvent{2});
    });
    const auto b = bus->Subscribe<CurrencyAddedEvent>([&](const CurrencyAddedEvent& e) {
        calls.push_back("b" + std::to_string(e.amount));
        // No handler has id 0, so this searches the slot in mid-fire and changes nothing.
        bus->TryUnsubscribe<CurrencyAddedEvent>(SignalSubscription{0});
    });
    bus->Fire(CurrencyAddedEvent{1});
    // The inner fire runs both handlers with 2 before the outer one goes on to b with 1.
    EXPECT_THAT(calls, ElementsAre("a1", "a2", "b2", "b1"));
    // Throws if the nested passes had lost the subscription.
    bus->Unsubscribe<CurrencyAddedEvent>(b);
}

TEST_F(SignalBusTest, AThrowingHandlerPropagatesAndLeavesTheBusUsable) {
    bool throwNow = true;
    bus->Subscribe<CurrencyAddedEvent>([&] {
        calls.push_back("thrower");
        if (throwNow) throw std::runtime_error("handler failed");
    });
    const auto later = bus->Subscribe<CurrencyAddedEvent>([&] { calls.push_back("later"); });
    EXPECT_THROW(bus->Fire(CurrencyAddedEvent{}), std::runtime_error);
    EXPECT_THAT(calls, ElementsAre("thrower"));
    throwNow = false;
    // Unwinding has returned the firing count to 0, so this erases the handler at once rather than
    // marking it dead.
    bus->Unsubscribe<CurrencyAddedEvent>(later);
    bus->Fire(CurrencyAddedEvent{});
    EXPECT_THAT(calls, ElementsAre("thrower", "thrower"));
}

TEST_F(SignalBusTest, ErrorsNameTheSignal) {
    struct Case {
        std::string label;
        std::function<void()> call;
        std::string part;
    };
    // The cases run in order on one bus and none leaves a subscriber behind, so the third still
    // finds CurrencyAddedEvent unheard.
    const std::vector<Case> cases = {
        {"fire undeclared", [&] { bus->Fire<LevelSignal>(); }, "not declared"},
        {"subscribe undeclared", [&] { bus->Subscribe<LevelSignal>([] {}); }, "not declared"},
        {"required without subscriber", [&] { bus->Fire(CurrencyAddedEvent{}); }, "no subscriber"},
        {"unsubscribe unknown", [&] { bus->Unsubscribe<CurrencyAddedEvent>(SignalSubscription{12345}); },
         "no such subscription"},
        {"unsubscribe undeclared", [&] { bus->Unsubscribe<LevelSignal>(SignalSubscription{1}); },
         "not declared"},
        {"declare twice", [&] { root->DeclareSignal<CurrencyAddedEvent>(); }, "already declared"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.label);
        try {
            k.call();
            // Reached only when the call did not throw; an exception of another type escapes the
            // catch and fails the test.
            ADD_FAILURE() << "expected SignalError";
        } catch (const SignalError& e) {
            EXPECT_THAT(e.what(), HasSubstr(k.part));
            EXPECT_THAT(e.what(),
                        ::testing::AnyOf(HasSubstr("LevelSignal"), HasSubstr("CurrencyAddedEvent")));
        }
    }
    EXPECT_NO_THROW(bus->Fire<GameBootstrappedSignal>());  // optional: nobody listening is fine
    // The unknown ids that threw above give false here, even for a signal that is not declared.
    EXPECT_FALSE(bus->TryUnsubscribe<CurrencyAddedEvent>(SignalSubscription{12345}));
    EXPECT_FALSE(bus->TryUnsubscribe<LevelSignal>(SignalSubscription{1}));
}

TEST(SignalBusSetup, DeclaringNeedsAnInstalledBus) {
    auto c = std::make_shared<Container>();
    // With no bus in the container or above it, declaring refuses to create one.
    EXPECT_THROW(c->DeclareSignal<LevelSignal>(), SignalError);
    c->Install<engine::SignalBusInstaller>();
    EXPECT_NO_THROW(c->DeclareSignal<LevelSignal>());
}

// Two instances share the same member functions, so only the receiver tells their subscriptions
// apart. OnBoot covers members that take no argument.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnCurrency(const CurrencyAddedEvent& e) { calls->push_back(name + std::to_string(e.amount)); }
    void OnBoot() { calls->push_back(name + "boot"); }
};

TEST_F(SignalBusTest, ReceiverAndMemberIdentifyASubscription) {
    Listener x{&calls, "x"};
    Listener y{&calls, "y"};
    bus->Subscribe<CurrencyAddedEvent>(&x, &Listener::OnCurrency);
    bus->Subscribe<CurrencyAddedEvent>(&y, &Listener::OnCurrency);
    bus->Subscribe<GameBootstrappedSignal>(&x, &Listener::OnBoot);
    bus->Fire(CurrencyAddedEvent{1});
    bus->Fire<GameBootstrappedSignal>();
    bus->Unsubscribe<CurrencyAddedEvent>(&x, &Listener::OnCurrency);
    // The subscription of y uses the same member but another receiver, so it does not match and y2
    // still arrives below.
    EXPECT_FALSE(bus->TryUnsubscribe<CurrencyAddedEvent>(&x, &Listener::OnCurrency));
    EXPECT_FALSE(bus->TryUnsubscribe<GameBootstrappedSignal>(&y, &Listener::OnBoot));
    // Right receiver, wrong member: the pointer types differ, so the matcher stops at methodType
    // before comparing the pointers.
    EXPECT_THROW(bus->Unsubscribe<GameBootstrappedSignal>(&x, &Listener::OnCurrency), SignalError);
    bus->Fire(CurrencyAddedEvent{2});
    EXPECT_THAT(calls, ElementsAre("x1", "y1", "xboot", "y2"));
}

TEST_F(SignalBusTest, ChildBusForwardsAncestorSignalsAndItsDeclarationsDieWithIt) {
    auto scene = root->CreateSubContainer();
    // This first declaration is what gives the scene its own bus; until then it would resolve the
    // root's.
    scene->DeclareSignal<MiniGameApplySignal>();
    auto sceneBus = scene->Resolve<SignalBus>();
    ASSERT_NE(sceneBus, bus);

    bus->Subscribe<CurrencyAddedEvent>(
        [&](const CurrencyAddedEvent& e) { calls.push_back("root" + std::to_string(e.amount)); });
    sceneBus->Subscribe<CurrencyAddedEvent>(
        [&](const CurrencyAddedEvent& e) { calls.push_back("scene" + std::to_string(e.amount)); });
    sceneBus->Subscribe<MiniGameApplySignal>([&] { calls.push_back("apply"); });
    sceneBus->Fire(CurrencyAddedEvent{1});  // declared only in the root: the root's subscribers hear it
    bus->Fire(CurrencyAddedEvent{2});
    sceneBus->Fire<MiniGameApplySignal>();
    // Both currency handlers sit in the root's slot, so each currency fire reaches both, whichever
    // bus it starts from.
    EXPECT_THAT(calls, ElementsAre("root1", "scene1", "root2", "scene2", "apply"));
    // Lookup goes from child to parent only, so the root cannot see the scene's signal.
    EXPECT_THROW(bus->Fire<MiniGameApplySignal>(), SignalError);

    // A container below the scene that declares nothing shares the scene's bus.
    auto screen = scene->CreateSubContainer();
    EXPECT_EQ(screen->Resolve<SignalBus>(), sceneBus);

    // The test's own references go first; a remaining one would keep the scene bus alive, and its
    // root subscription with it.
    sceneBus.reset();
    screen.reset();
    scene->Dispose();
    scene.reset();
    calls.clear();
    bus->Fire(CurrencyAddedEvent{3});
    EXPECT_THAT(calls, ElementsAre("root3")) << "subscriptions made through the scene bus end with it";
    EXPECT_THROW(bus->Fire<MiniGameApplySignal>(), SignalError);
}

TEST_F(SignalBusTest, ChildDeclarationShadowsTheAncestorOne) {
    auto scene = root->CreateSubContainer();
    // Optional because the scene's slot has no handler, and the fire below would otherwise throw
    // instead of stopping there.
    scene->DeclareSignal<CurrencyAddedEvent>().OptionalSubscriber();
    auto sceneBus = scene->Resolve<SignalBus>();
    bus->Subscribe<CurrencyAddedEvent>([&] { calls.push_back("root"); });
    sceneBus->Fire(CurrencyAddedEvent{});  // the scene's own, optional, unheard declaration
    EXPECT_TRUE(calls.empty());
    bus->Fire(CurrencyAddedEvent{});
    EXPECT_THAT(calls, ElementsAre("root"));
}

TEST_F(SignalBusTest, HandlerMayDropTheLastReferenceToItsBus) {
    auto scene = root->CreateSubContainer();
    scene->DeclareSignal<LevelSignal>();
    auto sceneBus = scene->Resolve<SignalBus>();
    sceneBus->Subscribe<LevelSignal>([&] {
        // These captures are the test's locals, so this handler releases the container and the bus
        // pointer while that bus is still firing.
        scene->Dispose();
        scene.reset();
        sceneBus.reset();
        calls.push_back("unloaded");
    });
    sceneBus->Subscribe<LevelSignal>([&] { calls.push_back("after"); });
    // A raw pointer adds no ownership, which leaves the reference held inside FireErased to keep
    // the bus alive.
    auto* raw = sceneBus.get();
    raw->Fire<LevelSignal>();
    // The second handler was never unsubscribed, so it still runs after the first has let go of
    // everything.
    EXPECT_THAT(calls, ElementsAre("unloaded", "after"));
}

}  // namespace
