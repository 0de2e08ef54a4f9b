#pragma once
// The action of a sequence: nested tweens and callbacks placed on one timeline. Moving the sequence's
// play head moves every nested tween it passes, in time order (reverse order when going backwards), so
// a later tween of the same property starts from where the earlier one ended.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenAction.h"

namespace engine {

class TweenTimeline;

class SequenceAction final : public TweenAction {
public:
    void Attach(TweenTimeline& owner) override { owner_ = &owner; }
    void Start() override { locked_ = true; }
    void Update(float t, int loops, bool play) override;
    bool SupportsIncremental() const override { return false; }
    bool HasNested() const override { return true; }
    bool NestedTargetLost() const override;
    void KillNested() override;
    void Release() override;

    // Each returns false, after logging why, when the sequence refuses the entry.
    bool Append(const std::shared_ptr<TweenTimeline>& tween);
    bool Join(const std::shared_ptr<TweenTimeline>& tween);
    bool Insert(double at, const std::shared_ptr<TweenTimeline>& tween);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    bool AppendCallback(std::function<void()> fn);
    bool InsertCallback(double at, std::function<void()> fn);

    double Length() const { return length_; }

private:
    struct Entry {
        double at = 0;
        double span = 0;
        std::shared_ptr<TweenTimeline> tween;  // or
        std::shared_ptr<std::function<void()>> callback;
    };

    bool CanChange() const;
    bool Accepts(const std::shared_ptr<TweenTimeline>& tween) const;
    void Place(Entry entry);
    void Fire(const Entry& e);

    TweenTimeline* owner_ = nullptr;
    std::vector<Entry> entries_;  // sorted by start time, insertion order among equals
    double length_ = 0;
    double lastStart_ = 0;  // where Join places the next tween
    double time_ = 0;       // play head after the last update
    bool armed_ = true;     // callbacks at 0 still due: the head is at the start and has not left it
    bool locked_ = false;
};

}  // namespace engine
