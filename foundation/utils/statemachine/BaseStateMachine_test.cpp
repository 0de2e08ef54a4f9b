/*
 * Runs a small machine inside a real container and compares the written trace of its states with
 * the expected order of calls. The container injects one shared trace and the machine into each
 * state it makes; the states log their own Enter, Update and Exit, and two of them also ask for a
 * transition from within those calls. The tests cover ticking, the order of a transition, its
 * event, nesting, disposal and refusals.
 */
#include "foundation/utils/statemachine/BaseStateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "contracts/foundation/utils/events/Listener.h"

namespace Utils::StateMachine {
namespace {

// What the states did, in order, shared through the container.
struct Trace {
    std::vector<std::string> lines;
};

// TestState points to the machine, while BaseStateMachine<TestState> needs TestState complete for
// its base-class check, so the machine can only be declared here.
class TestMachine;

class TestState : public BaseState {
public:
    // Both pointers are null until this has run, so a state must not log from its constructor.
    void Inject(engine::Injector& in) {
        in.Resolve(trace);
        in.Resolve(machine);
    }
    void Enter() override { Log("enter"); }
    void Update() override { Log("update"); }
    void Exit() override { Log("exit"); }
    virtual std::string Name() const = 0;

protected:
    void Log(const std::string& what) { trace->lines.push_back(Name() + " " + what); }
    std::shared_ptr<Trace> trace;
    // Weak, because the machine owns its current state; a shared pointer back would keep both
    // alive in a cycle.
    std::weak_ptr<TestMachine> machine;
};

class TestMachine final : public BaseStateMachine<TestState> {
public:
    void Inject(engine::Injector& in) { container = in.GetContainer().weak_from_this(); }
    // Opens the protected SetDefault to the tests. defaultState must be set first, since SetState
    // throws on an empty creator.
    void Begin() { SetDefault(); }

