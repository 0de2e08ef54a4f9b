/*
 * Turns a list of percentage impacts into level changes, resolving each entry's type to a class
 * and then to the instance in the service's current set. Inject has to run before Execute, which
 * dereferences both resolved pointers.
 */
#include "care/commands/gameplay/properties/ApplyPropertiesModifications.h"

#include "pet/needs/PropertyTypes.h"

namespace Game::Commands::Gameplay {

void ApplyPropertiesModifications::Inject(engine::Injector& in) {
    in.Resolve(_propertiesService);
    in.Resolve(_modificationsData);
}

engine::Task<> ApplyPropertiesModifications::Execute() {
    for (const auto& entry : *_modificationsData) {
        const auto property = GetPropertyByType(entry.type);
        if (!property) continue;
        // An impact of 20 with a multiplier of 0.5 becomes 20 / 100 × 0.5 = 0.1 of level.
        property->UpdateLevelValue(entry.impact / 100.0f * impactMultiplier);
    }
    co_return;
}

std::shared_ptr<Game::Properties::AbstractProperty> ApplyPropertiesModifications::GetPropertyByType(
    Configs::RemoteConfig::Data::Properties::PropertyType type) const {
    const auto propertyClass = Game::Properties::PropertyTypes::ClassOf(type);
    if (!propertyClass) return nullptr;
    return _propertiesService->PropertiesSet().Get(*propertyClass);
}

}  // namespace Game::Commands::Gameplay
