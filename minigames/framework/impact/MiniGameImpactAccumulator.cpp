/*
 * Counts the positive actions of a run and turns them into need changes. The action that reaches
 * the activation threshold executes an energy command at once; later ones add gains at regular
 * steps. Gains first gather in a session list, and StartNewSession moves them to the total and
 * resets the count, so a run shows up in TotalImpact only after it has been closed.
 */
#include "minigames/framework/impact/MiniGameImpactAccumulator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "care/commands/gameplay/properties/ApplyPropertiesModifications.h"
#include "minigames/framework/RemoteRecord.h"

namespace Game::Services::MiniGames {

using Configs::RemoteConfig::Data::Properties::PropertyType;

MiniGameImpactAccumulator::MiniGameImpactAccumulator(std::weak_ptr<engine::Container> container,
                                                     Record record)
    : MiniGameImpactAccumulator(
          [container = std::move(container)](
              std::shared_ptr<Modifications> modifications) -> std::shared_ptr<Utils::Commands::Command> {
              // The container is held weakly and locked per command; once it is gone the factory
              // returns null, which Activate reports.
              const auto alive = container.lock();
              if (!alive) return nullptr;
              return Utils::Commands::Command::Create<Game::Commands::Gameplay::ApplyPropertiesModifications>(
                  *alive, std::move(modifications));
          },
          std::move(record)) {}

MiniGameImpactAccumulator::MiniGameImpactAccumulator(CommandFactory commandFactory, Record record)
    : _commandFactory(std::move(commandFactory)), _record(std::move(record)) {}

MiniGameImpactAccumulator::Record MiniGameImpactAccumulator::ReadRecord(
    const ::Services::RemoteConfig::IRemoteConfigService& remoteConfig, std::string_view key) {
    return ReadRemoteRecord<Record>(remoteConfig, key);
}

void MiniGameImpactAccumulator::StartNewSession() {
    _positiveActionsCount = 0;
    // The finished run is appended before its list is cleared. Closing twice in a row adds nothing
    // the second time.
    _totalImpact.insert(_totalImpact.end(), _sessionImpact.begin(), _sessionImpact.end());
    _sessionImpact.clear();
}

void MiniGameImpactAccumulator::TriggerPositiveAction(float multiplier) {
    const std::int64_t n = ++_positiveActionsCount;
    const std::int64_t toActivate = _record.positiveActionsToActivate;
    // Equality makes the cost fall once per run. Counting starts at 1, so a threshold of 0 or less
    // never matches.
    if (n == toActivate) {
        Activate();
        return;
    }
    // A step size of 0 adds no step; a negative one counts as its magnitude.
    const std::int64_t step = std::llabs(static_cast<std::int64_t>(_record.positiveActionsToApplyImpact));
    const std::int64_t sinceActivation = n - toActivate;
    // With threshold 10 and step 3, gains come at actions 13, 16 and 19. Testing for 0 first keeps
    // the remainder from dividing by zero.
    if (step != 0 && sinceActivation >= 1 && sinceActivation % step == 0) AccumulateImpact(multiplier);
}

void MiniGameImpactAccumulator::Activate() {
    auto energy =
        std::make_shared<Modifications>(Modifications{{PropertyType::Energy, -_record.activationEnergy}});
    const auto command = _commandFactory ? _commandFactory(std::move(energy)) : nullptr;
    // Without a command no energy is taken, but the run keeps counting and can still earn gains.
    if (!command) {
        engine::Log::Warning("The game's energy cost cannot be applied: no container to make its command");
        return;
    }
    command->Execute().Forget();
}

void MiniGameImpactAccumulator::AccumulateImpact(float multiplier) {
    for (const auto& step : _record.impact) {
        auto entry = std::find_if(_sessionImpact.begin(), _sessionImpact.end(),
                                  [&](const Modification& m) { return m.type == step.type; });
        // A need's first step opens its entry at 0, so it is listed even if its cap holds it
        // there.
        if (entry == _sessionImpact.end())
            entry = _sessionImpact.insert(_sessionImpact.end(), Modification{step.type, 0});
        float value = entry->impact + step.impact * multiplier;
        if (_record.maxImpact) {
            // A need the caps do not name is capped at 0.
            const auto cap = std::find_if(_record.maxImpact->begin(), _record.maxImpact->end(),
                                          [&](const Modification& m) { return m.type == step.type; });
            const float limit = cap == _record.maxImpact->end() ? 0.0f : std::fabs(cap->impact);
            // The cap limits the run's sum, not the single step, and works on magnitude: 38 plus 5
            // under a cap of 40 gives 40, and -43 gives -40. The cap's own sign is ignored.
            value = std::copysign(std::min(std::fabs(value), limit), value < 0 ? -1.0f : 1.0f);
        }
        entry->impact = value;
    }
}

}  // namespace Game::Services::MiniGames
