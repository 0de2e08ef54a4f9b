/*
 * Reports soaping to the context control as the context's activity. Inject must run before
 * Initialize, which uses the soaping manager at once. Dispose removes the same pair of object and
 * method, after which soaping no longer reaches this listener.
 */
#include "home/contexts/activation/WashingActivationListener.h"

#include "care/washing/SoapingManager.h"
#include "engine/di/Injector.h"
#include "home/contexts/ContextControlSystem.h"

namespace Game::Contexts::ActivationListeners {

void WashingActivationListener::Inject(engine::Injector& in) {
    in.Resolve(_soapingManager);
    in.Resolve(_contextControlSystem);
}

void WashingActivationListener::Initialize() {
    _soapingManager->OnSoaping().AddListener({this, &WashingActivationListener::HandleSoaping});
}

void WashingActivationListener::Dispose() {
    _soapingManager->OnSoaping().RemoveListener({this, &WashingActivationListener::HandleSoaping});
}

void WashingActivationListener::HandleSoaping() { _contextControlSystem->ActivateContext(); }

}  // namespace Game::Contexts::ActivationListeners
