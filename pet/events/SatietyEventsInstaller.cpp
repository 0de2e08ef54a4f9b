/*
 * Declares the signals for a food eaten and for a melting that finished, neither of which needs a
 * subscriber when fired.
 */
#include "pet/events/SatietyEventsInstaller.h"

#include "engine/signals/Signals.h"
#include "pet/events/FoodEatenEvent.h"
#include "pet/events/SubstanceMeltedEvent.h"

namespace Game::InGameEvents {

void SatietyEventsInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<FoodEatenEvent>().OptionalSubscriber();
    container.DeclareSignal<SubstanceMeltedEvent>().OptionalSubscriber();
}

}  // namespace Game::InGameEvents
