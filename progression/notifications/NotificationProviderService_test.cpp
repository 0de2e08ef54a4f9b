/*
 * Runs the provider in a real container with the real notification service and checks what ends up
 * scheduled on a desktop notification store. ProviderRun does the wiring around a fake clock, an
 * in-memory store, a fake remote config and TimedNeeds, whose draining and filling moments the
 * tests set by hand. A test passes the config to the constructor, fills in needs or a garden
 * record, and then calls Start, Bootstrapped and Focus(false) in that order, since planning
 * happens only on a loss of focus after the bootstrap. Results are compared as short texts such as
 * "mood at Mon 5 17:00".
 */
#include "progression/notifications/NotificationProviderService.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/Container.h"
#include "engine/platform/DesktopLocalNotifications.h"
#include "engine/platform/Localization.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "foundation/app/notifications/NotificationServiceInstaller.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/utils/persistent/PersistentStringDictionary.h"
#include "pet/needs/CleaningProperty.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"
#include "progression/notifications/NotificationProviderServiceInstaller.h"

namespace Game::Services::Notifications {
namespace {

using engine::DateTime;
using Game::Properties::Testing::FakeRemoteConfig;
using Json = nlohmann::ordered_json;

// Needs that will empty or fill at set moments; every other call is not used by the provider.
class TimedNeeds final : public Game::Services::Properties::IPropertiesService {
public:
    // Throws instead of returning something made up, so a provider that began to use this call
    // would fail the test loudly.
    const Game::Properties::PropertiesSet& PropertiesSet() const override { throw std::logic_error("unused"); }
    const Game::Properties::PropertyModifiers& PropertiesModifiers() const override {
        throw std::logic_error("unused");
    }
    void Bootstrap() override {}
    IPropertiesService& AddPropertyModifier(std::shared_ptr<Game::Properties::IPropertyModifier>) override {
        return *this;
    }
    bool RemovePropertyModifier(const std::shared_ptr<Game::Properties::IPropertyModifier>&) override {
        return false;
    }
    Game::Properties::PropertyModifiers GetPropertyModifiers(const std::vector<std::string_view>&) const override {
        return {};
    }
    bool TryGetPropertyDrainingTime(engine::TypeId type, DateTime& date) const override {
        return Lookup(drains, type, date);
    }
    bool TryGetPropertyFillingTime(engine::TypeId type, DateTime& date) const override {
        return Lookup(fills, type, date);
    }
    struct Moments {
        std::vector<std::pair<engine::TypeId, DateTime>> at;
        // Works like a map's operator[]: an unknown type is added with a default date. The
        // reference points into a vector, so it must be used before another type is added.
        DateTime& operator[](engine::TypeId type) {
            for (auto& [t, d] : at)
                if (t == type) return d;
            return at.emplace_back(type, DateTime{}).second;
        }
    };
    Moments drains, fills;

private:
    // On false the date is left untouched, and a need without an entry counts as one that cannot
    // be predicted. That is how a test leaves a need out.
    static bool Lookup(const Moments& moments, engine::TypeId type, DateTime& date) {
        for (const auto& [t, d] : moments.at)
            if (t == type) {
                date = d;
                return true;
            }
        return false;
    }
};

// Makes the JSON of a variant with a single text, so the random draw among texts has just one
// outcome and titles can be compared exactly. The body is the title followed by " body".
std::string Variant(const std::vector<std::pair<int, int>>& periods, const std::string& title) {
    Json json;
    json["ActivePeriods"] = Json::array();
    for (auto [start, end] : periods) json["ActivePeriods"].push_back({{"StartTime", start}, {"EndTime", end}});
    json["NotificationTexts"] = Json::array({Json{{"Title", title}, {"Body", title + " body"}}});
    return json.dump();
}

// 2026-01-05 is a Monday.
DateTime At(int day, int hour, int minute = 0) {
    // The dereference relies on the parts forming a real date, so days must stay within January.
    return *DateTime::FromParts(2026, 1, day, hour, minute, 0, 0, engine::DateTimeKind::Local);
}

// The provider over the real notification service and the desktop stand-in, on a fake clock at
// Monday 2026-01-05 15:00 (local time is UTC here).
class ProviderRun {
public:
    explicit ProviderRun(FakeRemoteConfig::Overrides overrides)
        : remote(std::make_shared<FakeRemoteConfig>(std::move(overrides))) {
        // Set before the desktop notifications are made, so they start out at the test's own
        // present and not at the fake clock's zero.
        clock->SetUtcNowUnixMs(At(5, 15).ToUnixMs());
        notifications = std::make_shared<engine::DesktopLocalNotifications>(store, clock);
        container->Install<engine::SignalBusInstaller>();
        container->DeclareSignal<::Services::AppState::AppStateChangeSignal>().OptionalSubscriber();
        container->DeclareSignal<::Services::Bootstrap::AppBootstrappedSignal>().OptionalSubscriber();
        // The provider takes this clock from the container; without the binding it would fall back
        // to the app's current clock and the expected dates would not hold.
        container->Bind<engine::IClock>().FromInstance(std::static_pointer_cast<engine::IClock>(clock));
        container->Bind<engine::KeyValueStore>().FromInstance(store);
        container->Bind<::Services::Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<::Services::Analytics::IAnalyticsService>(
                std::make_shared<::Services::Analytics::InMemoryAnalyticsService>()));
        container->Bind<engine::ILocalNotifications>().FromInstance(
            std::static_pointer_cast<engine::ILocalNotifications>(notifications));
        // The fake config goes in under its interface, which is the type the provider resolves.
        container->Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(remote));
        container->Bind<Game::Services::Properties::IPropertiesService>().FromInstance(
            std::static_pointer_cast<Game::Services::Properties::IPropertiesService>(needs));
        container->Bind<engine::ILocalization>().FromInstance(std::static_pointer_cast<engine::ILocalization>(localization));
        container->Install<::Services::Notifications::NotificationServiceInstaller>();
        container->Install<NotificationProviderServiceInstaller>();
    }
    // Disposes the container explicitly while the members it was wired with are still alive.
    ~ProviderRun() { container->Dispose(); }

