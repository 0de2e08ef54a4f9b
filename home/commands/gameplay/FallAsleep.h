#pragma once
// Puts the pet to sleep: once its needs allow it, the state machine sleeps and every configured need moves
// by its rate each second until WakeUp removes the sleep's modifiers. The modifiers never outlive the run.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "contracts/home/commands/Command.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/needs/IPropertiesService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "sdk/config/data/PropertyModificationData.h"

namespace Game::Commands::Gameplay {

class FallAsleep final : public Utils::Commands::Command {
public:
    static constexpr const char* kImpactKey = "sleepBySecondImpact";
    static constexpr const char* kRestrictionsKey = "sleepingRestrictions";
    using Modifications = std::vector<Configs::RemoteConfig::Data::Properties::PropertyModificationData>;

    void Inject(engine::Injector& in);

    // Fails, with the pet refusing and still awake, when a sleeping restriction is not met.
    engine::Task<> Execute() override;

    // The per-second impacts, in percent; empty (logged) when unreadable.
    Modifications GetModificationsData() const;
    // Fails on the first unmet restriction; passes always until the sleeping tutorial step is done.
    engine::Task<> CheckPropertiesRequirements();

private:
    template <class M>
    void Add(float rate, const std::vector<std::string>& tags);

    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> _quorbelineInstance;
    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::weak_ptr<engine::Container> _diContainer;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
};

}  // namespace Game::Commands::Gameplay
