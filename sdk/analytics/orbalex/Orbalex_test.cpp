#include "sdk/analytics/orbalex/Orbalex.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "sdk/analytics/orbalex/OrbalexStorage.h"
#include "sdk/studio/Storage.h"
#include "sdk/testing/SdkTestRun.h"
#include "sdk/testing/StudioTestServer.h"

namespace TirvelSdk {
namespace {

using Json = nlohmann::ordered_json;
using Testing::StudioTestServer;
using Reply = StudioTestServer::Reply;

constexpr const char* kEventPath = "/collector/event";
constexpr const char* kPropsPath = "/collector/user-property";

class OrbalexTest : public ::testing::Test {
protected:
    OrbalexTest() {
        run.options.orbalexAddress = server.Address();
        Answer(Reply::Json("{}"));
    }

    void Answer(const Reply& reply) {
        server.Script("POST", kEventPath, reply);
        server.Script("POST", kPropsPath, reply);
    }
    void Launch() {
        run.StartInitialized();
        Orbalex::GetState().requestTimeoutSeconds = 0.3;
        Orbalex::Initialize();
    }
    void Relaunch() {
        run.Stop();
        Launch();
    }
    engine::HttpClient& Client() { return run.App().app().Extension<engine::HttpClient>(); }
    void Frame() {
        if (Client().InFlight() > 0) Client().WaitForActivity(10);
        run.App().Frame();
    }
    // Frames until nothing is in flight.
    void Settle() {
        for (int i = 0; i < 600 && Client().InFlight() > 0; ++i) Frame();
        ASSERT_EQ(Client().InFlight(), 0u);
    }
    void Seconds(double seconds) {
        const double end = Now() + seconds;
        while (Now() < end) Frame();
    }
    double Now() { return run.App().clock().MonotonicSeconds(); }
    Json Stored(const char* key) {
        const std::string text = run.Store().GetString(Storage::GetKey(key));
        return text.empty() ? Json() : Json::parse(text);
    }
    // The bodies of the requests to a path from the index-th request on.
    std::vector<Json> Bodies(const std::string& path, std::size_t from = 0) {
        std::vector<Json> out;
        const auto seen = server.Requests();
        for (std::size_t i = from; i < seen.size(); ++i)
            if (seen[i].path == path) out.push_back(Json::parse(seen[i].body));
        return out;
    }
    static std::vector<std::string> EventNames(const std::vector<Json>& bodies) {
        std::vector<std::string> names;
        for (const auto& body : bodies)
            for (const auto& event : body["events"]) names.push_back(event["event_name"]);
        return names;
    }

