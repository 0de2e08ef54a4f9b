#pragma once

namespace Game::Contexts::ContextController {

// What one context change carried.
struct ContextChangeEventInfo {
    bool IsChangedByButtons = false;  // the player switched with the context buttons
};

}  // namespace Game::Contexts::ContextController
