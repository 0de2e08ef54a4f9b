/*
 * Moves one tween's position through its delay and loops and has the action write the eased value.
 * A frame's Advance, a sequence's SeekFromParent and jumps such as Goto and Complete reach
 * GotoInternal, which starts the action on first use, applies the loop boundaries and the new
 * position, then runs callbacks and completion. Callbacks and actions may call back in, so moves
 * and kills raise version_, and a move that finds it changed stops at once. Rewind and Restart use
 * SeekStart instead. Kills end in KillTree, while MarkDead ends a tween without OnKill.
 */
#include "engine/tween/TweenTimeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/EaseFunction.h"

namespace engine {
namespace {
// Frame deltas summed in floats land a hair short of round durations; this much counts as arrived.
constexpr double kArrivalTolerance = 1e-6;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
}  // namespace

TweenTimeline::TweenTimeline(std::unique_ptr<TweenAction> action, float duration)
    : action_(std::move(action)), duration_(duration) {
    if (!std::isfinite(duration) || duration < 0) {
        Log::Warning("tween duration {} is invalid; using 0", duration);
        duration_ = 0;
    }
    // The action must not be null. Attach runs before a shared_ptr can own this object, so
    // shared_from_this does not work yet at this point.
    action_->Attach(*this);
    hasNested_ = action_->HasNested();
}

TweenTimeline::~TweenTimeline() = default;

TweenTimeline::Callback TweenTimeline::MakeCallback(std::function<void()> fn) {
    if (!fn) return nullptr;
    return std::make_shared<const std::function<void()>>(std::move(fn));
}

// Exceptions end here and are logged, so a throwing callback neither cuts a move short nor leaves
// inOnUpdate_ set.
void TweenTimeline::Invoke(const Callback& cb) {
    if (!cb) return;
    Callback keep = cb;  // the callback may replace itself
    try {
        (*keep)();
    } catch (const std::exception& e) {
        Log::Exception("a tween callback", e);
    } catch (...) {
        Log::UnknownException("a tween callback");
    }
}

bool TweenTimeline::ControlledByParent(const char* what) const {
    if (!nested_) return false;
    Log::Warning("{} on a tween inside a sequence is ignored; control the sequence instead", what);
    return true;
}

// ---- configuration

void TweenTimeline::SetEase(Ease ease) {
    ease_ = ease;
    // The last SetEase wins; a curve left marked as set would take precedence over the named ease
    // in Apply.
    curve_.reset();
    hasCurve_ = false;
}

void TweenTimeline::SetEase(AnimationCurve curve) {
    if (curve.Length() == 0) {
        Log::Warning("an empty curve cannot ease a tween; keeping the current ease");
        return;
    }
    curve_ = std::move(curve);
    hasCurve_ = true;
}

void TweenTimeline::SetDelay(float seconds) {
    if (nested_ || started_) {
        Log::Warning("set a tween's delay before it starts or joins a sequence; ignored");
        return;
    }
    if (!std::isfinite(seconds) || seconds < 0) {
        Log::Warning("tween delay {} is invalid; using 0", seconds);
        seconds = 0;
    }
    delay_ = seconds;
}

void TweenTimeline::SetLoops(int loops, LoopType type) {
    if (nested_) {
        Log::Warning("set a tween's loops before it joins a sequence; ignored");
        return;
    }
    // Later code relies on loops_ being -1 or positive: 0 becomes a single loop, and anything
    // below -1 becomes endless.
    if (loops == 0 || loops < -1) {
        Log::Warning("{} loops is invalid; using {}", loops, loops == 0 ? 1 : -1);
        loops = loops == 0 ? 1 : -1;
    }
    if (type == LoopType::Incremental && !action_->SupportsIncremental()) {
        Log::Warning("this tween cannot loop incrementally; restarting each loop instead");
        type = LoopType::Restart;
    }
    loops_ = loops;
    loopType_ = type;
    // loop_ was limited by the old loop count, so the next move has to derive it from position_
    // again.
    loopKnown_ = false;
}

void TweenTimeline::SetRelative(bool relative) {
    if (!action_->SetRelative(relative)) Log::Warning("this kind of tween cannot be relative; ignored");
}

void TweenTimeline::From(bool relative) {
    if (started_) {
        Log::Warning("From() must be set before the tween starts; ignored");
        return;
    }
    // This comes before ApplyFrom, which writes the start value at once: with a value of 5 and an
    // end of 2, a relative From starts at 7.
    if (relative) action_->SetRelative(true);
    if (!action_->ApplyFrom()) Log::Warning("this kind of tween cannot play from a value; ignored");
}

void TweenTimeline::SetTarget(Object* target) {
    hasTarget_ = false;
    target_.Reset();
    targetKey_ = ownerKey_ = nullptr;
    if (!target) return;
    if (target->weak_from_this().expired()) {
        Log::Warning("tween target \"{}\" is not owned by a scene; it cannot be watched and is ignored",
                     target->GetName());
        return;
    }
    hasTarget_ = true;
    target_ = Ref<Object>(target);
    targetKey_ = target;
    if (auto* c = dynamic_cast<Component*>(target)) ownerKey_ = c->GetGameObject();
}

// The keys are compared as addresses and never dereferenced. The live check is needed because a
// new object may reuse a destroyed target's address.
bool TweenTimeline::MatchesTarget(const Object* object) const {
    return hasTarget_ && object && (targetKey_ == object || ownerKey_ == object) && target_.Get();
}

// The weak capture keeps the registration from prolonging the tween's life. Cancelling the token
// of a nested tween ends its whole sequence.
void TweenTimeline::SetLink(const CancellationToken& token) {
    link_ = token.Register([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->KillRoot();
    });
}

void TweenTimeline::WhenFinished(std::function<void(bool)> fn) {
    if (!fn) return;
    if (killed_ || complete_) {
        Invoke(MakeCallback([&fn] { fn(true); }));
        return;
    }
    finishListeners_.push_back(std::move(fn));
}

// ---- queries

bool TweenTimeline::IsPlaying() const {
    if (killed_) return false;
    if (nested_) {
        auto parent = parent_.lock();
        return parent && parent->IsPlaying();
    }
    return playing_;
}

double TweenTimeline::FullDuration() const {
    // Endless loops give infinity even at zero length, so no position ever counts as the end.
    return loops_ < 0 ? kInfinity : duration_ * loops_;
}

double TweenTimeline::Span() const {
    return delay_ + FullDuration();
}

float TweenTimeline::Duration(bool includeLoops) const {
    return static_cast<float>(includeLoops ? FullDuration() : duration_);
}

// At the very end floor gives one loop too many: position 3 in three 1 s loops is whole 3 but
// still loop 2. The second limit keeps long endless runs inside int, as converting a larger double
// is undefined.
inline int TweenTimeline::LoopOfWhole(double k) const {
    if (loops_ > 0 && k >= loops_) k = loops_ - 1;
    return static_cast<int>(std::min(k, static_cast<double>(std::numeric_limits<int>::max() - 1)));
}

int TweenTimeline::LoopAt(double position) const {
    if (duration_ <= 0) return loops_ > 0 ? loops_ - 1 : 0;
    return LoopOfWhole(std::floor(position / duration_));
}

float TweenTimeline::Elapsed(bool includeLoops) const {
    if (includeLoops) return static_cast<float>(position_);
    return static_cast<float>(position_ - LoopAt(position_) * duration_);
}

int TweenTimeline::CompletedLoops() const {
    if (complete_) return loops_ < 0 ? LoopAt(position_) : loops_;
    return duration_ > 0 ? LoopAt(position_) : 0;
}

// ---- playing

void TweenTimeline::Advance(float dt) {
    if (killed_) return;
    // Tested before playing_, so a paused tween whose target is gone is dropped too.
    if (TargetLost()) {
        KillInternal(false);
        return;
    }
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!playing_ || !(dt > 0)) return;
    double step = dt;
    if (backwards_) {
        if (position_ <= 0) {
            playing_ = false;
            return;
        }
        GotoInternal(position_ - step, true);
        return;
    }
    if (complete_) {
        playing_ = false;
        return;
    }
    if (delayElapsed_ < delay_) {
        delayElapsed_ += step;
        if (delayElapsed_ < delay_) return;
        // Time beyond the delay counts as play: with a delay of 0.5, 0.4 already waited and a step
        // of 0.2, the tween moves by 0.1.
        step = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
    }
    GotoInternal(position_ + step, true);
}

