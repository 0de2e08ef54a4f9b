#include "engine/core/Cancellation.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace detail {

struct CancelState {
    bool cancelled = false;
    std::uint64_t next = 0;
    // Keyed by registration order; disposing a registration is cheap even with many on one token.
    std::map<std::uint64_t, std::function<void()>> callbacks;
    // Links keep the parents' registrations alive as long as this state lives.
    std::vector<CancellationRegistration> links;

    void Cancel() {
        if (cancelled) return;
        cancelled = true;
        // One at a time: a callback may dispose registrations that have not run yet, and those must not run.
        while (!callbacks.empty()) {
            auto fn = std::move(callbacks.begin()->second);
            callbacks.erase(callbacks.begin());
            try {
                fn();
            } catch (const std::exception& e) {
                Log::Exception("a cancellation callback", e);
            }
        }
        links.clear();
    }
};

}  // namespace detail

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& o) noexcept {
    if (this != &o) {
        Dispose();
        state_ = std::move(o.state_);
        id_ = o.id_;
        o.id_ = 0;
    }
    return *this;
}

void CancellationRegistration::Dispose() {
    if (auto s = state_.lock()) s->callbacks.erase(id_);
    state_.reset();
    id_ = 0;
}

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->cancelled; }

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) return {};
    if (state_->cancelled) {
        callback();
        return {};
    }
    auto id = ++state_->next;
    state_->callbacks.emplace(id, std::move(callback));
    return CancellationRegistration(state_, id);
}

CancellationSource::CancellationSource() : state_(std::make_shared<detail::CancelState>()) {}

CancellationSource CancellationSource::CreateLinked(const std::vector<CancellationToken>& tokens) {
    CancellationSource src;
    std::weak_ptr<detail::CancelState> weak = src.state_;
    for (auto& t : tokens) {
        if (t.IsCancellationRequested()) {
            src.Cancel();
            break;
        }
        src.state_->links.push_back(t.Register([weak] {
            if (auto s = weak.lock()) s->Cancel();
        }));
    }
    return src;
}

bool CancellationSource::IsCancellationRequested() const { return state_->cancelled; }
void CancellationSource::Cancel() { state_->Cancel(); }

}  // namespace engine
