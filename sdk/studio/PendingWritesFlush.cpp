#include "sdk/studio/PendingWritesFlush.h"

#include <algorithm>

namespace TirvelSdk {

PendingWritesFlush::PendingWritesFlush(engine::App& app) : app_(app) {
    focus_ = app_.OnFocusChanged.Add([this](bool gained) {
        if (!gained) RunAll();
    });
    quit_ = app_.OnQuitting.Add([this] { RunAll(); });
}

PendingWritesFlush::~PendingWritesFlush() {
    app_.OnFocusChanged.Remove(focus_);
    app_.OnQuitting.Remove(quit_);
}

void PendingWritesFlush::Track(const std::shared_ptr<DebounceDispatcher::State>& state) {
    std::erase_if(tracked_, [](const auto& weak) { return weak.expired(); });
    tracked_.push_back(state);
}

void PendingWritesFlush::RunAll() {
    // A run may dispatch again and so add to the list: walk a copy.
    const auto tracked = tracked_;
    for (const auto& weak : tracked)
        if (auto state = weak.lock()) state->RunPending();
}

}  // namespace TirvelSdk
