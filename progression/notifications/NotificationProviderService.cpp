/*
 * Turns remote-config variants and predicted need, absence and garden times into scheduled local
 * notifications. Inject resolves the services and subscribes to two signals; the bootstrap signal
 * parses the config into one optional variant per kind, and each later loss of focus cancels the
 * old plan and builds a new one from them. An empty variant slot switches its kind off. Needs are
 * fitted and spaced together as one list, while absence and garden dates are only fitted to their
 * active hours.
 */
#include "progression/notifications/NotificationProviderService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/signals/Signals.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "pet/needs/CleaningProperty.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"

namespace Game::Services::Notifications {
namespace {

using ::Services::AppState::AppStateChangeSignal;
using ::Services::Bootstrap::AppBootstrappedSignal;

constexpr std::int64_t kTicksPerHour = engine::DateTime::TicksPerSecond * 3600;

// Date() drops the time of day, so the result is the full hour: 13:10 with hour 17 becomes 17:00
// that day.
engine::DateTime AtHour(const engine::DateTime& day, int hour) {
    return day.Date().AddTicks(static_cast<std::int64_t>(hour) * kTicksPerHour);
}

}  // namespace

NotificationProviderService::~NotificationProviderService() {
    // Without a completed Inject there is no signal bus to call, so an instance that was only
    // constructed must stop here.
    if (!_subscribed) return;
    _signalBus->TryUnsubscribe<AppStateChangeSignal>(this, &NotificationProviderService::HandleAppStateChange);
    _signalBus->TryUnsubscribe<AppBootstrappedSignal>(this, &NotificationProviderService::HandleBootstrapComplete);
}

void NotificationProviderService::Inject(engine::Injector& in) {
    in.Resolve(_signalBus);
    in.Resolve(_notificationService);
    in.Resolve(_propertiesService);
    in.Resolve(_remoteConfig);
    in.TryResolve(_localization);
    if (!in.TryResolve(_clock)) _clock = engine::App::CurrentClock();
    // May stay null when no store is bound; the garden provider then reports no harvest.
    std::shared_ptr<engine::KeyValueStore> store;
    in.TryResolve(store);
    _gardenProvider.emplace(store, _clock);
    _notificationService->CancelAllNotifications();
    _signalBus->Subscribe<AppStateChangeSignal>(this, &NotificationProviderService::HandleAppStateChange);
    _signalBus->Subscribe<AppBootstrappedSignal>(this, &NotificationProviderService::HandleBootstrapComplete);
    _subscribed = true;
}

void NotificationProviderService::HandleBootstrapComplete() {
    _isBootsTrapComplete = true;
    ParseRemoteConfig();
}

void NotificationProviderService::ParseRemoteConfig() {
    // Indexed by Kind, so the order must match the enum exactly. A key out of place would give one
    // kind another kind's texts and hours.
    static constexpr std::array<std::string_view, KindCount> kKeys{
        RC_ENERGY_DRAIN, RC_ENERGY_FULL, RC_MOOD_DRAIN, RC_SATIETY_DRAIN,
        RC_WASHING_DRAIN, RC_CLEANING_DRAIN, RC_ABSENCE, RC_GARDEN};
    for (int kind = 0; kind < KindCount; ++kind)
        _variants[kind] = NotificationVariant::Parse(kKeys[kind], _remoteConfig->GetValue(kKeys[kind]).StringValue());
    const double hours = _remoteConfig->GetValue(RC_MIN_INTERVAL).DoubleValue();
    // Infinity and NaN land here, not at the cap below, and give no spacing. So -3 becomes 0,
    // while a finite 1e9 becomes 168 hours.
    if (!std::isfinite(hours) || hours < 0) {
        engine::Log::Warning("\"{}\" = {} is no gap: need notifications are not spaced", RC_MIN_INTERVAL, hours);
        _minPropertiesNotificationsInterval = 0;
    } else if (hours > kMaxIntervalHours) {
        engine::Log::Warning("\"{}\" = {} h is capped at a week", RC_MIN_INTERVAL, hours);
        _minPropertiesNotificationsInterval = kMaxIntervalHours;
    } else {
        _minPropertiesNotificationsInterval = static_cast<float>(hours);
    }
}

void NotificationProviderService::HandleAppStateChange(const AppStateChangeSignal& signal) {
    // Gaining focus leaves the existing plan in place. Before the bootstrap the variants are still
    // empty, so there is nothing to plan from.
    if (signal.HasFocus || !_isBootsTrapComplete) return;
    _notificationService->CancelAllNotifications();
    SchedulePropertiesNotifications();
    ScheduleAbsenceNotifications();
    ScheduleGardenNotifications();
}

std::string NotificationProviderService::Localized(const std::string& key, const std::string& fallback) const {
    if (key.empty() || !_localization || !_localization->HasKey(key)) return fallback;
    return _localization->Get(key);
}

NotificationData NotificationProviderService::CreateData(const NotificationVariant& variant, engine::DateTime date) {
    const auto& texts = variant.NotificationTexts;
    // Draws one text at random for each notification. The list must not be empty; a variant
    // without texts is refused at parsing, which leaves its slot empty.
    const NotificationText& text = texts[static_cast<std::size_t>(Rng().Range(0, static_cast<int>(texts.size())))];
    return {Localized(text.TitleLocalizationKey, text.Title), Localized(text.BodyLocalizationKey, text.Body), date,
            variant.ActivePeriods};
}

void NotificationProviderService::Schedule(const NotificationData& data) {
    _notificationService->CreateNotification(data.Title, data.Body, data.Date);
}

engine::DateTime NotificationProviderService::FitInsideAvailablePeriods(engine::DateTime date,
                                                                        const std::vector<ActivePeriod>& periods) {
    if (periods.empty()) return date;
    // Only the whole hour is compared. With periods 9-12 and 17-21, 21:40 has hour 21 and stays as
    // it is, 13:10 moves to 17:00, and 23:30 finds no later start and goes to 9:00 the next day.
    const int hour = date.Hour();
    if (std::any_of(periods.begin(), periods.end(), [&](const ActivePeriod& p) { return p.Contains(hour); }))
        return date;
    const ActivePeriod* later = nullptr;
    for (const auto& period : periods)
        if (period.StartTime >= hour && (!later || period.StartTime < later->StartTime)) later = &period;
    if (later) return AtHour(date, later->StartTime);
    const ActivePeriod* earliest = &periods.front();
    for (const auto& period : periods)
        if (period.StartTime < earliest->StartTime) earliest = &period;
    return AtHour(date, earliest->StartTime).AddDays(1);
}

bool NotificationProviderService::ShiftDateTimeByHours(std::vector<NotificationData>& list, float hours) {
    if (list.size() < 2) return false;
    // Stable, so equal dates keep the order in which they came in, which decides who is pushed
    // back.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.Date < b.Date; });
    const auto gap = static_cast<std::int64_t>(static_cast<double>(hours) * kTicksPerHour);
    bool changed = false;
    // Each date is measured against its predecessor's already moved date, so pushes add up: three
    // at 17:00 with a one-hour gap become 17:00, 18:00 and 19:00. With a gap of 0 nothing moves
    // and the result is false.
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (list[i].Date.ticks - list[i - 1].Date.ticks < gap) {
            list[i].Date = list[i - 1].Date.AddTicks(gap);
            changed = true;
        }
    }
    return changed;
}

