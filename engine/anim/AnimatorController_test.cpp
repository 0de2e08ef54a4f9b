/*
 * Checks how animation graphs and clips are read from JSON and what a caller gets when they are
 * wrong. The first two tests hand text straight to AnimatorController::Parse, which yields a
 * graph, or null plus an error message. The others load files through the AssetCatalog: a small
 * coroutine stores its result in locals, WaitIdle lets the loading finish, and one more frame runs
 * before the locals are read. The two tests with an Animator also check how it behaves after a
 * failed and after a successful load.
 */
#include "engine/anim/AnimatorController.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;

// A valid graph that each bad case below breaks in one place.
std::string Graph(const std::string& parameters, const std::string& states, const std::string& transitions,
                  const std::string& clips = "[]") {
    // Each argument is pasted in as it is, so it must be a complete JSON array. There is one layer
    // and it is named Base, which is why the expected messages start at layers[0] and why state A
    // hashes as Base.A.
    return R"({"parameters": )" + parameters + R"(, "layers": [{"name": "Base", "states": )" + states +
           R"(, "transitions": )" + transitions + R"(}], "clips": )" + clips + "}";
}

// One parameter of each type, so a case can pair a condition mode with a type it does not fit. The
// order matters too: a later test expects N at index 2 and F at index 3.
const std::string kParams = R"([{"name": "Go", "type": "Trigger"}, {"name": "On", "type": "Bool"},
                                {"name": "N", "type": "Int"}, {"name": "F", "type": "Float"}])";
const std::string kStates = R"([{"name": "A"}, {"name": "B"}])";

