/*
 * Ties a provider made by the derived class to the pet's customization setup. Initialize attaches
 * it directly or subscribes for the pet's arrival, and Dispose undoes whichever of the two is in
 * force. _waitingForPet is true exactly while the subscription exists.
 */
#include "pet/customization/BaseCustomizationManager.h"

#include "pet/instance/QuorbelineInstanceReady.h"
#include "pet/view/QuorbelineView.h"

namespace Game::Quorbeline::View::Customization {

void BaseCustomizationManager::Inject(engine::Injector& in) {
    in.Resolve(_quorbeline);
    in.Resolve(_signalBus);
}

void BaseCustomizationManager::Initialize() {
    // Created here and not in a constructor, where the virtual call would not reach the derived
    // class.
    _provider = CreateProvider();
    if (_quorbeline->View()) {
        AddToPet();
        return;
    }
    _waitingForPet = true;
    _signalBus->Subscribe<Signals::Generic::QuorbelineInstanceReady>(this, &BaseCustomizationManager::AddToPet);
}

void BaseCustomizationManager::AddToPet() {
    // Unsubscribes on the first signal, so the provider is added once. The direct call from
    // Initialize skips this.
    if (_waitingForPet) {
        _waitingForPet = false;
        _signalBus->TryUnsubscribe<Signals::Generic::QuorbelineInstanceReady>(this, &BaseCustomizationManager::AddToPet);
    }
    auto* view = _quorbeline->View();
    auto* setup = view ? view->Customization() : nullptr;
    if (!setup) return;
    _setup = setup;
    setup->AddProvider(_provider);
}

void BaseCustomizationManager::Dispose() {
    if (_waitingForPet) {
        _waitingForPet = false;
        _signalBus->TryUnsubscribe<Signals::Generic::QuorbelineInstanceReady>(this, &BaseCustomizationManager::AddToPet);
    }
    // _setup is filled only once a provider was added, so disposal before the pet arrived removes
    // nothing.
    if (auto* setup = _setup.Get()) setup->RemoveProvider(_provider);
}

}  // namespace Game::Quorbeline::View::Customization
