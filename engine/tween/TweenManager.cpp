/*
 * Keeps an App's tweens in tweens_ and advances the root ones from a tick registered for the
 * manager's lifetime. While that tick walks the list, new tweens wait in pending_ and are merged
 * afterwards. Dead and nested tweens are skipped during the walk and erased once it is over. Kills
 * and queries look at both lists, so a tween created in the current tick is found as well.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenTimeline.h"

namespace engine {

TweenManager::TweenManager(App& app) : app_(app) {
    tick_ = app_.AddTick(Phase::Update, TickOrder::Tweens, [this] { Update(); });
}

TweenManager::~TweenManager() {
    // The tick callback captures this, so it must be gone before the manager is.
    app_.RemoveTick(tick_);
    // Handles may still share these timelines. They are marked dead rather than killed, so OnKill
    // does not run during teardown.
    for (auto* list : {&tweens_, &pending_})
        for (auto& t : *list) t->MarkDead();
}

// The loop in Update rereads the size of tweens_, so appending there directly would advance a new
// tween in the frame that created it.
void TweenManager::Add(std::shared_ptr<TweenTimeline> tween) {
    if (!tween) return;
    (updating_ ? pending_ : tweens_).push_back(std::move(tween));
}

void TweenManager::Update() {
    const auto& time = app_.GetTime();
    const float scaled = time.deltaTime;
    const float unscaled = time.unscaledDeltaTime;
    updating_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // The reference stays valid through callbacks because tweens_ keeps its shared pointer and
        // is not changed during the loop.
        TweenTimeline& t = *tweens_[i];
        // A nested tween is advanced by its sequence; advancing it here as well would move it
        // twice per frame.
        if (!t.IsActive() || t.IsNested()) continue;
        try {
            t.Advance(t.IsUnscaled() ? unscaled : scaled);
        } catch (const std::exception& e) {
            // A throwing getter or setter would throw again every frame.
            Log::Exception("a tween (killed)", e);
            t.KillRoot();
        } catch (...) {
            Log::UnknownException("a tween (killed)");
            t.KillRoot();
        }
    }
    updating_ = false;
    // Another pass over every tween only when one may have died or joined a sequence since the last.
    if (const std::uint64_t seen = TweenTimeline::Removals(); seen != removalsSeen_) {
        std::erase_if(tweens_, [](const std::shared_ptr<TweenTimeline>& t) {
            if (t->IsNested()) return true;  // its sequence owns it now
            if (t->IsActive()) return false;
            t->Release();
            return true;
        });
        // Stores the count read before the pass, so a removal caused by Release above still
        // triggers a pass next frame.
        removalsSeen_ = seen;
    }
    for (auto& t : pending_) tweens_.push_back(std::move(t));
    pending_.clear();
}

template <class Pred>
int TweenManager::KillWhere(Pred pred, bool complete) {
    // Kill callbacks may add or kill tweens, so pick first, then kill.
    std::vector<std::shared_ptr<TweenTimeline>> picked;
    for (auto* list : {&tweens_, &pending_})
        for (auto& t : *list)
            if (t->IsActive() && !t->IsNested() && pred(*t)) picked.push_back(t);
    int killed = 0;
    // An earlier kill's callbacks may have ended a picked tween already. It is skipped and not
    // counted, and picked keeps it alive until then.
    for (auto& t : picked)
        if (t->IsActive()) {
            t->Kill(complete);
            ++killed;
        }
    return killed;
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const TweenTimeline& t) { return t.MatchesTarget(target); }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return KillWhere([id](const TweenTimeline& t) { return t.Id() == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenTimeline&) { return true; }, complete);
}

// With alsoPlaying set, a paused tween no longer counts; without it, being active is enough.
bool TweenManager::IsTweening(const Object* target, bool alsoPlaying) const {
    if (!target) return false;
    for (auto* list : {&tweens_, &pending_})
        for (auto& t : *list)
            if (t->IsActive() && !t->IsNested() && t->MatchesTarget(target) &&
                (!alsoPlaying || t->IsPlaying()))
                return true;
    return false;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (auto* list : {&tweens_, &pending_})
        for (auto& t : *list) n += t->IsActive() && !t->IsNested();
    return n;
}

}  // namespace engine