TEST(AnimatorControllerParse, BadGraphsNameWhatIsWrong) {
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    // Apart from its one mistake a row has to be a graph that parses, or a different message could
    // hide the one under test. That is why the rows about durations and interruption carry
    // exitTime 1: with neither conditions nor an exit time they would be rejected as transitions
    // that can never fire. The row with exitTim lacks both as well, and still has to be reported
    // as an unknown member.
    const std::vector<Case> cases = {
        {"not JSON", "{\"layers\": [", "not valid JSON"},
        {"no layers", R"({"parameters": []})", "missing \"layers\""},
        {"typo in a member", Graph(kParams, kStates, R"([{"from": "A", "to": "B", "exitTim": 1}])"),
         "layers[0].transitions[0]: unknown member \"exitTim\""},
        {"unknown parameter type", Graph(R"([{"name": "X", "type": "Double"}])", kStates, "[]"),
         "parameters[0].type: unknown type \"Double\""},
        {"duplicate parameter",
         Graph(R"([{"name": "X", "type": "Bool"}, {"name": "X", "type": "Int"}])", kStates, "[]"),
         "a second parameter named \"X\""},
        {"default of the wrong type",
         Graph(R"([{"name": "X", "type": "Int", "default": 0.5}])", kStates, "[]"),
         "parameters[0].default: expected an integer"},
        {"transition to a missing state",
         Graph(kParams, kStates, R"([{"from": "A", "to": "C", "exitTime": 1}])"),
         "layers[0].transitions[0].to: no state named \"C\""},
        {"condition on a missing parameter",
         Graph(kParams, kStates,
               R"([{"from": "A", "to": "B", "conditions": [{"param": "Nope", "mode": "If"}]}])"),
         "conditions[0].param: no parameter named \"Nope\""},
        {"mode that does not fit the type",
         Graph(
             kParams, kStates,
             R"([{"from": "A", "to": "B", "conditions": [{"param": "On", "mode": "Greater", "threshold": 1}]}])"),
         "mode Greater cannot test the Bool parameter \"On\""},
        {"IfNot on a trigger",
         Graph(kParams, kStates,
               R"([{"from": "A", "to": "B", "conditions": [{"param": "Go", "mode": "IfNot"}]}])"),
         "mode IfNot cannot test the Trigger parameter \"Go\""},
        {"threshold missing",
         Graph(kParams, kStates,
               R"([{"from": "A", "to": "B", "conditions": [{"param": "F", "mode": "Less"}]}])"),
         "missing \"threshold\""},
        {"transition that can never fire", Graph(kParams, kStates, R"([{"from": "A", "to": "B"}])"),
         "needs conditions or an exit time"},
        {"both durations",
         Graph(kParams, kStates,
               R"([{"from": "A", "to": "B", "exitTime": 1, "duration": 1, "normalizedDuration": 1}])"),
         "not both"},
        {"unknown interruption source",
         Graph(kParams, kStates,
               R"([{"from": "A", "to": "B", "exitTime": 1, "interruptionSource": "Both"}])"),
         "unknown source \"Both\""},
        {"layer without states", Graph(kParams, "[]", "[]"), "a layer needs at least one state"},
        {"duplicate state", Graph(kParams, R"([{"name": "A"}, {"name": "A"}])", "[]"),
         "a second state named \"A\""},
        {"state with a missing clip", Graph(kParams, R"([{"name": "A", "clip": "Walk"}])", "[]"),
         "layers[0].states[0].clip: no clip named \"Walk\""},
        {"unknown curve property",
         Graph(kParams, kStates, "[]",
               R"([{"name": "C", "curves": [{"property": "position.x", "keys": [[0, 1]]}]}])"),
         "clips[0].curves[0]: unknown property \"position.x\""},
        {"malformed key",
         Graph(kParams, kStates, "[]",
               R"([{"name": "C", "curves": [{"property": "active", "keys": [[0, 1, 2]]}]}])"),
         "clips[0].curves[0].keys[0]: expected [time, value]"},
        {"two keys at one time",
         Graph(kParams, kStates, "[]",
               R"([{"name": "C", "curves": [{"property": "active", "keys": [[0.5, 1], [0.5, 0]]}]}])"),
         "two keys at time 0.5"},
        {"event past the clip's end",
         Graph(kParams, kStates, "[]",
               R"([{"name": "C", "length": 1, "events": [{"time": 2, "function": "F"}]}])"),
         "event \"F\" at 2 s lies past the clip's length 1 s"},
        {"time parameter that is not a float",
         Graph(kParams, R"([{"name": "A", "timeParameter": "N"}])", "[]"), "\"N\" is not a Float parameter"},
        {"Any transition with an exit time",
         Graph(
             kParams, kStates,
             R"([{"from": "Any", "to": "B", "exitTime": 1, "conditions": [{"param": "Go", "mode": "If"}]}])"),
         "a transition from \"Any\" has no exit time"},
    };
    for (const Case& c : cases) {
        // A new string for each row, so that text left by the previous row cannot satisfy the
        // search below.
        std::string error;
        EXPECT_EQ(AnimatorController::Parse(c.text, &error), nullptr) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": got \"" << error << "\"";
    }
}

