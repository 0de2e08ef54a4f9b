#pragma once
// Puts a profile provider on the pet of its scene while the scene lives: added at initialisation (or once the
// pet is ready), removed at disposal. The provider added last dresses the pet.
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "pet/customization/CustomizationSetup.h"
#include "pet/customization/ICustomizationProfileProvider.h"
#include "pet/instance/QuorbelineInstance.h"

namespace Game::Quorbeline::View::Customization {

class BaseCustomizationManager : public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

protected:
    virtual std::shared_ptr<ICustomizationProfileProvider> CreateProvider() = 0;
    const std::shared_ptr<ICustomizationProfileProvider>& BaseProvider() const { return _provider; }

private:
    void AddToPet();

    std::shared_ptr<QuorbelineInstance> _quorbeline;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<ICustomizationProfileProvider> _provider;
    engine::Ref<CustomizationSetup> _setup;
    bool _waitingForPet = false;
};

}  // namespace Game::Quorbeline::View::Customization
