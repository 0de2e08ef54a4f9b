#pragma once
// Applies the need impact that a scene change hands to the home scene (the result of a mini-game, say)
// once the pet is ready, half a second after it appears.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "sdk/config/data/PropertyModificationData.h"

namespace Game::Services::Properties {

class InitialPropertiesImpactApplier final : public engine::IDisposable {
public:
    // The binding id of the impact list in the scene's container.
    static constexpr std::string_view INITIAL_IMPACT = "InitialPropertiesImpactApplier/INITIAL_IMPACT";

    InitialPropertiesImpactApplier() = default;
    ~InitialPropertiesImpactApplier() override;
    InitialPropertiesImpactApplier(const InitialPropertiesImpactApplier&) = delete;
    InitialPropertiesImpactApplier& operator=(const InitialPropertiesImpactApplier&) = delete;

    // The container (held weakly), the bus and the optional impact list; subscribes to
    // QuorbelineInstanceReady, which must be declared by then.
    void Inject(engine::Injector& in);
    // Unsubscribes and drops an application still waiting.
    void Dispose() override;

private:
    void HandleQuorbelineInstanceReady();
    engine::Task<> Apply(
        std::shared_ptr<std::vector<Configs::RemoteConfig::Data::Properties::PropertyModificationData>>
            impact,
        engine::CancellationToken token);

    std::weak_ptr<engine::Container> _diContainer;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<std::vector<Configs::RemoteConfig::Data::Properties::PropertyModificationData>>
        _initialImpact;
    engine::CancellationSource _lifetime;
    bool _isSubscribed = false;
};

}  // namespace Game::Services::Properties
