#pragma once
// The Washing need during a rinse: its progress at the first rinse event of each soaping cycle (a grab,
// or a bubble popped) is the start point, and every change of the share of foam gone sets the level to
// that point moved towards the maximum by the share. Each completed wash applies the remote
// "showeringByActionImpact" list once.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/di/Container.h"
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
namespace Game::Commands::Gameplay {
class ApplyPropertiesModifications;
}

namespace Game::Care::Washing {

class BubblesPopInputProcessor;
class ShoweringInputProcessor;
class ShoweringManager;
class SoapingManager;

class ShoweringPropertiesImpactManager final : public engine::IInitializable, public engine::ILateDisposable {
public:
    static constexpr std::string_view kImpactKey = "showeringByActionImpact";
    using Modifications = std::vector<Configs::RemoteConfig::Data::Properties::PropertyModificationData>;

    void Inject(engine::Injector& in);
    // An unreadable list is logged and taken as empty.
    void Initialize() override;
    void LateDispose() override;

    const Modifications& Impact() const { return *_showeringByActionImpact; }

private:
    void HandleShoweringStart(engine::Vector3);
    void HandleBubblePop(engine::Vector3);
    void HandleShowering(float progress);
    void HandleShoweringFinished();
    void HandleSoapingFinished() { _showeringStarted = false; }
    void TakeStartPoint();

    std::weak_ptr<engine::Container> _diContainer;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
    std::shared_ptr<ShoweringInputProcessor> _showeringInputProcessor;
    std::shared_ptr<BubblesPopInputProcessor> _bubblesPopInputProcessor;
    std::shared_ptr<ShoweringManager> _manager;
    std::shared_ptr<SoapingManager> _soapingManager;
    std::shared_ptr<Modifications> _showeringByActionImpact = std::make_shared<Modifications>();
    std::shared_ptr<Game::Commands::Gameplay::ApplyPropertiesModifications> _applyCommand;
    bool _showeringStarted = false;
    float _showeringProgress = 0;
    bool _listening = false;
};

}  // namespace Game::Care::Washing
