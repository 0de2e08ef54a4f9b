/*
 * Keeps tweens and callbacks in a list sorted by start time and plays it by moving a play head
 * over it. The building methods keep the total length up to date and pass it to the owner, until
 * Start locks the list. Update walks the entries between the old and the new head, forwards or
 * backwards. Callbacks may change the sequence while it is being walked, so Update compares the
 * owner's version after each step and stops if it has changed.
 */
#include "engine/tween/SequenceAction.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenTimeline.h"

namespace engine {

bool SequenceAction::CanChange() const {
    if (!locked_ && owner_ && owner_->IsActive()) return true;
    Log::Warning("a sequence cannot change once it has started or been killed; ignored");
    return false;
}

// The null test comes first because the later ones dereference the tween. Despite being a check,
// this can alter the tween: infinite loops are cut to one.
bool SequenceAction::Accepts(const std::shared_ptr<TweenTimeline>& tween) const {
    if (!CanChange()) return false;
    const char* why = nullptr;
    if (!tween)
        why = "an empty tween";
    else if (!tween->IsActive())
        why = "a killed tween";
    else if (tween->IsNested())
        why = "a tween that already belongs to a sequence";
    else if (tween->IsStarted())
        why = "a tween that has already started";
    else if (tween.get() == owner_)
        why = "a sequence into itself";
    if (why) {
        Log::Warning("a sequence cannot take {}; ignored", why);
        return false;
    }
    if (tween->Loops() < 0) {
        Log::Warning("a tween with infinite loops inside a sequence plays one loop");
        // Has to happen before Insert reads the span, which must be finite to be placed.
        tween->ForceSingleLoop();
    }
    return true;
}

// The search finds the first later start, so an entry at 1 goes behind those already at 1. An
// entry that ends inside the sequence leaves the length alone: with length 3, one at 1 lasting 1
// keeps 3, one at 2.5 lasting 1 makes it 3.5.
void SequenceAction::Place(Entry entry) {
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                               [](double t, const Entry& e) { return t < e.at; });
    length_ = std::max(length_, entry.at + entry.span);
    entries_.insert(at, std::move(entry));
    owner_->SetSequenceDuration(length_);
}

bool SequenceAction::Insert(double at, const std::shared_ptr<TweenTimeline>& tween) {
    if (!std::isfinite(at) || at < 0) {
        Log::Warning("a sequence cannot insert at {}; using 0", at);
        at = 0;
    }
    if (!Accepts(tween)) return false;
    tween->AdoptBy(owner_->shared_from_this());
    // Callbacks do not set this, so Join after AppendCallback still lines up with the last tween.
    lastStart_ = at;
    // The span is stored here as a number; the entry does not follow later changes to the tween's
    // length.
    Place({at, tween->Span(), tween, nullptr});
    return true;
}

bool SequenceAction::Append(const std::shared_ptr<TweenTimeline>& tween) {
    return Insert(length_, tween);
}

// After appending tweens of 2 s and 1 s, a joined tween of 3 s starts at 2 and stretches the
// length from 3 to 5.
bool SequenceAction::Join(const std::shared_ptr<TweenTimeline>& tween) {
    return Insert(lastStart_, tween);
}

bool SequenceAction::AppendInterval(double seconds) {
    if (!CanChange()) return false;
    if (!std::isfinite(seconds) || seconds < 0) {
        Log::Warning("a sequence interval of {} s is invalid; ignored", seconds);
        return false;
    }
    // A gap is no entry, just length, so the next Append starts after it.
    length_ += seconds;
    owner_->SetSequenceDuration(length_);
    return true;
}

bool SequenceAction::PrependInterval(double seconds) {
    if (!CanChange()) return false;
    if (!std::isfinite(seconds) || seconds < 0) {
        Log::Warning("a sequence interval of {} s is invalid; ignored", seconds);
        return false;
    }
    // Shifting every entry by the same amount keeps the list sorted.
    for (auto& e : entries_) e.at += seconds;
    lastStart_ += seconds;
    length_ += seconds;
    owner_->SetSequenceDuration(length_);
    return true;
}

