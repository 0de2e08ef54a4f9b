#pragma once
// Switches the home scene between its contexts. For now only its static change event exists, so that
// listeners outside the home scene (the rate-us prompt) can follow the player's switches. Header-only,
// so that the foundation, below this library, can listen.
#include "foundation/utils/events/InvokableEvent.h"
#include "home/contexts/ContextChangeEventInfo.h"

namespace Game::Contexts::ContextController {

class ContextControlSystem {
public:
    ContextControlSystem() = delete;

    static Utils::Events::Event<ContextChangeEventInfo>& OnContextChanged() { return _onContextChanged; }
    // For the context control itself when a change is done.
    static void RaiseContextChanged(const ContextChangeEventInfo& info) { _onContextChanged.Invoke(info); }

private:
    static inline Utils::Events::InvokableEvent<ContextChangeEventInfo> _onContextChanged;
};

}  // namespace Game::Contexts::ContextController
