#pragma once
// Turns rises of the needs named by the remote "expiriencePropertyImpact" list into experience, handed to
// the experience service as one sum per frame after every update. The care mechanics that raise needs in
// many small steps stop the hand-over while they run; what they earn is handed over when they end.
#include <memory>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/Injector.h"
#include "pet/experience/IExperienceService.h"
#include "pet/experience/PropertyXpAccumulator.h"
#include "pet/needs/IPropertiesService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Services::Experience {

class PropertyChangeXPManager final : public engine::IInitializable, public engine::ILateTickable {
public:
    void Inject(engine::Injector& in);

    // One accumulator per list entry, in list order; two entries of one need both count.
    void Initialize() override;
    void LateTick() override;

    void StartTracking() { _isTrackingAllowed = true; }
    void StopTracking() { _isTrackingAllowed = false; }

private:
    std::shared_ptr<Properties::IPropertiesService> _propertiesService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<IExperienceService> _experienceService;
    std::vector<std::unique_ptr<PropertyXpAccumulator>> _listTrackers;
    bool _isTrackingAllowed = true;
};

}  // namespace Game::Services::Experience