    StudioTestServer server;
    Testing::SdkTestRun run;
};

TEST_F(OrbalexTest, FailingCyclesBackOffAndTheQueueSurvivesARestartThenArrivesOnceInOrder) {
    Launch();  // the first cycle is out at once, with "__last_session__" only, and succeeds
    Settle();
    double ended = Now();
    for (int i = 0; i < 3; ++i) Orbalex::TrackEvent("early_" + std::to_string(i), Json{{"n", i}});
    // The failing cycles answer 500, then time out, then cut the connection, then 500 again.
    Answer(Reply::Status(500));
    std::vector<double> waits;
    std::int32_t failures = 0;
    std::size_t previous = 0;
    // A failed cycle ends when the failure count moves; the next starts when a request goes out.
    while (waits.size() < 7 && Now() < 200) {
        Frame();
        const std::size_t inFlight = Client().InFlight();
        if (Orbalex::GetState()._collectingErrorsCounter != failures) {
            failures = Orbalex::GetState()._collectingErrorsCounter;
            ended = Now();
            Answer(failures == 1 ? Reply::Hang() : failures == 2 ? Reply::Cut() : Reply::Status(500));
            if (failures == 2) server.Release();  // the held reply of the time-out
            Orbalex::TrackEvent("during_" + std::to_string(failures), nullptr);
        } else if (previous == 0 && inFlight > 0) {
            waits.push_back(Now() - ended);
        }
        previous = inFlight;
    }
    const double expected[] = {4, 8, 12, 16, 20, 24, 24};
    ASSERT_EQ(waits.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_NEAR(waits[i], expected[i], 0.05) << "wait " << i;
    EXPECT_EQ(failures, 6);

    Settle();
    const std::size_t queued = OrbalexStorage::Events().Size();
    EXPECT_EQ(queued, 3u + 6u);
    Answer(Reply::Json("{}"));
    Relaunch();
    EXPECT_EQ(OrbalexStorage::Events().Size(), queued);  // loaded from the store file
    const std::size_t from = server.Requests().size();
    Settle();
    Seconds(9);  // two more cycles: nothing is left to send twice
    Settle();
    std::vector<std::string> expectedNames = {"early_0", "early_1", "early_2"};
    for (int i = 1; i <= 6; ++i) expectedNames.push_back("during_" + std::to_string(i));
    EXPECT_EQ(EventNames(Bodies(kEventPath, from)), expectedNames);
    EXPECT_EQ(Stored(OrbalexStorage::kEventsKey), Json::object());
    EXPECT_EQ(Orbalex::GetState()._collectingErrorsCounter, 0);
}

TEST_F(OrbalexTest, RequestBodiesCarryTheDeviceArgumentsTheEventsAndTheLatestUserProperties) {
    const std::int64_t launchedAt = run.App().clock().UtcNowUnixMs();
    Launch();
    Settle();
    const auto first = Bodies(kPropsPath);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_TRUE(first[0]["user_properties"].contains("__last_session__"));
    EXPECT_EQ(first[0]["user_properties"]["__last_session__"], launchedAt);
    EXPECT_EQ(server.Requests().front().authorization, "Bearer studio-test-token");

    const std::int64_t at = run.App().clock().UtcNowUnixMs();
    Orbalex::TrackEvent("hygiene_washing_opened", Json{{"item", "soap"}, {"count", 2}, {"none", nullptr}});
    Orbalex::TrackEvent("app_quit", nullptr);
    Orbalex::SetUserProperty("balance", 10);
    Orbalex::SetUserProperty("balance", 25);
    const std::size_t from = server.Requests().size();
    Seconds(4.1);
    Settle();

    DeviceProps& device = Tirvel::DeviceProps();
    const auto value = [](const DeviceProps::Value& v) { return v ? Json(*v) : Json(); };
    Json args = Json::object();
    args["platform"] = value(device.GetOS());
    args["idfa"] = value(device.GetIDFA());
    args["idfv"] = value(device.GetIDFV());
    args["idft"] = value(device.GetIDFT());
    args["attribution_uid"] = device.GetAttributionId();

    Json events = args;
    events["app_version"] = value(device.GetAppVersion());
    events["os_version"] = value(device.GetOSVersion());
    events["events"] = Json::array(
        {Json{{"event_name", "hygiene_washing_opened"},
              {"event_params", {{"item", "soap"}, {"count", 2}, {"none", nullptr}}},
              {"event_time_ms", at}},
         Json{{"event_name", "app_quit"}, {"event_params", nullptr}, {"event_time_ms", at}}});
    const auto sentEvents = Bodies(kEventPath, from);
    ASSERT_EQ(sentEvents.size(), 1u);
    EXPECT_EQ(sentEvents[0], events);

    Json props = args;
    props["user_properties"] = Json{{"balance", 25},
                                    {"__app_version__", value(device.GetAppVersion())},
                                    {"__device_type__", value(device.GetDeviceType())},
                                    {"__device_vendor__", value(device.GetDeviceVendor())},
                                    {"__device_country__", value(device.GetDeviceCountryCode())},
                                    {"__device_locale__", value(device.GetDeviceLocaleCode())},
                                    {"__os_version__", value(device.GetOSVersion())},
                                    {"__geo_city__", value(device.GetCity())},
                                    {"__geo_country__", value(device.GetCountry())}};
    const auto sentProps = Bodies(kPropsPath, from);
    ASSERT_EQ(sentProps.size(), 1u);
    EXPECT_EQ(sentProps[0], props);
    EXPECT_EQ(Tirvel::UserProps().EventCounters().at("app_quit"), 1);
}

TEST_F(OrbalexTest, RecordsOfOneMillisecondTakeZeroPrefixedKeysAndAFocusLossRightAfterStoresThem) {
    Answer(Reply::Status(500));
    Launch();
    const std::string t = std::to_string(run.App().clock().UtcNowUnixMs());
    for (int i = 0; i < 3; ++i) Orbalex::TrackEvent("burst", Json{{"i", i}});
    std::vector<std::string> keys;
    for (const auto& entry : OrbalexStorage::Events().Entries()) keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{t, "0" + t, "00" + t}));

