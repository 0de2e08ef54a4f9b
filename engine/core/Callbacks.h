#pragma once
// A list of callbacks for engine events (app focus, pause, quit; object destruction).
// Safe to add or remove while invoking: removed callbacks not yet reached are skipped,
// callbacks added during an invoke run from the next invoke on.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Callbacks {
public:
    using Id = std::uint64_t;

    Id Add(std::function<void(Args...)> fn) {
        Id id = ++next_;
        entries_.push_back({id, std::move(fn)});
        return id;
    }

    bool Remove(Id id) {
        for (auto& e : entries_)
            if (e.id == id && e.fn) {
                e.fn = nullptr;
                dirty_ = true;
                if (depth_ == 0) Compact();
                return true;
            }
        return false;
    }

    void Invoke(Args... args) {
        ++depth_;
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            if (!entries_[i].fn) continue;
            auto fn = entries_[i].fn;  // the callback may remove itself
            fn(args...);
        }
        if (--depth_ == 0 && dirty_) Compact();
    }

    size_t Count() const {
        size_t n = 0;
        for (auto& e : entries_) n += e.fn != nullptr;
        return n;
    }
    void Clear() {
        for (auto& e : entries_) e.fn = nullptr;
        dirty_ = true;
        if (depth_ == 0) Compact();
    }

private:
    struct Entry {
        Id id;
        std::function<void(Args...)> fn;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
        dirty_ = false;
    }
    std::vector<Entry> entries_;
    Id next_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