// The time includes this tween's own delay, so with a delay of 0.5 a time of 0.75 means position
// 0.25.
void TweenTimeline::SeekFromParent(double time, bool play) {
    if (killed_) return;
    if (OwnTargetLost()) {
        KillRoot();
        return;
    }
    double p = time - delay_;
    if (p < 0) {
        if (!started_) return;  // not reached yet: leave the target alone
        p = 0;
    }
    GotoInternal(p, play);
}

void TweenTimeline::Apply(int loop, double raw, bool play) {
    float t = static_cast<float>(raw);
    // Odd yoyo loops run mirrored: raw 0.25 in loop 1 is eased at 0.75.
    if (loopType_ == LoopType::Yoyo && (loop & 1)) t = 1.0f - t;
    float eased = hasCurve_ ? EaseFunction::Evaluate(*curve_, t) : EaseFunction::Evaluate(ease_, t);
    action_->Update(eased, loopType_ == LoopType::Incremental ? loop : 0, play);
}

// Takes an absolute position, loops included and delay excluded. play governs OnUpdate and the
// OnStepComplete of loops passed on the way; OnStart and the callbacks at the end run either way.
void TweenTimeline::GotoInternal(double to, bool play) {
    const std::uint64_t v = ++version_;
    const double full = FullDuration();
    to = std::clamp(to, 0.0, full);
    if (full - to < kArrivalTolerance) to = full;

    if (!started_) {
        // Set before Start and OnStart run, so a move made from inside them does not start the
        // tween again.
        started_ = true;
        if (duration_ <= 0 && loops_ < 0)
            Log::Warning("a tween of zero length with infinite loops never completes");
        action_->Start();
        if (version_ != v) return;
        Invoke(onStart_);
        if (version_ != v) return;
    }

    const double from = position_;
    position_ = to;
    if (duration_ > 0) {
        const int fromLoop = loopKnown_ ? loop_ : LoopAt(from);
        const double quotient = to / duration_;
        const double whole = std::floor(quotient);
        const int toLoop = LoopOfWhole(whole);
        loop_ = toLoop;
        loopKnown_ = true;
        // Each boundary crossed is applied on both sides. Going from 0.75 to 1.25 with 1 s loops
        // applies the end of loop 0, reports the step, applies the start of loop 1, and then 0.25
        // below. The last loop's step is reported at completion instead.
        for (int k = fromLoop; k < toLoop; ++k) {
            Apply(k, 1.0, play);
            if (version_ != v) return;
            if (play) {
                Invoke(onStepComplete_);
                if (version_ != v) return;
            }
            Apply(k + 1, 0.0, false);
            if (version_ != v) return;
        }
        // Going back mirrors this without step callbacks: 1.25 to 0.75 applies the start of loop
        // 1, then the end of loop 0.
        for (int k = fromLoop; k > toLoop; --k) {
            Apply(k, 0.0, play);
            if (version_ != v) return;
            Apply(k - 1, 1.0, false);
            if (version_ != v) return;
        }
        // Inside the loop the quotient gives the loop's fraction without a second division.
        const double raw = toLoop == whole ? quotient - whole : (to - toLoop * duration_) / duration_;
        Apply(toLoop, raw, play);
    } else {
        Apply(LoopAt(to), 1.0, play);
    }
    if (version_ != v) return;
    if (play && !inOnUpdate_ && onUpdate_) {
        // A move made from inside OnUpdate (Complete, Goto) does not call it again.
        inOnUpdate_ = true;
        Invoke(onUpdate_);
        inOnUpdate_ = false;
        if (version_ != v) return;
    }

    if (to >= full) {
        // Staying at the end does not complete again; a move away from it clears complete_ and
        // allows another completion.
        if (complete_) return;
        complete_ = true;
        // Cleared before the callbacks, so a Restart from OnComplete can set it again; that also
        // raises the version, which skips the auto-kill below.
        if (!nested_) playing_ = false;
        Invoke(onStepComplete_);
        if (version_ != v) return;
        Invoke(onComplete_);
        if (version_ != v) return;
        NotifyFinished(true);
        if (version_ != v) return;
        if (autoKill_ && !nested_) KillInternal(false);
        return;
    }
    complete_ = false;
    if (backwards_ && to <= 0 && !nested_) playing_ = false;
}

