#pragma once
// What test screens did, in order, as "Label.Hook" lines; and the hooks tests want to hold (their
// completion waits for Complete) or to fail.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Navigation::Testing {

class NavigationTrace {
public:
    std::set<std::string> held;
    std::set<std::string> throwing;

    void Add(std::string entry) { entries_.push_back(std::move(entry)); }
    std::vector<std::string> Take() { return std::exchange(entries_, {}); }
    const std::vector<std::string>& Entries() const { return entries_; }

    void Hold(std::string hook, std::function<void()> onComplete) {
        pending_.emplace_back(std::move(hook), std::move(onComplete));
    }
    // Runs the oldest held completion of that hook, marked in the trace; false when none waits.
    bool Complete(const std::string& hook) {
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if (it->first != hook) continue;
            auto done = std::move(it->second);
            pending_.erase(it);
            Add("-- " + hook + " done");
            if (done) done();
            return true;
        }
        return false;
    }
    // The completion a held hook was given, to call it by hand.
    std::function<void()> PendingOf(const std::string& hook) const {
        for (const auto& [name, done] : pending_)
            if (name == hook) return done;
        return {};
    }

private:
    std::vector<std::string> entries_;
    std::vector<std::pair<std::string, std::function<void()>>> pending_;
};

}  // namespace Navigation::Testing
