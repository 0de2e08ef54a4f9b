#pragma once
#include <memory>

#include "contracts/home/contexts/ContextType.h"

namespace Game::Properties {
class AbstractProperty;
}

namespace Game::Contexts::ContextController {

// What one context change carried.
struct ContextChangeEventInfo {
    ContextType CurrentContextType = ContextType::None;
    ContextType OldContextType = ContextType::None;  // None when there was none
    int CurrentContextIndex = -1;
    int OldContextIndex = -1;         // -1 when there was none
    bool IsChangedByButtons = false;  // the player switched with the context buttons
    std::shared_ptr<Game::Properties::AbstractProperty> Property;  // the need of the new context
};

}  // namespace Game::Contexts::ContextController