// Puts the target back at the start without playing through what lies between.
void TweenTimeline::SeekStart() {
    ++version_;
    position_ = 0;
    loopKnown_ = false;
    complete_ = false;
    // Before the first start the target is left alone, since the action has not been started on
    // it.
    if (started_) Apply(0, 0.0, false);
}

// ---- control

void TweenTimeline::Pause() {
    if (killed_ || ControlledByParent("Pause")) return;
    playing_ = false;
}

void TweenTimeline::Play() {
    if (killed_ || ControlledByParent("Play")) return;
    playing_ = true;
}

void TweenTimeline::PlayBackwards() {
    if (killed_ || ControlledByParent("PlayBackwards")) return;
    backwards_ = true;
    playing_ = true;
}

void TweenTimeline::PlayForward() {
    if (killed_ || ControlledByParent("PlayForward")) return;
    backwards_ = false;
    playing_ = true;
}

void TweenTimeline::Rewind() {
    if (killed_ || ControlledByParent("Rewind")) return;
    playing_ = false;
    backwards_ = false;
    delayElapsed_ = 0;
    SeekStart();
}

void TweenTimeline::Restart() {
    if (killed_ || ControlledByParent("Restart")) return;
    delayElapsed_ = 0;
    backwards_ = false;
    // Set before SeekStart, because a kill during its Apply must leave playing_ false.
    playing_ = true;
    SeekStart();
}

