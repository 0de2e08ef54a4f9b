/*
 * Builds the JSON descriptions of two animators, the pet's and the dancer's, from small helpers
 * for curves, states, conditions and transitions. Each generator fills its parameters, clips,
 * states and transitions first, then copies them into layers and returns one object. The parts are
 * tied together by plain strings: a Base state names its clip, a transition its end states and
 * parameters, a curve its path in the rig. A rename therefore has to be made at both ends, and for
 * blend shapes in the body generator too.
 */
#include <string>
#include <utility>
#include <vector>

#include "BodyGenerator.h"

namespace PetTools {

namespace {

using nlohmann::json;

const std::string kHead = "Rig/Root/Spine/Head";
const std::string kSpine = "Rig/Root/Spine";
const std::string kRoot = "Rig/Root";
// Has to stay below kHead: namespace-scope objects in one file are initialised from top to bottom,
// so higher up it would read a string not yet constructed.
const std::string kEyes[2] = {kHead + "/EyeL/Mesh", kHead + "/EyeR/Mesh"};

// Keys become two-number arrays: {{0, 0}, {1, 100}} gives [[0, 0], [1, 100]]. They are written in
// the order given, unsorted, so callers list them by rising time.
json Curve(const std::string& path, const std::string& property, std::vector<std::pair<float, float>> keys) {
    json k = json::array();
    for (const auto& [t, v] : keys) k.push_back({t, v});
    return {{"path", path}, {"property", property}, {"keys", k}};
}

// A held pose: the head's tilt, nod and height, the body's lean.
json Pose(const std::string& name, float nod, float tilt, float drop, float lean, float squash) {
    // The first three curves drift and return: their keys at 0 and 4 are equal, so the loop closes
    // without a jump. Sad (nod 7, tilt -6, drop 0.3) nods 7, 8.5, 7 and holds the head at 2.5,
    // 2.44, 2.5. The 2.8 is the head bone's rest height above the spine bone in BodyGenerator.cpp,
    // 1.8 against -1.0; a negative drop raises the head. Squash widens x and z by 0.6 of what y
    // loses: 0.08 gives 0.92 and 1.048.
    json curves = json::array({Curve(kHead, "localEulerAngles.x", {{0, nod}, {2, nod + 1.5f}, {4, nod}}),
                               Curve(kHead, "localEulerAngles.z", {{0, tilt}, {2, tilt * 0.8f}, {4, tilt}}),
                               Curve(kHead, "localPosition.y", {{0, 2.8f - drop}, {2, 2.8f - drop - 0.06f}, {4, 2.8f - drop}}),
                               Curve(kRoot, "localEulerAngles.z", {{0, lean}}),
                               Curve(kRoot, "localScale.y", {{0, 1 - squash}}),
                               Curve(kRoot, "localScale.x", {{0, 1 + squash * 0.6f}}),
                               Curve(kRoot, "localScale.z", {{0, 1 + squash * 0.6f}})});
    return {{"name", name}, {"loop", true}, {"length", 4.0}, {"curves", curves}};
}

json State(const std::string& name, const std::string& clip, bool loop) {
    return {{"name", name}, {"clip", clip}, {"loop", loop}};
}

json Cond(const std::string& param, const std::string& mode) { return {{"param", param}, {"mode", mode}}; }
json Cond(const std::string& param, const std::string& mode, float threshold) {
    return {{"param", param}, {"mode", mode}, {"threshold", threshold}};
}

json Transition(const std::string& from, const std::string& to, json conditions, float duration) {
    return {{"from", from}, {"to", to}, {"conditions", std::move(conditions)}, {"duration", duration}};
}

json ExitTransition(const std::string& from, const std::string& to, float duration) {
    return {{"from", from}, {"to", to}, {"exitTime", 1.0}, {"duration", duration}};
}

// A layer whose one state's time is the blend float: 0 shows nothing, 1 the whole shape.
json FaceLayer(const std::string& name, json extraCurves) {
    // One name serves as the blend shape, the state, the float that drives its time and the stem
    // of the layer and clip names, so it must match both a float parameter and a shape on the Body
    // mesh. The clip is one unit long to fit a float running from 0 to 1.
    json curves = json::array({Curve("Body", "blendShape." + name, {{0, 0}, {1, 100}})});
    for (auto& c : extraCurves) curves.push_back(std::move(c));
    return {{"name", name + "Face"},
            {"weight", 1.0},
            {"states", json::array({{{"name", name}, {"timeParameter", name},
                                     {"clip", {{"name", name + "Blend"}, {"length", 1.0}, {"curves", curves}}}}})}};
}

}  // namespace

json GenerateAnimatorGraph() {
    json parameters = json::array();
    for (const char* t : {"Start", "Reset", "EatingStart", "EatingStop", "Sleep", "WakeUp", "Yawning", "Blinking",
                          "Agrees", "Refuses", "MicroFeedback", "ListeningStart", "ListeningStop"})
        parameters.push_back({{"name", t}, {"type", "Trigger"}});
    parameters.push_back({{"name", "IsSleeping"}, {"type", "Bool"}, {"default", false}});
    // RandomSeed gates the blink; the other six each drive the face layer of the same name. The
    // zero defaults give a neutral face.
    for (const char* f : {"RandomSeed", "Happy", "Sad", "Hungry", "Tiered", "OpenMouth", "CloseMouth"})
        parameters.push_back({{"name", f}, {"type", "Float"}, {"default", 0.0}});

    // The ten idle poses: nod, tilt, drop of the head, lean and squash of the body.
    struct P {
        const char* name;
        float nod, tilt, drop, lean, squash;
    };
    const P poses[] = {{"HappyMax", -4, 0, -0.15f, 0, -0.02f}, {"Happy", -2, 3, 0, 0, 0},
                       {"Neutral", 0, 0, 0, 0, 0},              {"Sad", 7, -6, 0.3f, 0, 0.04f},
                       {"HungryMax", 9, 4, 0.45f, -3, 0.06f},  {"Hungry", 5, 3, 0.2f, -1.5f, 0.03f},
                       {"DirtyMax", 6, -9, 0.35f, 3, 0.05f},   {"Dirty", 3, -5, 0.15f, 1.5f, 0.02f},
                       {"TiredMax", 12, 7, 0.6f, 0, 0.08f},     {"Tired", 7, 4, 0.35f, 0, 0.05f}};
    json clips = json::array();
    json base = json::array();
    // Kept out of the awake list, so IsSleeping by itself does not take the pet out of the start
    // pose: Start has to fire, and IsSleeping then picks where it goes.
    clips.push_back(Pose("StartPose", 2, 0, 0.25f, 0, 0.05f));
    base.push_back(State("StartPose", "StartPose", true));
    std::vector<std::string> awake;
    for (const auto& p : poses) {
        const std::string state = std::string("STATIC_") + p.name;
        clips.push_back(Pose(state, p.nod, p.tilt, p.drop, p.lean, p.squash));
        base.push_back(State(state, state, true));
        awake.push_back(state);
    }
    // Pose is a template here: the name and loop flag stay, while the length and the whole curve
    // list are replaced below by a 0.6 second chew.
    json eating = Pose("Eating", 3, 0, 0.1f, 0, 0.0f);
    eating["length"] = 0.6;
    eating["curves"] = json::array({Curve(kHead, "localPosition.y", {{0, 2.7f}, {0.3f, 2.45f}, {0.6f, 2.7f}}),
                                    Curve(kRoot, "localScale.y", {{0, 1}, {0.3f, 0.96f}, {0.6f, 1}}),
                                    Curve(kRoot, "localScale.x", {{0, 1}, {0.3f, 1.025f}, {0.6f, 1}})});
    eating["events"] = json::array({{{"time", 0.0}, {"function", "ChewingStart"}}});
    // Stores a copy, so changes to eating have to be made above this line; the same holds for the
    // clips built below.
    clips.push_back(eating);
    json sleeping = Pose("Sleeping", 10, 5, 0.55f, 0, 0.08f);
    for (const auto& eye : kEyes) sleeping["curves"].push_back(Curve(eye, "blendShape.EyesClosed", {{0, 100}, {4, 100}}));
    clips.push_back(sleeping);
    json listening = Pose("Listening", -3, 10, -0.1f, -2, -0.02f);
    listening["length"] = 2.0;
    clips.push_back(listening);
    // The Body's Yawn shape is driven from this clip and has no face layer or float. Mouth and
    // eyes peak at 0.6 and hold to 1.3, and the curves end where they began, so the exit to the
    // idle pose starts from rest.
    json yawn = {{"name", "Yawn"}, {"length", 1.8},
                 {"curves", json::array({Curve(kHead, "localEulerAngles.x", {{0, 0}, {0.7f, -12}, {1.3f, -10}, {1.8f, 0}}),
                                         Curve(kHead, "localPosition.y", {{0, 2.8f}, {0.7f, 3.1f}, {1.8f, 2.8f}}),
                                         Curve("Body", "blendShape.Yawn", {{0, 0}, {0.6f, 100}, {1.3f, 100}, {1.8f, 0}})})}};
    for (const auto& eye : kEyes)
        yawn["curves"].push_back(Curve(eye, "blendShape.EyesClosed", {{0, 0}, {0.6f, 85}, {1.3f, 85}, {1.8f, 0}}));
    clips.push_back(yawn);
    clips.push_back({{"name", "Refuse"}, {"length", 0.9},
                     {"curves", json::array({Curve(kHead, "localEulerAngles.y",
                                                   {{0, 0}, {0.15f, 14}, {0.35f, -14}, {0.55f, 10}, {0.75f, -5}, {0.9f, 0}}),
                                             Curve(kHead, "localPosition.y", {{0, 2.8f}})})}});
    // A poke (or the start of a phrase): the body squashes and springs back.
    clips.push_back({{"name", "Poked"}, {"length", 0.5},
                     {"curves", json::array({Curve(kRoot, "localScale.y", {{0, 1}, {0.12f, 0.88f}, {0.28f, 1.05f}, {0.5f, 1}}),
                                             Curve(kRoot, "localScale.x", {{0, 1}, {0.12f, 1.08f}, {0.28f, 0.97f}, {0.5f, 1}}),
                                             Curve(kRoot, "localScale.z", {{0, 1}, {0.12f, 1.08f}, {0.28f, 0.97f}, {0.5f, 1}}),
                                             Curve(kHead, "localPosition.y", {{0, 2.8f}, {0.12f, 2.55f}, {0.3f, 2.9f}, {0.5f, 2.8f}})})}});
    for (const char* s : {"Eating", "Sleeping", "Listening"}) base.push_back(State(s, s, true));
    // Without a loop these three run out and leave by an ExitTransition; the looping states need a
    // condition to end.
    base.push_back(State("Poked", "Poked", false));
    base.push_back(State("Yawn", "Yawn", false));
    base.push_back(State("Refuse", "Refuse", false));

    json transitions = json::array();
    // The one pose that the graph's own transitions lead to; none of them enters the other nine.
    const std::string idle = "STATIC_HappyMax";
    // The two tests of IsSleeping are opposites, so one Start matches exactly one of these
    // transitions and their order does not matter.
    transitions.push_back(Transition("StartPose", idle, {Cond("Start", "If"), Cond("IsSleeping", "IfNot")}, 0.3f));
    transitions.push_back(Transition("StartPose", "Sleeping", {Cond("Start", "If"), Cond("IsSleeping", "If")}, 0.3f));
    // Sleep follows the bool alone, so a wake-up and a fall-asleep in one frame end asleep.
    std::vector<std::string> toSleep = awake;
    // Ten poses and these five make fifteen ways into Sleeping. A new awake state belongs here
    // too, or IsSleeping cannot take the pet straight out of it.
    for (const char* s : {"Eating", "Listening", "Yawn", "Refuse", "Poked"}) toSleep.push_back(s);
    for (const auto& s : toSleep) transitions.push_back(Transition(s, "Sleeping", {Cond("IsSleeping", "If")}, 0.5f));
    transitions.push_back(Transition("Sleeping", idle, {Cond("IsSleeping", "IfNot")}, 0.5f));
    // Any includes Sleeping, hence the IsSleeping guard at each call: without it EatingStart would
    // pull the pet out of Sleeping and the bool would send it straight back. With
    // canTransitionToSelf false, a repeated EatingStart does not restart the chew.
    auto any = [&](const std::string& to, json conditions, float duration) {
        json t = Transition("Any", to, std::move(conditions), duration);
        t["canTransitionToSelf"] = false;
        transitions.push_back(t);
    };
    any("Eating", {Cond("EatingStart", "If"), Cond("IsSleeping", "IfNot")}, 0.15f);
    any("Listening", {Cond("ListeningStart", "If"), Cond("IsSleeping", "IfNot")}, 0.25f);
    any("Yawn", {Cond("Yawning", "If"), Cond("IsSleeping", "IfNot")}, 0.2f);
    any("Refuse", {Cond("Refuses", "If"), Cond("IsSleeping", "IfNot")}, 0.1f);
    json reset = Transition("Any", "Poked", {Cond("Reset", "If"), Cond("IsSleeping", "IfNot")}, 0.05f);
    transitions.push_back(reset);
    transitions.push_back(ExitTransition("Poked", idle, 0.15f));
    transitions.push_back(Transition("Eating", idle, {Cond("EatingStop", "If")}, 0.25f));
    transitions.push_back(Transition("Listening", idle, {Cond("ListeningStop", "If")}, 0.25f));
    transitions.push_back(ExitTransition("Yawn", idle, 0.25f));
    transitions.push_back(ExitTransition("Refuse", idle, 0.2f));

    json layers = json::array();
    // base and transitions are copied here, so later additions to them would not reach the output.
    // No two layers drive the same property of the same path, so none overrides another: this one
    // moves Root and Head, Breathing scales Spine, and the face layers have their own shapes, brow
    // nodes and jaw.
    layers.push_back({{"name", "Base"}, {"defaultState", "StartPose"}, {"states", base}, {"transitions", transitions}});
    // Scales the spine and leaves Root's scale to the poses; the head hangs below the spine and so
    // rises with the breath.
    layers.push_back({{"name", "Breathing"},
                      {"weight", 1.0},
                      {"states", json::array({{{"name", "Breath"}, {"loop", true},
                                               {"clip", {{"name", "Breath"}, {"length", 3.2},
                                                         {"curves", json::array({
                                                              Curve(kSpine, "localScale.y", {{0, 1}, {1.6f, 1.03f}, {3.2f, 1}}),
                                                              Curve(kSpine, "localScale.x", {{0, 1}, {1.6f, 0.988f}, {3.2f, 1}}),
                                                              Curve(kSpine, "localScale.z", {{0, 1}, {1.6f, 0.988f}, {3.2f, 1}})})}}}}})}});
    json blink = json::array();
    for (const auto& eye : kEyes) blink.push_back(Curve(eye, "blendShape.Blink", {{0, 0}, {0.08f, 100}, {0.18f, 0}}));
    // EyesOpen has no clip and just waits. Leaving it takes the exit time and both conditions, so
    // RandomSeed at its default of 0 gives no blink while 0.6 lets one through. The lids are back
    // at 0 when the clip ends at 0.18, so the return needs no blend time.
    layers.push_back(
        {{"name", "Blinking"},
         {"weight", 1.0},
         {"states", json::array({{{"name", "EyesOpen"}, {"loop", true}},
                                 {{"name", "Blink"}, {"clip", {{"name", "Blink"}, {"length", 0.18}, {"curves", blink}}}}})},
         {"transitions",
          json::array({{{"from", "EyesOpen"}, {"to", "Blink"}, {"exitTime", 1.0},
                        {"conditions", json::array({Cond("RandomSeed", "Greater", 0.55f), Cond("IsSleeping", "IfNot")})}},
                       ExitTransition("Blink", "EyesOpen", 0)})}});
    // Happy moves the Lift node and Sad the Tilt node under it, so both can act on one brow at
    // once. The eyes take just 55 of their arch.
    json happyExtra = json::array({Curve(kHead + "/BrowL/Lift", "localPosition.y", {{0, 0}, {1, 0.3f}}),
                                   Curve(kHead + "/BrowR/Lift", "localPosition.y", {{0, 0}, {1, 0.3f}})});
    for (const auto& eye : kEyes) happyExtra.push_back(Curve(eye, "blendShape.Happy", {{0, 0}, {1, 55}}));
    layers.push_back(FaceLayer("Happy", happyExtra));
    layers.push_back(FaceLayer("Sad", json::array({Curve(kHead + "/BrowL/Lift/Tilt", "localEulerAngles.z", {{0, 0}, {1, 24}}),
                                                   Curve(kHead + "/BrowR/Lift/Tilt", "localEulerAngles.z", {{0, 0}, {1, -24}})})));
    layers.push_back(FaceLayer("Hungry", json::array()));
    json tiredExtra = json::array();
    // The spelling Tiered links the parameter, the Body shape and this eye shape; the STATIC_Tired
    // poses are separate names.
    for (const auto& eye : kEyes) tiredExtra.push_back(Curve(eye, "blendShape.Tiered", {{0, 0}, {1, 100}}));
    layers.push_back(FaceLayer("Tiered", tiredExtra));
    // The jaw is a mesh of its own, so the Body's mouth shape does not move it and it needs this
    // curve to drop with the opening.
    layers.push_back(FaceLayer("OpenMouth", json::array({Curve(kHead + "/Jaw/Mesh", "localPosition.y", {{0, 0}, {1, -0.6f}})})));
    layers.push_back(FaceLayer("CloseMouth", json::array()));

    return {{"_about", "Generated by tools/pet/make-pet; edit the generator, not this file."},
            {"parameters", parameters},
            {"layers", layers},
            {"clips", clips}};
}

// One layer on one node: the curves move, turn or scale Rig itself, with no blend shapes. The
// triggers carry the names of their target states, which lets one loop write the transitions from
// Any.
json GenerateDancerGraph() {
    const std::string rig = "Rig";
    json parameters = json::array();
    for (const char* t : {"Walk", "Jump", "Dance", "DanceAlt", "Happy"}) parameters.push_back({{"name", t}, {"type", "Trigger"}});
    auto clip = [](const std::string& name, float length, json curves) {
        return json{{"name", name}, {"length", length}, {"curves", std::move(curves)}};
    };
    json clips = json::array();
    // Just the opening state: no transition leads back to Idle.
    clips.push_back(clip("Idle", 2.0f, json::array({Curve(rig, "localScale.y", {{0, 1}, {1, 1.03f}, {2, 1}})})));
    // A waddle: short hops with a rock from side to side.
    clips.push_back(clip("Walk", 0.5f, json::array({Curve(rig, "localPosition.y", {{0, 0}, {0.125f, 0.25f}, {0.25f, 0}, {0.375f, 0.25f}, {0.5f, 0}}),
                                                    Curve(rig, "localEulerAngles.z", {{0, 0}, {0.125f, 6}, {0.25f, 0}, {0.375f, -6}, {0.5f, 0}})})));
    clips.push_back(clip("Jump", 0.6f, json::array({Curve(rig, "localPosition.y", {{0, 0}, {0.3f, 1.2f}, {0.6f, 0}}),
                                                    Curve(rig, "localScale.y", {{0, 0.85f}, {0.15f, 1.1f}, {0.45f, 1}, {0.6f, 0.9f}})})));
    // On the beat of a dance track: a bounce each half second and a sway over two.
    clips.push_back(clip("Dance", 2.0f, json::array({Curve(rig, "localPosition.y", {{0, 0}, {0.25f, 0.35f}, {0.5f, 0}, {0.75f, 0.35f}, {1, 0},
                                                                                    {1.25f, 0.35f}, {1.5f, 0}, {1.75f, 0.35f}, {2, 0}}),
                                                     Curve(rig, "localEulerAngles.z", {{0, -8}, {1, 8}, {2, -8}}),
                                                     Curve(rig, "localScale.y", {{0, 0.92f}, {0.25f, 1.05f}, {0.5f, 0.92f}, {0.75f, 1.05f}, {1, 0.92f},
                                                                                 {1.25f, 1.05f}, {1.5f, 0.92f}, {1.75f, 1.05f}, {2, 0.92f}})})));
    // A spin with a high jump.
    clips.push_back(clip("DanceAlt", 1.2f, json::array({Curve(rig, "localEulerAngles.y", {{0, 0}, {1.2f, 360}}),
                                                        Curve(rig, "localPosition.y", {{0, 0}, {0.3f, 0.8f}, {0.6f, 0}, {0.9f, 0.8f}, {1.2f, 0}})})));
    clips.push_back(clip("Happy", 0.8f, json::array({Curve(rig, "localPosition.y", {{0, 0}, {0.2f, 0.6f}, {0.4f, 0}, {0.6f, 0.6f}, {0.8f, 0}}),
                                                     Curve(rig, "localScale.x", {{0, 1}, {0.2f, 0.94f}, {0.4f, 1.08f}, {0.6f, 0.94f}, {0.8f, 1}})})));
    // The three states with loop off are those given an exit into Dance below; a new one-shot
    // needs both, or it has no end of its own.
    json states = json::array({State("Idle", "Idle", true), State("Walk", "Walk", true), State("Jump", "Jump", false),
                               State("Dance", "Dance", true), State("DanceAlt", "DanceAlt", false), State("Happy", "Happy", false)});
    json transitions = json::array();
    for (const char* t : {"Walk", "Jump", "Dance", "DanceAlt", "Happy"}) {
        json any = Transition("Any", t, {Cond(t, "If")}, 0.15f);
        // Unlike the pet's triggers, a repeated one restarts its clip: a second Jump in mid-air
        // begins the jump again.
        any["canTransitionToSelf"] = true;
        transitions.push_back(any);
    }
    for (const char* once : {"Jump", "DanceAlt", "Happy"}) transitions.push_back(ExitTransition(once, "Dance", 0.15f));
    json layers = json::array(
        {{{"name", "Base"}, {"defaultState", "Idle"}, {"states", states}, {"transitions", transitions}}});
    return {{"_about", "Generated by tools/pet/make-pet; edit the generator, not this file."},
            {"parameters", parameters},
            {"layers", layers},
            {"clips", clips}};
}

}  // namespace PetTools