void NotificationProviderService::SchedulePropertiesNotifications() {
    using namespace Game::Properties;
    std::vector<NotificationData> list;
    // Adds a need only when its kind has a variant and the service can predict the moment. The
    // order of the calls below settles ties between needs due at the same time.
    auto candidate = [&](Kind kind, engine::TypeId property, bool draining) {
        if (!_variants[kind]) return;
        engine::DateTime date;
        const bool known = draining ? _propertiesService->TryGetPropertyDrainingTime(property, date)
                                    : _propertiesService->TryGetPropertyFillingTime(property, date);
        if (known) list.push_back(CreateData(*_variants[kind], date));
    };
    candidate(EnergyDrain, engine::TypeIdOf<EnergyProperty>(), true);
    candidate(MoodDrain, engine::TypeIdOf<MoodProperty>(), true);
    candidate(SatietyDrain, engine::TypeIdOf<SatietyProperty>(), true);
    candidate(WashingDrain, engine::TypeIdOf<WashingProperty>(), true);
    candidate(CleaningDrain, engine::TypeIdOf<CleaningProperty>(), true);
    candidate(EnergyFull, engine::TypeIdOf<EnergyProperty>(), false);
    // Must come before the one-hour floor. At 15:00, needs due at 15:10 and 15:20 both become
    // 16:00, and only this earlier sort keeps the more urgent one first.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.Date < b.Date; });
    const engine::DateTime earliest = engine::DateTime::Now(*_clock).AddSeconds(3600);
    for (auto& data : list) data.Date = std::max(data.Date, earliest);
    // Fitting can bring two dates onto the same start and spacing can push one out of its hours,
    // so the two alternate until spacing moves nothing. With hours 9-12 and 17-21, three at 20:00
    // become 20:00, 21:00 and 22:00; the last is then fitted to 9:00 the next day and the second
    // round ends the loop.
    for (int round = 0;; ++round) {
        for (auto& data : list) data.Date = FitInsideAvailablePeriods(data.Date, data.ActivePeriods);
        if (!ShiftDateTimeByHours(list, _minPropertiesNotificationsInterval)) break;
        // Giving up here follows a spacing step, so the gaps hold but some dates may lie outside
        // their hours.
        if (round + 1 == kMaxFitRounds) {
            engine::Log::Warning("need notifications did not settle in their hours after {} rounds", kMaxFitRounds);
            break;
        }
    }
    for (const auto& data : list) Schedule(data);
}

void NotificationProviderService::ScheduleAbsenceNotifications() {
    if (!_variants[Absence]) return;
    const engine::DateTime base = engine::DateTime::Now(*_clock).AddDays(2);
    for (int k = 0; k < 3; ++k) {
        // Rounds fall 2, 4 and 6 days from now: planned on Monday the 5th, they land on the 7th,
        // 9th and 11th, with one reminder at each period's start and a text drawn anew for each.
        const engine::DateTime day = base.AddDays(2 * k).Date();
        for (const auto& period : _variants[Absence]->ActivePeriods) {
            NotificationData data = CreateData(*_variants[Absence], AtHour(day, period.StartTime));
            data.Date = FitInsideAvailablePeriods(data.Date, data.ActivePeriods);
            Schedule(data);
        }
    }
}

void NotificationProviderService::ScheduleGardenNotifications() {
    if (!_variants[Garden]) return;
    engine::DateTime time;
    // The result has to be checked, because on false the time holds the present moment and would
    // be planned as a harvest.
    if (!_gardenProvider->TryGetTimeNotification(time)) return;
    NotificationData data = CreateData(*_variants[Garden], time);
    // The harvest is neither held back to an hour from now nor spaced against the needs, so it may
    // fall close to one of them.
    data.Date = FitInsideAvailablePeriods(data.Date, data.ActivePeriods);
    Schedule(data);
}

}  // namespace Game::Services::Notifications