    // Separate from the constructor so that a test can first set needs, write a garden record or
    // leave an older notification behind.
    void Start() {
        container->Start();
        app.Frame();
        // The provider is bound as a single non-lazy instance, so this fetches the one already at
        // work and does not make a second.
        provider = container->Resolve<NotificationProviderService>();
    }
    void Bootstrapped() { Fire(::Services::Bootstrap::AppBootstrappedSignal{}); }
    void Focus(bool hasFocus) { Fire(::Services::AppState::AppStateChangeSignal{hasFocus}); }
    template <class S>
    void Fire(S signal) {
        container->Resolve<engine::SignalBus>()->Fire(signal);
    }
    // "title at ddd HH:mm", in date order.
    std::vector<std::string> Scheduled() const {
        auto list = notifications->Scheduled();
        // Stable, so notifications due at the same minute stay in the order the service lists
        // them, which the case without spacing depends on.
        std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.fireTime < b.fireTime; });
        std::vector<std::string> out;
        for (const auto& n : list) out.push_back(Describe(n.title, n.fireTime));
        return out;
    }
    static std::string Describe(const std::string& title, const DateTime& t) {
        // Indexed by the day of the week with Sunday as 0.
        static const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        return fmt::format("{} at {} {} {:02}:{:02}", title, kDays[static_cast<int>(t.GetDayOfWeek())], t.Day(),
                           t.Hour(), t.Minute());
    }

    engine::testing::TestApp app;
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(0, 0);
    // Shared by the notifications, the provider's garden record and, in one test, a second
    // notifications object that plays the next start of the app.
    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    std::shared_ptr<FakeRemoteConfig> remote;
    std::shared_ptr<TimedNeeds> needs = std::make_shared<TimedNeeds>();
    std::shared_ptr<engine::Localization> localization =
        std::make_shared<engine::Localization>(std::filesystem::path(PET_ASSETS_DIR) / "localization", "en");
    std::shared_ptr<engine::DesktopLocalNotifications> notifications;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<NotificationProviderService> provider;
};

