/*
 * Plays small JSON graphs on a real Animator and checks the result frame by frame. A fixture owns
 * the app, a pet with the animator and a child object; Use installs a graph and Run advances the
 * clock in equal frames. Many clips hold the pet's x at one value, so the x read back after a
 * frame shows which states are blended and by how much. Most tests are tables: install a graph,
 * act on the animator, run, then compare state, time or position. Because rows share one animator
 * and one app, whatever a row changes there has to be set again or undone for the next.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// Long enough to matter in the expected values: a blend of one second moves by 1/60 each frame.
constexpr float kFrame = 1.0f / 60.0f;

// A clip that holds the animator's own x at one value: blends show up as a mix of the values.
std::string HoldX(const std::string& name, float x, float length = 1, bool loop = true) {
    // One key at time 0 gives the same value at every time. The length is written out because a
    // clip without one ends at its last key, which here would be 0.
    return R"({"name": ")" + name + R"(", "length": )" + std::to_string(length) + R"(, "loop": )" +
           (loop ? "true" : "false") + R"(, "curves": [{"property": "localPosition.x", "keys": [[0, )" +
           std::to_string(x) + "]]}]}";
}

// GoogleTest builds a new fixture for each test, so nothing carries over between tests, but rows
// of a table within one test do share it.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        pet = GameObject::Create("Pet");
        body = GameObject::Create("Body", pet->GetTransform());
        animator = pet->AddComponent<Animator>();
    }

    // Installing a graph starts over: the first state of each layer plays and parameters have
    // their defaults, which the tables rely on between rows. A graph that does not parse is
    // recorded as a failure and the previous controller stays, so the checks that follow may fail
    // as well.
    void Use(const std::string& json) {
        std::string error;
        auto graph = AnimatorController::Parse(json, &error);
        if (!graph) {
            ADD_FAILURE() << "graph does not parse: " << error;
            return;
        }
        animator->SetController(graph);
    }
    void Run(float seconds, float frame = kFrame) {
        // Rounded, not truncated: a quotient such as 0.5 / (1/60) may come out just below 30 in
        // floating point, and truncation would drop a frame.
        const int frames = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < frames; ++i) t.Frame(frame);
    }
    bool In(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
    bool Next(const char* state) const { return animator->GetNextAnimatorStateInfo(0).IsName(state); }
    float X() const { return pet->GetTransform()->GetLocalPosition().x; }

    // Declared first, so the app exists before the constructor body creates objects in it.
    testing::TestApp t;
    GameObject* pet;
    GameObject* body;
    Animator* animator;
};

// Transitions on conditions and exit times, and what happens to triggers.
TEST_F(AnimatorTest, TransitionTable) {
    // None of these transitions gives a duration, so a switch is complete in the frame that
    // triggers it. Walk reuses the 1 s Idle clip, which loops; Jump lasts 0.5 s and does not loop;
    // Rest has no clip.
    const std::string graph = R"({
      "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Walking", "type": "Bool"},
                     {"name": "Count", "type": "Int"}, {"name": "Stop", "type": "Bool"}],
      "layers": [{"name": "Base", "states": [
          {"name": "Idle", "clip": "Idle"}, {"name": "Jump", "clip": "Jump"}, {"name": "Walk", "clip": "Idle"},
          {"name": "Rest"}],
        "transitions": [
          {"from": "Idle", "to": "Jump", "conditions": [{"param": "Jump", "mode": "If"}]},
          {"from": "Jump", "to": "Idle", "exitTime": 1},
          {"from": "Idle", "to": "Walk", "conditions": [{"param": "Walking", "mode": "If"}]},
          {"from": "Walk", "to": "Idle", "conditions": [{"param": "Walking", "mode": "IfNot"}]},
          {"from": "Idle", "to": "Rest", "conditions": [{"param": "Count", "mode": "Equals", "threshold": 3}]},
          {"from": "Rest", "to": "Idle", "conditions": [{"param": "Count", "mode": "NotEqual", "threshold": 3}],
           "exitTime": 0.5},
          {"from": "Walk", "to": "Rest", "conditions": [{"param": "Stop", "mode": "If"}], "exitTime": 0.25}]}],
      "clips": [)" + HoldX("Idle", 0) +
                              "," + HoldX("Jump", 1, 0.5f, false) + "]}";

    using Act = std::function<void(Animator&)>;
    // One step acts first, then runs for the given seconds in frames of the given size, and checks
    // the state at the end.
    struct Step {
        Act act;
        float seconds;
        float frame;
        const char* state;
        float normalizedTime = -1;  // unchecked when negative
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Act none = [](Animator&) {};
    // The frame that enters a state also advances it: one 0.3 s frame puts the 0.5 s Jump at 0.6.
    // The next reaches 0.6 s, so Jump ends 0.1 s early in that frame and the rest goes to Idle,
    // giving 0.1. In the looping row Stop is set at 0.5, after that pass's 0.25; the exit waits
    // for 1.25, and the frame from 1.2 to 1.3 leaves 0.05 for Rest.
    const std::vector<Case> cases = {
        {"a trigger fires its transition once",
         {{[](Animator& a) { a.SetTrigger("Jump"); }, 0.1f, kFrame, "Jump"},
          {none, 0.4f, kFrame, "Idle", 0.0f},
          {none, 0.8f, kFrame, "Idle"}}},
        {"a trigger no transition tests waits until one does",
         {{[](Animator& a) { a.SetBool("Walking", true); }, 0.1f, kFrame, "Walk"},
          {[](Animator& a) { a.SetTrigger("Jump"); }, 0.5f, kFrame, "Walk"},
          {[](Animator& a) { a.SetBool("Walking", false); }, kFrame, kFrame, "Idle"},
          {none, kFrame, kFrame, "Jump"}}},
        {"ResetTrigger withdraws a trigger",
         {{[](Animator& a) {
               // No frame runs between the two calls, so no transition gets to see the trigger.
               a.SetTrigger("Jump");
               a.ResetTrigger("Jump");
           },
           0.2f, kFrame, "Idle"}}},
        {"an exit time is met within a long frame",
         {{[](Animator& a) { a.SetTrigger("Jump"); }, 0.3f, 0.3f, "Jump", 0.6f},
          {none, 0.3f, 0.3f, "Idle", 0.1f}}},
        {"a looping state meets an exit time below 1 once per loop",
         {{[](Animator& a) { a.SetBool("Walking", true); }, 0.5f, 0.1f, "Walk", 0.5f},
          {[](Animator& a) { a.SetBool("Stop", true); }, 0.7f, 0.1f, "Walk", 1.2f},
          {none, 0.1f, 0.1f, "Rest", 0.05f}}},
        {"an exit time waits for its condition",
         {{[](Animator& a) { a.SetInteger("Count", 3); }, 2.0f, kFrame, "Rest"},
          {[](Animator& a) { a.SetInteger("Count", 0); }, kFrame, kFrame, "Idle"}}},
    };
    for (const Case& c : cases) {
        // A new graph for each row returns the layer to Idle and clears parameters the previous
        // row left set, such as Walking or Count.
        Use(graph);
        int i = 0;
        for (const Step& s : c.steps) {
            s.act(*animator);
            Run(s.seconds, s.frame);
            EXPECT_TRUE(In(s.state)) << c.what << ", step " << i << ": expected " << s.state;
            // Zero is a real expectation, as when Jump ends exactly at 0.5 s and Idle begins with
            // no time left over, so a negative value marks the unchecked steps.
            if (s.normalizedTime >= 0) {
                EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, s.normalizedTime, 1e-4)
                    << c.what << ", step " << i;
            }
            ++i;
        }
    }
}

// A to B takes 1 s. Half way, triggers for A->C (source), B->D (destination) and Any->E are set.
TEST_F(AnimatorTest, TriggerDuringATransitionInterruptsItWhenAllowed) {
    // The text given is spliced in as the interruptionSource of A to B; the other transitions do
    // not set one.
    auto graph = [](const std::string& source) {
        return R"({
          "parameters": [{"name": "ToB", "type": "Trigger"}, {"name": "ToC", "type": "Trigger"},
                         {"name": "ToD", "type": "Trigger"}, {"name": "ToE", "type": "Trigger"}],
          "layers": [{"name": "Base",
            "states": [{"name": "A", "clip": "A"}, {"name": "B", "clip": "B"}, {"name": "C", "clip": "C"},
                       {"name": "D", "clip": "D"}, {"name": "E", "clip": "E"}],
            "transitions": [
              {"from": "A", "to": "B", "conditions": [{"param": "ToB", "mode": "If"}], "duration": 1,
               "interruptionSource": ")" +
               source + R"("},
              {"from": "A", "to": "C", "conditions": [{"param": "ToC", "mode": "If"}], "duration": 1},
              {"from": "B", "to": "D", "conditions": [{"param": "ToD", "mode": "If"}], "duration": 1},
              {"from": "Any", "to": "E", "conditions": [{"param": "ToE", "mode": "If"}], "duration": 1}]}],
          "clips": [)" +
               HoldX("A", 0) + "," + HoldX("B", 10) + "," + HoldX("C", 20) + "," + HoldX("D", 30) + "," +
               HoldX("E", 40) + "]}";
    };
    // After half a second x is 5. Left alone, A to B reaches 10 * 31/60 one frame later. Cut in by
    // A to C, x moves 1/60 of the way from 5 to 20, which adds 15/60; toward D it adds 25/60 and
    // toward E 35/60. When the transition out of A wins, A stays current. When the one out of B or
    // the one from Any wins, B becomes current. With None even the Any transition has to wait.
    struct Case {
        const char* source;
        std::vector<const char*> triggers;
        const char* current;
        const char* next;
        float x;  // one frame after the triggers
    };
    // The cut-in transition blends from the pose reached (x = 5) by 1/60 of its second.
    const std::vector<Case> cases = {
        {"None", {"ToC", "ToD", "ToE"}, "A", "B", 10 * (31.0f / 60)},
        {"Source", {"ToC", "ToD"}, "A", "C", 5 + 15.0f / 60},
        {"Destination", {"ToC", "ToD"}, "B", "D", 5 + 25.0f / 60},
        {"SourceThenDestination", {"ToC", "ToD"}, "A", "C", 5 + 15.0f / 60},
        {"DestinationThenSource", {"ToC", "ToD"}, "B", "D", 5 + 25.0f / 60},
        {"Source", {"ToE"}, "B", "E", 5 + 35.0f / 60},
    };
    for (const Case& c : cases) {
        Use(graph(c.source));
        // One frame in A first, so the blend starts from a state that is already playing.
        t.Frame();
        animator->SetTrigger("ToB");
        Run(0.5f);
        // The remaining checks mean nothing unless the blend is under way, so a failure here ends
        // the test.
        ASSERT_TRUE(In("A") && Next("B")) << c.source;
        EXPECT_NEAR(X(), 5.0f, 1e-3) << c.source;
        // The triggers are all set before the next frame, so the interruption source decides
        // between them and not the order of the calls: ToC is set before ToD, yet
        // DestinationThenSource goes to D.
        for (const char* trigger : c.triggers) animator->SetTrigger(trigger);
        t.Frame();
        EXPECT_TRUE(In(c.current)) << c.source << ": current should be " << c.current;
        EXPECT_TRUE(Next(c.next)) << c.source << ": next should be " << c.next;
        EXPECT_NEAR(X(), c.x, 1e-3) << c.source;
    }
}

// Idle lasts 2 s (x = 0); Pose lasts 1 s (x = 10). x shows the cross-fade's weight.
TEST_F(AnimatorTest, CrossFadeWeightsOverTime) {
    // CrossFade takes its duration as a fraction of the current state's length: 0.25 of Idle's 2 s
    // is 0.5 s, so after 0.1 s the weight is 0.2 and x is 2. CrossFadeInFixedTime takes seconds,
    // so 0.1 s of 0.2 s already gives 5.
    const std::string graph = R"({"layers": [{"name": "Base", "states": [
        {"name": "Idle", "clip": "Idle"}, {"name": "Pose", "clip": "Pose"}]}],
        "clips": [)" + HoldX("Idle", 0, 2) +
                              "," + HoldX("Pose", 10, 1) + "]}";
    // Times count from the start of the fade, and inTransition turns false in the frame that
    // completes it.
    struct Check {
        float at;  // seconds after the call
        float x;
        bool inTransition;
    };
    struct Case {
        const char* what;
        std::function<void(Animator&)> start;
        std::vector<Check> checks;
    };
    const std::vector<Case> cases = {
        {"a quarter of Idle's 2 s",
         [](Animator& a) { a.CrossFade("Pose", 0.25f); },
         {{0.1f, 2, true}, {0.25f, 5, true}, {0.5f, 10, false}, {0.6f, 10, false}}},
        {"0.2 s fixed",
         [](Animator& a) { a.CrossFadeInFixedTime("Pose", 0.2f); },
         {{0.1f, 5, true}, {0.2f, 10, false}}},
        {"by hash",
         [](Animator& a) { a.CrossFade(Animator::StringToHash("Base.Pose"), 0.5f); },
         {{0.5f, 5, true}, {1.0f, 10, false}}},
        {"a second cross-fade blends on from the pose reached",
         [](Animator& a) { a.CrossFadeInFixedTime("Pose", 1.0f); },
         {{0.5f, 5, true}}},
    };
    for (const Case& c : cases) {
        Use(graph);
        t.Frame();
        c.start(*animator);
        float elapsed = 0;
        for (const Check& k : c.checks) {
            // Runs just the part since the last check, because the checks of one row share a
            // single fade.
            Run(k.at - elapsed);
            elapsed = k.at;
            EXPECT_NEAR(X(), k.x, 1e-3) << c.what << " at " << k.at;
            EXPECT_EQ(animator->IsInTransition(0), k.inTransition) << c.what << " at " << k.at;
        }
    }
    // The last case goes on: back to Idle over 0.5 s, starting from x = 5.
    animator->CrossFadeInFixedTime("Idle", 0.5f);
    // Half of the 0.5 s has passed, so x is half way from 5 back to 0. Starting from Pose's full
    // value of 10 would give 5 instead. Pose, the target of the interrupted fade, now counts as
    // the current state.
    Run(0.25f);
    EXPECT_NEAR(X(), 2.5f, 1e-3);
    EXPECT_TRUE(In("Pose") && Next("Idle"));
}

TEST_F(AnimatorTest, CrossFadeStartsTheDestinationAtTheGivenTime) {
    Use(R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Pose", "clip": "Pose"}]}],
            "clips": [)" +
        HoldX("Idle", 0, 2) + "," + HoldX("Pose", 10, 1) + "]}");
    t.Frame();
    // The last argument is Pose's starting point as a fraction of its length. The fade takes 0.25
    // of 2 s, so it is still running when the times are read after 0.25 s.
    animator->CrossFade("Pose", 0.25f, 0, 0.25f);
    Run(0.25f);
    // Pose lasts 1 s and started at 0.25, so 0.25 s later it is at 0.5. Idle kept running
    // meanwhile: with the frame before the fade it has played 0.25 s plus one frame, divided by
    // its 2 s.
    EXPECT_NEAR(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, (0.25f + kFrame) / 2, 1e-4);
}

TEST_F(AnimatorTest, StateInfoLengthAndNormalisedTime) {
    // On Ramp x equals the clip time in seconds, from 0 to 2, so x shows which point of the clip
    // was sampled.
    const std::string graph = R"({"layers": [{"name": "Base", "states": [
        {"name": "Loop", "clip": "Ramp", "tag": "Moving"}, {"name": "Fast", "clip": "Ramp", "speed": 2},
        {"name": "Once", "clip": "Ramp", "loop": false}, {"name": "Empty"}]}],
        "clips": [{"name": "Ramp", "loop": true, "curves": [{"property": "localPosition.x", "keys": [[0, 0], [2, 2]]}]}]})";
    struct Case {
        const char* state;
        float animatorSpeed;
        float seconds;
        float length;
        float normalizedTime;
        bool loop;
        float x;
    };
    // A state's own speed shortens its length: Fast plays the 2 s clip in 1 s, so 3 s make three
    // passes. The animator's speed leaves the length at 2, and 3 s at half speed give 1.5 s, or
    // 0.75 of a pass. A state without a clip reports a length of 1.
    const std::vector<Case> cases = {
        {"Loop", 1, 3, 2, 1.5f, true, 1},
        {"Fast", 1, 3, 1, 3.0f, true, 0},
        {"Once", 1, 3, 2, 1.5f, false, 2},  // holds its last frame, time counts on
        {"Empty", 1, 0.5f, 1, 0.5f, false, 0},
        {"Loop", 0.5f, 3, 2, 0.75f, true, 1.5f},  // the animator's speed is not part of the length
    };
    for (const Case& c : cases) {
        // Must come before Use. A state that animates nothing puts back the value found when the
        // animator bound, and the row for Empty expects that to be 0, not what the previous row
        // left.
        pet->GetTransform()->SetLocalPosition(Vector3::Zero());
        Use(graph);
        animator->SetSpeed(c.animatorSpeed);
        // The explicit time 0 starts the state from its beginning, even where it is the default
        // state already.
        animator->Play(c.state, 0, 0);
        Run(c.seconds, 0.1f);
        const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(info.shortNameHash, Animator::StringToHash(c.state)) << c.state;
        EXPECT_EQ(info.fullPathHash, Animator::StringToHash(std::string("Base.") + c.state)) << c.state;
        EXPECT_NEAR(info.length, c.length, 1e-5) << c.state;
        EXPECT_NEAR(info.normalizedTime, c.normalizedTime, 1e-4) << c.state;
        EXPECT_EQ(info.loop, c.loop) << c.state;
        EXPECT_NEAR(X(), c.x, 1e-3) << c.state;
    }
    animator->Play("Loop");
    t.Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Moving"));
}

TEST_F(AnimatorTest, PlayKeepsARunningStateUnlessGivenATime) {
    // The clip lasts 1 s, so normalised time and seconds are the same number here.
    Use(R"({"layers": [{"name": "Base", "states": [{"name": "A", "clip": "A"}, {"name": "B", "clip": "A"}]}],
            "clips": [)" +
        HoldX("A", 0, 1) + "]}");
    Run(0.5f, 0.1f);
    // Without a time the call leaves a running state alone, so it moves on from 0.5 to 0.6. With
    // 0.25 below, it jumps there and the frame adds 0.1.
    animator->Play("A");
    t.Frame(0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-4);
    animator->Play("A", 0, 0.25f);
    t.Frame(0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.35f, 1e-4);

    Log::Capture log;
    // Each call has one thing wrong: the first names no state, the second a real state on a layer
    // that does not exist. Both are reported, and A keeps playing.
    animator->Play("Nope");
    animator->Play("B", 3);
    t.Frame(0.1f);
    EXPECT_TRUE(In("A"));
    EXPECT_TRUE(log.Contains("no state \"Nope\"")) << log.All();
    EXPECT_TRUE(log.Contains("no layer 3")) << log.All();
}

TEST_F(AnimatorTest, UpdateModeAndSpeedScaleTheClock) {
    struct Case {
        AnimatorUpdateMode mode;
        float timeScale;
        float speed;
        float normalizedAfterOneSecond;
    };
    // The clip lasts 2 s, so one second at normal speed gives 0.5. A time scale of 0 stops the
    // Normal mode but not UnscaledTime. At speed 2 the looping clip ends at 1.0, because
    // normalised time counts passes and does not wrap to 0.
    const std::vector<Case> cases = {
        {AnimatorUpdateMode::Normal, 1, 1, 0.5f}, {AnimatorUpdateMode::Normal, 0.5f, 1, 0.25f},
        {AnimatorUpdateMode::Normal, 0, 1, 0},    {AnimatorUpdateMode::UnscaledTime, 0, 1, 0.5f},
        {AnimatorUpdateMode::Normal, 1, 2, 1.0f}, {AnimatorUpdateMode::Normal, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Use(R"({"layers": [{"name": "Base", "states": [{"name": "A", "clip": "A"}]}], "clips": [)" +
            HoldX("A", 0, 2) + "]}");
        // The time scale belongs to the app, and the mode and speed to the animator. A new graph
        // resets none of them, so each row sets all three.
        t.app().GetTime().timeScale = c.timeScale;
        animator->SetUpdateMode(c.mode);
        animator->SetSpeed(c.speed);
        Run(1.0f, 0.1f);
        EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, c.normalizedAfterOneSecond, 1e-4)
            << "time scale " << c.timeScale << ", speed " << c.speed;
    }
}

// Loop lasts 1 s with "Tick" at 0.5 s; Once lasts 1 s with "Begin" at 0 and "End" at 1.
TEST_F(AnimatorTest, EventsFireOncePerPass) {
    const std::string graph = R"({"layers": [{"name": "Base", "states": [{"name": "Loop", "clip": "Loop"},
        {"name": "Once", "clip": "Once"}]}],
        "clips": [
          {"name": "Loop", "loop": true, "length": 1, "events": [{"time": 0.5, "function": "Tick"}]},
          {"name": "Once", "length": 1, "events": [{"time": 0, "function": "Begin"}, {"time": 1, "function": "End"}]}]})";
    struct Case {
        const char* what;
        const char* state;
        std::vector<float> frames;
        int ticks, begins, ends;
    };
    // 135 frames make 2.25 s, which pass Tick at 0.5 and 1.5. In the second row a frame ends
    // exactly on 0.5, and the next one must not fire it again. One frame of 3.2 s passes 0.5, 1.5
    // and 2.5. Once does not loop, so Begin and End come once each, even when a single frame
    // covers both and more frames follow.
    const std::vector<Case> cases = {
        {"frames at 60 fps over 2.25 s", "Loop", std::vector<float>(135, kFrame), 2, 0, 0},
        {"a frame ending on the event, then more", "Loop", {0.25f, 0.25f, 0.25f}, 1, 0, 0},
        {"one frame over three loops", "Loop", {3.2f}, 3, 0, 0},
        {"a long frame past both ends", "Once", {5.0f, 0.1f, 0.1f}, 0, 1, 1},
        {"the end reached exactly", "Once", {0.5f, 0.5f, 0.5f}, 0, 1, 1},
    };
    // Raises the limit on a frame's length, so that the frames of 3.2 s and 5 s reach the animator
    // uncut.
    t.app().GetTime().maximumDeltaTime = 10;
    for (const Case& c : cases) {
        Use(graph);
        int ticks = 0, begins = 0, ends = 0;
        animator->AddEventHandler("Tick", [&] { ++ticks; });
        animator->AddEventHandler("Begin", [&] { ++begins; });
        animator->AddEventHandler("End", [&] { ++ends; });
        // Starting at time 0 before the first frame lets Begin, which lies at 0, be counted.
        animator->Play(c.state, 0, 0);
        for (float f : c.frames) t.Frame(f);
        EXPECT_EQ(ticks, c.ticks) << c.what;
        EXPECT_EQ(begins, c.begins) << c.what;
        EXPECT_EQ(ends, c.ends) << c.what;
        // The handlers belong to the animator and outlast the graph, while they refer to counters
        // that end with this row. Left in place, they would write to dead variables in the next
        // one.
        for (const char* name : {"Tick", "Begin", "End"}) animator->RemoveEventHandler(name);
    }
}

TEST_F(AnimatorTest, EventsReachReceiversWithTheirArguments) {
    Use(R"({"layers": [{"name": "Base", "states": [{"name": "Eat", "clip": "Eat"}]}],
            "clips": [{"name": "Eat", "loop": true, "length": 1, "events": [
              {"time": 0.5, "function": "ChewingStart", "string": "crunch", "float": 0.75, "int": 3},
              {"time": 0.6, "function": "Unheard"}]}]})");
    auto* receiver = pet->AddComponent<AnimationEventReceiver>();
    std::vector<AnimationEvent> received;
    int animatorCalls = 0;
    // Stores copies of the events, so the arguments can be checked after the run.
    receiver->AddHandler("ChewingStart", [&](const AnimationEvent& e) { received.push_back(e); });
    animator->AddEventHandler("ChewingStart", [&] { ++animatorCalls; });

    Log::Capture log;
    // Two passes of the 1 s clip, so each event comes up twice. Both the receiver's handler and
    // the animator's get ChewingStart, while Unheard is warned about on the first pass alone.
    Run(2.0f, 0.1f);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(animatorCalls, 2);
    EXPECT_EQ(received[0].stringParameter, "crunch");
    EXPECT_FLOAT_EQ(received[0].floatParameter, 0.75f);
    EXPECT_EQ(received[0].intParameter, 3);
    EXPECT_EQ(log.Count("warning"), 1) << "an event nobody handles is reported once: " << log.All();
    EXPECT_TRUE(log.Contains("\"Unheard\" has no handler"));

    // Disabling the receiver silences just that route: the third pass still reaches the animator's
    // own handler.
    receiver->SetEnabled(false);
    Run(1.0f, 0.1f);
    EXPECT_EQ(received.size(), 2u) << "a disabled receiver hears nothing";
    EXPECT_EQ(animatorCalls, 3);
}

TEST_F(AnimatorTest, BlendShapeAndMaterialCurvesReachTheirRenderers) {
    auto mesh = std::make_shared<Mesh>("face");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    // A shape's index follows the order of adding: Open is 0 and Smile is 1, which is what
    // blendShape.1 in the clip refers to.
    mesh->AddBlendShapeFrame("Open", 100, {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}});
    mesh->AddBlendShapeFrame("Smile", 100, {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}});
    auto* face = body->AddComponent<SkinnedMeshRenderer>();
    face->SetSharedMesh(mesh);
    // These starting values must be in place before Use, because they are what the Still state has
    // to bring back at the end.
    face->SetBlendShapeWeight(1, 20);
    GameObject* hat = GameObject::Create("Hat", body->GetTransform());
    auto* hatRenderer = hat->AddComponent<MeshRenderer>();
    hatRenderer->GetMaterial()->SetColor("_Color", Color(0.25f, 0.4f, 0.75f, 1));
    const float gloss = hatRenderer->GetMaterial()->GetFloat("_Gloss");

    Use(R"({"layers": [{"name": "Base", "states": [{"name": "Talk", "clip": "Talk"}, {"name": "Still"}]}],
      "clips": [{"name": "Talk", "length": 1, "curves": [
        {"path": "Body", "property": "blendShape.Open", "keys": [[0, 0], [1, 100]]},
        {"path": "Body", "property": "blendShape.1", "keys": [[0, 60]]},
        {"path": "Body/Hat", "property": "material._Gloss", "keys": [[0, 0], [1, 1]]},
        {"path": "Body/Hat", "property": "material._Color.g", "keys": [[0, 0], [1, 1]]}]}]})");
    // Half of the 1 s clip: the ramps to 100 and to 1 stand at 50 and 0.5, while the curve with a
    // single key stays at 60.
    Run(0.5f, 0.1f);
    EXPECT_NEAR(face->GetBlendShapeWeight(0), 50, 1e-3);
    EXPECT_NEAR(face->GetBlendShapeWeight(1), 60, 1e-3) << "a shape may be named by its index";
    const auto material = hatRenderer->GetMaterial();
    EXPECT_NEAR(material->GetFloat("_Gloss"), 0.5f, 1e-4);
    const Color color = material->GetColor("_Color");
    EXPECT_NEAR(color.g, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(color.r, 0.25f) << "channels no curve animates are left alone";

    // A state that animates none of them puts back the values they had when the animator bound.
    animator->Play("Still");
    t.Frame();
    EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(0), 0);
    EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(1), 20);
    EXPECT_FLOAT_EQ(material->GetColor("_Color").g, 0.4f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Gloss"), gloss);
}

TEST_F(AnimatorTest, MissingTargetsAreReportedAndSkipped) {
    // Capturing starts before the graph is installed, so a warning raised while the curves are
    // being bound is counted too.
    Log::Capture log;
    Use(R"({"layers": [{"name": "Base", "states": [{"name": "A", "clip": "A"}]}],
      "clips": [{"name": "A", "curves": [
        {"path": "Nowhere", "property": "localPosition.x", "keys": [[0, 1]]},
        {"path": "Body", "property": "blendShape.Open", "keys": [[0, 1]]},
        {"path": "Body", "property": "material._Gloss", "keys": [[0, 1]]},
        {"path": "Body", "property": "localPosition.y", "keys": [[0, 3]]}]}]})");
    // Thirty frames, enough for a warning repeated each frame to show in the count.
    Run(0.5f);
    EXPECT_TRUE(log.Contains("\"Nowhere\": no object at that path")) << log.All();
    EXPECT_TRUE(log.Contains("no SkinnedMeshRenderer there")) << log.All();
    EXPECT_TRUE(log.Contains("no Renderer there")) << log.All();
    EXPECT_EQ(log.Count("warning"), 3) << "each missing target once, not every frame";
    // This curve comes last in the clip, after the three that cannot bind, so it also shows that
    // they do not end the binding early.
    EXPECT_FLOAT_EQ(body->GetTransform()->GetLocalPosition().y, 3) << "the curves that bind still play";
}

TEST_F(AnimatorTest, ActivityCurvesSwitchObjectsInSteps) {
    // Created before the graph is installed, so that the path Body/Eyes can be found.
    GameObject* eyes = GameObject::Create("Eyes", body->GetTransform());
    Use(R"({"layers": [{"name": "Base", "states": [{"name": "Blink", "clip": "Blink"}]}],
      "clips": [{"name": "Blink", "loop": true, "length": 1, "curves": [
        {"path": "Body/Eyes", "property": "active", "keys": [[0, 1], [0.5, 0]]}]}]})");
    struct Check {
        float at;
        bool active;
    };
    // The value holds until the next key: a straight line from 1 to 0 would be at 0.2 by 0.4 s,
    // yet the object is still fully on. At 1.1 s the loop is back at 0.1, where the first key
    // switches it on again.
    const std::vector<Check> checks = {
        {0.2f, true}, {0.4f, true}, {0.6f, false}, {0.9f, false}, {1.1f, true}};
    float elapsed = 0;
    for (const Check& c : checks) {
        Run(c.at - elapsed, 0.1f);
        elapsed = c.at;
        EXPECT_EQ(eyes->ActiveSelf(), c.active) << "at " << c.at;
    }
}

TEST_F(AnimatorTest, LayersOverrideInOrderByWeight) {
    Use(R"({"layers": [
        {"name": "Base", "states": [{"name": "Stand", "clip": "Stand"}]},
        {"name": "Top", "weight": 0.5, "states": [{"name": "Lean", "clip": "Lean"}]}],
      "clips": [
        {"name": "Stand", "curves": [{"property": "localPosition.x", "keys": [[0, 0]]},
                                     {"property": "localPosition.y", "keys": [[0, 5]]}]},
        {"name": "Lean", "curves": [{"property": "localPosition.x", "keys": [[0, 10]]}]}]})");
    EXPECT_EQ(animator->GetLayerIndex("Top"), 1);
    struct Case {
        float weight;
        float x;
    };
    // Top pulls x from Base's 0 toward its own 10 by its weight, so 0.25 gives 2.5. The weights go
    // up and down on purpose: each frame has to blend from Base again and not from the x of the
    // frame before.
    for (const Case& c : std::vector<Case>{{0.5f, 5}, {1, 10}, {0, 0}, {0.25f, 2.5f}}) {
        animator->SetLayerWeight(1, c.weight);
        t.Frame();
        EXPECT_NEAR(X(), c.x, 1e-4) << "weight " << c.weight;
        EXPECT_FLOAT_EQ(pet->GetTransform()->GetLocalPosition().y, 5)
            << "a layer leaves alone what it does not animate";
    }
}

TEST_F(AnimatorTest, TimeParameterDrivesAStateLikeAFace) {
    auto mesh = std::make_shared<Mesh>("face");
    mesh->SetVertices({{0, 0, 0}});
    mesh->AddBlendShapeFrame("Smile", 100, {{0, 1, 0}});
    auto* face = body->AddComponent<SkinnedMeshRenderer>();
    face->SetSharedMesh(mesh);
    Use(R"({"parameters": [{"name": "Happy", "type": "Float"}],
      "layers": [{"name": "Base", "states": [{"name": "Idle"}]},
                 {"name": "Face", "states": [{"name": "Smile", "clip": "Smile", "timeParameter": "Happy"}]}],
      "clips": [{"name": "Smile", "curves": [{"path": "Body", "property": "blendShape.Smile", "keys": [[0, 0], [1, 100]]}]}]})");
    // The parameter is the state's normalised time, so 0.3 shows 30 % of the clip, a weight of 30.
    // Half a second passes at each value without moving it, and going from 1.0 back to 0.5 shows
    // that the time may also run backwards.
    for (float happy : {0.0f, 0.3f, 1.0f, 0.5f}) {
        animator->SetFloat("Happy", happy);
        Run(0.5f);
        EXPECT_NEAR(face->GetBlendShapeWeight(0), happy * 100, 1e-3) << happy;
        EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, happy, 1e-5);
    }
}

// Writes one line to the test's list for each callback, so the order of calls across states can be
// compared as text. The list is borrowed through a pointer and has to outlive the frames that add
// to it.
class Recorder : public StateMachineBehaviour {
public:
    Recorder(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override {
        log_->push_back("enter " + name_);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override {
        log_->push_back("update " + name_);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { log_->push_back("exit " + name_); }

private:
    std::string name_;
    std::vector<std::string>* log_;
};

TEST_F(AnimatorTest, StateBehavioursRunInTheDocumentedOrder) {
    // The duration of 0.03 s is longer than one frame of 1/60 s and shorter than two, so the blend
    // is still running after the first frame and finishes in the second.
    Use(R"({"parameters": [{"name": "Go", "type": "Trigger"}],
      "layers": [{"name": "Base", "states": [{"name": "A"}, {"name": "B"}],
        "transitions": [{"from": "A", "to": "B", "conditions": [{"param": "Go", "mode": "If"}], "duration": 0.03}]}]})");
    std::vector<std::string> log;
    // The first argument picks the state, by short name here and by full path below; the rest go
    // to the Recorder's constructor.
    animator->AddBehaviour<Recorder>("A", "A", &log);
    animator->AddBehaviour("Base.B", std::make_shared<Recorder>("B", &log));

    struct FrameLog {
        bool trigger;
        std::vector<std::string> expected;
    };
    // While both states play, the new one is entered first, then the old and the new are updated
    // in that order. In the frame that ends the transition A gets its exit and no further update,
    // before B's update. The default state is entered in the first frame, not when the graph is
    // installed.
    const std::vector<FrameLog> frames = {
        {false, {"enter A", "update A"}},
        {true, {"enter B", "update A", "update B"}},  // the transition takes two frames
        {false, {"exit A", "update B"}},
        {false, {"update B"}},
    };
    int i = 0;
    for (const FrameLog& f : frames) {
        if (f.trigger) animator->SetTrigger("Go");
        // Cleared just before the frame, so a row holds what that frame alone produced.
        log.clear();
        t.Frame();
        EXPECT_EQ(log, f.expected) << "frame " << i++;
    }
}

// Clears every trigger while its state plays, going through the animator's parameter list.
class TriggerClearer : public StateMachineBehaviour {
public:
    // Goes by type, so the values of Float, Int and Bool parameters survive.
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&, int) override {
        for (const auto& p : animator.GetParameters())
            if (p.type == AnimatorControllerParameterType::Trigger) animator.ResetTrigger(p.nameHash);
    }
};

TEST_F(AnimatorTest, ABehaviourClearingTriggersKeepsThemFromLaterStates) {
    Use(R"({"parameters": [{"name": "Speed", "type": "Float", "default": 1.5}, {"name": "Go", "type": "Trigger"}],
      "layers": [{"name": "Base", "states": [{"name": "Calm"}, {"name": "Ready"}, {"name": "Gone"}],
        "transitions": [{"from": "Ready", "to": "Gone", "conditions": [{"param": "Go", "mode": "If"}]}]}]})");
    animator->AddBehaviour<TriggerClearer>("Calm");
    t.Frame();
    // No transition out of Calm tests Go, so without the behaviour it would stay pending and carry
    // Ready to Gone as soon as Ready plays.
    animator->SetTrigger("Go");
    t.Frame();
    EXPECT_FALSE(animator->GetBool("Go")) << "cleared in the frame's state update";
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f) << "other parameters are untouched";
    animator->Play("Ready");
    // Several frames, so that a leftover trigger would have had time to fire.
    t.Frames(3);
    EXPECT_TRUE(In("Ready"));
}

TEST_F(AnimatorTest, ParametersByNameAndById) {
    Use(R"({"parameters": [{"name": "Start", "type": "Trigger"}, {"name": "IsSleeping", "type": "Bool", "default": true},
                           {"name": "Level", "type": "Int", "default": 4}, {"name": "Happy", "type": "Float", "default": 0.5}],
            "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})");
    // The list keeps the order of the declaration and carries the defaults; the live values are
    // read through the getters below.
    const auto params = animator->GetParameters();
    ASSERT_EQ(params.size(), 4u);
    EXPECT_EQ(params[0].name, "Start");
    EXPECT_EQ(params[0].type, AnimatorControllerParameterType::Trigger);
    EXPECT_TRUE(params[1].defaultBool);
    EXPECT_EQ(params[2].defaultInt, 4);
    EXPECT_FLOAT_EQ(params[3].defaultFloat, 0.5f);
    EXPECT_EQ(params[3].nameHash, Animator::StringToHash("Happy"));

    EXPECT_TRUE(animator->GetBool("IsSleeping"));
    EXPECT_EQ(animator->GetInteger("Level"), 4);
    const int happy = Animator::StringToHash("Happy");
    animator->SetFloat(happy, 0.8f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Happy"), 0.8f);
    animator->SetTrigger("Start");
    // Reading a trigger as a Bool tells whether it is pending. No frame has run, so nothing has
    // used it up.
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("Start")));

    Log::Capture log;
    // An unknown name is reported once however often it is set. Together with the wrong type used
    // for Level that makes the two warnings counted below, and the mismatched call leaves Level at
    // 4.
    for (int i = 0; i < 3; ++i) animator->SetFloat("RandomSeed", 0.1f);
    animator->SetFloat("Level", 1);
    EXPECT_EQ(animator->GetInteger("Level"), 4);
    EXPECT_EQ(log.Count("warning"), 2) << log.All();
    EXPECT_TRUE(log.Contains("no parameter \"RandomSeed\""));
    EXPECT_TRUE(log.Contains("\"Level\" is of type Int, not Float"));
}

}  // namespace
}  // namespace engine
