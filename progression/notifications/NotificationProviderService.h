#pragma once
// Replans the device's local notifications each time the app loses focus once the app has bootstrapped:
// one for each need that will run out and one for full rest (kept a configured number of hours apart, the
// earliest an hour from now), three rounds of come-back reminders two days apart, and one for a ripe
// garden. Every date is moved into its kind's active hours. Whatever an earlier run planned is
// cancelled when the provider is made.
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/di/Injector.h"
#include "engine/platform/ILocalization.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/notifications/INotificationService.h"
#include "pet/needs/IPropertiesService.h"
#include "progression/notifications/GardenNotificationProvider.h"
#include "progression/notifications/NotificationVariant.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Services::AppState {
struct AppStateChangeSignal;
}

namespace Game::Services::Notifications {

class NotificationProviderService final {
public:
    static constexpr std::string_view RC_ENERGY_DRAIN = "energyDrainNotifications";
    static constexpr std::string_view RC_ENERGY_FULL = "energyFullNotifications";
    static constexpr std::string_view RC_MOOD_DRAIN = "moodDrainNotifications";
    static constexpr std::string_view RC_SATIETY_DRAIN = "satietyDrainNotifications";
    static constexpr std::string_view RC_WASHING_DRAIN = "washingDrainNotifications";
    static constexpr std::string_view RC_CLEANING_DRAIN = "cleaningDrainNotifications";
    static constexpr std::string_view RC_ABSENCE = "absenceNotifications";
    static constexpr std::string_view RC_GARDEN = "gardenNotifications";
    static constexpr std::string_view RC_MIN_INTERVAL = "minPropertiesNotificationsInterval";
    // A gap above a week would push the last need reminders past any use.
    static constexpr float kMaxIntervalHours = 24.0f * 7.0f;
    // Fitting and spacing both only move dates later, so they settle; the bound is for periods that
    // keep pushing each other all the same.
    static constexpr int kMaxFitRounds = 64;

    NotificationProviderService() = default;
    ~NotificationProviderService();
    NotificationProviderService(const NotificationProviderService&) = delete;
    NotificationProviderService& operator=(const NotificationProviderService&) = delete;

    void Inject(engine::Injector& in);

    void HandleBootstrapComplete();
    void HandleAppStateChange(const ::Services::AppState::AppStateChangeSignal& signal);

    float MinPropertiesNotificationsInterval() const { return _minPropertiesNotificationsInterval; }

    // The date moved into the first period that holds its hour, else to the nearest later start that day,
    // else to the earliest start the next day.
    static engine::DateTime FitInsideAvailablePeriods(engine::DateTime date, const std::vector<ActivePeriod>& periods);
    // Sorts by date and pushes each one at least `hours` after the one before; whether anything moved.
    static bool ShiftDateTimeByHours(std::vector<NotificationData>& list, float hours);

private:
    enum Kind { EnergyDrain, EnergyFull, MoodDrain, SatietyDrain, WashingDrain, CleaningDrain, Absence, Garden, KindCount };

    void ParseRemoteConfig();
    void SchedulePropertiesNotifications();
    void ScheduleAbsenceNotifications();
    void ScheduleGardenNotifications();
    NotificationData CreateData(const NotificationVariant& variant, engine::DateTime date);
    std::string Localized(const std::string& key, const std::string& fallback) const;
    void Schedule(const NotificationData& data);

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<::Services::Notifications::INotificationService> _notificationService;
    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    std::shared_ptr<engine::ILocalization> _localization;
    std::shared_ptr<engine::IClock> _clock;
    std::optional<GardenNotificationProvider> _gardenProvider;
    // Seeded at the first draw, so that making it takes nothing from a seeded run's shared sequence.
    std::optional<engine::Random> _random;
    engine::Random& Rng() {
        if (!_random) _random.emplace(engine::Random::FreshSeed());
        return *_random;
    }

    std::array<std::optional<NotificationVariant>, KindCount> _variants;
    float _minPropertiesNotificationsInterval = 1.0f;
    bool _isBootsTrapComplete = false;
    bool _subscribed = false;
};

}  // namespace Game::Services::Notifications
