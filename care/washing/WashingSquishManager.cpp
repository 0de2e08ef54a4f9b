/*
 * Pauses squeezing between two events: a soaping event stops the squeezing manager, and the end of
 * showering starts it again. Initialize subscribes and Dispose unsubscribes, while
 * _squishingStopped remembers whether a restart is still owed at closing.
 */
#include "care/washing/WashingSquishManager.h"

#include "care/squishing/ManualSquishingManager.h"
#include "care/washing/ShoweringInputProcessor.h"
#include "care/washing/SoapingManager.h"

namespace Game::Care::Washing {

void WashingSquishManager::Inject(engine::Injector& in) {
    in.Resolve(_soapingManager);
    in.Resolve(_showeringInputProcessor);
    // Optional, so the uses below check it for null.
    in.TryResolve(_manualSquishingManager);
}

void WashingSquishManager::Initialize() {
    _listening = true;
    _soapingManager->OnSoaping().AddListener({this, &WashingSquishManager::HandleSoaping});
    _showeringInputProcessor->OnShoweringFinished().AddListener({this, &WashingSquishManager::HandleShoweringFinished});
}

void WashingSquishManager::Dispose() {
    // Makes a second Dispose, or one without Initialize, do nothing.
    if (!_listening) return;
    _listening = false;
    _soapingManager->OnSoaping().RemoveListener({this, &WashingSquishManager::HandleSoaping});
    _showeringInputProcessor->OnShoweringFinished().RemoveListener(
        {this, &WashingSquishManager::HandleShoweringFinished});
    // Closed mid-wash: the squeezing manager may be disposed already, and then ignores this.
    if (_squishingStopped && _manualSquishingManager) _manualSquishingManager->Start();
    _squishingStopped = false;
}

void WashingSquishManager::HandleSoaping() {
    // Set even without a squeezing manager, so IsSquishingStopped still follows the wash.
    _squishingStopped = true;
    if (_manualSquishingManager) _manualSquishingManager->Stop();
}

void WashingSquishManager::HandleShoweringFinished() {
    _squishingStopped = false;
    if (_manualSquishingManager) _manualSquishingManager->Start();
}

}  // namespace Game::Care::Washing
