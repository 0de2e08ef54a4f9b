#pragma once
// What a tween does to its target, and nothing else: the timeline (delay, loops, ease, direction,
// callbacks) lives in TweenTimeline, which drives one action. A sequence is a timeline whose action
// drives other timelines, so every kind of tween composes the same way.
namespace engine {

class TweenTimeline;

class TweenAction {
public:
    virtual ~TweenAction() = default;

    // Called once by the owning timeline when it is created.
    virtual void Attach(TweenTimeline& owner) { (void)owner; }
    // The tween starts for the first time: read start values from the target.
    virtual void Start() = 0;
    // Applies eased progress t of the current loop (outside [0, 1] for overshooting eases). loops counts
    // the completed loops an incremental tween builds on (0 otherwise). play is false for jumps (seeks,
    // rewinds, restarting a loop), where actions with side effects must not fire them.
    virtual void Update(float t, int loops, bool play) = 0;

    // Optional abilities; returning false makes the timeline log that the action cannot do it.
    virtual bool SetRelative(bool relative) {
        (void)relative;
        return false;
    }
    // Swaps the end value with the target's current value and applies the new start at once.
    virtual bool ApplyFrom() { return false; }
    virtual bool SupportsIncremental() const { return true; }

    // Whether the action drives other tweens; only then is NestedTargetLost asked, every frame.
    virtual bool HasNested() const { return false; }
    // Whether a nested tween's target was destroyed, which kills the whole sequence.
    virtual bool NestedTargetLost() const { return false; }
    // The owning tween was killed: nested tweens die with it.
    virtual void KillNested() {}
    // Drops everything the action holds (closures, nested tweens) once its tween is dead.
    virtual void Release() {}
};

}  // namespace engine