TEST(AnimatorControllerParse, ReadsStatesTransitionsAndDefaults) {
    // State A refers to its clip by name while B holds one inline, so both forms are read. Clip C
    // gives no length, and its last key at 0.5 has to supply it.
    const std::string text = Graph(
        kParams,
        R"([{"name": "A", "clip": "C", "tag": "T"}, {"name": "B", "clip": {"length": 2}, "speed": -1}])",
        R"([{"from": "A", "to": "B", "exitTime": 0.5, "normalizedDuration": 0.25, "interruptionSource": "Destination"},
            {"from": "Any", "to": "A", "conditions": [{"param": "N", "mode": "Equals", "threshold": 3}],
             "canTransitionToSelf": false}])",
        R"([{"name": "C", "loop": true, "curves": [{"path": "X", "property": "localScale.z", "keys": [[0, 1], [0.5, 2]]}]}])");
    std::string error;
    auto graph = AnimatorController::Parse(text, &error);
    // Stop here on null, since everything below dereferences the graph.
    ASSERT_NE(graph, nullptr) << error;

    ASSERT_EQ(graph->GetParameters().size(), 4u);
    EXPECT_EQ(graph->GetParameters()[2].name, "N");
    EXPECT_EQ(graph->GetParameters()[2].type, Type::Int);
    // The result is a position in the declared list: F is the fourth parameter, hence 3.
    EXPECT_EQ(graph->FindParameter(Animator::StringToHash("F")), 3);

    const auto& layer = graph->GetLayers().at(0);
    const auto& a = layer.states.at(0);
    EXPECT_EQ(a.fullPathHash, Animator::StringToHash("Base.A"));
    EXPECT_TRUE(a.loop) << "a state takes the clip's loop unless it says otherwise";
    EXPECT_FLOAT_EQ(a.ClipLength(), 0.5f) << "the last key ends the clip";
    EXPECT_EQ(layer.states.at(1).clip->GetName(), "B") << "an inline clip is named after its state";
    EXPECT_FLOAT_EQ(layer.states.at(1).speed, -1.0f);

    ASSERT_EQ(layer.transitions.size(), 2u);
    const auto& exit = layer.transitions[0];
    EXPECT_TRUE(exit.hasExitTime) << "an exit time implies hasExitTime";
    EXPECT_FALSE(exit.fixedDuration);
    EXPECT_EQ(exit.interruptionSource, AnimatorController::InterruptionSource::Destination);
    // Both lists hold indices into layer.transitions. Transition 0 leaves A and is listed with
    // that state; transition 1 starts from Any, belongs to no single state, and is listed by the
    // layer.
    EXPECT_EQ(a.transitions, std::vector<int>{0});
    EXPECT_EQ(layer.anyStateTransitions, std::vector<int>{1});
    EXPECT_FALSE(layer.transitions[1].canTransitionToSelf);
}

// The documented example must stay a valid graph.
TEST(AnimatorControllerParse, ExampleGraphLoadsThroughTheCatalog) {
    testing::TestApp t;
    AssetCatalog& catalog = t.app().Extension<AssetCatalog>();
    catalog.SetRoot(PET_ASSETS_DIR);
    AnimatorController::RegisterLoaders(catalog);

    std::shared_ptr<AnimatorController> example;
    std::string error;
    // The captures live in the lambda object, not in the coroutine's frame, so load must stay in
    // scope until the coroutine has finished. A temporary lambda called in place would leave it
    // with dangling references.
    auto load = [&]() -> Task<> {
        try {
            example = co_await catalog.Load<AnimatorController>("animators/Example.json");
        } catch (const std::exception& e) {
            // Nobody awaits the forgotten task, so the exception is caught here and its text kept
            // for the assertion message.
            error = e.what();
        }
    };
    load().Forget();
    ASSERT_TRUE(catalog.WaitIdle(5.0));
    t.Frame();
    ASSERT_NE(example, nullptr) << error;
    EXPECT_EQ(example->GetLayers().size(), 2u);
    EXPECT_NE(example->FindClip("Hop"), nullptr);
}

