/*
 * Drives the attribution module through a fake SDK and a simulated run, covering both directions:
 * answers that become user properties, and events that reach the SDK. Waiting is measured in
 * engine time, by advancing frames until the FillAttribution task completes. A recording module
 * registered with the facade shows which properties were published. The last test covers the
 * neighbouring product analytics module, whose values keep their kind instead of all becoming
 * text.
 */
#include "sdk/analytics/modules/AttributionAnalyticsModule.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/analytics/AnalyticsService.h"
#include "sdk/analytics/facade/Analytics.h"
#include "sdk/analytics/modules/ProductAnalyticsModule.h"
#include "sdk/analytics/testing/AnalyticsFakes.h"
#include "sdk/testing/SdkTestRun.h"

namespace TirvelSdk::Analytics {
namespace {

using Json = nlohmann::ordered_json;
using Props = std::vector<std::pair<std::string, Json>>;

// The module is built but not initialized here, so each test chooses its own table of permitted
// events.
class AttributionModuleTest : public ::testing::Test {
protected:
    AttributionModuleTest() {
        run.Start();
        // The recorder takes the user properties that FillAttribution sends through the facade.
        // Members are built before this body runs, so it already exists.
        Analytics::RegisterAnalyticsModule(recorder);
    }
    void Initialize(std::optional<AttributionAnalyticsModule::PermittedEvents> permitted = std::nullopt) {
        module->Initialize("app-id", "dev-key", std::move(permitted), 30);
    }
    // Runs FillAttribution(8), calling `during` once `at` seconds have passed; the seconds it took.
    double Fill(double at = -1, const std::function<void()>& during = {}) {
        // Starts the wait; the frames advanced below carry it on to its end.
        engine::Task<> task = engine::Routines::Run([this] { return module->FillAttribution(8); });
        const double start = engine::Time::TimeSinceStart();
        bool called = false;
        // The frame limit makes a task that never ends fail the check below instead of hanging the
        // test. It has to cover the full eight seconds and the last poll.
        for (int i = 0; i < 1200 && !task.IsCompleted(); ++i) {
            // The default of -1 means that nothing is called during the wait; the flag keeps the
            // callback to a single call.
            if (!called && at >= 0 && engine::Time::TimeSinceStart() - start >= at) {
                called = true;
                during();
            }
            run.App().Frame();
        }
        EXPECT_TRUE(task.IsCompleted());
        return engine::Time::TimeSinceStart() - start;
    }

