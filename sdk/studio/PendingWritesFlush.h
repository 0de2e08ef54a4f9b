#pragma once
// Per-App: runs the debounced SDK saves still waiting when the app loses focus or quits. Ordinary
// handlers run before the store's own flush (an "after" handler), so those writes reach the disk.
#include <memory>
#include <vector>

#include "engine/core/App.h"
#include "sdk/studio/DebounceDispatcher.h"

namespace TirvelSdk {

class PendingWritesFlush {
public:
    explicit PendingWritesFlush(engine::App& app);
    ~PendingWritesFlush();
    PendingWritesFlush(const PendingWritesFlush&) = delete;
    PendingWritesFlush& operator=(const PendingWritesFlush&) = delete;

    void Track(const std::shared_ptr<DebounceDispatcher::State>& state);
    void RunAll();

private:
    engine::App& app_;
    engine::Callbacks<bool>::Id focus_ = 0;
    engine::Callbacks<>::Id quit_ = 0;
    std::vector<std::weak_ptr<DebounceDispatcher::State>> tracked_;
};

}  // namespace TirvelSdk
