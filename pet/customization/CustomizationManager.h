#pragma once
// Dresses the pet of its scene in what the player wears: registers the main profile provider on the pet's
// customization setup while the scene lives.
#include <memory>

#include "contracts/customization/service/ICustomizationService.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "pet/customization/MainCustomizationProfileProvider.h"
#include "pet/instance/QuorbelineInstance.h"

namespace Game::Quorbeline::View::Customization {

class CustomizationManager final : public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

    const std::shared_ptr<MainCustomizationProfileProvider>& Provider() const { return _provider; }

private:
    void AddToPet();

    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<QuorbelineInstance> _quorbeline;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<MainCustomizationProfileProvider> _provider;
    engine::Ref<CustomizationSetup> _setup;
    bool _waitingForPet = false;
};

}  // namespace Game::Quorbeline::View::Customization
