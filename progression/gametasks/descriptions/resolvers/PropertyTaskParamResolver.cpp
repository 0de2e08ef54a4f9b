/*
 * Names the need behind a property task: the need's runtime type picks one of the localization
 * keys, and the localization service turns that key into text. A task without a need ends early
 * with the empty text.
 */
#include "progression/gametasks/descriptions/resolvers/PropertyTaskParamResolver.h"

#include "contracts/progression/gametasks/tasks/IPropertyTask.h"
#include "engine/platform/ILocalization.h"
#include "pet/needs/AbstractProperty.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"

namespace Game::Services::GameTasks::Descriptions {

std::string PropertyTaskParamResolver::Resolve(const Game::GameTasks::GameTask& task,
                                               engine::Container& container) const {
    const auto* propertyTask = dynamic_cast<const Game::GameTasks::IPropertyTask*>(&task);
    const auto property = propertyTask ? propertyTask->Property() : nullptr;
    if (!property) return {};
    const auto localization = container.TryResolve<engine::ILocalization>();
    // Without a localization service this gives the empty text, not the raw key.
    const auto text = [&](const std::string& key) {
        return localization ? localization->Get(key) : std::string();
    };
    using namespace Game::Properties;
    // A dynamic_cast also accepts derived types, so the first test that fits decides the name and
    // a more specific need has to be tested before its base.
    if (dynamic_cast<const EnergyProperty*>(property.get())) return text(_energyLocalizationKey);
    if (dynamic_cast<const HygieneProperty*>(property.get())) return text(_hygieneLocalizationKey);
    if (dynamic_cast<const MoodProperty*>(property.get())) return text(_moodLocalizationKey);
    if (dynamic_cast<const SatietyProperty*>(property.get())) return text(_satietyLocalizationKey);
    return {};
}

}  // namespace Game::Services::GameTasks::Descriptions
