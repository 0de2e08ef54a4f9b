/*
 * Declares the signal for a completed soaping, which may be fired while nothing subscribes to it.
 */
#include "pet/events/HygieneEventsInstaller.h"

#include "engine/signals/Signals.h"
#include "pet/events/SoapUsedEvent.h"

namespace Game::InGameEvents {

void HygieneEventsInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<SoapUsedEvent>().OptionalSubscriber();
}

}  // namespace Game::InGameEvents
