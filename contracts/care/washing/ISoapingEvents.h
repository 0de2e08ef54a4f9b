#pragma once
// What the soaping tells others of a wash: each bubble lathered.
#include "contracts/foundation/utils/events/Event.h"

namespace Game::Care::Washing {

class ISoapingEvents {
public:
    virtual ~ISoapingEvents() = default;
    virtual Utils::Events::Event<>& OnSoaping() = 0;
};

}  // namespace Game::Care::Washing