    run.App().app().RaiseFocus(false);
    const Json stored = Stored(OrbalexStorage::kEventsKey);
    ASSERT_EQ(stored.size(), 3u);
    int i = 0;
    for (const auto& [key, record] : stored.items()) {
        EXPECT_EQ(key, keys[i]);
        EXPECT_EQ(record, (Json{{"Name", "burst"}, {"Params", {{"i", i}}}, {"Timestamp", std::stoll(t)}}));
        ++i;
    }
}

TEST_F(OrbalexTest, EventsTrackedWhileARequestIsOutStayForTheNextCycle) {
    run.StartInitialized();
    Orbalex::GetState().requestTimeoutSeconds = 10;  // the held reply must not time out
    Orbalex::Initialize();
    Settle();
    Orbalex::TrackEvent("sent_first", nullptr);
    server.Script("POST", kEventPath, Reply::Hang());
    Seconds(4.1);  // the cycle with "sent_first" is out and held
    ASSERT_GT(Client().InFlight(), 0u);
    Orbalex::TrackEvent("tracked_during", nullptr);
    server.Script("POST", kEventPath, Reply::Json("{}"));
    server.Release();
    Settle();
    ASSERT_EQ(OrbalexStorage::Events().Size(), 1u);
    EXPECT_EQ(OrbalexStorage::Events().Entries().front().record.Name, "tracked_during");
    Seconds(4.1);
    Settle();
    EXPECT_EQ(EventNames(Bodies(kEventPath)), (std::vector<std::string>{"sent_first", "tracked_during"}));
    EXPECT_TRUE(OrbalexStorage::Events().Empty());
}

TEST_F(OrbalexTest, AMalformedAnswerKeepsTheRecordsAndCountsAsAFailure) {
    for (const char* body : {"not json", "[1, 2]"}) {
        SCOPED_TRACE(body);
        Testing::SdkTestRun fresh;
        fresh.options.orbalexAddress = server.Address();
        Answer(Reply::Json(body));
        fresh.StartInitialized();
        Orbalex::GetState().requestTimeoutSeconds = 0.3;
        Orbalex::Initialize();
        Orbalex::TrackEvent("kept", nullptr);
        for (int f = 0; f < 600 && Orbalex::GetState()._collectingErrorsCounter < 2; ++f) {
            auto& client = fresh.App().app().Extension<engine::HttpClient>();
            if (client.InFlight() > 0) client.WaitForActivity(10);
            fresh.App().Frame();
        }
        EXPECT_EQ(Orbalex::GetState()._collectingErrorsCounter, 2);
        EXPECT_EQ(OrbalexStorage::Events().Size(), 1u);
        EXPECT_EQ(OrbalexStorage::UserProps().Size(), 1u);
    }
}

TEST_F(OrbalexTest, ALongQueueGoesInBatchesOfTheOldestAndThePartThatWasSentIsRemoved) {
    Answer(Reply::Status(500));
    Launch();
    for (int i = 0; i < 1200; ++i) Orbalex::TrackEvent("e" + std::to_string(i), nullptr);
    Settle();
    Answer(Reply::Json("{}"));
    const std::size_t from = server.Requests().size();
    Seconds(30);
    Settle();
    const auto bodies = Bodies(kEventPath, from);
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0]["events"].size(), 500u);
    EXPECT_EQ(bodies[1]["events"].size(), 500u);
    EXPECT_EQ(bodies[2]["events"].size(), 200u);
    const auto names = EventNames(bodies);
    for (int i = 0; i < 1200; ++i) ASSERT_EQ(names[i], "e" + std::to_string(i));
    EXPECT_TRUE(OrbalexStorage::Events().Empty());
}

TEST_F(OrbalexTest, AQueueOverItsSizeCapDropsTheOldestWithOneWarningPerWrite) {
    Answer(Reply::Status(500));
    Launch();
    OrbalexStorage::GetState().maxStoredBytes = 2000;
    engine::Log::Capture log;
    for (int i = 0; i < 100; ++i) Orbalex::TrackEvent("event_" + std::to_string(i), Json{{"i", i}});
    const auto& events = OrbalexStorage::Events();
    EXPECT_LT(events.Size(), 100u);
    EXPECT_LE(events.Bytes(), 2000u);
    EXPECT_EQ(events.Entries().back().record.Name, "event_99");
    run.App().app().RaiseFocus(false);
    EXPECT_EQ(log.Count("warning"), 1);
    EXPECT_TRUE(log.Contains(std::to_string(100 - events.Size()) + " oldest records were dropped"));
    EXPECT_EQ(Stored(OrbalexStorage::kEventsKey).size(), events.Size());
}

TEST_F(OrbalexTest, AnUnreadableStoredQueueIsMovedAsideAndTheQueueStartsEmpty) {
    run.Store().SetString(Storage::GetKey(OrbalexStorage::kEventsKey), "{\"1\": {\"Name\"");
    engine::Log::Capture log;
    Answer(Reply::Status(500));
    Launch();
    EXPECT_TRUE(OrbalexStorage::Events().Empty());
    EXPECT_EQ(run.Store().GetString(Storage::GetKey("ORBALEX/ED_UNREADABLE")), "{\"1\": {\"Name\"");
    EXPECT_TRUE(log.Contains("unreadable"));
    Orbalex::TrackEvent("after", nullptr);
    run.App().app().RaiseFocus(false);
    EXPECT_EQ(Stored(OrbalexStorage::kEventsKey).size(), 1u);
}

TEST_F(OrbalexTest, WithoutAnAddressOrAnSdkNothingIsQueuedButTheSdkStillCountsEvents) {
    run.options.orbalexAddress = "";
    Launch();
    Orbalex::TrackEvent("counted", nullptr);
    Orbalex::SetUserProperty("level", 3);
    Seconds(5);
    EXPECT_TRUE(OrbalexStorage::Events().Empty());
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(Tirvel::UserProps().EventCounters().at("counted"), 1);
    EXPECT_EQ(Tirvel::UserProps().UserProperties()["level"], 3);

    run.Stop();
    run.options.orbalexAddress = server.Address();
    run.Start();  // not initialized
    engine::Log::Capture log;
    Orbalex::Initialize();
    EXPECT_TRUE(log.Contains("Orbalex require TirvelSdk initialization"));
    Orbalex::TrackEvent("ignored", nullptr);
    Seconds(5);
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace TirvelSdk
