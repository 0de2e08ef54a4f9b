#pragma once
// Loads the needs and their modifiers, or sets them up on a first run, and applies the time the app was
// closed. The live set and list are the very objects the save packages hold, so whatever they hold at the
// next save is written; nothing here writes by itself.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "foundation/app/IAppSessionService.h"
#include "foundation/saving/ISaveContainer.h"
#include "foundation/saving/ISavingService.h"
#include "pet/needs/AbstractProperty.h"
#include "pet/needs/IPropertyModifier.h"
#include "pet/needs/PropertiesSet.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "sdk/config/data/PropertyType.h"

namespace Game::Services::Properties {

class PropertiesDataProvider {
public:
    using PropertyList = std::shared_ptr<std::vector<std::shared_ptr<Game::Properties::AbstractProperty>>>;
    using ModifierList = std::shared_ptr<Game::Properties::PropertyModifiers>;

    static constexpr std::string_view PROPERTIES_PACKAGE = "Properties";
    static constexpr std::string_view MODIFIERS_PACKAGE = "Modifiers";
    // Minutes from full to empty.
    static constexpr std::string_view RC_MOOD_DRAIN_KEY = "moodFullDrainDuration";
    static constexpr std::string_view RC_SATIETY_DRAIN_KEY = "satietyFullDrainDuration";
    static constexpr std::string_view RC_CLEANING_DRAIN_KEY = "cleaningFullDrainDuration";
    static constexpr std::string_view RC_WASHING_DRAIN_KEY = "washingFullDrainDuration";
    static constexpr std::string_view RC_ENERGY_DRAIN_KEY = "energyFullDrainDuration";
    static constexpr std::string_view RC_AUTO_SLEEP_ON_EXIT_KEY = "isAutoSleepOnExit";
    // Percent of the range per second, per need.
    static constexpr std::string_view RC_SLEEP_BY_SECOND_IMPACT_KEY = "sleepBySecondImpact";

    PropertiesDataProvider() = default;
    ~PropertiesDataProvider();
    PropertiesDataProvider(const PropertiesDataProvider&) = delete;
    PropertiesDataProvider& operator=(const PropertiesDataProvider&) = delete;

    // The saving, remote-config and app-session services and the bus; the clock when bound, else the
    // running App's.
    void Inject(engine::Injector& in);

    // Once per run. Afterwards Properties() and PropertyModifiers() are set for good.
    void Initialize();

    const std::shared_ptr<Game::Properties::PropertiesSet>& Properties() const { return _properties; }
    const ModifierList& PropertyModifiers() const { return _propertyModifiers; }
    // When the previous run was left (now when none was).
    engine::DateTime CloseDate() const;

    // Replaces the first modifier of each base tag with one at this run's remote rate.
    void ReSetupBasePropertiesModifiers();
    // The pet sleeps through the time away unless the player put it to sleep before leaving.
    void CalculateSleepingEnergy();

private:
    void SetUpFromScratch();
    // needsReported: the missing needs were reported already, so no warning per need.
    void Load(const PropertyList& storedProperties, const ModifierList& storedModifiers, bool needsReported);
    void ApplyOfflineTime();
    // Seconds from start to now; a clock set back before start counts as no time away, so a pet
    // nobody cared for is never refilled. Warns once per start date.
    double SecondsAwaySince(const engine::DateTime& start);
    void BindModifiers();
    float ReadDrainMinutes(std::string_view key, float fallback) const;
    void HandleAppStateChange(const ::Services::AppState::AppStateChangeSignal& signal);

    ModifierList _propertyModifiers;
    std::optional<engine::DateTime> _warnedClockBackSince;
    std::shared_ptr<Game::Properties::PropertiesSet> _properties;
    std::shared_ptr<::Services::Saving::ISaveContainer<PropertyList>> _propertiesContainer;
    std::shared_ptr<::Services::Saving::ISaveContainer<ModifierList>> _modifiersContainer;

    std::shared_ptr<::Services::Saving::ISavingService> _savingService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::AppSession::IAppSessionService> _appSessionService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<engine::IClock> _clock;

    // Set at every focus loss of this run; a later regain of focus sleeps from there.
    std::optional<engine::DateTime> _focusLostDate;
    bool _isSubscribedToAppState = false;
};

}  // namespace Game::Services::Properties
