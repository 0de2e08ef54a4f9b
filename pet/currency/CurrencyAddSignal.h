#pragma once
#include "engine/core/Vector2.h"

namespace Game::Services::Currency {

// Coins were added; when animated, the coin panel flies coins from fromScreenPos.
struct CurrencyAddSignal {
    int value = 0;
    bool isAnimated = false;
    engine::Vector2 fromScreenPos;
};

}  // namespace Game::Services::Currency
