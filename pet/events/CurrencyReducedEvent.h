#pragma once

namespace Game::InGameEvents {

// Coins were paid.
struct CurrencyReducedEvent {
    int amount = 0;
};

}  // namespace Game::InGameEvents
