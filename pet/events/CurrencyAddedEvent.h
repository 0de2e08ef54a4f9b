#pragma once

namespace Game::InGameEvents {

// Coins were added.
struct CurrencyAddedEvent {
    int amount = 0;
};

}  // namespace Game::InGameEvents
