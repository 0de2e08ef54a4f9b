/*
 * Declares the signals for a mini-game being loaded and for one reaching its reward screen, both
 * of which may fire unheard.
 */
#include "pet/events/MiniGamesEventsInstaller.h"

#include "engine/signals/Signals.h"
#include "pet/events/MiniGameCompletedEvent.h"
#include "pet/events/MiniGameStartedEvent.h"

namespace Game::InGameEvents {

void MiniGamesEventsInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<MiniGameStartedEvent>().OptionalSubscriber();
    container.DeclareSignal<MiniGameCompletedEvent>().OptionalSubscriber();
}

}  // namespace Game::InGameEvents
