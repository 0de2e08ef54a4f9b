/*
 * Builds the pet's needs and modifier list from two saved packages and brings them up to the
 * present. When both packages are empty, Initialize creates the first-run state. Otherwise it
 * loads and binds what is stored, applies the time away, adds sleep gains if remote config enables
 * them, and finally replaces the base drains with this run's rates. The live modifier list is the
 * same object as the package's item, so changes to it are changes to the saved data. Inject has to
 * run before Initialize.
 */
#include "pet/needs/PropertiesDataProvider.h"

#include <array>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "pet/needs/CleaningProperty.h"
#include "pet/needs/ContinuousMoodModifier.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/IModifierByTime.h"
#include "pet/needs/ModifiersTags.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/PropertyTypes.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"
#include "sdk/config/RemoteConfigJson.h"
#include "sdk/config/data/PropertyModificationData.h"

namespace Game::Services::Properties {
namespace {

using Configs::RemoteConfig::Data::Properties::PropertyModificationData;
using Configs::RemoteConfig::Data::Properties::PropertyType;
using Game::Properties::AbstractProperty;
using Game::Properties::IModifierByTime;
using Game::Properties::IPropertyModifier;
using Game::Properties::ModifiersTags;
using Game::Properties::PropertyTypes;

// Describes one base drain: the tag finds the modifier from an earlier run, and the key finds the
// duration in remote config.
struct BaseDrain {
    PropertyType type;
    std::string_view tag;
    std::string_view key;
    // Used when the remote duration cannot make a drain (zero, negative or not a number).
    float defaultMinutes;
};

// Minutes are the time from full to empty: 60 gives a rate of -1/3600 per second, 180 gives
// -1/10800. Hygiene has no row because it follows washing.
constexpr std::array<BaseDrain, 5> kBaseDrains = {{
    {PropertyType::Mood, ModifiersTags::MoodBase, PropertiesDataProvider::RC_MOOD_DRAIN_KEY, 60},
    {PropertyType::Satiety, ModifiersTags::SatietyBase, PropertiesDataProvider::RC_SATIETY_DRAIN_KEY, 60},
    {PropertyType::Cleaning, ModifiersTags::CleaningBase, PropertiesDataProvider::RC_CLEANING_DRAIN_KEY, 60},
    {PropertyType::Washing, ModifiersTags::WashingBase, PropertiesDataProvider::RC_WASHING_DRAIN_KEY, 60},
    {PropertyType::Energy, ModifiersTags::EnergyBase, PropertiesDataProvider::RC_ENERGY_DRAIN_KEY, 180},
}};

// The five stored needs with their first-run levels, in their first-run order.
std::vector<std::shared_ptr<AbstractProperty>> FirstRunProperties() {
    // Hygiene is left out because it is derived: it is built from washing afterwards and not put
    // in the stored list.
    return {std::make_shared<Game::Properties::MoodProperty>(0.0f),
            std::make_shared<Game::Properties::SatietyProperty>(0.9f),
            std::make_shared<Game::Properties::CleaningProperty>(1.0f),
            std::make_shared<Game::Properties::EnergyProperty>(0.5f),
            std::make_shared<Game::Properties::WashingProperty>(1.0f)};
}

// A modifier without a rate over time fails the cast and is skipped.
void ApplyForInterval(const std::shared_ptr<IPropertyModifier>& modifier, double seconds) {
    if (auto* byTime = dynamic_cast<IModifierByTime*>(modifier.get()))
        byTime->ModifyByTimeInterval(std::chrono::duration<double>(seconds));
}

}  // namespace

PropertiesDataProvider::~PropertiesDataProvider() {
    // The flag limits this to a provider that did subscribe; the bus would otherwise keep a
    // handler on a destroyed object.
    if (_isSubscribedToAppState && _signalBus)
        _signalBus->TryUnsubscribe<::Services::AppState::AppStateChangeSignal>(
            this, &PropertiesDataProvider::HandleAppStateChange);
}

void PropertiesDataProvider::Inject(engine::Injector& in) {
    in.Resolve(_savingService);
    in.Resolve(_remoteConfigService);
    in.Resolve(_appSessionService);
    in.Resolve(_signalBus);
    // A clock binding is optional; without one the app's current clock is used.
    if (!in.TryResolve(_clock)) _clock = engine::App::CurrentClock();
}

engine::DateTime PropertiesDataProvider::CloseDate() const {
    return _appSessionService->GetLastSessionQuitTime();
}

void PropertiesDataProvider::Initialize() {
    _modifiersContainer = _savingService->GetPackage<ModifierList>(std::string(MODIFIERS_PACKAGE));
    _propertiesContainer = _savingService->GetPackage<PropertyList>(std::string(PROPERTIES_PACKAGE));
    auto storedModifiers = _modifiersContainer->GetItem();
    auto storedProperties = _propertiesContainer->GetItem();
    // Neither package has an item, which is treated as a first run: there is nothing to load and
    // no time away to apply.
    if (!storedModifiers && !storedProperties) {
        SetUpFromScratch();
        return;
    }
    // One package without its item is damage to that package only; the other keeps what it holds.
    const bool needsReported = !storedProperties;
    if (!storedProperties) {
        _savingService->ReportDamaged(std::string(PROPERTIES_PACKAGE),
                                      "it holds no needs; they start at their first-run levels");
        // The empty list becomes the package's item right away. Load then fills this same vector,
        // so the first-run needs end up in the saved data.
        storedProperties = std::make_shared<std::vector<std::shared_ptr<AbstractProperty>>>();
        _propertiesContainer->SetItem(storedProperties);
    }
    if (!storedModifiers) {
        _savingService->ReportDamaged(std::string(MODIFIERS_PACKAGE),
                                      "it holds no modifiers; the needs drain at this run's base rates");
        // Stays empty through Load; the base drains are added at the end of Initialize.
        storedModifiers = std::make_shared<Game::Properties::PropertyModifiers>();
        _modifiersContainer->SetItem(storedModifiers);
    }
    Load(storedProperties, storedModifiers, needsReported);
    // Runs while the list still holds the saved base drains, so time away is charged at the rates
    // in force when the game was left. A saved one-hour drain and 30 minutes away take 0.5.
    ApplyOfflineTime();
    if (_remoteConfigService->GetValue(RC_AUTO_SLEEP_ON_EXIT_KEY).BoolValue()) {
        CalculateSleepingEnergy();
        // Keeps a repeated Initialize from registering the handler twice.
        if (!_isSubscribedToAppState) {
            _signalBus->Subscribe<::Services::AppState::AppStateChangeSignal>(
                this, &PropertiesDataProvider::HandleAppStateChange);
            _isSubscribedToAppState = true;
        }
    }
    ReSetupBasePropertiesModifiers();
}

void PropertiesDataProvider::SetUpFromScratch() {
    _properties = std::make_shared<Game::Properties::PropertiesSet>();
    for (auto& property : FirstRunProperties()) _properties->Add(std::move(property));
    // The stored list is taken before hygiene joins the set, so it holds just the five independent
    // needs.
    _propertiesContainer->SetItem(
        std::make_shared<std::vector<std::shared_ptr<AbstractProperty>>>(_properties->GetSerializable()));
    _properties->Add(std::make_shared<Game::Properties::HygieneProperty>(
        _properties->Get<Game::Properties::WashingProperty>()));

    _propertyModifiers = std::make_shared<Game::Properties::PropertyModifiers>();
    ReSetupBasePropertiesModifiers();
    // Stores the shared list itself, not a copy, so modifiers added later are saved too.
    _modifiersContainer->SetItem(_propertyModifiers);
}

void PropertiesDataProvider::Load(const PropertyList& storedProperties, const ModifierList& storedModifiers,
                                  bool needsReported) {
    // A damaged save may lack a need or hold empty entries; the pet still gets every need it must have.
    std::erase(*storedProperties, nullptr);
    _properties = std::make_shared<Game::Properties::PropertiesSet>();
    for (const auto& property : *storedProperties) _properties->Add(property);
    // Each missing need is added to both the set and the stored list. A save without energy, for
    // example, gets it at 0.5 and keeps it from then on. If the whole package was already
    // reported, the single warnings are left out.
    for (auto& property : FirstRunProperties()) {
        if (_properties->Get(property->GetPropertyClass())) continue;
        if (!needsReported)
            engine::Log::Warning("The stored needs have no {}; it starts at its first-run level",
                                 property->ClassName());
        // Copies the pointer before the next line moves it away.
        storedProperties->push_back(property);
        _properties->Add(std::move(property));
    }
    // Comes after the loop above, which guarantees that washing is in the set.
    _properties->Add(std::make_shared<Game::Properties::HygieneProperty>(
        _properties->Get<Game::Properties::WashingProperty>()));

    std::erase(*storedModifiers, nullptr);
    _propertyModifiers = storedModifiers;
    // Modifiers read from a save have no property yet; unbound, they would ignore the time away.
    BindModifiers();
}

void PropertiesDataProvider::ApplyOfflineTime() {
    engine::Log::Info("Properties before applying modefiers\n {}", _properties->ToString());
    const double seconds = SecondsAwaySince(CloseDate());
    // The call matters even for 0 seconds: it replaces the time mark saved by an earlier run with
    // this run's clock, so the next frame does not measure from a stale value.
    for (const auto& modifier : *_propertyModifiers) ApplyForInterval(modifier, seconds);
    engine::Log::Info("ApplyAllModifiers complete, after apply\n {}", _properties->ToString());
}

// Turns a negative time away into 0, so a clock set back by 120 s gives a warning and no change.
// The warning is given once per start time, since the same start can be asked about again.
double PropertiesDataProvider::SecondsAwaySince(const engine::DateTime& start) {
    const double seconds = engine::DateTime::Now(*_clock).TotalSecondsSince(start);
    if (seconds >= 0) return seconds;
    if (!(_warnedClockBackSince && _warnedClockBackSince->ticks == start.ticks)) {
        engine::Log::Warning("The clock is {:.0f} s before the time the game was left; the needs count no time away",
                             -seconds);
        _warnedClockBackSince = start;
    }
    return 0;
}

// Uses every entry without a null check, so empty entries must be erased from the list first, as
// Load does.
void PropertiesDataProvider::BindModifiers() {
    for (const auto& modifier : *_propertyModifiers)
        modifier->SetProperty(_properties->Get(modifier->PropertyType()));
}

float PropertiesDataProvider::ReadDrainMinutes(std::string_view key, float fallback) const {
    // The rate limit of 60 per second means a duration above 1/3600 of a minute. A value of 0.0001
    // minutes would give about 167 per second and is replaced by the fallback. The limit is the
    // same for every need, although it is read from the mood modifier.
    const auto minutes = static_cast<float>(_remoteConfigService->GetValue(key).DoubleValue());
    // A drain over less than a frame would be saved, and refused as damage at the next start.
    if (std::isfinite(minutes) && minutes > 0 &&
        1.0f / (minutes * 60.0f) < Game::Properties::ContinuousMoodModifier::kFastestRate)
        return minutes;
    engine::Log::Warning("Remote \"{}\" is {} minutes; a drain needs a duration longer than a frame, {} is used instead",
                         key, minutes, fallback);
    return fallback;
}

void PropertiesDataProvider::ReSetupBasePropertiesModifiers() {
    auto& modifiers = *_propertyModifiers;
    for (const auto& drain : kBaseDrains) {
        // Removes the first modifier with the tag and stops, because the erase invalidates the
        // iterator. Modifiers with other tags, such as sleep, stay in place.
        for (auto it = modifiers.begin(); it != modifiers.end(); ++it) {
            if (!(*it)->HasTag(drain.tag)) continue;
            modifiers.erase(it);
            break;
        }
        const float minutes = ReadDrainMinutes(drain.key, drain.defaultMinutes);
        // A duration too short for a float rate would make an infinite drain, which is never saved.
        auto modifier = PropertyTypes::CreateContinuousModifier(drain.type, -1.0f / (minutes * 60.0f),
                                                                {std::string(drain.tag)});
        // If no modifier can be made from the configured duration, the table's own duration is
        // used.
        if (!modifier)
            modifier = PropertyTypes::CreateContinuousModifier(
                drain.type, -1.0f / (drain.defaultMinutes * 60.0f), {std::string(drain.tag)});
        modifiers.push_back(std::move(modifier));
    }
    // The drains just created still have to be tied to their needs.
    BindModifiers();
}

// Applies the configured sleep rates for the time away in one step. Its modifiers are temporary
// and do not enter the live list, so nothing of them is saved or repeated each frame.
void PropertiesDataProvider::CalculateSleepingEnergy() {
    for (const auto& modifier : *_propertyModifiers) {
        // A sleeping modifier in the list applies its own rate for that time; adding the sleep
        // gains would count the sleep twice.
        if (!modifier->HasTag(ModifiersTags::Sleeping)) continue;
        engine::Log::Info("Abort sleep calculation, since user manually ended session with sleep state");
        return;
    }
    const auto entries = Configs::RemoteConfig::ReadJsonOr<std::vector<PropertyModificationData>>(
        *_remoteConfigService, RC_SLEEP_BY_SECOND_IMPACT_KEY, {});

    Game::Properties::PropertyModifiers sleeping;
    std::string text;
    for (const auto& entry : entries) {
        if (!text.empty()) text += "\n";
        // The impact is in hundredths of a full need per second: 0.05 becomes 0.0005, which
        // restores 0.9 in 1800 s.
        text += fmt::format("{} by {}", PropertyTypes::NameOf(entry.type), entry.impact / 100.0f);
        // Hygiene has no modifier of its own; unknown numbers name no need.
        auto modifier = PropertyTypes::CreateContinuousModifier(entry.type, entry.impact / 100.0f);
        if (!modifier) continue;
        modifier->SetProperty(_properties->Get(modifier->PropertyType()));
        sleeping.push_back(std::move(modifier));
    }
    // Once focus has been lost in this run, the count starts there. At startup no such date
    // exists, and the last session's quit time is used.
    const engine::DateTime start = _focusLostDate ? *_focusLostDate : CloseDate();
    const double seconds = SecondsAwaySince(start);
    engine::Log::Info("Update {} for {}", text, fmt::format("{} s", seconds));
    for (const auto& modifier : sleeping) ApplyForInterval(modifier, seconds);
}

// Losing focus only records the time; regaining it applies the sleep rates for the time since
// then.
void PropertiesDataProvider::HandleAppStateChange(const ::Services::AppState::AppStateChangeSignal& signal) {
    if (signal.HasFocus)
        CalculateSleepingEnergy();
    else
        _focusLostDate = engine::DateTime::Now(*_clock);
}

}  // namespace Game::Services::Properties
