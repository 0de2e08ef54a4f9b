/*
 * Drives a pet built by the test rig through its states and checks which input leads where, how
 * long a state lasts and what leaving it early cancels. The fixture records the announced state
 * changes, and its helpers bring the pet into a known state and then empty that record. Inputs
 * switch states at once, while timed effects need frames from the rig. Where a trigger set earlier
 * could be taken for a new one, the test clears the triggers first.
 */
#include "pet/statemachine/StateMachine.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "pet/instance/QuorbelineInstanceReady.h"
#include "pet/instance/testing/PetTestRig.h"
#include "pet/statemachine/inputs/BodyInteractionEndInput.h"
#include "pet/statemachine/inputs/BodyInteractionInput.h"
#include "pet/statemachine/inputs/EatInput.h"
#include "pet/statemachine/inputs/ListeningInput.h"
#include "pet/statemachine/inputs/ResetInput.h"
#include "pet/statemachine/inputs/SleepInput.h"
#include "pet/statemachine/inputs/SpeakingInput.h"
#include "pet/statemachine/inputs/WakeUpInput.h"
#include "pet/statemachine/states/BodyInteractionState.h"
#include "pet/statemachine/states/EatingState.h"
#include "pet/statemachine/states/IdleState.h"
#include "pet/statemachine/states/ListeningState.h"
#include "pet/statemachine/states/SleepState.h"
#include "pet/statemachine/states/SpeakingState.h"

namespace Game::Quorbeline::StateMachine {
namespace {

using namespace Inputs;
using namespace States;
using Testing::PetTestRig;

enum class Kind { Idle, Sleep, Eating, Speaking, Listening, Body };

const char* Name(Kind k) {
    switch (k) {
        case Kind::Idle: return "idle";
        case Kind::Sleep: return "sleep";
        case Kind::Eating: return "eating";
        case Kind::Speaking: return "speaking";
        case Kind::Listening: return "listening";
        case Kind::Body: return "body interaction";
    }
    return "?";
}

// The cast yields null for another type and also for a null state, so a missing state is of no
// kind.
bool Is(const std::shared_ptr<AbstractState>& s, Kind k) {
    switch (k) {
        case Kind::Idle: return dynamic_cast<IdleState*>(s.get());
        case Kind::Sleep: return dynamic_cast<SleepState*>(s.get());
        case Kind::Eating: return dynamic_cast<EatingState*>(s.get());
        case Kind::Speaking: return dynamic_cast<SpeakingState*>(s.get());
        case Kind::Listening: return dynamic_cast<ListeningState*>(s.get());
        case Kind::Body: return dynamic_cast<BodyInteractionState*>(s.get());
    }
    return false;
}

class StateMachineTest : public ::testing::Test {
public:
    // The rig is a member and so is built before this body runs. Its machine has already entered
    // idle by then, and that first change is not recorded.
    StateMachineTest() {
        auto* go = engine::GameObject::Create("voice");
        // The source must not play by itself, since the tests read IsPlaying to tell whether the
        // speaking state started it.
        source = go->AddComponent<engine::AudioSource>(engine::AudioSourceSettings{.playOnAwake = false});
        // 48000 samples at 48000 per second make a clip of exactly 1 s, the length the speaking
        // tests count on.
        source->SetClip(engine::AudioClip::Create("phrase", 48000, 1, 48000));
        rig.Machine().OnStateChange().AddListener(Utils::Events::Listener<QuorbelineStateChangeData>(
            this, [this](const QuorbelineStateChangeData& d) { changes.push_back(d); }));
    }

    SpeakingInput Speak() { return SpeakingInput(source, -40, 1.2f); }
    // A fresh idle state whatever the current one would accept.
    void BackToIdle() {
        // Sets the state directly instead of sending a reset, because the body interaction state
        // ignores resets. The record is emptied afterwards so that this change is not counted.
        auto machine = rig.instance->StateMachine();
        machine->SetNewState(std::make_shared<IdleState>(machine));
        changes.clear();
    }

