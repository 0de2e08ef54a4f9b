#include "pet/customization/CustomizationManager.h"

#include "pet/instance/QuorbelineInstanceReady.h"
#include "pet/view/QuorbelineView.h"

namespace Game::Quorbeline::View::Customization {

void CustomizationManager::Inject(engine::Injector& in) {
    in.Resolve(_customizationService);
    in.Resolve(_quorbeline);
    in.Resolve(_signalBus);
}

void CustomizationManager::Initialize() {
    _provider = std::make_shared<MainCustomizationProfileProvider>(_customizationService);
    if (_quorbeline->View()) {
        AddToPet();
        return;
    }
    _waitingForPet = true;
    _signalBus->Subscribe<Signals::Generic::QuorbelineInstanceReady>(this, &CustomizationManager::AddToPet);
}

void CustomizationManager::AddToPet() {
    if (_waitingForPet) {
        _waitingForPet = false;
        _signalBus->TryUnsubscribe<Signals::Generic::QuorbelineInstanceReady>(this, &CustomizationManager::AddToPet);
    }
    auto* view = _quorbeline->View();
    auto* setup = view ? view->Customization() : nullptr;
    if (!setup) return;
    _setup = setup;
    setup->AddProvider(_provider);
}

void CustomizationManager::Dispose() {
    if (_waitingForPet) {
        _waitingForPet = false;
        _signalBus->TryUnsubscribe<Signals::Generic::QuorbelineInstanceReady>(this, &CustomizationManager::AddToPet);
    }
    if (auto* setup = _setup.Get()) setup->RemoveProvider(_provider);
}

}  // namespace Game::Quorbeline::View::Customization
