/*
 * Declares the signal about the games screen, whose struct comes from the mini-games contracts, as
 * optional to subscribe to.
 */
#include "pet/events/ScreensEventsInstaller.h"

#include "engine/signals/Signals.h"
#include "contracts/minigames/framework/GamesScreenShownEvent.h"

namespace Game::InGameEvents {

void ScreensEventsInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<Services::MiniGames::GamesScreenShownEvent>().OptionalSubscriber();
}

}  // namespace Game::InGameEvents
