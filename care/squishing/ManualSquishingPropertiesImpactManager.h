#pragma once
// Each completed squeeze lifts the pet's needs by the remote impact list. After the squeezing lesson the
// impact grows with how far the finger dragged, in full from one screen width; during it every squeeze
// gives it in full.
#include <map>
#include <memory>
#include <vector>

#include "care/squishing/ManualSquishingEvent.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "sdk/config/data/PropertyModificationData.h"

namespace Game::Commands::Gameplay {
class ApplyPropertiesModifications;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Tutorial {
class ITutorialService;
}

namespace Game::Care {

class ManualSquishingManager;

class ManualSquishingPropertiesImpactManager final : public engine::IInitializable, public engine::ILateDisposable {
public:
    static constexpr const char* kImpactKey = "squishingByActionImpact";
    static constexpr const char* kTutorialImpactKey = "tutorialSquishingByActionImpact";

    // The manager, the tutorial and remote-config services, and the container the command is made in.
    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

    // Scales every squeeze's impact on top of the drag.
    void SetImpactMultiplier(float multiplier) { _impactMultiplier = multiplier; }

private:
    void OnSquishingStart(const ManualSquishingEvent& e);
    void OnSquishing(const ManualSquishingEvent& e);
    void OnSquishingEnd(const ManualSquishingEvent& e);
    bool TutorialDone() const;

    std::shared_ptr<engine::Container> Container() const { return _container.lock(); }

    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<ManualSquishingManager> _manager;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::map<int, float> _pointersDeltasMap;
    std::shared_ptr<std::vector<Configs::RemoteConfig::Data::Properties::PropertyModificationData>>
        _squishingByActionImpact;
    float _impactMultiplier = 1;
    std::shared_ptr<Game::Commands::Gameplay::ApplyPropertiesModifications> _applyCommand;
    bool _subscribed = false;
};

}  // namespace Game::Care