bool SequenceAction::InsertCallback(double at, std::function<void()> fn) {
    if (!CanChange()) return false;
    if (!fn) {
        Log::Warning("a sequence cannot take an empty callback; ignored");
        return false;
    }
    if (!std::isfinite(at) || at < 0) {
        Log::Warning("a sequence cannot insert a callback at {}; using 0", at);
        at = 0;
    }
    Place({at, 0, nullptr, std::make_shared<std::function<void()>>(std::move(fn))});
    return true;
}

bool SequenceAction::AppendCallback(std::function<void()> fn) {
    return InsertCallback(length_, std::move(fn));
}

void SequenceAction::Fire(const Entry& e) {
    // Holds its own reference, because the callback may lead to the entries being released while
    // it runs. Exceptions are logged and stop here, so the rest of the update goes on.
    auto keep = e.callback;
    try {
        (*keep)();
    } catch (const std::exception& ex) {
        Log::Exception("a sequence callback", ex);
    } catch (...) {
        Log::UnknownException("a sequence callback");
    }
}

void SequenceAction::Update(float t, int, bool play) {
    const double to = std::clamp(static_cast<double>(t), 0.0, 1.0) * length_;
    const double from = time_;
    const std::uint64_t v = owner_->Version();
    time_ = to;
    // A callback at 0 fails from < e.at when the head starts at 0, so this flag lets it fire on
    // the first playing update. Moving to 0 without playing arms it again, moving elsewhere
    // disarms it.
    const bool wasArmed = armed_;
    if (play)
        armed_ = false;
    else if (to != from)
        armed_ = to == 0;

    if (to >= from) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            if (e.at > to) break;
            if (e.callback) {
                // Arrival fires and departure does not: with a callback at 2, moving 1 to 2 fires
                // it and 2 to 3 does not. Backwards, 3 to 2 fires and 2 to 1 does not.
                if (play && (from < e.at || (wasArmed && e.at == from))) {
                    // A callback that moves the sequence itself continues from here.
                    time_ = e.at;
                    Fire(e);
                    // The entry may be gone by now and the head may have been moved, so neither is
                    // touched again.
                    if (owner_->Version() != v) return;
                    time_ = to;
                }
                continue;
            }
            if (e.at + e.span < from) continue;
            // A tween passed in one step still lands on its end: at 1 with span 1, a move from 0.5
            // to 3 seeks to min(2, 1) = 1.
            e.tween->SeekFromParent(std::min(to - e.at, e.span), play);
            if (owner_->Version() != v) return;
        }
    } else {
        for (size_t i = entries_.size(); i-- > 0;) {
            const Entry& e = entries_[i];
            // Skips instead of stopping, since the latest starts come first in this direction.
            if (e.at > from) continue;
            if (e.callback) {
                if (play && e.at >= to && e.at < from) {
                    time_ = e.at;
                    Fire(e);
                    if (owner_->Version() != v) return;
                    time_ = to;
                }
                continue;
            }
            if (e.at + e.span < to) continue;
            // A tween wholly passed going back lands on its own start, not on a negative time.
            e.tween->SeekFromParent(std::max(to - e.at, 0.0), play);
            if (owner_->Version() != v) return;
        }
    }
}

bool SequenceAction::NestedTargetLost() const {
    for (const auto& e : entries_)
        if (e.tween && e.tween->TargetLost()) return true;
    return false;
}

void SequenceAction::KillNested() {
    for (auto& e : entries_)
        if (e.tween) e.tween->KillFromParent();
}

void SequenceAction::Release() {
    // The list is emptied before the tweens are marked dead, so no entry can be reached through it
    // meanwhile.
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& e : entries)
        if (e.tween) e.tween->MarkDead();
}

}  // namespace engine
