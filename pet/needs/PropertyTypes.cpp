/*
 * Maps the numeric need type to the code that deals with it: a class id for lookups, a new
 * continuous modifier, or a name for messages. The three functions are stateless switches over the
 * same six values, so a new need has to be added to each of them. Numbers outside the enum pass
 * through the switches to the fallback return after them.
 */
#include "pet/needs/PropertyTypes.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"

#include "pet/needs/CleaningProperty.h"
#include "pet/needs/ContinuousCleaningModifier.h"
#include "pet/needs/ContinuousEnergyModifier.h"
#include "pet/needs/ContinuousMoodModifier.h"
#include "pet/needs/ContinuousSatietyModifier.h"
#include "pet/needs/ContinuousWashingModifier.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"

namespace Game::Properties {

// The id returned here suits PropertiesSet::Get, which matches exact classes; this is why hygiene
// maps to HygieneProperty and not to its combined base.
std::optional<engine::TypeId> PropertyTypes::ClassOf(PropertyType type) {
    switch (type) {
        case PropertyType::Mood:
            return engine::TypeIdOf<MoodProperty>();
        case PropertyType::Satiety:
            return engine::TypeIdOf<SatietyProperty>();
        case PropertyType::Hygiene:
            return engine::TypeIdOf<HygieneProperty>();
        case PropertyType::Energy:
            return engine::TypeIdOf<EnergyProperty>();
        case PropertyType::Cleaning:
            return engine::TypeIdOf<CleaningProperty>();
        case PropertyType::Washing:
            return engine::TypeIdOf<WashingProperty>();
    }
    return std::nullopt;
}

std::shared_ptr<IPropertyModifier> PropertyTypes::CreateContinuousModifier(PropertyType type,
                                                                           float diffBySecond,
                                                                           std::vector<std::string> tags) {
    // It would be saved; a rate that is not finite must never reach a save.
    if (!std::isfinite(diffBySecond)) {
        // NaN and both infinities end up here, while zero and negative rates pass. The check runs
        // before the switch, so a bad rate is logged even for hygiene, whereas hygiene with a
        // finite rate gives null silently.
        engine::Log::Error("A {} modifier with the rate {} per second was refused", NameOf(type),
                           diffBySecond);
        return nullptr;
    }
    // Just one branch runs, so the tags are moved once, into the modifier that is created.
    switch (type) {
        case PropertyType::Mood:
            return std::make_shared<ContinuousMoodModifier>(diffBySecond, std::move(tags));
        case PropertyType::Satiety:
            return std::make_shared<ContinuousSatietyModifier>(diffBySecond, std::move(tags));
        case PropertyType::Energy:
            return std::make_shared<ContinuousEnergyModifier>(diffBySecond, std::move(tags));
        case PropertyType::Cleaning:
            return std::make_shared<ContinuousCleaningModifier>(diffBySecond, std::move(tags));
        case PropertyType::Washing:
            return std::make_shared<ContinuousWashingModifier>(diffBySecond, std::move(tags));
        // Hygiene is listed explicitly though it builds nothing, so the switch names all six
        // values. Callers have to check for null.
        case PropertyType::Hygiene:
            break;
    }
    return nullptr;
}

std::string PropertyTypes::NameOf(PropertyType type) {
    switch (type) {
        case PropertyType::Mood:
            return "Mood";
        case PropertyType::Satiety:
            return "Satiety";
        case PropertyType::Hygiene:
            return "Hygiene";
        case PropertyType::Energy:
            return "Energy";
        case PropertyType::Cleaning:
            return "Cleaning";
        case PropertyType::Washing:
            return "Washing";
    }
    // Reached for numbers without an enumerator: a value of 42, for example, gives "42", so the
    // refusal message above still identifies the type.
    return std::to_string(static_cast<int>(type));
}

}  // namespace Game::Properties
