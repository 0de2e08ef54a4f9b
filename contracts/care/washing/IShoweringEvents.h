#pragma once
// What the shower tells others of a wash: the share of foam still on while rinsing, and the end.
#include "contracts/foundation/utils/events/Event.h"

namespace Game::Care::Washing {

class IShoweringEvents {
public:
    virtual ~IShoweringEvents() = default;
    virtual Utils::Events::Event<float>& OnShowering() = 0;
    virtual Utils::Events::Event<>& OnShoweringFinished() = 0;
};

}  // namespace Game::Care::Washing
