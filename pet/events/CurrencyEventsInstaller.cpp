/*
 * Declares the signals for coins gained and coins paid on the given container, and lets either be
 * fired with nobody listening.
 */
#include "pet/events/CurrencyEventsInstaller.h"

#include "engine/signals/Signals.h"
#include "pet/events/CurrencyAddedEvent.h"
#include "pet/events/CurrencyReducedEvent.h"

namespace Game::InGameEvents {

void CurrencyEventsInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<CurrencyAddedEvent>().OptionalSubscriber();
    container.DeclareSignal<CurrencyReducedEvent>().OptionalSubscriber();
}

}  // namespace Game::InGameEvents
