#pragma once
// The state of one tween: delay, duration, loops, ease, direction, target, callbacks. It drives one
// TweenAction. Root timelines are advanced by the TweenManager each frame; timelines nested in a
// sequence are moved by the sequence instead and ignore direct control.
//
// Game code holds TweenHandle / SequenceHandle; this class is the engine side they forward to.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenAction.h"

namespace engine {

class TweenTimeline : public std::enable_shared_from_this<TweenTimeline> {
public:
    TweenTimeline(std::unique_ptr<TweenAction> action, float duration);
    ~TweenTimeline();
    TweenTimeline(const TweenTimeline&) = delete;
    TweenTimeline& operator=(const TweenTimeline&) = delete;

    // Configuration.
    void SetEase(Ease ease);
    void SetEase(AnimationCurve curve);
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);
    void SetRelative(bool relative);
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    void SetTarget(Object* target);
    void SetId(std::string id) { id_ = std::move(id); }
    void From(bool relative);
    void SetLink(const CancellationToken& token);

    void SetOnStart(std::function<void()> fn) { onStart_ = MakeCallback(std::move(fn)); }
    void SetOnUpdate(std::function<void()> fn) { onUpdate_ = MakeCallback(std::move(fn)); }
    void SetOnStepComplete(std::function<void()> fn) { onStepComplete_ = MakeCallback(std::move(fn)); }
    void SetOnComplete(std::function<void()> fn) { onComplete_ = MakeCallback(std::move(fn)); }
    void SetOnKill(std::function<void()> fn) { onKill_ = MakeCallback(std::move(fn)); }
    // One-shot: runs with true when the tween next completes or is killed (at once if it is complete or
    // dead), or with false if its App goes away first.
    void WhenFinished(std::function<void(bool)> fn);

    // Control of root tweens.
    void Kill(bool complete);
    void Complete();
    void Pause();
    void Play();
    void PlayBackwards();
    void PlayForward();
    void Rewind();
    void Restart();
    void Goto(float time, bool andPlay);

    // Queries.
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const;
    bool IsComplete() const { return complete_; }
    bool IsStarted() const { return started_; }
    bool IsNested() const { return nested_; }
    bool IsUnscaled() const { return unscaled_; }
    // Seconds played, without the delay; includeLoops false gives the time inside the current loop.
    float Elapsed(bool includeLoops) const;
    // Infinity for infinite loops with includeLoops.
    float Duration(bool includeLoops) const;
    float Delay() const { return static_cast<float>(delay_); }
    int Loops() const { return loops_; }
    int CompletedLoops() const;
    const std::string& Id() const { return id_; }
    // The live target, or nullptr when there is none or it was destroyed.
    Object* Target() const { return target_.Get(); }
    // The target itself, or the game object of a component target.
    bool MatchesTarget(const Object* object) const;
    // Its own target, or one of a nested tween, was destroyed.
    bool TargetLost() const { return OwnTargetLost() || (hasNested_ && action_->NestedTargetLost()); }
    bool OwnTargetLost() const { return hasTarget_ && !target_.Get(); }

    // Engine side.
    // Counts every tween killed or taken into a sequence, in any App, so the managers know when a
    // pass to drop such tweens can find one.
    static std::uint64_t Removals() { return removals_.load(std::memory_order_relaxed); }
    void Advance(float dt);
    void SeekFromParent(double time, bool play);
    double Span() const;  // delay plus every loop
    void AdoptBy(const std::shared_ptr<TweenTimeline>& parent);
    void ForceSingleLoop() {
        loops_ = 1;
        loopKnown_ = false;
    }
    void SetSequenceDuration(double seconds) {
        duration_ = seconds;
        loopKnown_ = false;
    }
    void KillFromParent();
    // Kills the outermost sequence this tween belongs to (itself when it is a root).
    void KillRoot();
    void Release();
    // Killed without callbacks, when the App that ran it goes away.
    void MarkDead();
    std::uint64_t Version() const { return version_; }
    TweenAction& Action() { return *action_; }

private:
    using Callback = std::shared_ptr<const std::function<void()>>;
    static Callback MakeCallback(std::function<void()> fn);
    static void Invoke(const Callback& cb);

    bool ControlledByParent(const char* what) const;
    double FullDuration() const;
    int LoopAt(double position) const;
    // LoopAt from floor(position / duration), for a duration above zero.
    int LoopOfWhole(double whole) const;
    void GotoInternal(double to, bool play);
    void Apply(int loop, double raw, bool play);
    void SeekStart();
    void KillInternal(bool complete);
    void KillTree();
    void NotifyFinished(bool finished);

    // What every frame reads comes first, so a playing tween's frame touches few cache lines.
    static inline std::atomic<std::uint64_t> removals_{0};

    std::unique_ptr<TweenAction> action_;
    double duration_;
    double delay_ = 0;
    double delayElapsed_ = 0;
    double position_ = 0;
    std::uint64_t version_ = 0;
    int loops_ = 1;
    int loop_ = 0;  // LoopAt(position_) while loopKnown_, so a frame divides once
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Unset;

    bool started_ = false;
    bool playing_ = true;
    bool backwards_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool autoKill_ = true;
    bool unscaled_ = false;
    bool nested_ = false;
    bool hasTarget_ = false;
    bool inOnUpdate_ = false;
    bool loopKnown_ = false;
    bool hasNested_ = false;
    bool hasCurve_ = false;  // curve_ is set
    Callback onUpdate_;

    std::optional<AnimationCurve> curve_;
    Ref<Object> target_;
    const Object* targetKey_ = nullptr;
    const Object* ownerKey_ = nullptr;
    std::string id_;
    std::weak_ptr<TweenTimeline> parent_;
    CancellationRegistration link_;

    Callback onStart_, onStepComplete_, onComplete_, onKill_;
    std::vector<std::function<void(bool)>> finishListeners_;
};

}  // namespace engine