    // Weak, because the container keeps the machine as a single. Once the container is gone lock()
    // gives null and SetState refuses the transition.
    std::weak_ptr<engine::Container> container;
    StateCreator defaultState;

protected:
    std::shared_ptr<engine::Container> Container() override { return container.lock(); }
    void SetDefault() override { SetState(defaultState); }
};

class Idle final : public TestState {
public:
    std::string Name() const override { return "idle"; }
};

class Walk final : public TestState {
public:
    std::string Name() const override { return "walk"; }
};

// Moves on to Walk as soon as it is entered.
class Bounce final : public TestState {
public:
    std::string Name() const override { return "bounce"; }
    // When the nested SetState returns, this state has been exited and replaced. The outer
    // SetState still holds a pointer to it, so the call returns into a live object.
    void Enter() override {
        TestState::Enter();
        machine.lock()->SetState(GetStateCreator<Walk>());
    }
};

// Tries to leave for Walk while it is being left.
class Clingy final : public TestState {
public:
    std::string Name() const override { return "clingy"; }
    // The machine marks the exit in progress, so this request logs an error and returns before a
    // Walk is made.
    void Exit() override {
        TestState::Exit();
        machine.lock()->SetState(GetStateCreator<Walk>());
    }
};

// Not a TestState: a machine of TestStates must refuse it.
class Foreign final : public BaseState {};

class BaseStateMachineTest : public ::testing::Test {
protected:
    // The trace is bound as an existing instance, so the tests read the same list that the
    // injected states write.
    BaseStateMachineTest() {
        container->Bind<Trace>().FromInstance(trace).AsSingle();
        container->Bind<TestMachine>().AsSingle();
        container->Start();
        machine = container->Resolve<TestMachine>();
    }

    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    std::shared_ptr<TestMachine> machine;
};

// Ticks go through the container, which also shows that binding the machine is enough to have it
// ticked.
TEST_F(BaseStateMachineTest, TickBeforeAnyStateDoesNothingThenTicksTheCurrentState) {
    container->Tick();
    EXPECT_TRUE(trace->lines.empty());
    EXPECT_EQ(machine->CurrentState(), nullptr);

    machine->defaultState = BaseState::GetStateCreator<Idle>();
    machine->Begin();
    container->Tick();
    container->Tick();
    EXPECT_EQ(trace->lines, (std::vector<std::string>{"idle enter", "idle update", "idle update"}));
}

TEST_F(BaseStateMachineTest, CreatorIsSharedPerTypeAndEveryTransitionMakesAFreshState) {
    // std::function objects can't be compared with each other, so the addresses of the shared
    // creators are.
    EXPECT_EQ(&BaseState::GetStateCreator<Idle>(), &BaseState::GetStateCreator<Idle>());
    EXPECT_NE(&BaseState::GetStateCreator<Idle>(), &BaseState::GetStateCreator<Walk>());

    machine->SetState(BaseState::GetStateCreator<Idle>());
    // This copy keeps the first state alive, so the second can't reuse its address and pass for
    // the same object.
    const auto first = machine->CurrentState();
    machine->SetState(BaseState::GetStateCreator<Idle>());
    const auto second = machine->CurrentState();
    EXPECT_NE(first, second);
    EXPECT_EQ(trace->lines, (std::vector<std::string>{"idle enter", "idle exit", "idle enter"}));
}

TEST_F(BaseStateMachineTest, NewStateIsMadeBeforeTheOldOneIsLeft) {
    machine->SetState(BaseState::GetStateCreator<Idle>());
    StateCreator tracing = [this](engine::Container& c) -> std::shared_ptr<BaseState> {
        trace->lines.push_back("create walk");
        return c.Instantiate<Walk>();
    };
    machine->SetState(tracing);
    EXPECT_EQ(trace->lines,
              (std::vector<std::string>{"idle enter", "create walk", "idle exit", "walk enter"}));
}

TEST_F(BaseStateMachineTest, ListenersSeeTheNewStateAlreadyCurrent) {
    std::vector<std::shared_ptr<BaseState>> seen;
    std::vector<bool> wasCurrent;
    auto listener =
        Utils::Events::Listener<std::shared_ptr<BaseState>>(this, [&](const std::shared_ptr<BaseState>& s) {
            seen.push_back(s);
            wasCurrent.push_back(machine->CurrentState() == s);
        });
    machine->OnStateChanged().AddListener(listener);
    machine->SetState(BaseState::GetStateCreator<Idle>());
    machine->SetState(BaseState::GetStateCreator<Walk>());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(wasCurrent, (std::vector<bool>{true, true}));
    EXPECT_EQ(seen[1], machine->CurrentState());

    machine->OnStateChanged().RemoveListener(listener);
    machine->SetState(BaseState::GetStateCreator<Idle>());
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(BaseStateMachineTest, NestedTransitionFromEnterRunsToItsEndFirst) {
    std::vector<std::string> changes;
    machine->OnStateChanged().AddListener(
        Utils::Events::Listener<std::shared_ptr<BaseState>>(this, [&](const std::shared_ptr<BaseState>& s) {
            changes.push_back(std::static_pointer_cast<TestState>(s)->Name());
        }));
    // The inner SetState leaves bounce, enters walk and fires; then the outer one fires, with walk
    // as well. Bounce itself is never reported.
    machine->SetState(BaseState::GetStateCreator<Bounce>());
    EXPECT_EQ(trace->lines, (std::vector<std::string>{"bounce enter", "bounce exit", "walk enter"}));
    EXPECT_EQ(machine->CurrentState()->Name(), "walk");
    // The outer transition reports the state current when it finishes.
    EXPECT_EQ(changes, (std::vector<std::string>{"walk", "walk"}));
}

TEST_F(BaseStateMachineTest, DisposalExitsTheStateAndNothingTicksOrTransitionsAfter) {
    machine->SetState(BaseState::GetStateCreator<Idle>());
    container->Dispose();  // late-disposes the machine
    EXPECT_EQ(trace->lines, (std::vector<std::string>{"idle enter", "idle exit"}));
    EXPECT_FALSE(machine->IsRunning());

    // The fixture's own pointer keeps the machine alive after disposal. Tick returns quietly and
    // only SetState logs, hence one error.
    engine::Log::Capture log;
    machine->Tick();
    machine->SetState(BaseState::GetStateCreator<Walk>());
    EXPECT_EQ(trace->lines.size(), 2u);
    EXPECT_EQ(log.Count("error"), 1);
    EXPECT_NE(machine->CurrentState(), nullptr) << "the last state stays referenced";
}

TEST_F(BaseStateMachineTest, TransitionFromInsideExitIsRefused) {
    machine->SetState(BaseState::GetStateCreator<Clingy>());
    engine::Log::Capture log;
    // Idle is made, clingy's Exit asks for Walk and is refused, then the outer transition goes on
    // and enters idle.
    machine->SetState(BaseState::GetStateCreator<Idle>());
    EXPECT_EQ(machine->CurrentState()->Name(), "idle");
    EXPECT_EQ(trace->lines, (std::vector<std::string>{"clingy enter", "clingy exit", "idle enter"}));
    EXPECT_TRUE(log.Contains("Exit()"));
}

TEST_F(BaseStateMachineTest, ForeignStateIsRefusedBeforeTheCurrentOneIsLeft) {
    machine->SetState(BaseState::GetStateCreator<Idle>());
    // The cast to TestState gives null and SetState throws before the exit step, so the trace has
    // no idle exit.
    EXPECT_THROW(machine->SetState(BaseState::GetStateCreator<Foreign>()), std::invalid_argument);
    EXPECT_EQ(machine->CurrentState()->Name(), "idle");
    EXPECT_EQ(trace->lines, (std::vector<std::string>{"idle enter"}));
}

}  // namespace
}  // namespace Utils::StateMachine