const std::string kAllDay = Variant({{0, 23}}, "");

// One row of the needs table: which needs run out when, when energy is full, the configured gap,
// and the plan expected from them.
struct NeedsCase {
    const char* name;
    // The map sorts its keys, but that order has no effect on ties: dates are looked up by type,
    // and the provider asks for the needs in an order of its own. That is why "mood" comes before
    // "cleaning" at equal times.
    std::map<std::string, DateTime> drains;  // by variant key
    std::optional<DateTime> energyFull;
    // JSON, so one column can hold 1, -3 and 1e9 just as a config would deliver them.
    Json interval;
    std::vector<std::string> scheduled;
};

// Any key not named above ends up as cleaning, so a new need requires its own line here.
engine::TypeId TypeOfKey(const std::string& key) {
    using namespace Game::Properties;
    if (key == "energyDrainNotifications") return engine::TypeIdOf<EnergyProperty>();
    if (key == "moodDrainNotifications") return engine::TypeIdOf<MoodProperty>();
    if (key == "satietyDrainNotifications") return engine::TypeIdOf<SatietyProperty>();
    if (key == "washingDrainNotifications") return engine::TypeIdOf<WashingProperty>();
    return engine::TypeIdOf<CleaningProperty>();
}

class NeedNotificationsTest : public ::testing::TestWithParam<NeedsCase> {};

TEST_P(NeedNotificationsTest, AreKeptAnHourOutAndSpacedInsideTheirHours) {
    const auto& c = GetParam();
    FakeRemoteConfig::Overrides overrides{{"minPropertiesNotificationsInterval", c.interval}};
    // The title is the part of the key before "Drain", so "moodDrainNotifications" is planned as
    // "mood" and the expected texts show which kind each came from.
    for (const char* key : {"energyDrainNotifications", "moodDrainNotifications", "satietyDrainNotifications",
                            "washingDrainNotifications", "cleaningDrainNotifications"})
        overrides[key] = Variant({{9, 12}, {17, 21}}, std::string(key).substr(0, std::string(key).find("Drain")));
    // Full rest has one unbroken period from 9 to 21, unlike the split hours of the draining
    // needs, so it may stay at noon or in the afternoon.
    overrides["energyFullNotifications"] = Variant({{9, 21}}, "rested");
    ProviderRun run(overrides);
    for (const auto& [key, date] : c.drains) run.needs->drains[TypeOfKey(key)] = date;
    if (c.energyFull) run.needs->fills[engine::TypeIdOf<Game::Properties::EnergyProperty>()] = *c.energyFull;
    run.Start();
    run.Bootstrapped();
    run.Focus(false);
    EXPECT_EQ(run.Scheduled(), c.scheduled);
}

