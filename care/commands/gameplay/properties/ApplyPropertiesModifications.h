#pragma once
// Changes need levels by a list of percentage impacts: every care action, feeding, the home scene's initial
// impact and the end of a mini-game go through it.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Injector.h"
#include "contracts/home/commands/Command.h"
#include "pet/needs/AbstractProperty.h"
#include "pet/needs/IPropertiesService.h"
#include "sdk/config/data/PropertyModificationData.h"
#include "sdk/config/data/PropertyType.h"

namespace Game::Commands::Gameplay {

class ApplyPropertiesModifications final : public Utils::Commands::Command {
public:
    using Modifications = std::vector<Configs::RemoteConfig::Data::Properties::PropertyModificationData>;

    // Scales every impact of the next Execute.
    float impactMultiplier = 1;

    // The properties service, and the list as the extra argument (required; a shared list stays shared
    // with the caller).
    void Inject(engine::Injector& in);

    // Each entry adds impact / 100 × impactMultiplier to its need, clamped entry by entry. An unknown type
    // changes nothing, and a hygiene entry reaches the combined property, which refuses it. Completes at
    // once.
    engine::Task<> Execute() override;

    // The need of that type in the current set; null for a number that names none.
    std::shared_ptr<Game::Properties::AbstractProperty> GetPropertyByType(
        Configs::RemoteConfig::Data::Properties::PropertyType type) const;

private:
    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
    std::shared_ptr<Modifications> _modificationsData;
};

}  // namespace Game::Commands::Gameplay
