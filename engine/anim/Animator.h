#pragma once
// Plays an AnimatorController on its object: live parameter values, and per layer a current state and,
// during a transition, a next one. The animation system updates every enabled animator once a frame in
// Phase::Update right after the components (TickOrder::Components + 50), with the frame's scaled delta
// (or unscaled, in UpdateMode UnscaledTime) times the animator's speed. Disabling pauses it.
//
// One update, per layer in order: a Play or CrossFade asked for since the last update takes effect;
// then time advances, and transitions fire at the exact moment they become possible within the frame
// (at most one transition starts per layer per update; a Play or CrossFade counts as that one). The
// layers' sampled values are blended and written; then the state behaviours run, then the animation
// events the frame passed are delivered (those of both states of a transition, but not of a pose
// frozen by an interruption).
//
// Blending: a transition or cross-fade blends its two states linearly by its progress (elapsed /
// duration); a property only one of them animates blends with its bound value. A transition cut short
// by another (interruption) blends on from the pose it had reached. Layers override in order: each
// layer's values replace the ones below by the layer's weight, for the properties it animates. Every
// property some clip of the graph animates is written every frame; one no playing state animates goes
// back to the value it had when the animator bound (the first update after SetController or Rebind).
//
// Triggers stay set until a transition that tests them fires (which consumes them) or ResetTrigger.
// Asking for a parameter that does not exist, or with the wrong type, logs a warning once per name.
// Without a controller (or with one that failed to load) the animator does nothing.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationEventHandlers.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationSystem;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
    // Play's "keep going": the state continues if it is already playing, else starts at 0.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator();
    ~Animator() override;

    // A stable 32-bit hash of a parameter, state ("Idle") or full path ("Base.Idle") name.
    static int StringToHash(std::string_view name);

    // Resets parameters to their defaults and every layer to its default state, entered at the next
    // update. nullptr leaves an animator that does nothing.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& GetController() const { return controller_; }
    // Loads a graph through the App's asset catalog and sets it. A failure is logged and leaves the
    // animator as it was; true when the graph was set. Safe if the animator is destroyed meanwhile.
    Task<bool> LoadController(std::string address);

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(int id) { SetTrigger(id, {}); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name), name); }
    void ResetTrigger(int id) { ResetTrigger(id, {}); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int id, bool value) { SetBool(id, value, {}); }
    // Also reads whether a trigger is set.
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name), name); }
    bool GetBool(int id) const { return GetBool(id, {}); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int id, int value) { SetInteger(id, value, {}); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name), name); }
    int GetInteger(int id) const { return GetInteger(id, {}); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int id, float value) { SetFloat(id, value, {}); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name), name); }
    float GetFloat(int id) const { return GetFloat(id, {}); }
    // The controller's parameters in declared order, with their defaults.
    std::vector<AnimatorControllerParameter> GetParameters() const;
    int GetParameterCount() const;

    // Jumps to a state at the next update, ending any transition. layer -1: the first layer that has
    // the state. normalizedTime kKeepTime keeps a state that is already playing where it is.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime) {
        Request(StringToHash(stateName), stateName, layer, normalizedTime, 0, false, false);
    }
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime) {
        Request(stateHash, {}, layer, normalizedTime, 0, false, false);
    }
    // Blends into a state at the next update over a fraction of the current state's length, the
    // destination starting at normalizedTime. During a transition it blends on from the pose reached;
    // a cross-fade to the state already being transitioned to is ignored. It cannot be interrupted.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTime = 0) {
        Request(StringToHash(stateName), stateName, layer, normalizedTime, normalizedDuration, false, true);
    }
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedTime = 0) {
        Request(stateHash, {}, layer, normalizedTime, normalizedDuration, false, true);
    }
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                              float normalizedTime = 0) {
        Request(StringToHash(stateName), stateName, layer, normalizedTime, seconds, true, true);
    }
    void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float normalizedTime = 0) {
        Request(stateHash, {}, layer, normalizedTime, seconds, true, true);
    }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // All zero unless the layer is in a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;

    float GetSpeed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode GetUpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    int GetLayerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;  // -1 when absent
    float GetLayerWeight(int layer) const;
    // Clamped to 0..1; the first layer always weighs 1.
    void SetLayerWeight(int layer, float weight);

    // Attaches a behaviour to the states of that name (or full path "Base.Idle") in the given layer,
    // or in every layer (-1). It stays attached when the controller changes.
    void AddBehaviour(std::string_view stateName, std::shared_ptr<StateMachineBehaviour> behaviour,
                      int layer = -1);
    template <class T, class... A>
    std::shared_ptr<T> AddBehaviour(std::string_view stateName, A&&... args) {
        auto b = std::make_shared<T>(std::forward<A>(args)...);
        AddBehaviour(stateName, b);
        return b;
    }

    // Handlers of the animation events of the clips this animator plays; AnimationEventReceiver
    // components on the object receive them too.
    void AddEventHandler(std::string functionName, AnimationEventHandlers::Handler handler) {
        events_.Add(std::move(functionName), std::move(handler));
    }
    void AddEventHandler(std::string functionName, std::function<void()> handler) {
        events_.Add(std::move(functionName), std::move(handler));
    }
    void RemoveEventHandler(std::string_view functionName) { events_.Remove(functionName); }

    // Looks the animated objects up again and takes their current values as the bound ones, at the
    // next update (after objects were added or renamed).
    void Rebind() { bound_ = false; }

    // One update of deltaTime seconds (before the animator's speed); the animation system calls it.
    void Tick(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    using Transition = AnimatorController::Transition;
    using State = AnimatorController::State;

    struct Slot {
        int state = -1;
        double time = 0;    // seconds along the state's clip timeline, not wrapped
        bool fresh = true;  // not advanced yet: its first advance passes its start
    };
    struct PendingRequest {
        int state = 0;
        float normalizedTime = 0;
        float duration = 0;
        bool fixedDuration = false;
        bool crossFade = false;
    };
    struct LayerRun {
        Slot current;
        Slot next;
        bool entered = false;
        bool inTransition = false;
        double duration = 0;
        double elapsed = 0;
        AnimatorController::InterruptionSource interruption = AnimatorController::InterruptionSource::None;
        bool frozen = false;  // an interrupted transition's pose stands in for the current state
        std::vector<float> frozenValues;
        std::vector<unsigned char> frozenMask;
        float weight = 1;
        std::optional<PendingRequest> request;
    };
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Candidate {
        const Transition* transition = nullptr;
        double delay = 0;
        bool fromNext = false;
    };
    enum class CallbackKind { Enter, Update, Exit };
    struct Callback {
        CallbackKind kind;
        int layer;
        int state;
        AnimatorStateInfo info;
    };
    struct Attached {
        std::string stateName;
        int nameHash;
        int layer;
        std::shared_ptr<StateMachineBehaviour> behaviour;
    };

    void SetTrigger(int id, std::string_view name);
    void ResetTrigger(int id, std::string_view name);
    void SetBool(int id, bool value, std::string_view name);
    bool GetBool(int id, std::string_view name) const;
    void SetInteger(int id, int value, std::string_view name);
    int GetInteger(int id, std::string_view name) const;
    void SetFloat(int id, float value, std::string_view name);
    float GetFloat(int id, std::string_view name) const;
    // The value slot of the parameter, or nullptr (warned once) when it is missing or of another type.
    ParameterValue* Parameter(int id, std::string_view name, AnimatorControllerParameterType type,
                              bool triggerToo = false) const;
    void Request(int stateHash, std::string_view name, int layer, float normalizedTime, float duration,
                 bool fixed, bool crossFade);
    bool ValidLayer(int layer, const char* what) const;
    std::string Owner() const;

    void Bind();
    void StepLayer(int layer, double dt);
    void ApplyRequest(int layer);
    void Advance(int layer, Slot& slot, double dt, bool events);
    double TimeToExit(const Transition& t, const Slot& slot, const State& s, double direction) const;
    bool ConditionsHold(const Transition& t) const;
    std::optional<Candidate> FindTransition(int layer, double horizon, double direction) const;
    std::optional<Candidate> FindInterruption(int layer, double horizon, double direction) const;
    void StartTransition(int layer, const Transition& t);
    void BeginBlend(int layer, int state, float normalizedTime, double duration,
                    AnimatorController::InterruptionSource interruption);
    void Interrupt(int layer, const Candidate& c);
    void Freeze(int layer);
    void CompleteTransition(int layer);
    void EndTransition(LayerRun& run);
    double TimeAt(int layer, int state, float normalizedTime) const;
    void Enter(int layer, const Slot& slot);
    void Exit(int layer, const Slot& slot);
    AnimatorStateInfo Info(int layer, const Slot& slot) const;
    const State& StateOf(int layer, const Slot& slot) const;
    void SampleSlot(int layer, const Slot& slot, std::vector<float>& values,
                    std::vector<unsigned char>& mask) const;
    void SampleLayer(int layer, std::vector<float>& values, std::vector<unsigned char>& mask);
    void RunCallbacks();

    std::shared_ptr<const AnimatorController> controller_;
    // SetController during the animator's own update (from a behaviour, say) waits for its end.
    bool ticking_ = false;
    std::optional<std::shared_ptr<const AnimatorController>> pendingController_;
    std::vector<ParameterValue> parameters_;
    std::vector<LayerRun> layers_;
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    AnimationSystem* system_ = nullptr;

    AnimationBindings bindings_;
    bool bound_ = false;
    std::vector<std::vector<int>> clipChannels_;  // per controller clip: curve -> channel
    std::vector<std::vector<int>> stateClips_;    // per layer, per state: index into clipChannels_
    std::vector<float> pose_;
    std::vector<float> layerValues_, scratchA_, scratchB_;
    std::vector<unsigned char> layerMask_, maskA_, maskB_;

    std::vector<Attached> behaviours_;
    std::vector<Callback> callbacks_;
    std::vector<AnimationEvent> firedEvents_;
    std::vector<const AnimationEvent*> eventScratch_;
    AnimationEventHandlers events_;
    mutable std::unordered_set<int> warned_;
};

}  // namespace engine
