/*
 * Counts two things as the satiety activity, a food-eaten signal and a press of the satiety
 * screen's grill button, and sends both to HandleActivity. The signal subscription is made in
 * Initialize and ended in Dispose. The button is found by polling: Tick compares the navigator's
 * current screen with _screen and calls Follow when they differ.
 */
#include "home/contexts/activation/SatietyActivationListener.h"

#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "home/contexts/ContextControlSystem.h"
#include "home/screens/SatietyScreen.h"
#include "pet/events/FoodEatenEvent.h"

namespace Game::Contexts::ActivationListeners {

using UI::Scenes::Quorbeline::Screens::Feeding::SatietyScreen;

void SatietyActivationListener::Inject(engine::Injector& in) {
    in.Resolve(_signalBus);
    in.ResolveId(_navigator, Navigation::NavigatorsIds::Quorbeline);
    in.Resolve(_contextControlSystem);
}

void SatietyActivationListener::Initialize() {
    try {
        _foodEaten = _signalBus->Subscribe<Game::InGameEvents::FoodEatenEvent>(
            [this](const Game::InGameEvents::FoodEatenEvent&) { HandleActivity(); });
        // Reached only when Subscribe did not throw; after a SignalError the listener carries on
        // with the grill button alone.
        _subscribed = true;
    } catch (const engine::SignalError& e) {
        engine::Log::Warning("meals do not count as satiety activity: {}", e.what());
    }
}

void SatietyActivationListener::Tick() {
    // A different screen, or none, casts to null, so leaving the satiety screen also reaches
    // Follow and unsubscribes.
    auto* current = dynamic_cast<SatietyScreen*>(_navigator->GetCurrent());
    if (current != _screen.Get()) Follow(current);
}

// Makes no check for the same screen; Tick does that, which spares removing and adding the
// listener at each tick.
void SatietyActivationListener::Follow(SatietyScreen* screen) {
    if (auto* previous = _screen.Get())
        previous->OnGrillButtonPressed().RemoveListener({this, &SatietyActivationListener::HandleActivity});
    _screen = engine::Ref<SatietyScreen>(screen);
    if (screen) screen->OnGrillButtonPressed().AddListener({this, &SatietyActivationListener::HandleActivity});
}

void SatietyActivationListener::Dispose() {
    Follow(nullptr);
    // The flag shows that _foodEaten came from a successful Subscribe.
    if (_subscribed) _signalBus->TryUnsubscribe<Game::InGameEvents::FoodEatenEvent>(_foodEaten);
    _subscribed = false;
}

void SatietyActivationListener::HandleActivity() { _contextControlSystem->ActivateContext(); }

}  // namespace Game::Contexts::ActivationListeners
