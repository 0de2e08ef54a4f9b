/*
 * Plays a controller graph on an object by stepping time through its states and writing the
 * blended result. Setters and state requests only record values; Tick uses them, first binding
 * curves to channels if needed, then stepping every layer, blending the layer samples into one
 * pose and writing it. Stepping queues state callbacks and clip events in callbacks_ and
 * firedEvents_, which run only after the pose is written. The graph is shared and const, while
 * parameters_ and layers_ hold this animator's live state, indexed in parallel with the graph's
 * own lists. SetController therefore rebuilds them together, and waits if a Tick is under way.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

#include <fmt/format.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;
using Source = AnimatorController::InterruptionSource;
using Mode = AnimatorController::ConditionMode;

// Sub-frame moments are computed, so rounding may leave a state a hair short of an exit time.
constexpr double kTimeEpsilon = 1e-9;
// Larger than any finite horizon, so an exit that cannot be reached fails the ordinary delay
// comparison with no special case.
constexpr double kNever = std::numeric_limits<double>::infinity();
// Upper bound on the loop in StepLayer. As only one transition may start per update, the longest
// path takes four passes: finish a blend, start another, finish that one too, then advance the
// remaining time.
constexpr int kMaxStepsPerUpdate = 8;

std::string_view TypeName(Type t) {
    switch (t) {
        case Type::Float:
            return "Float";
        case Type::Int:
            return "Int";
        case Type::Bool:
            return "Bool";
        case Type::Trigger:
            return "Trigger";
    }
    return "?";
}

// Calls made by hash carry no name, so the message falls back to the number.
std::string Label(int id, std::string_view name) {
    return name.empty() ? fmt::format("with hash {}", id) : fmt::format("\"{}\"", name);
}

// A free coroutine holding a Ref instead of a member using `this`, because the animator can be
// destroyed while the load is suspended. The address is taken by value so that the coroutine frame
// owns it.
Task<bool> LoadInto(Ref<Animator> animator, std::string address) {
    App& app = App::Current();
    AnimationSystem::Of(app).EnsureLoaders();
    AssetCatalog& catalog = app.Extension<AssetCatalog>();
    // Copied before the first suspension, since the object may no longer exist when a failure has
    // to be logged.
    const std::string owner =
        animator && animator->GetGameObject() ? animator->GetGameObject()->GetName() : "?";
    std::shared_ptr<AnimatorController> graph;
    try {
        graph = co_await catalog.Load<AnimatorController>(address);
    } catch (const std::exception& e) {
        Log::Error("Animator on '{}': {}", owner, e.what());
        co_return false;
    }
    // Resolved again only after the await; a pointer taken earlier could dangle by now.
    Animator* a = animator.Get();
    if (!a) co_return false;
    a->SetController(std::move(graph));
    co_return true;
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// Unsigned arithmetic makes the multiplication wrap modulo 2^32, and reading bytes as unsigned
// char gives non-ASCII names the same hash whether or not char is signed. The cast to int means
// that valid ids can be negative.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

std::string Animator::Owner() const {
    return "Animator on '" + (GetGameObject() ? GetGameObject()->GetName() : std::string("?")) + "'";
}

// Layers and parameters are left alone here and in OnDisable, so an animator that is enabled again
// resumes where it stopped.
void Animator::OnEnable() {
    system_ = &AnimationSystem::Of(App::Current());
    system_->Register(this);
}

// Unregisters from the very system that OnEnable stored; the null check makes a disable without a
// matching enable do nothing.
void Animator::OnDisable() {
    if (system_) system_->Unregister(this);
    system_ = nullptr;
}

Task<bool> Animator::LoadController(std::string address) {
    return LoadInto(Ref<Animator>(this), std::move(address));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (ticking_) {
        // The optional is engaged even when the pointer inside is null, which keeps a request to
        // remove the controller distinct from no request at all. A later call in the same update
        // replaces an earlier one.
        pendingController_ = std::move(controller);
        return;
    }
    // Everything cleared below is indexed by, or derived from, the old graph, so none of it may
    // outlive the switch. Clearing bound_ makes the next Tick bind again, and clearing warned_
    // lets the new graph report its own problems.
    controller_ = std::move(controller);
    parameters_.clear();
    layers_.clear();
    callbacks_.clear();
    firedEvents_.clear();
    bindings_.Clear();
    clipChannels_.clear();
    stateClips_.clear();
    bound_ = false;
    warned_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->GetParameters())
        parameters_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    // `entered` stays false, so the default state's Enter callback is not queued until the layer
    // is first stepped.
    for (const auto& layer : controller_->GetLayers()) {
        LayerRun run;
        run.current.state = layer.defaultState;
        run.weight = layer.weight;
        layers_.push_back(std::move(run));
    }
    // Behaviours survive a controller change, so their names are checked against the new graph.
    // This has to follow the loop above, because HasState and GetLayerCount rely on layers_ being
    // filled.
    for (const Attached& b : behaviours_) {
        bool found = false;
        for (int l = 0; l < GetLayerCount(); ++l)
            found = found || ((b.layer < 0 || b.layer == l) && HasState(l, b.nameHash));
        if (!found) Log::Warning("{}: no state \"{}\" for its behaviour", Owner(), b.stateName);
    }
}

// Parameters

Animator::ParameterValue* Animator::Parameter(int id, std::string_view name, Type type,
                                              bool triggerToo) const {
    // Warnings are keyed by id, so a setter called every frame logs once instead of flooding the
    // log. The set is mutable because const getters come through here too.
    if (!controller_) {
        if (warned_.insert(id).second)
            Log::Warning("{}: no controller; parameter {} ignored", Owner(), Label(id, name));
        return nullptr;
    }
    const int index = controller_->FindParameter(id);
    if (index < 0) {
        if (warned_.insert(id).second) Log::Warning("{}: no parameter {}", Owner(), Label(id, name));
        return nullptr;
    }
    const auto& p = controller_->GetParameters()[static_cast<size_t>(index)];
    if (p.type != type && !(triggerToo && p.type == Type::Trigger)) {
        if (warned_.insert(id).second)
            Log::Warning("{}: parameter \"{}\" is of type {}, not {}", Owner(), p.name, TypeName(p.type),
                         TypeName(type));
        return nullptr;
    }
    // Getters and setters share this const lookup. The cast only removes the const that this
    // method itself adds to parameters_; the getters read through the result and never write.
    return const_cast<ParameterValue*>(&parameters_[static_cast<size_t>(index)]);
}

// A trigger is stored in the same bool field as a Bool parameter. What sets it apart is that
// StartTransition clears it once a transition testing it starts.
void Animator::SetTrigger(int id, std::string_view name) {
    if (auto* v = Parameter(id, name, Type::Trigger)) v->b = true;
}
void Animator::ResetTrigger(int id, std::string_view name) {
    if (auto* v = Parameter(id, name, Type::Trigger)) v->b = false;
}
void Animator::SetBool(int id, bool value, std::string_view name) {
    if (auto* v = Parameter(id, name, Type::Bool)) v->b = value;
}
// Passes triggerToo, so this is the one accessor that accepts two parameter types. A missing
// parameter reads as false.
bool Animator::GetBool(int id, std::string_view name) const {
    const auto* v = Parameter(id, name, Type::Bool, true);
    return v && v->b;
}
void Animator::SetInteger(int id, int value, std::string_view name) {
    if (auto* v = Parameter(id, name, Type::Int)) v->i = value;
}
int Animator::GetInteger(int id, std::string_view name) const {
    const auto* v = Parameter(id, name, Type::Int);
    return v ? v->i : 0;
}
void Animator::SetFloat(int id, float value, std::string_view name) {
    if (auto* v = Parameter(id, name, Type::Float)) v->f = value;
}
float Animator::GetFloat(int id, std::string_view name) const {
    const auto* v = Parameter(id, name, Type::Float);
    return v ? v->f : 0.0f;
}

std::vector<AnimatorControllerParameter> Animator::GetParameters() const {
    return controller_ ? controller_->GetParameters() : std::vector<AnimatorControllerParameter>{};
}

int Animator::GetParameterCount() const {
    return controller_ ? static_cast<int>(controller_->GetParameters().size()) : 0;
}

// Layers and states

bool Animator::ValidLayer(int layer, const char* what) const {
    // Having no controller is a normal idle condition and is not logged here, whereas a bad index
    // is. The warning key is a hash of text such as "layer 3", so each bad index is reported once.
    if (!controller_) return false;
    if (layer >= 0 && layer < GetLayerCount()) return true;
    if (warned_.insert(StringToHash(fmt::format("layer {}", layer))).second)
        Log::Warning("{}: {}: no layer {}", Owner(), what, layer);
    return false;
}

std::string Animator::GetLayerName(int layer) const {
    return ValidLayer(layer, "GetLayerName") ? controller_->GetLayers()[static_cast<size_t>(layer)].name
                                             : std::string();
}

int Animator::GetLayerIndex(std::string_view name) const {
    // Without a controller layers_ is empty, so the loop body never dereferences the null
    // controller_.
    for (int l = 0; l < GetLayerCount(); ++l)
        if (controller_->GetLayers()[static_cast<size_t>(l)].name == name) return l;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return ValidLayer(layer, "GetLayerWeight") ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (!ValidLayer(layer, "SetLayerWeight") || layer == 0) return;
    // std::clamp would let NaN through, because all comparisons with it are false, and the NaN
    // would then spread into the pose.
    layers_[static_cast<size_t>(layer)].weight = std::isnan(weight) ? 0.0f : std::clamp(weight, 0.0f, 1.0f);
}

// A plain query: an out-of-range layer or a missing controller yields false without a warning, so
// callers can probe freely.
bool Animator::HasState(int layer, int stateHash) const {
    return controller_ && layer >= 0 && layer < GetLayerCount() &&
           controller_->GetLayers()[static_cast<size_t>(layer)].FindState(stateHash) >= 0;
}

// Needs a controller and a slot with a real state index. The next slot holds -1 outside a
// transition, so callers check inTransition before passing it.
const AnimatorController::State& Animator::StateOf(int layer, const Slot& slot) const {
    return controller_->GetLayers()[static_cast<size_t>(layer)].states[static_cast<size_t>(slot.state)];
}

AnimatorStateInfo Animator::Info(int layer, const Slot& slot) const {
    const State& s = StateOf(layer, slot);
    AnimatorStateInfo info;
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.tagHash = s.tagHash;
    const double length = s.ClipLength();
    const double speed = std::abs(s.speed);
    // Playing time, not clip time: a 2 s clip at speed -0.5 reports 4 s. At speed 0 the clip
    // length is kept to avoid dividing by zero.
    info.length = static_cast<float>(speed > 0 ? length / speed : length);
    // Not wrapped, so the whole part counts loops: 3 s into a 2 s clip gives 1.5.
    info.normalizedTime = static_cast<float>(slot.time / length);
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!ValidLayer(layer, "GetCurrentAnimatorStateInfo")) return {};
    return Info(layer, layers_[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!ValidLayer(layer, "GetNextAnimatorStateInfo")) return {};
    const LayerRun& run = layers_[static_cast<size_t>(layer)];
    return run.inTransition ? Info(layer, run.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return ValidLayer(layer, "IsInTransition") && layers_[static_cast<size_t>(layer)].inTransition;
}

// Checks the request and resolves the state now, so mistakes are reported at the call, but only
// stores it. ApplyRequest, or the first entry in StepLayer, carries it out on the next Tick.
void Animator::Request(int stateHash, std::string_view name, int layer, float normalizedTime, float duration,
                       bool fixed, bool crossFade) {
    if (!controller_) {
        if (warned_.insert(stateHash).second)
            Log::Warning("{}: no controller; state {} not played", Owner(), Label(stateHash, name));
        return;
    }
    const auto& graph = controller_->GetLayers();
    int state = -1;
    // The loop stops at the first layer that knows the state and records it in `layer`. If none
    // does, `layer` stays -1 and the warning below names no layer.
    if (layer == -1) {
        for (int l = 0; l < GetLayerCount() && state < 0; ++l)
            if ((state = graph[static_cast<size_t>(l)].FindState(stateHash)) >= 0) layer = l;
    } else if (ValidLayer(layer, crossFade ? "CrossFade" : "Play")) {
        state = graph[static_cast<size_t>(layer)].FindState(stateHash);
    } else {
        return;
    }
    if (state < 0) {
        Log::Warning(
            "{}: no state {}{}", Owner(), Label(stateHash, name),
            layer >= 0 ? fmt::format(" in layer \"{}\"", graph[static_cast<size_t>(layer)].name) : "");
        return;
    }
    // NaN would otherwise reach the slot time and stay there. kKeepTime is negative infinity, not
    // NaN, so it passes this check intact.
    if (std::isnan(normalizedTime)) normalizedTime = 0;
    // A zero duration is valid: the blend starts and completes within the same update.
    if (std::isnan(duration) || duration < 0) duration = 0;
    // One request is held per layer, so the last call before the update wins.
    layers_[static_cast<size_t>(layer)].request =
        PendingRequest{state, normalizedTime, duration, fixed, crossFade};
}

void Animator::AddBehaviour(std::string_view stateName, std::shared_ptr<StateMachineBehaviour> behaviour,
                            int layer) {
    if (!behaviour) return;
    // Hashed once here; RunCallbacks compares it with both the short name and the full path of a
    // state.
    const int hash = StringToHash(stateName);
    behaviours_.push_back({std::string(stateName), hash, layer, std::move(behaviour)});
    // Without a graph there is nothing to check against; SetController makes the same check when
    // one arrives.
    if (!controller_) return;
    bool found = false;
    for (int l = 0; l < GetLayerCount(); ++l)
        found = found || ((layer < 0 || layer == l) && HasState(l, hash));
    if (!found) Log::Warning("{}: no state \"{}\" to attach a behaviour to", Owner(), stateName);
}

// The update

void Animator::Bind() {
    bound_ = true;
    bindings_.Clear();
    clipChannels_.clear();
    stateClips_.clear();
    const auto& clips = controller_->GetClips();
    // Each channel list runs parallel to its clip's Curves(), which lets SampleSlot pair a curve
    // with its channel by position.
    for (const auto& clip : clips) {
        std::vector<int> channels;
        for (const auto& curve : clip->Curves())
            channels.push_back(bindings_.Add(curve.path, curve.property));
        clipChannels_.push_back(std::move(channels));
    }
    for (const auto& layer : controller_->GetLayers()) {
        std::vector<int> perState;
        for (const auto& s : layer.states) {
            // Matches the state's clip to its place in the controller's clip list. A state with no
            // clip, or one whose clip is not in the list, gets -1 and contributes no values when
            // sampled.
            auto it = std::find(clips.begin(), clips.end(), s.clip);
            perState.push_back(s.clip && it != clips.end() ? static_cast<int>(it - clips.begin()) : -1);
        }
        stateClips_.push_back(std::move(perState));
    }
    bindings_.Resolve(*GetTransform(), Owner());
    // A pose frozen before the rebind has the old channels.
    for (LayerRun& run : layers_) {
        // The transition itself goes on: with the frozen pose dropped, SampleLayer samples the
        // current state live for the rest of the blend.
        run.frozen = false;
        run.frozenValues.clear();
        run.frozenMask.clear();
    }
}

void Animator::Tick(float deltaTime) {
    // The ticking_ test also turns a Tick called from a callback into a no-op, so the queues and
    // scratch buffers are never used by two updates at once.
    if (!controller_ || ticking_) return;
    auto keepAlive = weak_from_this().lock();  // a behaviour may destroy the object at once
    ticking_ = true;
    // Clears the flag on every way out, including an exception; otherwise the animator would
    // refuse all later updates.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{ticking_};
    if (!bound_) Bind();

    const double dt = static_cast<double>(deltaTime) * speed_;
    // All layers step before any is sampled. They share parameters_, so a trigger consumed by a
    // lower layer is already clear when a higher one tests its conditions.
    for (int l = 0; l < GetLayerCount(); ++l) StepLayer(l, dt);

    // Starting from the bound values is what returns a property to its original value once no
    // playing state animates it.
    pose_ = bindings_.Defaults();
    for (int l = 0; l < GetLayerCount(); ++l) {
        const float weight = l == 0 ? 1.0f : layers_[static_cast<size_t>(l)].weight;
        if (weight <= 0) continue;
        SampleLayer(l, layerValues_, layerMask_);
        // Moves each animated channel towards the layer's value by its weight: 10 from below and
        // 20 here at weight 0.25 gives 12.5. Channels outside the mask keep what lower layers
        // produced.
        for (size_t i = 0; i < pose_.size(); ++i)
            if (layerMask_[i]) pose_[i] += (layerValues_[i] - pose_[i]) * weight;
    }
    // Written before the callbacks run, so behaviours and event handlers see this update's pose
    // and can change the object without being overwritten by it.
    bindings_.Apply(pose_);
    RunCallbacks();

    // Must be cleared before the call below, or SetController would defer the controller again;
    // the guard acts only at the end of the function.
    ticking_ = false;
    if (pendingController_) {
        auto next = std::move(*pendingController_);
        pendingController_.reset();
        SetController(std::move(next));
    }
}

// Spends the frame's time piece by piece, splitting it at the moments where a transition starts,
// is interrupted or completes. `started` enforces the limit of one start per update.
void Animator::StepLayer(int l, double dt) {
    LayerRun& run = layers_[static_cast<size_t>(l)];
    bool started = false;
    if (!run.entered) {
        // Only a Play replaces the default state. A CrossFade enters the default state first and
        // then blends away from it through ApplyRequest below.
        run.entered = true;
        // A Play before the first update replaces the default state instead of leaving it.
        if (run.request && !run.request->crossFade) {
            // Nothing is playing yet, so there is no time to keep; the marker is negative infinity
            // and must not be turned into a slot time.
            const float t = run.request->normalizedTime == kKeepTime ? 0.0f : run.request->normalizedTime;
            run.current = Slot{run.request->state, TimeAt(l, run.request->state, t), true};
            run.request.reset();
            started = true;
        }
        Enter(l, run.current);
    }
    if (run.request) {
        ApplyRequest(l);
        // Set even if the request changed nothing, so a request always uses up this update's one
        // start.
        started = true;
    }

    // Negative speeds play states backwards; a transition still progresses forwards.
    const double direction = dt < 0 ? -1.0 : 1.0;
    double remaining = std::abs(dt);
    for (int step = 0; step < kMaxStepsPerUpdate; ++step) {
        if (!run.inTransition) {
            if (!started) {
                // With 0.1 s left and an exit 0.04 s away, the current state advances 0.04 s, the
                // transition starts, and the next pass gives the remaining 0.06 s to the blend.
                if (auto c = FindTransition(l, remaining, direction)) {
                    Advance(l, run.current, direction * c->delay, true);
                    remaining = std::max(0.0, remaining - c->delay);
                    StartTransition(l, *c->transition);
                    started = true;
                    continue;
                }
            }
            Advance(l, run.current, direction * remaining, true);
            break;
        }
        // Never runs past the end of the blend. With 0.1 s left and 0.2 of 0.25 s elapsed, the
        // span is 0.05 s; the blend then completes and the other 0.05 s goes to the destination
        // alone.
        double span = std::min(remaining, std::max(0.0, run.duration - run.elapsed));
        std::optional<Candidate> c;
        if (!started) c = FindInterruption(l, span, direction);
        if (c) span = c->delay;
        // Time still moves for a state hidden behind a frozen pose, but its events are withheld
        // because the state is no longer what is shown.
        Advance(l, run.current, direction * span, !run.frozen);
        Advance(l, run.next, direction * span, true);
        run.elapsed += span;
        remaining = std::max(0.0, remaining - span);
        if (c) {
            Interrupt(l, *c);
            started = true;
            continue;
        }
        // The tolerance completes a blend whose summed spans fall just short of the duration
        // through rounding, instead of leaving it for another frame.
        if (run.elapsed >= run.duration - kTimeEpsilon) {
            CompleteTransition(l);
            continue;
        }
        break;
    }
    // Queued last, so a state entered in this update gets Enter before its first Update. The info
    // is a snapshot taken at the end of the step.
    callbacks_.push_back({CallbackKind::Update, l, run.current.state, Info(l, run.current)});
    if (run.inTransition) callbacks_.push_back({CallbackKind::Update, l, run.next.state, Info(l, run.next)});
}

void Animator::ApplyRequest(int l) {
    LayerRun& run = layers_[static_cast<size_t>(l)];
    // Copied and cleared first, so that none of the early returns below can leave the request to
    // be applied again.
    PendingRequest r = *run.request;
    run.request.reset();
    if (!r.crossFade) {
        // The marker has three cases where the state is already playing: alone, nothing changes;
        // as the destination, the blend ends at once in its favour; as the source, the destination
        // is dropped. In each the state keeps its time. Otherwise it starts from 0.
        if (r.normalizedTime == kKeepTime) {
            if (!run.inTransition && run.current.state == r.state) return;
            if (run.inTransition && run.next.state == r.state) {
                Exit(l, run.current);
                run.current = run.next;
                EndTransition(run);
                return;
            }
            if (run.inTransition && run.current.state == r.state) {
                Exit(l, run.next);
                EndTransition(run);
                return;
            }
            r.normalizedTime = 0;
        }
        Exit(l, run.current);
        if (run.inTransition) Exit(l, run.next);
        EndTransition(run);
        run.current = Slot{r.state, TimeAt(l, r.state, r.normalizedTime), true};
        Enter(l, run.current);
        return;
    }
    if (run.inTransition && run.next.state == r.state) return;
    if (run.inTransition) {
        // Must come before the slots move, because it samples the blend as it stands. The old
        // destination then becomes the state being left, hidden behind the frozen pose.
        Freeze(l);
        Exit(l, run.current);
        run.current = run.next;
    }
    // The fraction applies to the state now being left, at its playing speed: 0.25 of a 4 s state
    // blends for 1 s.
    const double duration = r.fixedDuration ? r.duration : r.duration * Info(l, run.current).length;
    BeginBlend(l, r.state, r.normalizedTime == kKeepTime ? 0.0f : r.normalizedTime, duration, Source::None);
}

// Converts to clip seconds without wrapping, so 1.5 on a 2 s clip gives 3 s.
double Animator::TimeAt(int layer, int state, float normalizedTime) const {
    const State& s = controller_->GetLayers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    return static_cast<double>(normalizedTime) * s.ClipLength();
}

// Moves one slot through clip time, queuing the events it passes when `events` is set.
void Animator::Advance(int l, Slot& slot, double dt, bool events) {
    const State& s = StateOf(l, slot);
    // A parameter-driven state is positioned directly from the float: the elapsed time and speed
    // are ignored and no events are collected.
    if (s.timeParameter >= 0) {
        slot.time = static_cast<double>(parameters_[static_cast<size_t>(s.timeParameter)].f) * s.ClipLength();
        slot.fresh = false;
        return;
    }
    // `to` lies before `from` when the frame direction and the state's speed have opposite signs,
    // which plays the clip backwards.
    const double from = slot.time, to = from + dt * s.speed;
    if (events && s.clip && !s.clip->Events().empty()) {
        eventScratch_.clear();
        s.clip->CollectEventsPassed(from, to, s.loop ? WrapMode::Loop : WrapMode::Clamp, slot.fresh,
                                    eventScratch_);
        // Copied by value, since the pointers are only scratch results and delivery waits until
        // the end of the update.
        for (const AnimationEvent* e : eventScratch_) firedEvents_.push_back(*e);
    }
    slot.time = to;
    slot.fresh = false;
}

// Seconds of frame time until the exit time is reached: 0 if it already has been or none is set,
// kNever if it cannot be. Conditions are checked separately.
double Animator::TimeToExit(const Transition& t, const Slot& slot, const State& s, double direction) const {
    if (!t.hasExitTime) return 0;
    const double length = s.ClipLength();
    const double n = slot.time / length;
    const double e = t.exitTime;
    // A parameter-driven state does not move with time, so its rate is 0 and an exit ahead of it
    // is never predicted.
    const double rate = s.timeParameter >= 0 ? 0 : direction * s.speed / length;  // normalised per second
    // Here the exit time is a single point in total progress, loops included: 2.5 on a looping
    // state means halfway through its third pass. Once passed, the exit stays open.
    if (!s.loop || e >= 1) {
        if (n >= e - kTimeEpsilon) return 0;
        return rate > 0 ? (e - n) / rate : kNever;
    }
    if (rate <= 0) return kNever;
    // An exit time below 1 on a looping state comes round in every loop. At n = 2.3 with exit
    // 0.75, floor(1.55) + 1 + 0.75 = 2.75; with a 2 s clip at speed 1 the rate is 0.5, so the
    // delay is 0.9 s. At n = 2.8 the next one is 3.75.
    const double target = std::floor(n - e + kTimeEpsilon) + 1 + e;  // the next n + exitTime ahead
    return (target - n) / rate;
}

bool Animator::ConditionsHold(const Transition& t) const {
    const auto& declared = controller_->GetParameters();
    // All conditions must hold, so a transition with none passes at once. Testing a trigger here
    // does not consume it.
    for (const auto& c : t.conditions) {
        const ParameterValue& v = parameters_[static_cast<size_t>(c.parameter)];
        const bool isInt = declared[static_cast<size_t>(c.parameter)].type == Type::Int;
        const float value = isInt ? static_cast<float>(v.i) : v.f;
        // Equality is tested on integers against the rounded threshold, so 2.6 matches 3; Greater
        // and Less use the threshold unrounded.
        const int whole = static_cast<int>(std::lround(c.threshold));
        bool holds = false;
        switch (c.mode) {
            case Mode::If:
                holds = v.b;
                break;
            case Mode::IfNot:
                holds = !v.b;
                break;
            case Mode::Greater:
                holds = value > c.threshold;
                break;
            case Mode::Less:
                holds = value < c.threshold;
                break;
            case Mode::Equals:
                holds = v.i == whole;
                break;
            case Mode::NotEqual:
                holds = v.i != whole;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Finds what fires first within `horizon` seconds. Any-state transitions come first and fire
// immediately, without regard to an exit time.
std::optional<Animator::Candidate> Animator::FindTransition(int l, double horizon, double direction) const {
    const auto& layer = controller_->GetLayers()[static_cast<size_t>(l)];
    const LayerRun& run = layers_[static_cast<size_t>(l)];
    for (int index : layer.anyStateTransitions) {
        const Transition& t = layer.transitions[static_cast<size_t>(index)];
        // Without this, an any-state transition whose conditions stay true would keep restarting
        // the state it leads to.
        if (!t.canTransitionToSelf && t.to == run.current.state) continue;
        if (ConditionsHold(t)) return Candidate{&t, 0, false};
    }
    std::optional<Candidate> best;
    const State& s = StateOf(l, run.current);
    for (int index : s.transitions) {
        const Transition& t = layer.transitions[static_cast<size_t>(index)];
        const double delay = TimeToExit(t, run.current, s, direction);
        // The earliest exit wins, and on equal delays the one listed first is kept.
        if (delay > horizon + kTimeEpsilon || (best && best->delay <= delay)) continue;
        // The tolerance can admit a delay slightly beyond the horizon; the clamp keeps the caller
        // from advancing further than the time it has.
        if (ConditionsHold(t)) best = Candidate{&t, std::min(delay, horizon), false};
    }
    return best;
}

std::optional<Animator::Candidate> Animator::FindInterruption(int l, double horizon, double direction) const {
    const LayerRun& run = layers_[static_cast<size_t>(l)];
    // Closes off any-state transitions as well, so a CrossFade, which blends with None, runs to
    // its end unless another request replaces it.
    if (run.interruption == Source::None) return std::nullopt;
    const auto& layer = controller_->GetLayers()[static_cast<size_t>(l)];
    for (int index : layer.anyStateTransitions) {
        const Transition& t = layer.transitions[static_cast<size_t>(index)];
        // A transition to the state already being blended into would only restart the same blend.
        if (t.to == run.next.state) continue;
        // Marked as leaving from the destination, so Interrupt drops the source state.
        if (ConditionsHold(t)) return Candidate{&t, 0, true};
    }
    // Whose transitions may cut in, in priority order: the source's (false) or the destination's (true).
    bool fromNextOrder[2] = {false, true};
    int sources = 2;
    switch (run.interruption) {
        case Source::Source:
            sources = 1;
            break;
        case Source::Destination:
            fromNextOrder[0] = true, sources = 1;
            break;
        case Source::SourceThenDestination:
            break;
        case Source::DestinationThenSource:
            fromNextOrder[0] = true, fromNextOrder[1] = false;
            break;
        case Source::None:
            return std::nullopt;
    }
    std::optional<Candidate> best;
    // The order only decides ties. With SourceThenDestination, a source exit in 0.02 s loses to a
    // destination exit in 0.01 s, but if both are due now the source's wins.
    for (int k = 0; k < sources; ++k) {
        const bool fromNext = fromNextOrder[k];
        const Slot& slot = fromNext ? run.next : run.current;
        const State& s = StateOf(l, slot);
        for (int index : s.transitions) {
            const Transition& t = layer.transitions[static_cast<size_t>(index)];
            if (t.to == run.next.state) continue;
            const double delay = TimeToExit(t, slot, s, direction);
            if (delay > horizon + kTimeEpsilon || (best && best->delay <= delay)) continue;
            if (ConditionsHold(t)) best = Candidate{&t, std::min(delay, horizon), fromNext};
        }
    }
    return best;
}

void Animator::StartTransition(int l, const Transition& t) {
    const LayerRun& run = layers_[static_cast<size_t>(l)];
    // Relative to the state being left. Interrupt has already updated `current` by this point, so
    // this holds for interruptions too.
    const double duration = t.fixedDuration ? t.duration : t.duration * Info(l, run.current).length;
    // Consumes every trigger the transition tests. This happens at once, so layers stepped later
    // in the same update no longer see them set.
    for (const auto& c : t.conditions)
        if (controller_->GetParameters()[static_cast<size_t>(c.parameter)].type == Type::Trigger)
            parameters_[static_cast<size_t>(c.parameter)].b = false;
    BeginBlend(l, t.to, t.offset, duration, t.interruptionSource);
}

// Shared by graph transitions and cross-fades. The frozen pose is deliberately not reset, because
// callers that cut a blend short capture it just before. Enter is queued now, while the old
// state's Exit waits until the blend completes.
void Animator::BeginBlend(int l, int state, float normalizedTime, double duration, Source interruption) {
    LayerRun& run = layers_[static_cast<size_t>(l)];
    run.next = Slot{state, TimeAt(l, state, normalizedTime), true};
    run.inTransition = true;
    run.duration = duration;
    run.elapsed = 0;
    run.interruption = interruption;
    Enter(l, run.next);
}

void Animator::Interrupt(int l, const Candidate& c) {
    LayerRun& run = layers_[static_cast<size_t>(l)];
    // Has to run before either slot changes, as it captures the mix of both.
    Freeze(l);
    // The state that drops out gets its Exit here. Leaving from the destination makes it the new
    // current state; leaving from the source keeps `current`, and `next` is overwritten by
    // StartTransition.
    if (c.fromNext) {
        Exit(l, run.current);
        run.current = run.next;
    } else {
        Exit(l, run.next);
    }
    StartTransition(l, *c.transition);
}

void Animator::Freeze(int l) {
    // Sampled into locals because SampleLayer may itself read the layer's existing frozen pose, so
    // a second interruption continues from the mix reached on top of the first.
    std::vector<float> values;
    std::vector<unsigned char> mask;
    SampleLayer(l, values, mask);
    LayerRun& run = layers_[static_cast<size_t>(l)];
    run.frozenValues = std::move(values);
    run.frozenMask = std::move(mask);
    run.frozen = true;
}

void Animator::CompleteTransition(int l) {
    LayerRun& run = layers_[static_cast<size_t>(l)];
    Exit(l, run.current);
    // The whole slot is carried over, so the state keeps the time it gained during the blend. Its
    // Enter was queued when the blend began.
    run.current = run.next;
    EndTransition(run);
}

void Animator::EndTransition(LayerRun& run) {
    run.inTransition = false;
    // Resets the state index to -1, so `next` is not a usable slot until BeginBlend fills it
    // again.
    run.next = Slot{};
    run.frozen = false;
    run.frozenValues.clear();
    run.frozenMask.clear();
}

// Only queues; the info is captured now, so the behaviour sees the state as it was on entry even
// though it is called after the pose is written.
void Animator::Enter(int l, const Slot& slot) {
    callbacks_.push_back({CallbackKind::Enter, l, slot.state, Info(l, slot)});
}

void Animator::Exit(int l, const Slot& slot) {
    callbacks_.push_back({CallbackKind::Exit, l, slot.state, Info(l, slot)});
}

// Writes just the channels the state's clip animates and marks them in the mask; other entries
// stay as the caller prepared them.
void Animator::SampleSlot(int l, const Slot& slot, std::vector<float>& values,
                          std::vector<unsigned char>& mask) const {
    const int clip = stateClips_[static_cast<size_t>(l)][static_cast<size_t>(slot.state)];
    if (clip < 0) return;
    const State& s = StateOf(l, slot);
    // Slot time grows without wrapping, so it is folded into the clip here: looping states repeat,
    // others hold at the ends.
    const float t = s.clip->WrapTime(slot.time, s.loop ? WrapMode::Loop : WrapMode::Clamp);
    const auto& curves = s.clip->Curves();
    const auto& channels = clipChannels_[static_cast<size_t>(clip)];
    for (size_t i = 0; i < curves.size(); ++i) {
        const auto ch = static_cast<size_t>(channels[i]);
        values[ch] = curves[i].curve.Evaluate(t);
        mask[ch] = 1;
    }
}

// Produces the layer's values before weighting, with a mask of the channels it animates. Outside a
// transition that is the current state alone.
void Animator::SampleLayer(int l, std::vector<float>& values, std::vector<unsigned char>& mask) {
    const size_t n = bindings_.Defaults().size();
    values.assign(n, 0.0f);
    mask.assign(n, 0);
    LayerRun& run = layers_[static_cast<size_t>(l)];
    if (!run.inTransition) {
        SampleSlot(l, run.current, values, mask);
        return;
    }
    // The size must match the present channel count, as the arrays are indexed together; otherwise
    // the current state is sampled live.
    if (run.frozen && run.frozenValues.size() == n) {
        scratchA_ = run.frozenValues;
        maskA_ = run.frozenMask;
    } else {
        scratchA_.assign(n, 0.0f);
        maskA_.assign(n, 0);
        SampleSlot(l, run.current, scratchA_, maskA_);
    }
    scratchB_.assign(n, 0.0f);
    maskB_.assign(n, 0);
    SampleSlot(l, run.next, scratchB_, maskB_);
    // 0.1 s into a 0.25 s blend gives 0.4. A zero duration counts as finished, which also avoids a
    // division by zero.
    const float w =
        run.duration > 0 ? static_cast<float>(std::clamp(run.elapsed / run.duration, 0.0, 1.0)) : 1.0f;
    const auto& defaults = bindings_.Defaults();
    for (size_t i = 0; i < n; ++i) {
        if (!maskA_[i] && !maskB_[i]) continue;
        // A side that does not animate the channel supplies the bound value: 4 from the first
        // state only, bound value 10, halfway through, gives 7.
        const float a = maskA_[i] ? scratchA_[i] : defaults[i];
        const float b = maskB_[i] ? scratchB_[i] : defaults[i];
        values[i] = a + (b - a) * w;
        mask[i] = 1;
    }
}

// Delivers what stepping queued. Swapping the queues into locals empties them up front, so an
// early return leaves nothing to be repeated by the next update.
void Animator::RunCallbacks() {
    std::vector<Callback> callbacks;
    callbacks.swap(callbacks_);
    std::vector<AnimationEvent> fired;
    fired.swap(firedEvents_);
    for (const Callback& c : callbacks) {
        // The indices and this reference stay valid throughout, because a SetController made by a
        // behaviour is deferred until the update ends.
        const State& s =
            controller_->GetLayers()[static_cast<size_t>(c.layer)].states[static_cast<size_t>(c.state)];
        // The count is fixed per callback, so a behaviour attached during this one is first
        // considered for the next callback in the queue.
        for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
            // Checked before every call, since the previous behaviour may have destroyed the
            // animator; the remaining callbacks and events are then dropped.
            if (IsDestroyed()) return;
            const Attached a = behaviours_[i];  // a callback may attach more
            if ((a.layer >= 0 && a.layer != c.layer) ||
                (a.nameHash != s.nameHash && a.nameHash != s.fullPathHash))
                continue;
            // Caught per behaviour, so one that throws is logged and does not stop the others or
            // the events below.
            try {
                switch (c.kind) {
                    case CallbackKind::Enter:
                        a.behaviour->OnStateEnter(*this, c.info, c.layer);
                        break;
                    case CallbackKind::Update:
                        a.behaviour->OnStateUpdate(*this, c.info, c.layer);
                        break;
                    case CallbackKind::Exit:
                        a.behaviour->OnStateExit(*this, c.info, c.layer);
                        break;
                }
            } catch (const std::exception& e) {
                Log::Exception(Owner() + ": state behaviour of \"" + s.name + "\"", e);
            } catch (...) {
                Log::UnknownException(Owner() + ": state behaviour of \"" + s.name + "\"");
            }
        }
    }
    for (const AnimationEvent& e : fired) {
        // Looked up again for each event, because a handler may have destroyed the object.
        GameObject* object = GetGameObject();
        if (IsDestroyed() || !object) return;
        events_.Dispatch(e, *object, Owner());
    }
}

}  // namespace engine
