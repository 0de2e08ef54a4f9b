/*
 * Declares the signal that reports the end of a repeated speech; it may fire with no subscriber.
 */
#include "pet/events/MoodEventsInstaller.h"

#include "engine/signals/Signals.h"
#include "pet/events/RecNSpeechCompletedEvent.h"

namespace Game::InGameEvents {

void MoodEventsInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<RecNSpeechCompletedEvent>().OptionalSubscriber();
}

}  // namespace Game::InGameEvents
