/*
 * Runs the seven group installers on one container, so a single Install call declares the whole
 * set of in-game signals. A second declaration of a signal on the same container throws, so no
 * group may also be installed there by itself.
 */
#include "pet/events/InGameEventsInstaller.h"

#include "pet/events/CurrencyEventsInstaller.h"
#include "pet/events/CustomizationEventsInstaller.h"
#include "pet/events/HygieneEventsInstaller.h"
#include "pet/events/MiniGamesEventsInstaller.h"
#include "pet/events/MoodEventsInstaller.h"
#include "pet/events/SatietyEventsInstaller.h"
#include "pet/events/ScreensEventsInstaller.h"

namespace Game::InGameEvents {

void InGameEventsInstaller::InstallBindings(engine::Container& container) {
    container.Install<CurrencyEventsInstaller>();
    container.Install<CustomizationEventsInstaller>();
    container.Install<HygieneEventsInstaller>();
    container.Install<MiniGamesEventsInstaller>();
    container.Install<MoodEventsInstaller>();
    container.Install<SatietyEventsInstaller>();
    container.Install<ScreensEventsInstaller>();
}

}  // namespace Game::InGameEvents
