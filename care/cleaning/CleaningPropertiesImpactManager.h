#pragma once
// Every piece a pull takes off closes an equal share of what the Cleaning need misses (the pieces left
// and the one removed count as the shares, so the last one fills it), then applies the remote
// "cleaningByActionImpact" list once.
#include <memory>
#include <vector>

#include "care/cleaning/CleaningEventData.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "sdk/config/data/PropertyModificationData.h"

namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Game::Services::Properties {
class IPropertiesService;
}
namespace Game::Quorbeline::Visualizers {
class DirtSpotPicker;
}
namespace Game::Commands::Gameplay {
class ApplyPropertiesModifications;
}

namespace Game::Care::Cleaning {

class CleaningStateMachine;

class CleaningPropertiesImpactManager final : public engine::IInitializable, public engine::ILateDisposable {
public:
    static constexpr std::string_view kImpactKey = "cleaningByActionImpact";
    using Modifications = std::vector<Configs::RemoteConfig::Data::Properties::PropertyModificationData>;

    void Inject(engine::Injector& in);
    // An unreadable list is logged and taken as empty.
    void Initialize() override;
    void LateDispose() override;

    const Modifications& Impact() const { return *_squishingByActionImpact; }

private:
    void HandleCleaningEnd(CleaningEventData data);

    std::weak_ptr<engine::Container> _diContainer;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
    std::shared_ptr<CleaningStateMachine> _cleaningStateMachine;
    std::shared_ptr<Game::Quorbeline::Visualizers::DirtSpotPicker> _dirtSpotPicker;
    std::shared_ptr<Modifications> _squishingByActionImpact = std::make_shared<Modifications>();
    std::shared_ptr<Game::Commands::Gameplay::ApplyPropertiesModifications> _applyCommand;
    bool _listening = false;
};

}  // namespace Game::Care::Cleaning