// A graph that fails to load is reported with its address and reason; the animator then does nothing.
TEST(AnimatorControllerParse, BrokenGraphFileLeavesAnIdleAnimator) {
    testing::TestApp t;
    AssetCatalog& catalog = t.app().Extension<AssetCatalog>();
    catalog.SetRoot(PET_ASSETS_DIR);
    // The last test loads this same address successfully, so the failure here comes from the
    // injection and not from the file.
    catalog.InjectFailure("animators/Test.json", "disk on fire");
    GameObject* pet = GameObject::Create("Pet");
    auto* animator = pet->AddComponent<Animator>();

    Log::Capture log;
    // Stays empty until the coroutine finishes. An empty optional does not equal false, so the
    // check below tells a load that failed from one that never completed.
    std::optional<bool> loaded;
    auto load = [&]() -> Task<> { loaded = co_await animator->LoadController("animators/Test.json"); };
    load().Forget();
    ASSERT_TRUE(catalog.WaitIdle(5.0));
    t.Frame();
    ASSERT_EQ(loaded, false);
    EXPECT_TRUE(log.Contains("animators/Test.json")) << log.All();
    EXPECT_TRUE(log.Contains("disk on fire")) << log.All();

    // With no controller these calls have nothing to act on. They must leave no trace: no stored
    // trigger, no state, no transition and no change to the pet's position.
    animator->SetTrigger("Jump");
    animator->SetFloat("Speed", 1);
    animator->Play("Idle");
    animator->CrossFade("Walk", 0.25f);
    t.Frames(3);
    EXPECT_FALSE(animator->GetBool("Jump"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetParameters().empty());
    EXPECT_EQ(pet->GetTransform()->GetLocalPosition(), Vector3::Zero());
}

TEST(AnimatorControllerParse, ClipFilesLoadNamedAfterTheirFile) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's files.
    const fs::path root = fs::temp_directory_path() / ("pet-anim-" + std::to_string(::getpid()));
    fs::create_directories(root);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the load reads it.
    std::ofstream(root / "Appear.json")
        << R"({"curves": [{"property": "localScale.x", "keys": [[0, 0], [0.4, 1]]}],
                                               "events": [{"time": 0.4, "function": "Shown"}]})";
    std::ofstream(root / "Bad.json") << R"({"curves": [{"property": "size", "keys": [[0, 0]]}]})";
    testing::TestApp t;
    AssetCatalog& catalog = t.app().Extension<AssetCatalog>();
    catalog.SetRoot(root);
    AnimatorController::RegisterLoaders(catalog);

    std::shared_ptr<AnimationClip> clip;
    std::string error;
    // The address is taken by value so that the coroutine's frame owns a copy. A reference to the
    // temporary string made by the call could dangle once the coroutine suspends.
    auto load = [&](std::string address) -> Task<> {
        try {
            clip = co_await catalog.Load<AnimationClip>(address);
        } catch (const std::exception& e) {
            error = e.what();
        }
    };
    // The two loads may finish in either order: the good file sets clip alone, and the bad one
    // throws before clip is assigned, so it sets error alone.
    load("Appear.json").Forget();
    load("Bad.json").Forget();
    ASSERT_TRUE(catalog.WaitIdle(5.0));
    t.Frame();
    // The files go after both loads are done but before the next ASSERT, which would leave the
    // function and the directory behind.
    fs::remove_all(root);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetName(), "Appear");
    // No length is given, so the last key at 0.4 s sets it. The event sits at that same time,
    // which is still within the clip.
    EXPECT_FLOAT_EQ(clip->GetLength(), 0.4f);
    EXPECT_EQ(clip->Events().size(), 1u);
    EXPECT_NE(error.find("Bad.json"), std::string::npos) << error;
    EXPECT_NE(error.find("unknown property \"size\""), std::string::npos) << error;
}

TEST(AnimatorControllerParse, TestGraphPlaysAfterLoading) {
    testing::TestApp t;
    AssetCatalog& catalog = t.app().Extension<AssetCatalog>();
    catalog.SetRoot(PET_ASSETS_DIR);
    GameObject* pet = GameObject::Create("Pet");
    auto* animator = pet->AddComponent<Animator>();
    std::optional<bool> loaded;
    auto load = [&]() -> Task<> { loaded = co_await animator->LoadController("animators/Test.json"); };
    load().Forget();
    ASSERT_TRUE(catalog.WaitIdle(5.0));
    t.Frame();
    ASSERT_EQ(loaded, true);

    animator->SetTrigger("Jump");
    t.Frames(15, 1.0f / 60);  // a quarter second into the half-second jump
    // Half of the jump has passed, so the state is still Jump, and the pet is expected near a
    // height of 1.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_NEAR(pet->GetTransform()->GetLocalPosition().y, 1.0f, 0.02f);
}

}  // namespace
}  // namespace engine