// The clock stands at Monday 15:00. Mood due at 15:20 is first held to 16:00, which lies between
// the two periods, and so moves to 17:00. In the chain case 20:00 three times becomes 20:00, 21:00
// and 22:00, and the last goes on to Tuesday 9:00. Full rest at 10:15 is pushed to 12:00 by the
// two-hour gap after energy at 10:00. The capped gap of 168 hours turns Monday the 5th, 18:00,
// into Monday the 12th at the same hour.
INSTANTIATE_TEST_SUITE_P(
    Cases, NeedNotificationsTest,
    ::testing::Values(
        NeedsCase{"SoonIsAnHourFromNow", {{"moodDrainNotifications", At(5, 15, 20)}}, std::nullopt, 1, {"mood at Mon 5 17:00"}},
        NeedsCase{"ThirtyMinutesApartBecomeAnHour",
                  {{"moodDrainNotifications", At(5, 18, 0)}, {"satietyDrainNotifications", At(5, 18, 30)}},
                  std::nullopt, 1,
                  {"mood at Mon 5 18:00", "satiety at Mon 5 19:00"}},
        NeedsCase{"ThreeAtOnceAreChained",
                  {{"moodDrainNotifications", At(5, 17, 0)},
                   {"satietyDrainNotifications", At(5, 17, 0)},
                   {"washingDrainNotifications", At(5, 17, 0)}},
                  std::nullopt, 1,
                  {"mood at Mon 5 17:00", "satiety at Mon 5 18:00", "washing at Mon 5 19:00"}},
        NeedsCase{"ChainsRunIntoTheNextPeriod",
                  {{"moodDrainNotifications", At(5, 20, 0)},
                   {"satietyDrainNotifications", At(5, 20, 0)},
                   {"cleaningDrainNotifications", At(5, 20, 0)}},
                  std::nullopt, 1,
                  {"mood at Mon 5 20:00", "satiety at Mon 5 21:00", "cleaning at Tue 6 09:00"}},
        NeedsCase{"FullRestCountsAmongTheNeeds",
                  {{"energyDrainNotifications", At(6, 10, 0)}},
                  At(6, 10, 15), 2,
                  {"energy at Tue 6 10:00", "rested at Tue 6 12:00"}},
        NeedsCase{"ANegativeIntervalSpacesNothing",
                  {{"moodDrainNotifications", At(5, 18, 0)}, {"satietyDrainNotifications", At(5, 18, 0)}},
                  std::nullopt, -3,
                  {"mood at Mon 5 18:00", "satiety at Mon 5 18:00"}},
        NeedsCase{"AHugeIntervalIsCappedAtAWeek",
                  {{"moodDrainNotifications", At(5, 18, 0)}, {"satietyDrainNotifications", At(5, 18, 0)}},
                  std::nullopt, 1e9,
                  {"mood at Mon 5 18:00", "satiety at Mon 12 18:00"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NotificationFittingTest, MovesIntoTheNextAllowedHour) {
    const std::vector<ActivePeriod> periods{{9, 12}, {17, 21}};
    struct Case {
        DateTime due, expected;
    };
    // Covers a date after the last period, one between periods, one late in a period's end hour,
    // one before the first period and one exactly on a start. A date that already fits keeps its
    // minutes (21:40), while a moved one lands on the full hour.
    for (const Case& c : {Case{At(5, 23, 30), At(6, 9)}, Case{At(5, 13, 10), At(5, 17)},
                          Case{At(5, 21, 40), At(5, 21, 40)}, Case{At(5, 3, 5), At(5, 9)},
                          Case{At(5, 9, 0), At(5, 9, 0)}}) {
        SCOPED_TRACE(c.due.ToIsoString());
        EXPECT_EQ(NotificationProviderService::FitInsideAvailablePeriods(c.due, periods), c.expected);
    }
    // The nearest later start wins over list order; on the next day the smallest start.
    EXPECT_EQ(NotificationProviderService::FitInsideAvailablePeriods(At(5, 13), {{20, 21}, {15, 16}}), At(5, 15));
    // Hour 22 has no later start that day, so the smallest start, 15, is taken for the next day
    // although 20 is listed first.
    EXPECT_EQ(NotificationProviderService::FitInsideAvailablePeriods(At(5, 22), {{20, 21}, {15, 16}}), At(6, 15));
}

// From Monday the 5th the rounds fall on the 7th, 9th and 11th; two periods each make six
// reminders.
TEST(AbsenceNotificationsTest, ThreeRoundsTwoDaysApartAtEveryPeriodStart) {
    ProviderRun run({{"absenceNotifications", Variant({{10, 11}, {18, 19}}, "miss")}});
    run.Start();
    run.Bootstrapped();
    run.Focus(true);
    EXPECT_TRUE(run.Scheduled().empty()) << "regaining focus plans nothing";
    run.Focus(false);
    EXPECT_EQ(run.Scheduled(),
              (std::vector<std::string>{"miss at Wed 7 10:00", "miss at Wed 7 18:00", "miss at Fri 9 10:00",
                                        "miss at Fri 9 18:00", "miss at Sun 11 10:00", "miss at Sun 11 18:00"}));
    // Nothing has changed since the first loss of focus, so without the cancelling the count would
    // have grown to twelve.
    run.Focus(false);
    EXPECT_EQ(run.Scheduled().size(), 6u) << "each loss of focus replaces the whole plan";
}

TEST(AbsenceNotificationsTest, NothingIsPlannedBeforeTheBootstrapAndEarlierPlansAreCancelledAtOnce) {
    ProviderRun run({{"absenceNotifications", Variant({{10, 11}}, "miss")}});
    // Written straight to the device's list before the container starts, as a plan left behind by
    // an earlier run of the app.
    run.notifications->Schedule({7, "GameNotificationsChannel", "old", "", At(9, 10), "", ""});
    run.Start();
    EXPECT_TRUE(run.Scheduled().empty());
    // Focus is lost without a bootstrap, so the config has not been parsed and no absence reminder
    // may appear, although its variant is valid.
    run.Focus(false);
    EXPECT_TRUE(run.Scheduled().empty());
}

// Three reminders are planned, for the 7th, 9th and 11th at 10:00. With the clock moved to the 9th
// at noon the first two are due and only the last is still waiting.
TEST(AbsenceNotificationsTest, DueOnesAreDeliveredAtTheNextStart) {
    ProviderRun run({{"absenceNotifications", Variant({{10, 11}}, "miss")}});
    run.Start();
    run.Bootstrapped();
    run.Focus(false);
    run.clock->SetUtcNowUnixMs(At(9, 12).ToUnixMs());  // Friday noon
    // A new object over the same store and clock stands for the app starting again; it can know
    // the plan only from what the first one stored.
    engine::DesktopLocalNotifications nextStart(run.store, run.clock);
    std::vector<std::string> delivered;
    for (const auto& n : nextStart.DeliveredAtStart()) delivered.push_back(ProviderRun::Describe(n.title, n.fireTime));
    EXPECT_EQ(delivered, (std::vector<std::string>{"miss at Wed 7 10:00", "miss at Fri 9 10:00"}));
    EXPECT_EQ(nextStart.Scheduled().size(), 1u);
}

struct GardenCase {
    const char* name;
    // An absent record and an unreadable one are separate cases, because the provider turns them
    // away at different steps.
    std::optional<std::string> record;  // none: no record
    std::vector<std::string> scheduled;
};

class GardenNotificationsTest : public ::testing::TestWithParam<GardenCase> {};

TEST_P(GardenNotificationsTest, FollowTheStoredHarvest) {
    const auto& c = GetParam();
    ProviderRun run({{"gardenNotifications", Variant({{8, 20}}, "ripe")}});
    // Written under the same dictionary and key names that the garden provider reads, and before
    // the loss of focus, which is when the record is looked up.
    if (c.record)
        Utils::Persistent::PersistentStringDictionary(run.store, "GARDEN").Set("HARVEST_TIME", *c.record);
    run.Start();
    run.Bootstrapped();
    run.Focus(false);
    EXPECT_EQ(run.Scheduled(), c.scheduled);
}

// The active hours are 8 to 20 and the present is 15:00. A harvest at 22:10 has no later start
// that day and moves to Tuesday 8:00, 17:45 fits and keeps its minutes, and 14:00 is already past.
// The remaining rows have a harvest that is not wanted, text that is not JSON, and no record at
// all; none of them may plan anything.
INSTANTIATE_TEST_SUITE_P(
    Cases, GardenNotificationsTest,
    ::testing::Values(
        GardenCase{"RipeTonightMovesToMorning", R"({"targetTime":"2026-01-05T22:10:00Z","isWillNotificate":true})",
                   {"ripe at Tue 6 08:00"}},
        GardenCase{"RipeLaterTodayStays", R"({"targetTime":"2026-01-05T17:45:00Z","isWillNotificate":true})",
                   {"ripe at Mon 5 17:45"}},
        GardenCase{"PastHarvest", R"({"targetTime":"2026-01-05T14:00:00Z","isWillNotificate":true})", {}},
        GardenCase{"NotWanted", R"({"targetTime":"2026-01-05T17:45:00Z","isWillNotificate":false})", {}},
        GardenCase{"Unreadable", "{not json", {}},
        GardenCase{"NoRecord", std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NotificationVariantsTest, UnusableVariantsScheduleNothingOfTheirKindAndSayWhy) {
    // Made before the run, so it is already listening when the bootstrap parses the variants and
    // logs its warnings.
    engine::Log::Capture log;
    // Each variant is unusable in its own way: absence has no texts, garden has one period beyond
    // the day's hours and one that ends before it starts, and mood is not JSON. Satiety has one
    // bad period and one good one, so only the bad one is dropped.
    ProviderRun run({
        {"absenceNotifications", Json{{"ActivePeriods", Json::array({Json{{"StartTime", 10}, {"EndTime", 11}}})},
                                      {"NotificationTexts", Json::array()}}
                                     .dump()},
        {"gardenNotifications", Variant({{25, 26}, {12, 9}}, "ripe")},
        {"moodDrainNotifications", "not json"},
        {"satietyDrainNotifications", Variant({{30, 31}, {18, 19}}, "satiety")},
    });
    // The harvest and both needs are given real moments, so a missing notification can only come
    // from its variant and not from having nothing to announce.
    Utils::Persistent::PersistentStringDictionary(run.store, "GARDEN")
        .Set("HARVEST_TIME", R"({"targetTime":"2026-01-05T17:45:00Z","isWillNotificate":true})");
    run.needs->drains[engine::TypeIdOf<Game::Properties::MoodProperty>()] = At(5, 18);
    run.needs->drains[engine::TypeIdOf<Game::Properties::SatietyProperty>()] = At(5, 18);
    run.Start();
    run.Bootstrapped();
    run.Focus(false);
    // Mood was due at 18:00 as well but its variant did not parse, and satiety fits its remaining
    // period of 18 to 19 without moving.
    EXPECT_EQ(run.Scheduled(), std::vector<std::string>{"satiety at Mon 5 18:00"})
        << "the satiety variant keeps its usable period";
    EXPECT_NE(log.All().find("\"absenceNotifications\" has no texts"), std::string::npos) << log.All();
    EXPECT_NE(log.All().find("\"gardenNotifications\" has no usable active periods"), std::string::npos);
    EXPECT_NE(log.All().find("\"moodDrainNotifications\" is not a notification variant"), std::string::npos);
    EXPECT_NE(log.All().find("the active period 30-31 is dropped"), std::string::npos);
}

// Title and body are looked up separately: the title's key has a text and replaces "plain", while
// the body's key is unknown and "plain body" stays.
TEST(NotificationVariantsTest, ALocalizedTextWinsAndAMissingKeyKeepsThePlainText) {
    ProviderRun run({{"absenceNotifications",
                      Json{{"ActivePeriods", Json::array({Json{{"StartTime", 10}, {"EndTime", 11}}})},
                           {"NotificationTexts", Json::array({Json{{"Title", "plain"},
                                                                   {"Body", "plain body"},
                                                                   {"TitleLocalizationKey", "notif.title"},
                                                                   {"BodyLocalizationKey", "no.such.key"}}})}}
                          .dump()}});
    run.localization->SetText("notif.title", "en", "Pip misses you");
    run.Start();
    run.Bootstrapped();
    run.Focus(false);
    const auto scheduled = run.notifications->Scheduled();
    // One period in three rounds gives three reminders. The check must stop the test on failure,
    // because the lines below read the first entry.
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_EQ(scheduled[0].title, "Pip misses you");
    EXPECT_EQ(scheduled[0].body, "plain body");
}

}  // namespace
}  // namespace Game::Services::Notifications
