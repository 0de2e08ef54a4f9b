/*
 * Reports the start of sleep on the energy screen in front to the context control as the context's
 * activity. Initialize subscribes to the navigator's screen changes and then hands the current
 * screen to Follow, which later changes reach through their handler. Follow keeps the sleep
 * subscription on one screen at a time, with _screen recording which one.
 */
#include "home/contexts/activation/EnergyActivationListener.h"

#include "engine/di/Injector.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "home/contexts/ContextControlSystem.h"
#include "home/screens/EnergyScreen.h"

namespace Game::Contexts::ActivationListeners {

using UI::Scenes::Quorbeline::Screens::EnergyScreen;

void EnergyActivationListener::Inject(engine::Injector& in) {
    in.ResolveId(_navigator, Navigation::NavigatorsIds::Quorbeline);
    in.Resolve(_contextControlSystem);
}

void EnergyActivationListener::Initialize() {
    _navigator->GetEventsProvider().AddOnActiveScreenChangeListener(
        {this, &EnergyActivationListener::HandleActiveScreenChange});
    // Takes up a screen that is already in front, without waiting for the next change.
    Follow(_navigator->GetCurrent());
}

void EnergyActivationListener::Dispose() {
    _navigator->GetEventsProvider().RemoveOnActiveScreenChangeListener(
        {this, &EnergyActivationListener::HandleActiveScreenChange});
    // Null matches no energy screen, so this drops the sleep subscription and empties _screen.
    Follow(nullptr);
}

void EnergyActivationListener::HandleActiveScreenChange(Navigation::NavigationEvent<Navigation::StackScreen> event) {
    Follow(event.screen);
}

void EnergyActivationListener::Follow(Navigation::StackScreen* screen) {
    // Another kind of screen gives null here, so moving away from the energy screen unsubscribes
    // from it.
    auto* energy = dynamic_cast<EnergyScreen*>(screen);
    // The same screen reported again must not get a second subscription, or one sleep would be
    // reported twice.
    if (energy == _screen.Get()) return;
    if (EnergyScreen* previous = _screen.Get())
        previous->OnSleepStarted().RemoveListener({this, &EnergyActivationListener::HandleSleepStarted});
    _screen = engine::Ref<EnergyScreen>(energy);
    if (energy) energy->OnSleepStarted().AddListener({this, &EnergyActivationListener::HandleSleepStarted});
}

void EnergyActivationListener::HandleSleepStarted() { _contextControlSystem->ActivateContext(); }

}  // namespace Game::Contexts::ActivationListeners
