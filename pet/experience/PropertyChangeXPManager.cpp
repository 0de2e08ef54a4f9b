/*
 * Builds one accumulator per usable remote entry and gathers their earnings once per late tick.
 * Initialize needs the injected services and a set of needs that already holds the listed ones.
 * From then on level changes fill the accumulators by themselves, and LateTick only empties them
 * and passes the sum on.
 */
#include "pet/experience/PropertyChangeXPManager.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "pet/needs/PropertyTypes.h"
#include "sdk/config/RemoteConfigJson.h"
#include "sdk/config/data/PropertyModificationData.h"

namespace Game::Services::Experience {
namespace {

using Configs::RemoteConfig::Data::Properties::PropertyModificationData;
using Game::Properties::PropertyTypes;

constexpr const char* kImpactKey = "expiriencePropertyImpact";

}  // namespace

void PropertyChangeXPManager::Inject(engine::Injector& in) {
    in.Resolve(_propertiesService);
    in.Resolve(_remoteConfigService);
    in.Resolve(_experienceService);
}

void PropertyChangeXPManager::Initialize() {
    std::string error;
    const auto entries = Configs::RemoteConfig::TryParseJson<std::vector<PropertyModificationData>>(
        _remoteConfigService->GetValue(kImpactKey).StringValue(), &error);
    // A list that is absent without an error text leaves the manager with no trackers and no log
    // line.
    if (!entries) {
        if (!error.empty()) engine::Log::Error("Remote \"{}\" is unreadable: {}", kImpactKey, error);
        return;
    }
    for (const PropertyModificationData& entry : *entries) {
        const auto propertyClass = PropertyTypes::ClassOf(entry.type);
        auto property = propertyClass ? _propertiesService->PropertiesSet().Get(*propertyClass) : nullptr;
        if (!property) {
            engine::Log::Error("Remote \"{}\" names the need {}, which the pet does not have", kImpactKey,
                               PropertyTypes::NameOf(entry.type));
            // Ends the set-up: trackers built from earlier entries stay and work, later entries
            // are not read.
            return;
        }
        // A negative sum would be refused by the experience service at every hand-over.
        if (!std::isfinite(entry.impact) || entry.impact < 0) {
            engine::Log::Warning("Remote \"{}\" gives {} an impact of {}; the entry is skipped", kImpactKey,
                                 PropertyTypes::NameOf(entry.type), entry.impact);
            continue;
        }
        // The accumulator registers its own address as a listener, so it lives on the heap, where
        // growth of the vector does not move it.
        _listTrackers.push_back(std::make_unique<PropertyXpAccumulator>(std::move(property), entry.impact));
    }
}

void PropertyChangeXPManager::LateTick() {
    // Leaving before any release keeps the earnings in the accumulators until tracking is allowed
    // again.
    if (!_isTrackingAllowed) return;
    float sum = 0;
    for (const auto& tracker : _listTrackers) sum += tracker->ReleaseXP();
    if (sum != 0) _experienceService->AddExperience(sum);
}

}  // namespace Game::Services::Experience
