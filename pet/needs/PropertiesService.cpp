/*
 * Runs the need modifiers: binds them to their needs, finds and removes them, applies them frame
 * by frame and forecasts when a need will be empty or full. The set and the list belong to the
 * data provider, and the methods here work on those live objects. Bootstrap comes first: it has
 * the provider load its data, drops the modifiers that must not outlive a restart, and only then
 * lets Tick work. Before that the two collection getters throw, while searches and forecasts find
 * nothing.
 */
#include "pet/needs/PropertiesService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "pet/needs/IModifierByTime.h"
#include "pet/needs/ModifiersTags.h"

namespace Game::Services::Properties {

using Game::Properties::IPropertyModifier;
using Game::Properties::PropertyModifiers;

void PropertiesService::Inject(engine::Injector& in) {
    in.Resolve(_dataProvider);
    if (!in.TryResolve(_clock)) _clock = engine::App::CurrentClock();
}

const Game::Properties::PropertiesSet& PropertiesService::PropertiesSet() const {
    if (!_dataProvider->Properties())
        throw std::logic_error("The needs are read before the properties service bootstrap");
    return *_dataProvider->Properties();
}

const PropertyModifiers& PropertiesService::PropertiesModifiers() const {
    if (!_dataProvider->PropertyModifiers())
        throw std::logic_error("The need modifiers are read before the properties service bootstrap");
    return *_dataProvider->PropertyModifiers();
}

void PropertiesService::Bootstrap() {
    if (_updateRunning) {
        engine::Log::Warning(
            "The properties service is bootstrapped once per run; a second call was ignored");
        return;
    }
    _dataProvider->Initialize();
    // Initialize has applied the time away by now, so a stored sleep has had its effect before it
    // goes. The loop walks the copy that GetPropertyModifiers returns, so erasing from the live
    // list does not disturb it.
    for (const auto& modifier : GetPropertyModifiers({Game::Properties::ModifiersTags::DestroyOnRestart}))
        RemovePropertyModifier(modifier);
    _updateRunning = true;
}

IPropertiesService& PropertiesService::AddPropertyModifier(std::shared_ptr<IPropertyModifier> modifier) {
    if (!modifier) {
        engine::Log::Error("An empty need modifier was not added");
        return *this;
    }
    // Bound before it joins the list. Ahead of Bootstrap PropertiesSet() throws here, so nothing
    // is pushed.
    modifier->SetProperty(PropertiesSet().Get(modifier->PropertyType()));
    _dataProvider->PropertyModifiers()->push_back(std::move(modifier));
    return *this;
}

bool PropertiesService::RemovePropertyModifier(const std::shared_ptr<IPropertyModifier>& modifier) {
    const auto& list = _dataProvider->PropertyModifiers();
    if (!list || !modifier) return false;
    // Compares pointers, so another modifier with the same tags and rate is left alone.
    const auto it = std::find(list->begin(), list->end(), modifier);
    if (it == list->end()) return false;
    list->erase(it);
    return true;
}

PropertyModifiers PropertiesService::GetPropertyModifiers(const std::vector<std::string_view>& tags) const {
    PropertyModifiers out;
    const auto& list = _dataProvider->PropertyModifiers();
    if (!list) return out;
    for (const auto& modifier : *list) {
        // With no tags all_of is true, so an empty tag list selects every modifier.
        const bool hasAll = std::all_of(tags.begin(), tags.end(),
                                        [&](std::string_view tag) { return modifier->HasTag(tag); });
        if (hasAll) out.push_back(modifier);
    }
    return out;
}

float PropertiesService::GetSpeed(engine::TypeId propertyClass) const {
    float speed = 0;
    const auto& list = _dataProvider->PropertyModifiers();
    if (!list) return speed;
    for (const auto& modifier : *list) {
        if (!(modifier->PropertyType() == propertyClass)) continue;
        if (const auto* byTime = dynamic_cast<const Game::Properties::IModifierByTime*>(modifier.get()))
            speed += byTime->DiffBySecond();
    }
    return speed;
}

engine::DateTime PropertiesService::After(const engine::DateTime& now, double seconds) {
    const double room =
        static_cast<double>(engine::DateTime::MaxTicks - now.ticks) / engine::DateTime::TicksPerSecond;
    // A negated less-than, so that NaN as well as infinity ends at the last date.
    if (!(seconds < room)) return {engine::DateTime::MaxTicks, now.kind};
    return now.AddSeconds(seconds);
}

bool PropertiesService::TryGetPropertyDrainingTime(engine::TypeId propertyClass,
                                                   engine::DateTime& date) const {
    // Set before any check: on false the caller holds the current time.
    date = engine::DateTime::Now(*_clock);
    const float speed = GetSpeed(propertyClass);
    // Also turns away a speed of zero, which could not be divided by. A level of 0.25 at -1/10800
    // per second gives 2700 seconds.
    if (!(speed < 0)) return false;
    const auto& set = _dataProvider->Properties();
    const auto property = set ? set->Get(propertyClass) : nullptr;
    if (!property) return false;
    date = After(date, std::fabs(property->Level().Value() / speed));
    return true;
}

bool PropertiesService::TryGetPropertyFillingTime(engine::TypeId propertyClass,
                                                  engine::DateTime& date) const {
    date = engine::DateTime::Now(*_clock);
    const float speed = GetSpeed(propertyClass);
    if (!(speed > 0)) return false;
    const auto& set = _dataProvider->Properties();
    const auto property = set ? set->Get(propertyClass) : nullptr;
    if (!property) return false;
    // Only the part still missing counts: 0.75 for a level of 0.25 and a maximum of 1.
    date = After(date, std::fabs((property->Max() - property->Level().Value()) / speed));
    return true;
}

void PropertiesService::Tick() {
    // Until Bootstrap has run, the provider's list may be null, and the next line dereferences it.
    if (!_updateRunning) return;
    auto& list = *_dataProvider->PropertyModifiers();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A copy: a level listener may add to or remove from the list while the modifier runs.
        const auto modifier = list[i];
        modifier->Modify();
        // Only noted here: an erase during the walk would shift the later modifiers down and the
        // index would skip one.
        if (!modifier->IsAlive()) _deadModifiers.push_back(modifier);
    }
    if (_deadModifiers.empty()) return;
    for (const auto& modifier : _deadModifiers) RemovePropertyModifier(modifier);
    _deadModifiers.clear();
}

}  // namespace Game::Services::Properties
