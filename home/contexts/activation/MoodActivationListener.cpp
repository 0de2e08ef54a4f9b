/*
 * Reports the start of a manual squeeze to the context control as the context's activity.
 * Initialize and Dispose add and remove the same pair of object and method, so the manager's event
 * refers to this listener only between those calls. The event's data is ignored: how the squeeze
 * began makes no difference.
 */
#include "home/contexts/activation/MoodActivationListener.h"

#include "care/squishing/ManualSquishingManager.h"
#include "engine/di/Injector.h"
#include "home/contexts/ContextControlSystem.h"

namespace Game::Contexts::ActivationListeners {

void MoodActivationListener::Inject(engine::Injector& in) {
    in.Resolve(_squishingManager);
    in.Resolve(_contextControlSystem);
}

void MoodActivationListener::Initialize() {
    _squishingManager->OnSquishingStart().AddListener({this, &MoodActivationListener::HandleSquishingStart});
}

void MoodActivationListener::Dispose() {
    _squishingManager->OnSquishingStart().RemoveListener({this, &MoodActivationListener::HandleSquishingStart});
}

void MoodActivationListener::HandleSquishingStart(const Game::Care::ManualSquishingEvent&) {
    _contextControlSystem->ActivateContext();
}

}  // namespace Game::Contexts::ActivationListeners
