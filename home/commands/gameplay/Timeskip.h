#pragma once
// Moves the needs on by the configured stretch of time at once, through every time-based modifier.
#include <chrono>
#include <memory>

#include "engine/async/Task.h"
#include "engine/di/Injector.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "contracts/home/commands/Command.h"
#include "pet/needs/IPropertiesService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Commands::Gameplay {

class Timeskip final : public Utils::Commands::Command {
public:
    static constexpr const char* kMinutesKey = "timeskipMinutes";
    static constexpr const char* kEnergyOnlyKey = "ignoreAllPropertiesWhenTimeSkip";
    static constexpr const char* kEnergyOnlyInTutorialKey = "ignoreAllPropertiesWhenTimeSkipTutorial";

    void Inject(engine::Injector& in);
    // Completes at once.
    engine::Task<> Execute() override;

    // Whole minutes plus whole seconds of the configured minutes; zero (with a warning) for a negative or
    // non-finite value, which would run the needs backwards.
    std::chrono::seconds Interval() const;
    bool EnergyOnly() const;

private:
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
};

}  // namespace Game::Commands::Gameplay
