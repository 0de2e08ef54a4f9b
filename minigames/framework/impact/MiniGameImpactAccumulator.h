#pragma once
// Turns a game's positive actions into need changes: the energy cost once a run really starts (applied at
// once), then steps of need gains capped per run, gathered over the visit and handed home at quit.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/di/Container.h"
#include "contracts/home/commands/Command.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "sdk/config/data/MiniGamePropertiesImpact.h"

namespace Game::Services::MiniGames {

class MiniGameImpactAccumulator {
public:
    using Record = Configs::RemoteConfig::Data::MiniGames::MiniGamePropertiesImpact;
    using Modification = Configs::RemoteConfig::Data::Properties::PropertyModificationData;
    using Modifications = std::vector<Modification>;
    // Makes the command that applies the given changes to the pet's needs.
    using CommandFactory =
        std::function<std::shared_ptr<Utils::Commands::Command>(std::shared_ptr<Modifications>)>;

    // The container outlives the visit's scenes (the project's); commands are made through it while it lives.
    MiniGameImpactAccumulator(std::weak_ptr<engine::Container> container, Record record);
    MiniGameImpactAccumulator(CommandFactory commandFactory, Record record);

    // The game's record under its key, falling back to the key's built-in record (see RemoteRecord.h).
    static Record ReadRecord(const ::Services::RemoteConfig::IRemoteConfigService& remoteConfig,
                             std::string_view key);

    void StartNewSession();
    void TriggerPositiveAction(float multiplier);
    void CollectTotalImpact() { StartNewSession(); }
    // The closed runs' gains, run after run; a need appears once per run.
    const Modifications& TotalImpact() const { return _totalImpact; }

    void Activate();
    void AccumulateImpact(float multiplier);

    const Record& PropertiesImpact() const { return _record; }

private:
    CommandFactory _commandFactory;
    Record _record;
    Modifications _sessionImpact;
    Modifications _totalImpact;
    // 64 bits: a run's count never wraps, nor does the magnitude of the smallest int.
    std::int64_t _positiveActionsCount = 0;
};

}  // namespace Game::Services::MiniGames
