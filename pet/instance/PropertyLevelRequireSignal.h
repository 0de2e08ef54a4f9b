#pragma once
#include <memory>

#include "pet/needs/AbstractProperty.h"

namespace Game::Quorbeline::Signals::Generic {

// An action needed this need at a level the pet does not have; the bottom panel and the requirement
// bubbles point the player to it.
struct PropertyLevelRequireSignal {
    std::shared_ptr<Game::Properties::AbstractProperty> property;
};

}  // namespace Game::Quorbeline::Signals::Generic
