/*
 * Loads the two lists from the remote configuration and looks up four need objects in Initialize,
 * then compares the lists with the needs' current progress on each check. Inject has to come
 * first, because Initialize uses the services it resolves. A missing service is tolerated: without
 * the remote configuration both lists are empty and pass, while without the properties service a
 * single entry is enough to fail its check.
 */
#include "home/bubbles/PropertyLevelTriggerCondition.h"

#include <string>

#include "engine/core/Log.h"
#include "home/contexts/ContextControlSystem.h"
#include "home/contexts/instances/ContextInstance.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/PropertiesSet.h"
#include "pet/needs/PropertyTypes.h"
#include "pet/needs/SatietyProperty.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "sdk/config/RemoteConfigJson.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers::Conditions {
namespace {

// Bands and restrictions speak of the four needs a context shows; the hygiene parts have no bubble.
bool IsCheckable(Configs::RemoteConfig::Data::Properties::PropertyType type, std::string_view key) {
    using Configs::RemoteConfig::Data::Properties::PropertyType;
    if (type == PropertyType::Cleaning || type == PropertyType::Washing) {
        engine::Log::Warning("\"{}\" names {}, which no bubble checks; the entry is skipped", key,
                             Game::Properties::PropertyTypes::NameOf(type));
        // If such an entry were kept, PropertyOf would find nothing for it and the check would
        // fail every time.
        return false;
    }
    return true;
}

// The two entry structs spell their type field differently (type and Type), so the caller passes
// typeOf to fetch it.
template <class T, class TypeOf>
std::vector<T> Read(const ::Services::RemoteConfig::IRemoteConfigService* remote, std::string_view key, TypeOf typeOf) {
    if (key.empty() || !remote) return {};
    std::vector<T> read = Configs::RemoteConfig::ReadJsonOr(*remote, key, std::vector<T>{});
    // Only the unsupported entries go; the rest of the list still counts.
    std::erase_if(read, [&](const T& entry) { return !IsCheckable(typeOf(entry), key); });
    return read;
}

}  // namespace

void PropertyLevelTriggerCondition::Inject(engine::Injector& in) {
    in.TryResolve(_propertiesService);
    in.TryResolve(_remoteConfigService);
    in.TryResolve(_contextControlSystem);
}

void PropertyLevelTriggerCondition::Initialize() {
    ParseRestrictions();
    ParseBubbleSettings();
    GetProperties();
}

void PropertyLevelTriggerCondition::ParseRestrictions() {
    _restrictions = Read<PropertyRestriction>(_remoteConfigService.get(), RestrictionsId(),
                                              [](const PropertyRestriction& r) { return r.type; });
}

void PropertyLevelTriggerCondition::ParseBubbleSettings() {
    _bubbleSettings = Read<PropertyMinMax>(_remoteConfigService.get(), BubbleId(),
                                           [](const PropertyMinMax& band) { return band.Type; });
}

void PropertyLevelTriggerCondition::GetProperties() {
    // Cleared before the service test, so that without a service each lookup gives null instead of
    // a property from an earlier call.
    _typeToProperty.clear();
    if (!_propertiesService) return;
    const Game::Properties::PropertiesSet& set = _propertiesService->PropertiesSet();
    // The map keeps the property objects and not their values, so the checks see progress as it is
    // at that moment.
    _typeToProperty[PropertyType::Satiety] = set.Get<Game::Properties::SatietyProperty>();
    _typeToProperty[PropertyType::Hygiene] = set.Get<Game::Properties::HygieneProperty>();
    _typeToProperty[PropertyType::Energy] = set.Get<Game::Properties::EnergyProperty>();
    _typeToProperty[PropertyType::Mood] = set.Get<Game::Properties::MoodProperty>();
}

std::shared_ptr<Game::Properties::AbstractProperty> PropertyLevelTriggerCondition::PropertyOf(PropertyType type) const {
    // A find, because operator[] would insert a null entry and cannot be used in a const method.
    auto it = _typeToProperty.find(type);
    return it == _typeToProperty.end() ? nullptr : it->second;
}

// A need that cannot be read holds no entry: the bubble waits rather than guesses.
bool PropertyLevelTriggerCondition::ValidateRestrictions() const {
    for (const PropertyRestriction& restriction : _restrictions) {
        auto property = PropertyOf(restriction.type);
        // The level is a percentage and progress is compared as a fraction: level 50 becomes 0.5,
        // so progress 0.5 fails and 0.51 passes. Writing the test as a negated greater-than also
        // makes a NaN progress fail.
        if (!property || !(property->Progress() > restriction.level / 100.0f)) return false;
    }
    return true;
}

bool PropertyLevelTriggerCondition::ValidatePropertyValues() const {
    for (const PropertyMinMax& band : _bubbleSettings) {
        auto property = PropertyOf(band.Type);
        if (!property) return false;
        const float progress = property->Progress();
        // Min and Max are on the scale of progress itself and are not divided by 100 as
        // restriction levels are. A band from 0.25 to 0.5 admits both ends and refuses 0.51. Two
        // bands for one need must both hold.
        if (progress < band.Min || progress > band.Max) return false;
    }
    return true;
}

Game::Contexts::ContextController::ContextType PropertyLevelTriggerCondition::CurrentContextType() const {
    using Game::Contexts::ContextController::ContextType;
    // None stands both for a missing context system and for no current context, so callers need no
    // null test of their own.
    if (!_contextControlSystem || !_contextControlSystem->CurrentContext()) return ContextType::None;
    return _contextControlSystem->CurrentContext()->GetContextType();
}

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers::Conditions
