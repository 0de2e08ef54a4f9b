#pragma once
// The rinsing step of a wash: while the shower's water hits the pet it reports the share of foam already
// rinsed off, and once every bubble is gone it reports the end of the shower. The shower itself comes with
// the washing mechanic; until then this is the events' owner.
#include "foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace Game::Care::Washing {

class ShoweringInputProcessor {
public:
    Utils::Events::Event<float>& OnShowering() { return _onShowering; }
    Utils::Events::Event<>& OnShoweringFinished() { return _onShoweringFinished; }

    void NotifyShowering(float rinsedShare) const { _onShowering.Invoke(rinsedShare); }
    void NotifyShoweringFinished() const { _onShoweringFinished.Invoke(); }

private:
    Utils::Events::InvokableEvent<float> _onShowering;
    Utils::Events::InvokableEvent<> _onShoweringFinished;
};

}  // namespace Game::Care::Washing