    // The order matters: the module's initializer uses sdk, and as members are destroyed in
    // reverse, the run outlives the module and the recorder.
    TirvelSdk::Testing::SdkTestRun run;
    std::shared_ptr<Testing::RecordingModule> recorder = std::make_shared<Testing::RecordingModule>();
    std::shared_ptr<Testing::FakeAttribution> sdk = std::make_shared<Testing::FakeAttribution>();
    std::shared_ptr<AttributionAnalyticsModule> module = std::make_shared<AttributionAnalyticsModule>(sdk);
};

TEST_F(AttributionModuleTest, DataArrivingAfterTwoSecondsEndsTheWaitAndBecomesUserPropertiesAndTheCache) {
    Initialize();
    EXPECT_EQ(sdk->appId, "app-id");
    EXPECT_EQ(sdk->devKey, "dev-key");
    EXPECT_TRUE(sdk->started);
    // Initialize itself must create the object that carries the handler.
    ASSERT_NE(engine::GameObject::Find("AttributionObject"), nullptr);
    const double took = Fill(2, [this] {
        sdk->OnConversionData.Invoke(
            {{"at_status", "Non-organic"}, {"media_source", "ads"}, {"campaign", "spring"}, {"campaign_id", "17"}});
    });
    // The answer is noticed at a poll, up to 100 ms after it arrives, so the wait ends near 2.1
    // seconds and well before the timeout of 8.
    EXPECT_NEAR(took, 2.1, 0.12);
    // The status keeps its name, while the other three gain the "at_" prefix.
    EXPECT_EQ(recorder->properties, (Props{{"at_status", "Non-organic"},
                                           {"at_media_source", "ads"},
                                           {"at_campaign", "spring"},
                                           {"at_campaign_id", "17"}}));
    // The cache key has no facade prefix, so it is read from the store directly and not through
    // Storage::GetKey.
    EXPECT_EQ(Json::parse(run.Store().GetString("AT_ATTRIBUTION_CACHE"))["campaign"], "spring");
}

TEST_F(AttributionModuleTest, NoAnswerTimesOutAfterEightSeconds) {
    Initialize();
    // Eight seconds of timeout plus about one poll.
    EXPECT_NEAR(Fill(), 8.1, 0.12);
    EXPECT_EQ(recorder->properties, (Props{{"at_status", "NotFetchedByTimeout"}}));
}

// The failure is raised while the SDK starts, inside Initialize, so it also shows that the
// callbacks are subscribed before Start.
TEST_F(AttributionModuleTest, AFailureUsesTheCacheOfAnEarlierRunAtOnceOrKeepsTheDefault) {
    for (const bool cached : {true, false}) {
        SCOPED_TRACE(cached ? "with a cache" : "without a cache");
        // A separate run for each case, so that the cache written for the first cannot be found by
        // the second.
        TirvelSdk::Testing::SdkTestRun fresh;
        fresh.Start();
        // Stands for what an earlier run saved, and so must be in the store before the module
        // starts.
        if (cached) fresh.Store().SetString("AT_ATTRIBUTION_CACHE", R"({"at_status": "Organic", "campaign": "c"})");
        auto props = std::make_shared<Testing::RecordingModule>();
        Analytics::RegisterAnalyticsModule(props);
        auto failing = std::make_shared<Testing::FakeAttribution>();
        failing->failStart = "network down";
        auto attribution = std::make_shared<AttributionAnalyticsModule>(failing);
        // The capture has to exist before Initialize, which is where the failure gets logged.
        engine::Log::Capture log;
        attribution->Initialize("app-id", "dev-key", std::nullopt, 30);
        EXPECT_TRUE(log.Contains("Attribution not fetched: network down"));
        // The lambda refers to locals of this loop pass, so the task has to finish within it.
        engine::Task<> task = engine::Routines::Run([&] { return attribution->FillAttribution(8); });
        fresh.App().Frames(12);  // one 100 ms poll
        EXPECT_TRUE(task.IsCompleted());
        // The cached answer has no media_source or campaign_id, and those properties are left out
        // rather than sent empty.
        const Props expected = cached ? Props{{"at_status", "Organic"}, {"at_campaign", "c"}}
                                      : Props{{"at_status", "NotFetchedByTimeout"}};
        EXPECT_EQ(props->properties, expected);
    }
}

TEST_F(AttributionModuleTest, OnlyPermittedEventsReachTheSdkWithTextValuesAndNoNulls) {
    // Uses the service's real table, in which "purchase" permits "in_app_success" but not
    // "restore", and "hygiene" "washing_opened" does not pass.
    Initialize(Services::Analytics::AnalyticsService::PermittedEvents());
    module->TrackEvent("purchase", "restore", Json::object(), nullptr);
    module->TrackEvent("hygiene", "washing_opened", Json::object(), nullptr);
    // Called on the module directly, not through the facade, so no session values are added and
    // the map can be compared exactly.
    module->TrackEvent("purchase", "in_app_success",
                       Json{{"amount", 3}, {"price", 1.5}, {"trial", true}, {"sku", "gems"}, {"none", nullptr}},
                       nullptr);
    ASSERT_EQ(sdk->events.size(), 1u);
    EXPECT_EQ(sdk->events[0].name, "purchase_in_app_success");
    // Numbers and booleans arrive as text, and "none" is missing because its value is null.
    EXPECT_EQ(sdk->events[0].values,
              (engine::StringMap{{"amount", "3"}, {"price", "1.5"}, {"trial", "true"}, {"sku", "gems"}}));

    // Without a table every event passes; a category without a set passes all of its actions.
    auto open = std::make_shared<Testing::FakeAttribution>();
    auto all = std::make_shared<AttributionAnalyticsModule>(open);
    all->Initialize("a", "d", AttributionAnalyticsModule::PermittedEvents{{"hygiene", std::nullopt}}, 30);
    // Null parameters are accepted and give an event without values.
    all->TrackEvent("hygiene", "anything", nullptr, nullptr);
    all->TrackEvent("coins", "spend", nullptr, nullptr);
    // "coins" is not in the table, so its event is dropped and a single one remains.
    ASSERT_EQ(open->events.size(), 1u);
    EXPECT_EQ(open->events[0].name, "hygiene_anything");
}

// Unlike the attribution module, this one keeps whole numbers and fractions as numbers; a boolean
// still becomes text, "false".
TEST(ProductAnalyticsModuleTest, ParametersKeepTheirKindAndNullsAreLeftOut) {
    // The value of "big" does not fit in 32 bits, so it shows that whole numbers are carried as
    // 64-bit ones.
    const Json parameters = {{"count", 2},   {"big", 5000000000LL}, {"ratio", 0.25}, {"name", "soap"},
                             {"flag", false}, {"kind", 3},           {"none", nullptr}};
    const auto params = ProductAnalyticsModule::ObjDicToParamsArray(parameters);
    // Seven go in and the null one is dropped. This is an ASSERT because the loop below indexes
    // params up to that count.
    ASSERT_EQ(params.size(), 6u);
    using V = decltype(params[0].value);
    // The explicit types state the kind expected, so a 2 that came back as text would not match.
    const std::vector<std::pair<std::string, V>> expected = {
        {"count", V(std::int64_t{2})}, {"big", V(std::int64_t{5000000000LL})}, {"ratio", V(0.25)},
        {"name", V(std::string("soap"))}, {"flag", V(std::string("false"))},  {"kind", V(std::int64_t{3})}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(params[i].name, expected[i].first);
        EXPECT_EQ(params[i].value, expected[i].second) << params[i].name;
    }

    auto sdk = std::make_shared<Testing::FakeProductAnalytics>();
    ProductAnalyticsModule module(sdk);
    module.SetUserProperty("level", 3);
    module.SetUserProperty("cohort_date", "2026-01-01");
    // User properties treat null differently from event parameters: it is sent as an empty text,
    // not left out.
    module.SetUserProperty("nothing", nullptr);
    EXPECT_EQ(sdk->properties, (std::vector<std::pair<std::string, std::string>>{
                                   {"level", "3"}, {"cohort_date", "2026-01-01"}, {"nothing", ""}}));
}

}  // namespace
}  // namespace TirvelSdk::Analytics
