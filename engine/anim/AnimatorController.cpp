/*
 * Turns the JSON text of an animator graph into an immutable AnimatorController, checking every
 * cross-reference on the way. FromJson drives one GraphReader in a fixed order: parameters, then
 * clips, then layers, and in each layer the states before the transitions, because later parts
 * resolve names against earlier ones. Names become indices or clip pointers, so a finished graph
 * holds no unresolved names. Errors go through gj::Fail, and the code after each check relies on
 * that call not returning. Parse turns those exceptions into a null result with a reason,
 * SharedFromFile adds a cache per path, and RegisterLoaders turns failures back into exceptions
 * for the catalog.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/GraphJson.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/data/Json.h"

namespace engine {
namespace {

using nlohmann::json;
namespace gj = GraphJson;
using Type = AnimatorControllerParameterType;
using Mode = AnimatorController::ConditionMode;
using Source = AnimatorController::InterruptionSource;

// Pairs an enumerator with its JSON spelling. The views point at string literals, so they stay
// valid for the whole run.
struct TypeName {
    Type type;
    std::string_view name;
};
// Serves three purposes: reading a "type" member, listing the choices in an error message, and
// naming a type in TypeNameOf. A new parameter type needs a row here, or ReadParameters rejects
// its name as unknown.
constexpr TypeName kTypeNames[] = {
    {Type::Float, "Float"}, {Type::Int, "Int"}, {Type::Bool, "Bool"}, {Type::Trigger, "Trigger"}};

// Same pairing as TypeName, for condition modes; ReadCondition searches it by exact,
// case-sensitive name.
struct ModeName {
    Mode mode;
    std::string_view name;
};
// A mode added here also needs a case in ModeFits, otherwise its conditions are refused for every
// parameter type.
constexpr ModeName kModeNames[] = {{Mode::If, "If"},           {Mode::IfNot, "IfNot"},
                                   {Mode::Greater, "Greater"}, {Mode::Less, "Less"},
                                   {Mode::Equals, "Equals"},   {Mode::NotEqual, "NotEqual"}};

// Same pairing for interruption sources, searched by ReadTransition.
struct SourceName {
    Source source;
    std::string_view name;
};
// The row order is also the order in which the error message lists the choices.
constexpr SourceName kSourceNames[] = {{Source::None, "None"},
                                       {Source::Source, "Source"},
                                       {Source::Destination, "Destination"},
                                       {Source::SourceThenDestination, "SourceThenDestination"},
                                       {Source::DestinationThenSource, "DestinationThenSource"}};

// Joins the names of any of the three tables for an error message; kTypeNames gives "Float, Int,
// Bool, Trigger". It needs no more than a `name` field in each row.
template <class Table>
std::string Choices(const Table& table) {
    std::string out;
    // The right-hand side is evaluated before the append, so `out` is still empty for the first
    // row and that row gets no separator.
    for (const auto& row : table) out += (out.empty() ? "" : ", ") + std::string(row.name);
    return out;
}

std::string_view TypeNameOf(Type t) {
    for (const auto& row : kTypeNames)
        if (row.type == t) return row.name;
    // Reached only by a value without a row in the table; the caller is building an error message,
    // so a placeholder is enough.
    return "?";
}

// Which parameter types each condition mode can test.
bool ModeFits(Mode mode, Type type) {
    switch (mode) {
        case Mode::If:
            return type == Type::Bool || type == Type::Trigger;
        case Mode::IfNot:
            return type == Type::Bool;
        case Mode::Greater:
        case Mode::Less:
            return type == Type::Float || type == Type::Int;
        case Mode::Equals:
        case Mode::NotEqual:
            return type == Type::Int;
    }
    // There is no default case above, so a compiler can warn about an unhandled enumerator. A
    // value that matches no case fits no type.
    return false;
}

// Adds the quotes without escaping anything inside, which suits messages but not JSON output.
std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Holds the reading steps for one graph. ReadClips leaves the named clips in `named_` for
// ReadState to look up, so an instance belongs to a single graph and ReadClips must run before
// ReadLayer.
class GraphReader {
public:
    // Fills the list and its hash-to-position map together, so that index[hash] is always the
    // position of that parameter in `out`. States and conditions store these positions, so the
    // list must not be reordered afterwards.
    void ReadParameters(const json& list, std::vector<AnimatorControllerParameter>& out,
                        std::unordered_map<int, int>& index) {
        gj::ExpectArray(list, "parameters");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = gj::Item("", "parameters", i);
            const json& p = list[i];
            gj::ExpectObject(p, at);
            gj::AllowMembers(p, {"name", "type", "default"}, at);
            AnimatorControllerParameter param;
            param.name = gj::String(p, "name", at);
            if (param.name.empty()) gj::Fail(at, "a parameter needs a name");
            param.nameHash = Animator::StringToHash(param.name);
            const std::string type = gj::String(p, "type", at);
            bool known = false;
            // The comma makes both assignments part of the `if`; without a match param.type keeps
            // its initial value and `known` stays false.
            for (const auto& row : kTypeNames)
                if (row.name == type) param.type = row.type, known = true;
            if (!known)
                gj::Fail(at + ".type",
                         "unknown type " + Quoted(type) + " (expected " + Choices(kTypeNames) + ")");
            // Only the default that belongs to the declared type is read; the other default fields
            // keep their initial values.
            switch (param.type) {
                case Type::Float:
                    param.defaultFloat = gj::Number(p, "default", at, 0.0f);
                    break;
                case Type::Int:
                    param.defaultInt = gj::Integer(p, "default", at, 0);
                    break;
                case Type::Bool:
                    param.defaultBool = gj::Bool(p, "default", at, false);
                    break;
                case Type::Trigger:
                    if (gj::Has(p, "default")) gj::Fail(at, "a trigger has no default");
                    break;
            }
            // out.size() is the position this parameter will take once pushed below. On a clash
            // emplace leaves the old entry alone, so it->second still leads to the earlier
            // parameter for the message. Lookups go by hash alone, so two different names with one
            // hash are as unusable as a duplicate name.
            auto [it, added] = index.emplace(param.nameHash, static_cast<int>(out.size()));
            if (!added) {
                const std::string& other = out[static_cast<size_t>(it->second)].name;
                gj::Fail(at, other == param.name
                                 ? "a second parameter named " + Quoted(param.name)
                                 : "parameters " + Quoted(other) + " and " + Quoted(param.name) +
                                       " have the same hash; rename one");
            }
            out.push_back(std::move(param));
        }
    }

    // Clip names must be unique within this section, because states refer to these clips by name.
    void ReadClips(const json& list, std::vector<std::shared_ptr<const AnimationClip>>& out) {
        gj::ExpectArray(list, "clips");
        std::unordered_set<std::string> names;
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = gj::Item("", "clips", i);
            auto clip = AnimationClip::FromJson(list[i], at);
            if (!names.insert(clip->GetName()).second)
                gj::Fail(at, "a second clip named " + Quoted(clip->GetName()));
            out.push_back(std::move(clip));
        }
        // Snapshot taken before any layer is read. Inline clips are later appended to the same
        // list that `out` refers to, but not to this copy, so a state cannot refer by name to
        // another state's inline clip.
        named_ = out;
    }

    // `clips` is the clip list of the same graph that is passed as const; it is separate because
    // inline clips of the states are appended to it.
    AnimatorController::Layer ReadLayer(const json& j, const std::string& at, const AnimatorController& graph,
                                        std::vector<std::shared_ptr<const AnimationClip>>& clips) {
        gj::ExpectObject(j, at);
        gj::AllowMembers(j, {"name", "weight", "defaultState", "states", "transitions"}, at);
        AnimatorController::Layer layer;
        layer.name = gj::String(j, "name", at);
        if (layer.name.empty()) gj::Fail(at, "a layer needs a name");
        layer.weight = gj::Number(j, "weight", at, 1.0f);
        // Applies to the first layer too, although FromJson replaces its weight afterwards: 1.5 is
        // an error there, while 0.3 is accepted and becomes 1.
        if (layer.weight < 0 || layer.weight > 1) gj::Fail(at + ".weight", "must lie in 0..1");
        if (!gj::Has(j, "states")) gj::Fail(at, "missing \"states\"");
        const json& states = j["states"];
        gj::ExpectArray(states, at + ".states");
        if (states.empty()) gj::Fail(at + ".states", "a layer needs at least one state");
        // The partly filled layer is passed in so that ReadState can compare the new state with
        // those already read and use the layer's name, which must therefore be set by now.
        for (size_t i = 0; i < states.size(); ++i)
            layer.states.push_back(ReadState(states[i], gj::Item(at, "states", i), layer, graph, clips));

        // Without this member defaultState stays 0, which is valid because an empty state list was
        // refused above.
        if (gj::Has(j, "defaultState")) {
            const std::string name = gj::String(j, "defaultState", at);
            layer.defaultState = StateIndex(layer, name);
            if (layer.defaultState < 0) gj::Fail(at + ".defaultState", "no state named " + Quoted(name));
        }
        // All states exist by now, so a transition may name a state declared anywhere in the
        // layer.
        if (gj::Has(j, "transitions")) {
            const json& transitions = j["transitions"];
            gj::ExpectArray(transitions, at + ".transitions");
            for (size_t i = 0; i < transitions.size(); ++i) {
                auto t = ReadTransition(transitions[i], gj::Item(at, "transitions", i), layer, graph);
                // The index has to be taken before the push at the end of the loop. Transitions
                // are stored once in the layer, while states and the "Any" list hold indices: if
                // transitions 0 and 2 start at one state and 1 at "Any", that state gets {0, 2}
                // and the "Any" list {1}, which keeps the file's order within each list.
                const int index = static_cast<int>(layer.transitions.size());
                if (t.from == AnimatorController::kAnyState)
                    layer.anyStateTransitions.push_back(index);
                else
                    layer.states[static_cast<size_t>(t.from)].transitions.push_back(index);
                layer.transitions.push_back(std::move(t));
            }
        }
        return layer;
    }

private:
    // Compares full names rather than hashes. The -1 for "not found" equals kAnyState, so callers
    // must check the result before storing it as a transition's source.
    static int StateIndex(const AnimatorController::Layer& layer, const std::string& name) {
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == name) return static_cast<int>(i);
        return -1;
    }

    AnimatorController::State ReadState(const json& j, const std::string& at,
                                        const AnimatorController::Layer& layer,
                                        const AnimatorController& graph,
                                        std::vector<std::shared_ptr<const AnimationClip>>& clips) {
        gj::ExpectObject(j, at);
        gj::AllowMembers(j, {"name", "clip", "speed", "loop", "tag", "timeParameter"}, at);
        AnimatorController::State s;
        s.name = gj::String(j, "name", at);
        if (s.name.empty()) gj::Fail(at, "a state needs a name");
        // Tested before the hashes so that a plain duplicate gets the clearer message; the loop
        // below then catches different names that share a hash, which FindState could not tell
        // apart.
        if (StateIndex(layer, s.name) >= 0) gj::Fail(at, "a second state named " + Quoted(s.name));
        s.nameHash = Animator::StringToHash(s.name);
        // The state "Idle" in the layer "Base" hashes "Base.Idle", so FindState accepts either the
        // short or the full form.
        s.fullPathHash = Animator::StringToHash(layer.name + "." + s.name);
        for (const auto& other : layer.states)
            if (other.nameHash == s.nameHash)
                gj::Fail(at, "states " + Quoted(other.name) + " and " + Quoted(s.name) +
                                 " have the same hash; rename one");
        s.tag = gj::String(j, "tag", at, "");
        // An untagged state has tagHash 0 and skips the hash function.
        s.tagHash = s.tag.empty() ? 0 : Animator::StringToHash(s.tag);
        // A string refers to the "clips" section, an object defines a clip in place, and a missing
        // member leaves the pointer null, which makes an empty state of length 1.
        if (gj::Has(j, "clip")) {
            const json& c = j["clip"];
            if (c.is_string()) {
                const std::string name = c.get<std::string>();
                for (const auto& clip : named_)
                    if (clip->GetName() == name) s.clip = clip;
                if (!s.clip) gj::Fail(at + ".clip", "no clip named " + Quoted(name) + " in \"clips\"");
            } else if (c.is_object()) {
                // The state's name is passed along with the inline object. The clip is then shared
                // between the graph's list and this state.
                auto clip = AnimationClip::FromJson(c, at + ".clip", s.name);
                clips.push_back(clip);
                s.clip = std::move(clip);
            } else {
                gj::Fail(at + ".clip", "expected a clip name or a clip object");
            }
        }
        s.speed = gj::Number(j, "speed", at, 1.0f);
        // Must follow the clip lookup, since the clip supplies the fallback; an empty state
        // without "loop" does not loop.
        s.loop = gj::Bool(j, "loop", at, s.clip && s.clip->IsLooping());
        if (gj::Has(j, "timeParameter")) {
            const std::string name = gj::String(j, "timeParameter", at);
            s.timeParameter = graph.FindParameter(Animator::StringToHash(name));
            if (s.timeParameter < 0) gj::Fail(at + ".timeParameter", "no parameter named " + Quoted(name));
            // The index was checked as non-negative just above, so the cast cannot wrap around.
            if (graph.GetParameters()[static_cast<size_t>(s.timeParameter)].type != Type::Float)
                gj::Fail(at + ".timeParameter", Quoted(name) + " is not a Float parameter");
        }
        return s;
    }

    AnimatorController::Transition ReadTransition(const json& j, const std::string& at,
                                                  const AnimatorController::Layer& layer,
                                                  const AnimatorController& graph) {
        gj::ExpectObject(j, at);
        gj::AllowMembers(j,
                         {"from", "to", "conditions", "hasExitTime", "exitTime", "duration",
                          "normalizedDuration", "offset", "interruptionSource", "canTransitionToSelf"},
                         at);
        AnimatorController::Transition t;
        const std::string from = gj::String(j, "from", at);
        // "Any" is tested before state names, and t.from then keeps its initial kAnyState. Any
        // other name has to resolve, so a misspelt source never turns into an "Any" transition.
        if (from != "Any") {
            t.from = StateIndex(layer, from);
            if (t.from < 0)
                gj::Fail(at + ".from", "no state named " + Quoted(from) + " in layer " + Quoted(layer.name));
        }
        const std::string to = gj::String(j, "to", at);
        t.to = StateIndex(layer, to);
        if (t.to < 0)
            gj::Fail(at + ".to", "no state named " + Quoted(to) + " in layer " + Quoted(layer.name));

        if (gj::Has(j, "conditions")) {
            const json& list = j["conditions"];
            gj::ExpectArray(list, at + ".conditions");
            for (size_t i = 0; i < list.size(); ++i)
                t.conditions.push_back(ReadCondition(list[i], gj::Item(at, "conditions", i), graph));
        }
        // Giving "exitTime": 0.9 alone switches the exit time on; an explicit "hasExitTime": false
        // still wins, and the time is stored but not in force.
        t.hasExitTime = gj::Bool(j, "hasExitTime", at, gj::Has(j, "exitTime"));
        t.exitTime = gj::Number(j, "exitTime", at, 1.0f);
        if (t.exitTime < 0) gj::Fail(at + ".exitTime", "must not be negative");
        if (gj::Has(j, "duration") && gj::Has(j, "normalizedDuration"))
            gj::Fail(at, "give \"duration\" (seconds) or \"normalizedDuration\", not both");
        // With neither member given this is true and the duration is 0 seconds, an immediate cut.
        // "normalizedDuration": 0.25 gives false and 0.25, a quarter of the source state's length.
        t.fixedDuration = !gj::Has(j, "normalizedDuration");
        t.duration =
            t.fixedDuration ? gj::Number(j, "duration", at, 0.0f) : gj::Number(j, "normalizedDuration", at);
        if (t.duration < 0) gj::Fail(at, "a transition's duration must not be negative");
        t.offset = gj::Number(j, "offset", at, 0.0f);
        if (t.offset < 0) gj::Fail(at + ".offset", "must not be negative");
        const std::string source = gj::String(j, "interruptionSource", at, "None");
        bool known = false;
        for (const auto& row : kSourceNames)
            if (row.name == source) t.interruptionSource = row.source, known = true;
        if (!known)
            gj::Fail(at + ".interruptionSource",
                     "unknown source " + Quoted(source) + " (expected " + Choices(kSourceNames) + ")");
        t.canTransitionToSelf = gj::Bool(j, "canTransitionToSelf", at, true);

        // These checks combine several members, so they come after all of them are read. A
        // transition with neither conditions nor an exit time would have nothing to decide when it
        // fires.
        if (t.from == AnimatorController::kAnyState && t.conditions.empty())
            gj::Fail(at, "a transition from \"Any\" needs conditions");
        if (t.from == AnimatorController::kAnyState && t.hasExitTime)
            gj::Fail(at, "a transition from \"Any\" has no exit time");
        if (!t.hasExitTime && t.conditions.empty())
            gj::Fail(at, "a transition needs conditions or an exit time");
        return t;
    }

    // Resolves the parameter first, because its type decides which modes and thresholds are
    // acceptable.
    AnimatorController::Condition ReadCondition(const json& j, const std::string& at,
                                                const AnimatorController& graph) {
        gj::ExpectObject(j, at);
        gj::AllowMembers(j, {"param", "mode", "threshold"}, at);
        AnimatorController::Condition c;
        const std::string name = gj::String(j, "param", at);
        c.parameter = graph.FindParameter(Animator::StringToHash(name));
        if (c.parameter < 0) gj::Fail(at + ".param", "no parameter named " + Quoted(name));
        const std::string mode = gj::String(j, "mode", at);
        bool known = false;
        for (const auto& row : kModeNames)
            if (row.name == mode) c.mode = row.mode, known = true;
        if (!known)
            gj::Fail(at + ".mode",
                     "unknown mode " + Quoted(mode) + " (expected " + Choices(kModeNames) + ")");
        const Type type = graph.GetParameters()[static_cast<size_t>(c.parameter)].type;
        if (!ModeFits(c.mode, type))
            gj::Fail(at, "mode " + mode + " cannot test the " + std::string(TypeNameOf(type)) +
                             " parameter " + Quoted(name));
        // If and IfNot need no threshold: one in the file is allowed but not read, and the field
        // stays 0. The other modes have no fallback value here.
        if (c.mode != Mode::If && c.mode != Mode::IfNot) {
            c.threshold = gj::Number(j, "threshold", at);
            // Equals with 2.5 is refused, since round(2.5) is 3 and no Int could ever match it.
            // Greater with 2.5 is accepted, because it still separates 2 from 3.
            if (type == Type::Int && (c.mode == Mode::Equals || c.mode == Mode::NotEqual) &&
                c.threshold != std::round(c.threshold))
                gj::Fail(at + ".threshold", "an Int parameter is compared with a whole number");
        }
        return c;
    }

    // Clips of the "clips" section; empty when the graph has none, in which case any clip given by
    // name is an error.
    std::vector<std::shared_ptr<const AnimationClip>> named_;
};

}  // namespace

// Linear search in declaration order, so the first state that matches by either hash wins.
int AnimatorController::Layer::FindState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

// The result is a position in parameters_, the same number that conditions and timeParameter
// store.
int AnimatorController::FindParameter(int nameHash) const {
    auto it = parameterIndex_.find(nameHash);
    return it == parameterIndex_.end() ? -1 : it->second;
}

// Inline clips are not checked for unique names, so several may match. The first one wins, and
// clips of the "clips" section precede inline ones.
std::shared_ptr<const AnimationClip> AnimatorController::FindClip(std::string_view name) const {
    for (const auto& clip : clips_)
        if (clip->GetName() == name) return clip;
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json& j) {
    gj::ExpectObject(j, "");
    gj::AllowMembers(j, {"parameters", "layers", "clips"}, "");
    auto graph = std::make_shared<AnimatorController>();
    GraphReader reader;
    // The order here is fixed by the code, not by the order of members in the file: layers look up
    // parameters through the graph and clips through the reader.
    if (gj::Has(j, "parameters"))
        reader.ReadParameters(j["parameters"], graph->parameters_, graph->parameterIndex_);
    if (gj::Has(j, "clips")) reader.ReadClips(j["clips"], graph->clips_);
    if (!gj::Has(j, "layers")) gj::Fail("", "missing \"layers\"");
    const json& layers = j["layers"];
    gj::ExpectArray(layers, "layers");
    if (layers.empty()) gj::Fail("layers", "a graph needs at least one layer");
    for (size_t i = 0; i < layers.size(); ++i) {
        const std::string at = gj::Item("", "layers", i);
        // The graph is passed half built; its parameters are complete, and its clip list may grow
        // during this call.
        Layer layer = reader.ReadLayer(layers[i], at, *graph, graph->clips_);
        for (const Layer& other : graph->layers_)
            if (other.name == layer.name) gj::Fail(at, "a second layer named " + Quoted(layer.name));
        graph->layers_.push_back(std::move(layer));
    }
    // Overrides whatever weight the file gave the first layer; front() is valid because an empty
    // "layers" was refused above.
    graph->layers_.front().weight = 1.0f;
    return graph;
}

// The key is the path exactly as given, so two spellings of one file are loaded and stored
// separately. A stored graph lives until the program ends, and later changes to its file are not
// picked up.
std::shared_ptr<const AnimatorController> AnimatorController::SharedFromFile(const std::string& path, std::string* error) {
    static std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> graphs;
    if (auto it = graphs.find(path); it != graphs.end()) return it->second;
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "cannot open it";
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::shared_ptr<const AnimatorController> graph = Parse(text.str(), error);
    // Failures are not stored, which is what lets the next call try the file again.
    if (graph) graphs[path] = graph;
    return graph;
}

// `error` may be null and is written only on failure, so callers should test the returned pointer
// rather than the string.
std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, std::string* error) {
    std::string reason;
    auto j = Json::TryParse(text, &reason);
    if (!j) {
        if (error) *error = "not valid JSON: " + reason;
        return nullptr;
    }
    // FromJson reports bad content by throwing, and the JSON library can throw its own type; both
    // end up as a null result here. Other exceptions, such as running out of memory, pass through.
    try {
        return FromJson(*j);
    } catch (const JsonError& e) {
        if (error) *error = e.what();
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
    }
    return nullptr;
}

void AnimatorController::RegisterLoaders(AssetCatalog& catalog) {
    // The catalog's loaders signal failure by throwing, so the reason from Parse is wrapped in a
    // JsonError with a prefix that tells the kind of asset.
    catalog.RegisterLoader<AnimatorController>([](const AssetSource& source) {
        std::string error;
        auto graph = Parse(source.bytes, &error);
        if (!graph) throw JsonError("animator graph: " + error);
        return graph;
    });
    catalog.RegisterLoader<AnimationClip>([](const AssetSource& source) {
        std::string reason;
        auto j = Json::TryParse(source.bytes, &reason);
        if (!j) throw JsonError("animation clip: not valid JSON: " + reason);
        // The file name without its directory and last extension, so "clips/walk.json" gives
        // "walk"; it is passed on as the name argument, as ReadState does with the state's name.
        std::string name = source.path.stem().string();
        return AnimationClip::FromJson(*j, "", std::move(name));
    });
}

}  // namespace engine
