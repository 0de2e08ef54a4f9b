#pragma once
// An animator graph: parameters, layers of states with transitions, and the clips the states play.
// It is immutable data shared by every Animator that plays it; the live values live in the Animator.
//
// The JSON format (assets/animators/*.json; Example.json is a commented example). Members whose names
// start with "_" are notes and are ignored; any other unknown member is an error, so typos are caught.
//
//   {
//     "parameters": [                        declared order is the order GetParameters() lists
//       {"name": "Jump", "type": "Trigger"},
//       {"name": "IsSleeping", "type": "Bool", "default": false},
//       {"name": "Count", "type": "Int", "default": 0},
//       {"name": "Happy", "type": "Float", "default": 0.0}
//     ],
//     "layers": [                            in override order; the first layer's weight is always 1
//       {
//         "name": "Base", "weight": 1.0,
//         "defaultState": "Idle",              optional; the first state otherwise
//         "states": [
//           {"name": "Idle", "clip": "Idle",   a clip of the "clips" section, or a clip object inline,
//            "speed": 1.0,                     or no clip: an empty state that lasts 1 s
//            "loop": true,                     optional; the clip's own "loop" otherwise
//            "tag": "Rest",                    optional; AnimatorStateInfo::IsTag
//            "timeParameter": "Happy"}         optional Float: the state does not advance by itself; its
//         ],                                   normalised time is the parameter's value
//         "transitions": [                     tried in order: those from "Any" first, then the state's
//           {"from": "Idle",                   a state of this layer, or "Any"
//            "to": "Jump",
//            "conditions": [                   all must hold
//              {"param": "Jump", "mode": "If"},                       If / IfNot: Bool (If also Trigger)
//              {"param": "Happy", "mode": "Greater", "threshold": 0.5}, Greater / Less: Float, Int
//              {"param": "Count", "mode": "Equals", "threshold": 2}],   Equals / NotEqual: Int
//            "hasExitTime": true,              default: true when "exitTime" is given
//            "exitTime": 0.9,                  normalised time of the source state; default 1
//            "duration": 0.25,                 seconds, or instead "normalizedDuration": a fraction
//                                              of the source state's length; default 0 (a cut)
//            "offset": 0.0,                    normalised time the destination starts at
//            "interruptionSource": "None",     None, Source, Destination, SourceThenDestination or
//                                              DestinationThenSource: whose transitions may cut in
//                                              (those from "Any" may, unless None)
//            "canTransitionToSelf": true}      "Any" transitions only: may restart the current state
//         ]
//       }
//     ],
//     "clips": [
//       {"name": "Idle", "loop": true,
//        "length": 1.0,                        optional; the last key or event time otherwise
//        "curves": [
//          {"path": "Body",                    relative to the animator's object; "" is the object
//           "property": "localPosition.y",     see AnimatedProperty.h for the property names
//           "keys": [[0, 0], [0.5, 0.2, 0, 0], [1, 0]]}],  [time, value] takes straight-line tangents;
//                                                          [time, value, inTangent, outTangent]
//        "events": [{"time": 0.5, "function": "ChewingStart",
//                    "string": "", "float": 0, "int": 0}]}  arguments optional
//     ]
//   }
//
// Exit times: a transition with an exit time may fire once its source state's normalised time reaches
// exitTime, at the exact moment within the frame; on a looping state an exitTime below 1 is met once per
// loop (at n + exitTime). Conditions are checked at that moment. Triggers in a firing transition's
// conditions are consumed. A transition needs conditions or an exit time; one from "Any" needs
// conditions and has no exit time.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorControllerParameter.h"

namespace engine {

class AssetCatalog;

class AnimatorController {
public:
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    enum class InterruptionSource { None, Source, Destination, SourceThenDestination, DestinationThenSource };

    static constexpr int kAnyState = -1;

    struct Condition {
        int parameter = -1;  // index into GetParameters()
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        int from = kAnyState;  // state index, or kAnyState
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float duration = 0.0f;
        bool fixedDuration = true;  // duration in seconds; else a fraction of the source state's length
        float offset = 0.0f;
        InterruptionSource interruptionSource = InterruptionSource::None;
        bool canTransitionToSelf = true;
    };
    struct State {
        std::string name;
        int nameHash = 0;
        int fullPathHash = 0;
        std::string tag;
        int tagHash = 0;
        std::shared_ptr<const AnimationClip> clip;  // null: an empty state
        float speed = 1.0f;
        bool loop = false;
        int timeParameter = -1;
        std::vector<int> transitions;  // indices into Layer::transitions, from this state, in order
        // Seconds of the clip's timeline (1 for an empty state).
        float ClipLength() const { return clip ? clip->GetLength() : 1.0f; }
    };
    struct Layer {
        std::string name;
        float weight = 1.0f;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> transitions;
        std::vector<int> anyStateTransitions;
        // By short name hash or full path hash; -1 when absent.
        int FindState(int hash) const;
    };

    // Throws JsonError naming the member at fault.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j);
    // nullptr on failure, with the reason in `error`.
    static std::shared_ptr<AnimatorController> Parse(std::string_view text, std::string* error = nullptr);
    // A graph file read once per path and shared; nullptr (and the reason in `error`) for a missing or bad
    // file, which is tried again on the next call.
    static std::shared_ptr<const AnimatorController> SharedFromFile(const std::string& path, std::string* error = nullptr);
    // Adds loaders for AnimatorController and AnimationClip (a clip object of the format above).
    static void RegisterLoaders(AssetCatalog& catalog);

    const std::vector<AnimatorControllerParameter>& GetParameters() const { return parameters_; }
    int FindParameter(int nameHash) const;  // -1 when absent
    const std::vector<Layer>& GetLayers() const { return layers_; }
    // Clips of the "clips" section first, then inline ones.
    const std::vector<std::shared_ptr<const AnimationClip>>& GetClips() const { return clips_; }
    std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;

private:
    std::vector<AnimatorControllerParameter> parameters_;
    std::unordered_map<int, int> parameterIndex_;
    std::vector<Layer> layers_;
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
};

}  // namespace engine
