/*
 * Declares the signals for an item being dressed, an item being unlocked and a category being
 * opened. Each is marked optional, so firing one that has no subscriber is accepted.
 */
#include "pet/events/CustomizationEventsInstaller.h"

#include "engine/signals/Signals.h"
#include "pet/events/CustomizationCategoryOpened.h"
#include "pet/events/CustomizationItemDressedEvent.h"
#include "pet/events/NewCustomizationUnlockedEvent.h"

namespace Game::InGameEvents {

void CustomizationEventsInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<CustomizationItemDressedEvent>().OptionalSubscriber();
    container.DeclareSignal<NewCustomizationUnlockedEvent>().OptionalSubscriber();
    container.DeclareSignal<CustomizationCategoryOpened>().OptionalSubscriber();
}

}  // namespace Game::InGameEvents
