#pragma once
// The soaping step of a wash: what listens to it (the washing phrases) hears every foam bubble that lands
// on the pet. The foam itself comes with the washing mechanic; until then this is the event's owner.
#include "foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace Game::Care::Washing {

class SoapingManager {
public:
    Utils::Events::Event<>& OnSoaping() { return _onSoaping; }

    // A foam bubble was added to the pet.
    void NotifyBubbleAdded() const { _onSoaping.Invoke(); }

private:
    Utils::Events::InvokableEvent<> _onSoaping;
};

}  // namespace Game::Care::Washing
