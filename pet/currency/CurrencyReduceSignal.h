#pragma once
#include <string>

namespace Game::Services::Currency {

// Coins were paid for placement.
struct CurrencyReduceSignal {
    int value = 0;
    std::string placement;
};

}  // namespace Game::Services::Currency
