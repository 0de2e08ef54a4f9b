#pragma once
// Guards an action that needs a need at a minimum level: passes silently, or asks the player for that
// need (PropertyLevelRequireSignal) and fails, so the caller abandons the action.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "contracts/home/commands/Command.h"
#include "pet/needs/AbstractProperty.h"
#include "pet/needs/IPropertiesService.h"
#include "sdk/config/data/PropertyRestriction.h"

namespace Game::Commands::Gameplay {

// The pet refusing an action for a need too low: game play, not a fault.
struct PropertyLevelNotValid : std::runtime_error {
    PropertyLevelNotValid();
};

class CheckPropertyLevel final : public Utils::Commands::Command {
public:
    static constexpr const char* kLevelNotValid = "Property level not valid";

    // The properties service, the bus, and the restriction as the extra argument.
    void Inject(engine::Injector& in);

    // Passes when the need's progress is at least level / 100 (equality passes). Otherwise fires
    // PropertyLevelRequireSignal with the need and fails with PropertyLevelNotValid ("Property level not
    // valid"). A restriction whose type names no need fails with std::invalid_argument.
    engine::Task<> Execute() override;

    // Checks each restriction in order and stops at the first that fails: its failure text, or none when
    // all pass. Takes copies and a weak container, so it may outlive its caller; a container gone or
    // disposed mid-way passes.
    static engine::Task<std::optional<std::string>> FirstFailure(
        std::weak_ptr<engine::Container> container,
        std::vector<Configs::RemoteConfig::Data::Properties::PropertyRestriction> restrictions);

    // The need of the restriction's type; null for a number that names none.
    std::shared_ptr<Game::Properties::AbstractProperty> GetProperty() const;

private:
    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    Configs::RemoteConfig::Data::Properties::PropertyRestriction _propertyRestriction;
};

}  // namespace Game::Commands::Gameplay