void TweenTimeline::Goto(float time, bool andPlay) {
    if (killed_ || ControlledByParent("Goto")) return;
    if (!std::isfinite(time)) {
        Log::Warning("Goto({}) is not a time; ignored", time);
        return;
    }
    delayElapsed_ = delay_;
    GotoInternal(time, false);
    // The move may have ended in auto-kill. A completed tween goes on playing only when it runs
    // backwards.
    if (!killed_) playing_ = andPlay && !(complete_ && !backwards_);
}

void TweenTimeline::Complete() {
    if (killed_ || ControlledByParent("Complete")) return;
    if (loops_ < 0) return;  // an endless tween has no end to jump to
    delayElapsed_ = delay_;
    GotoInternal(FullDuration(), true);
}

void TweenTimeline::Kill(bool complete) {
    if (killed_ || ControlledByParent("Kill")) return;
    KillInternal(complete);
}

void TweenTimeline::KillInternal(bool complete) {
    if (killed_) return;
    if (complete && loops_ >= 0 && !complete_) {
        delayElapsed_ = delay_;
        GotoInternal(FullDuration(), true);
        // With autoKill_ set, arriving at the end has already killed the tween; otherwise KillTree
        // still has to.
        if (killed_) return;
    }
    KillTree();
}

void TweenTimeline::KillFromParent() {
    KillTree();
}

void TweenTimeline::KillRoot() {
    // Owning the root here keeps it alive while its kill callbacks run, even if they drop other
    // references to it.
    std::shared_ptr<TweenTimeline> root = shared_from_this();
    while (root->nested_) {
        auto parent = root->parent_.lock();
        if (!parent) break;
        root = std::move(parent);
    }
    root->KillInternal(false);
}

void TweenTimeline::KillTree() {
    if (killed_) return;
    // Marked first, so a Kill from inside OnKill returns at once; the raised version stops a move
    // that this kill interrupts.
    killed_ = true;
    removals_.fetch_add(1, std::memory_order_relaxed);
    playing_ = false;
    ++version_;
    action_->KillNested();
    Invoke(onKill_);
    NotifyFinished(true);
}

void TweenTimeline::NotifyFinished(bool finished) {
    if (finishListeners_.empty()) return;
    // The list is taken away before the first listener runs, so a kill made by a listener, or one
    // after completion, does not call them twice.
    auto listeners = std::move(finishListeners_);
    finishListeners_.clear();
    for (auto& fn : listeners) Invoke(MakeCallback([&fn, finished] { fn(finished); }));
}

void TweenTimeline::AdoptBy(const std::shared_ptr<TweenTimeline>& parent) {
    nested_ = true;
    removals_.fetch_add(1, std::memory_order_relaxed);
    parent_ = parent;
    playing_ = false;
}

// Drops the callbacks and listeners, so whatever must still be notified has to be notified before
// this call.
void TweenTimeline::Release() {
    action_->Release();
    onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
    finishListeners_.clear();
    link_.Dispose();
}

// Unlike KillTree, this calls neither OnKill nor KillNested.
void TweenTimeline::MarkDead() {
    killed_ = true;
    removals_.fetch_add(1, std::memory_order_relaxed);
    playing_ = false;
    ++version_;
    // Awaiters must not wait forever on an App that is gone; they see a cancellation instead.
    NotifyFinished(false);
    Release();
}

}  // namespace engine