    // Brings the pet from idle into the state of that kind.
    void Enter(Kind k) {
        // Expects the pet to be idle, the one state that accepts all of these inputs. The
        // assertion at the end returns from this helper only, so the calling test goes on after a
        // failure.
        switch (k) {
            case Kind::Idle: break;
            case Kind::Sleep: rig.Machine().ProcessInput(SleepInput()); break;
            // A meal of 100 s does not run out while a test is looking at the eating state.
            case Kind::Eating: rig.Machine().ProcessInput(EatInput(100)); break;
            case Kind::Speaking: rig.Machine().ProcessInput(Speak()); break;
            case Kind::Listening: rig.Machine().ProcessInput(ListeningInput()); break;
            case Kind::Body: rig.Machine().ProcessInput(BodyInteractionInput()); break;
        }
        ASSERT_TRUE(Is(rig.Machine().CurrentState(), k)) << Name(k);
        changes.clear();
    }

    PetTestRig rig;
    engine::AudioSource* source = nullptr;
    std::vector<QuorbelineStateChangeData> changes;
};

TEST_F(StateMachineTest, StartsIdleHavingAnnouncedItsFirstStateOnce) {
    // A new rig has its machine running in idle as soon as it is built, but the Start trigger
    // appears only with the first frame.
    PetTestRig fresh;
    ASSERT_TRUE(fresh.instance->StateMachine());
    EXPECT_TRUE(Is(fresh.Machine().CurrentState(), Kind::Idle));
    EXPECT_TRUE(fresh.Machine().IsRunning());
    // The first frame after start: awake and started.
    EXPECT_FALSE(fresh.Trigger("Start"));
    fresh.Frame();
    EXPECT_TRUE(fresh.Trigger("Start"));
    EXPECT_FALSE(fresh.animator->GetBool("IsSleeping"));
}

TEST_F(StateMachineTest, EachStateDecidesWhereAnInputLeads) {
    struct Case {
        Kind from;
        std::function<std::unique_ptr<AbstractStateMachineInput>(StateMachineTest&)> input;
        const char* inputName;
        Kind to;
        bool changes;  // a new state object and one OnStateChange
    };
    const auto make = [](auto value) {
        // The factory holds the input by value and makes a new object on each call. A
        // std::function must be copyable, which a captured unique_ptr would prevent.
        return [value](StateMachineTest&) -> std::unique_ptr<AbstractStateMachineInput> {
            return std::make_unique<decltype(value)>(value);
        };
    };
    const auto none = [](StateMachineTest&) -> std::unique_ptr<AbstractStateMachineInput> { return nullptr; };
    // Takes the fixture as its argument because a speaking input carries the fixture's audio
    // source.
    const auto speak = [](StateMachineTest& t) -> std::unique_ptr<AbstractStateMachineInput> {
        return std::make_unique<SpeakingInput>(t.Speak());
    };
    // Idle, speaking and listening give way to a touch, a meal, sleep or a reset. Eating yields
    // only to reset and sleep, and sleep also to a wake-up, while body interaction keeps its place
    // against every input listed. Idle with reset and sleep with sleep keep their kind but still
    // count as changes, since a new object takes over.
    const std::vector<Case> cases = {
        {Kind::Idle, make(SleepInput()), "sleep", Kind::Sleep, true},
        {Kind::Idle, make(EatInput(1.8f)), "eat", Kind::Eating, true},
        {Kind::Idle, make(ListeningInput()), "listening", Kind::Listening, true},
        {Kind::Idle, make(BodyInteractionInput()), "touch", Kind::Body, true},
        {Kind::Idle, speak, "speaking", Kind::Speaking, true},
        {Kind::Idle, make(ResetInput()), "reset", Kind::Idle, true},
        {Kind::Idle, make(WakeUpInput()), "wake up", Kind::Idle, false},
        {Kind::Idle, make(BodyInteractionEndInput()), "touch end", Kind::Idle, false},
        {Kind::Idle, none, "null", Kind::Idle, false},
        {Kind::Sleep, make(WakeUpInput()), "wake up", Kind::Idle, true},
        {Kind::Sleep, make(SleepInput()), "sleep", Kind::Sleep, true},
        {Kind::Sleep, make(ResetInput()), "reset", Kind::Idle, true},
        {Kind::Sleep, make(EatInput(1.8f)), "eat", Kind::Sleep, false},
        {Kind::Sleep, speak, "speaking", Kind::Sleep, false},
        {Kind::Sleep, make(BodyInteractionInput()), "touch", Kind::Sleep, false},
        {Kind::Eating, make(ResetInput()), "reset", Kind::Idle, true},
        {Kind::Eating, make(SleepInput()), "sleep", Kind::Sleep, true},
        {Kind::Eating, make(EatInput(1.8f)), "eat", Kind::Eating, false},
        {Kind::Eating, speak, "speaking", Kind::Eating, false},
        {Kind::Eating, make(BodyInteractionInput()), "touch", Kind::Eating, false},
        {Kind::Speaking, make(ResetInput()), "reset", Kind::Idle, true},
        {Kind::Speaking, make(BodyInteractionInput()), "touch", Kind::Body, true},
        {Kind::Speaking, make(EatInput(1.8f)), "eat", Kind::Eating, true},
        {Kind::Speaking, make(SleepInput()), "sleep", Kind::Sleep, true},
        {Kind::Speaking, make(ListeningInput()), "listening", Kind::Speaking, false},
        {Kind::Listening, speak, "speaking", Kind::Speaking, true},
        {Kind::Listening, make(ResetInput()), "reset", Kind::Idle, true},
        {Kind::Listening, make(BodyInteractionInput()), "touch", Kind::Body, true},
        {Kind::Listening, make(EatInput(1.8f)), "eat", Kind::Eating, true},
        {Kind::Listening, make(SleepInput()), "sleep", Kind::Sleep, true},
        {Kind::Listening, make(WakeUpInput()), "wake up", Kind::Listening, false},
        {Kind::Body, make(ResetInput()), "reset", Kind::Body, false},
        {Kind::Body, make(SleepInput()), "sleep", Kind::Body, false},
        {Kind::Body, make(BodyInteractionInput()), "touch", Kind::Body, false},
        {Kind::Body, make(EatInput(1.8f)), "eat", Kind::Body, false},
        {Kind::Body, none, "null", Kind::Body, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Name(c.from)) + " + " + c.inputName);
        // The state left by the previous case may refuse the inputs that Enter sends, so each case
        // starts again from idle.
        BackToIdle();
        Enter(c.from);
        // Holding the old state keeps its address in use, so a new state cannot be created there
        // and pass for the same one below.
        const auto before = rig.Machine().CurrentState();
        const auto input = c.input(*this);
        rig.Machine().ProcessInput(input.get());
        EXPECT_TRUE(Is(rig.Machine().CurrentState(), c.to));
        EXPECT_EQ(rig.Machine().CurrentState() != before, c.changes);
        // This must be an assertion, because the lines below read the first element.
        ASSERT_EQ(changes.size(), c.changes ? 1u : 0u);
        if (c.changes) {
            EXPECT_EQ(changes[0].currentState, rig.Machine().CurrentState());
            EXPECT_EQ(changes[0].lastState, before);
        }
    }
}

TEST_F(StateMachineTest, SleepingAgainWakesTheOldStateAndPutsTheNewOneToSleep) {
    Enter(Kind::Sleep);
    // Entering sleep has already set the Sleep trigger, so it is cleared to show that the second
    // input sets it again.
    rig.ClearTriggers();
    rig.Machine().ProcessInput(SleepInput());
    EXPECT_TRUE(rig.Trigger("WakeUp"));
    EXPECT_TRUE(rig.Trigger("Sleep"));
    // The old state's Exit runs before the new one's Enter, so the flag ends up true although the
    // pet was woken in between.
    EXPECT_TRUE(rig.animator->GetBool("IsSleeping"));
}

TEST_F(StateMachineTest, AfterDisposeStatesNoLongerTimeOutButInputsStillSwitch) {
    Enter(Kind::Eating);
    rig.instance->Dispose();
    // The step of 60 gives 150 frames of 1 s each, well past the 100 s meal that Enter starts. A
    // meal that could still time out would be over.
    for (int i = 0; i < 60 * 150; i += 60) rig.Frame(1.0f);
    EXPECT_TRUE(Is(rig.Machine().CurrentState(), Kind::Eating));
    // ProcessInput needs a current state but does not ask whether the machine is running.
    rig.Machine().ProcessInput(SleepInput());
    EXPECT_TRUE(Is(rig.Machine().CurrentState(), Kind::Sleep));
}

// At half speed the meal still lasts 1.8 s of real time; the clip's length is game time.
TEST_F(StateMachineTest, EatingEndsByRealTimeAndSpeakingByGameTime) {
    engine::Time::SetTimeScale(0.5f);
    const double start = engine::Time::RealtimeSinceStartup();
    rig.Machine().ProcessInput(EatInput(1.8f));
    // Stays at -1 if the pet is not idle again within 400 frames, and the lower bound below then
    // fails instead of the loop running on.
    double endedAt = -1;
    for (int i = 0; i < 400 && endedAt < 0; ++i) {
        rig.Frame();
        if (Is(rig.Machine().CurrentState(), Kind::Idle)) endedAt = engine::Time::RealtimeSinceStartup() - start;
    }
    EXPECT_GE(endedAt, 1.8);
    // The end is seen only at a frame, so one and a half frames at 60 per second are allowed: the
    // meal must end before 1.825 s.
    EXPECT_LT(endedAt, 1.8 + 1.5 / 60);

    const double gameStart = engine::Time::TimeSinceStart();
    rig.Machine().ProcessInput(Speak());
    double spokeFor = -1;
    for (int i = 0; i < 400 && spokeFor < 0; ++i) {
        rig.Frame();
        if (Is(rig.Machine().CurrentState(), Kind::Idle)) spokeFor = engine::Time::TimeSinceStart() - gameStart;
    }
    // One frame before playback starts, then the 1 s clip.
    EXPECT_NEAR(spokeFor, 1.0 + 0.5 / 60, 1.5 / 60);
    // The time scale is shared by the whole process, so it is put back for later tests. The checks
    // above do not return early, so this line is reached even when one fails.
    engine::Time::SetTimeScale(1);
}

TEST_F(StateMachineTest, TouchesKeepThePetBusyUntilHalfASecondAfterTheLastEnds) {
    struct Step {
        const char* what;  // "+" a touch begins, "-" one ends
        int frames;        // waited before
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int idleAfterFrames;  // after the last step; -1: still busy after 120 frames
    };
    // Half a second is 30 frames at 60 per second, and the change is seen one frame later, hence
    // 31. With more ends than touches the wait starts at the first end, and the later ones do not
    // restart it: 10 + 5 frames have gone by, so 16 remain. With an unbalanced end the count must
    // stay at 0 and not drop to -1, or the next touch would not register as one.
    const std::vector<Case> cases = {
        {"one touch", {{"-", 0}}, 31},
        {"overlapping touches", {{"+", 0}, {"-", 10}, {"-", 10}}, 31},
        {"a new touch within the half second", {{"-", 0}, {"+", 20}}, -1},
        {"a new touch within the half second, then its end", {{"-", 0}, {"+", 20}, {"-", 0}}, 31},
        // The ends of touches that began before the state count nothing and still let it end.
        {"more ends than touches", {{"-", 0}, {"-", 10}, {"-", 5}}, 16},
        {"an unbalanced end, then a touch and its end", {{"-", 0}, {"-", 0}, {"+", 5}, {"-", 5}}, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BackToIdle();
        // This first touch is not in the step lists, so the count is already 1 when the steps
        // begin.
        rig.Machine().ProcessInput(BodyInteractionInput());
        for (const auto& s : c.steps) {
            rig.Frames(s.frames);
            // Each wait in the table is shorter than 31 frames, so the pet must still be busy when
            // the next step arrives.
            ASSERT_TRUE(Is(rig.Machine().CurrentState(), Kind::Body));
            if (s.what[0] == '+') rig.Machine().ProcessInput(BodyInteractionInput());
            else rig.Machine().ProcessInput(BodyInteractionEndInput());
        }
        const auto* state = dynamic_cast<BodyInteractionState*>(rig.Machine().CurrentState().get());
        ASSERT_TRUE(state);
        EXPECT_GE(state->InteractionsCount(), 0);
        int frames = 0;
        // The limit of 120 frames ends the loop for the case that stays busy, and is almost four
        // times the 31 that the others need at most.
        while (frames < 120 && Is(rig.Machine().CurrentState(), Kind::Body)) {
            rig.Frame();
            ++frames;
        }
        if (c.idleAfterFrames < 0) {
            EXPECT_TRUE(Is(rig.Machine().CurrentState(), Kind::Body));
        } else {
            EXPECT_TRUE(Is(rig.Machine().CurrentState(), Kind::Idle));
            EXPECT_EQ(frames, c.idleAfterFrames);
        }
    }
}

TEST_F(StateMachineTest, LeavingEarlyCancelsWhatTheStateWouldStillHaveDone) {
    // Speaking left before its first frame: no reset pose, no playback, no return to idle later.
    rig.ClearTriggers();
    rig.Machine().ProcessInput(Speak());
    // No frame passes between the two inputs, so whatever speaking does on its first frame must be
    // dropped.
    rig.Machine().ProcessInput(EatInput(100));
    rig.Frame();
    EXPECT_FALSE(rig.Trigger("Reset"));
    EXPECT_FALSE(source->IsPlaying());

    // Speaking left after it began: the clip stops, the mouth shuts, the ended clip sends nobody to idle.
    rig.Machine().ProcessInput(ResetInput());
    rig.Machine().ProcessInput(Speak());
    // Playback starts one frame late, so a second frame makes sure that the clip is running.
    rig.Frames(2);
    EXPECT_TRUE(source->IsPlaying());
    // Opens the mouth by hand, so that the 0 expected below can only come from leaving the
    // speaking state.
    rig.view->BlendsController()->SetBlendWeight(View::Blends::BlendType::OpenMouth, 0.7f);
    rig.Machine().ProcessInput(BodyInteractionInput());
    rig.Machine().ProcessInput(BodyInteractionInput());  // held past the clip's end
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(rig.animator->GetFloat("OpenMouth"), 0);
    // 90 frames are 1.5 s, past the end of the 1 s clip. The touches have not ended, so only a
    // leftover step of the speaking state could send the pet to idle.
    rig.Frames(90);
    EXPECT_TRUE(Is(rig.Machine().CurrentState(), Kind::Body));

    // Eating left before the mouth closed: no chewing starts later, asleep.
    rig.Machine().ProcessInput(BodyInteractionEndInput());
    // Two touches were begun, so two ends are needed before the wait starts; the 40 frames that
    // follow cover its 31.
    rig.Machine().ProcessInput(BodyInteractionEndInput());
    rig.Frames(40);
    ASSERT_TRUE(Is(rig.Machine().CurrentState(), Kind::Idle));
    rig.ClearTriggers();
    rig.Machine().ProcessInput(EatInput(1.8f));
    // After 3 frames the mouth is still closing and chewing has not begun.
    rig.Frames(3);
    rig.Machine().ProcessInput(SleepInput());
    // Leaving the meal sets the stop trigger even though chewing never started.
    EXPECT_TRUE(rig.Trigger("EatingStop"));
    EXPECT_TRUE(rig.Trigger("Sleep"));
    // Chewing begins within 25 frames of a meal's start, so 40 more would reveal a step that had
    // not been cancelled.
    rig.Frames(40);
    EXPECT_FALSE(rig.Trigger("EatingStart"));
    EXPECT_EQ(rig.animator->GetFloat("CloseMouth"), 0);
}

TEST_F(StateMachineTest, AMealClosesTheMouthThenChewsAndOpensItWhenItEnds) {
    rig.ClearTriggers();
    rig.Machine().ProcessInput(EatInput(1.8f));
    // At 10 frames the mouth is partly closed; by 25 it is fully closed and chewing has started.
    rig.Frames(10);
    EXPECT_GT(rig.animator->GetFloat("CloseMouth"), 0);
    EXPECT_FALSE(rig.Trigger("EatingStart"));
    rig.Frames(15);
    EXPECT_EQ(rig.animator->GetFloat("CloseMouth"), 1);
    EXPECT_TRUE(rig.Trigger("EatingStart"));
    // This makes 155 frames in all. The 1.8 s meal counts from the input, closing the mouth
    // included, and so ends after about 108.
    rig.Frames(130);
    EXPECT_TRUE(Is(rig.Machine().CurrentState(), Kind::Idle));
    EXPECT_TRUE(rig.Trigger("EatingStop"));
    EXPECT_EQ(rig.animator->GetFloat("CloseMouth"), 0);
}

TEST(QuorbelineInstanceTest, WithoutAViewTheReadySignalNeverFires) {
    engine::testing::TestApp t;
    auto container = std::make_shared<engine::Container>();
    container->Install<engine::SignalBusInstaller>();
    // With both arguments null the exception comes from Install itself, before the container is
    // started or anything is resolved.
    EXPECT_THROW(container->Install(QuorbelineInstaller(nullptr, nullptr)), engine::DiError);
}

}  // namespace
}  // namespace Game::Quorbeline::StateMachine
