/*
 * Runs AnalyticsService against fake attribution and product SDKs, with the studio code in between
 * being the real facade and modules. The fixture's Bootstrap helper drives the app frame by frame
 * until the service's task ends, and can step in at a chosen moment to track an event or deliver
 * the attribution answer. Tests then read what the fakes received and how long the bootstrap took
 * in engine time.
 */
#include "sdk/analytics/AnalyticsService.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/analytics/testing/AnalyticsFakes.h"
#include "sdk/studio/Tirvel.h"
#include "sdk/analytics/pindrell/Pindrell.h"
#include "sdk/testing/SdkTestRun.h"
#include "sdk/testing/StudioTestServer.h"

namespace Services::Analytics {
namespace {

using Json = nlohmann::ordered_json;
using TirvelSdk::Analytics::Testing::FakeAttribution;
using TirvelSdk::Analytics::Testing::FakeProductAnalytics;

// Expects a text parameter: std::get throws if the value has another type, which fails the test. A
// missing name gives "<absent>" so that the comparison shows it.
std::string TextParam(const FakeProductAnalytics::Event& event, const std::string& name) {
    for (const auto& p : event.parameters)
        if (p.name == name) return std::get<std::string>(p.value);
    return "<absent>";
}

class AnalyticsServiceTest : public ::testing::Test {
protected:
    // The attribution keys set here are what the first test expects to find in the fake. The
    // service is built but not bootstrapped, so each test chooses what happens before that.
    AnalyticsServiceTest() {
        auto config = std::make_shared<Configs::AnalyticsConfig>();
        config->AndroidAnalyticsKeys = {"studio-token", "attribution-app", "attribution-key"};
        service = std::make_shared<AnalyticsService>(config, attribution, product);
        run.StartInitialized();
    }
    // Runs Bootstrap, calling `during` once `at` seconds have passed; the seconds it took.
    double Bootstrap(double at = -1, const std::function<void()>& during = {}) {
        engine::Task<> task = engine::Routines::Run([this] { return service->Bootstrap(); });
        const double start = engine::Time::TimeSinceStart();
        bool called = false;
        // The frame limit makes a bootstrap that never ends fail the expectation below instead of
        // hanging the test run.
        for (int i = 0; i < 1200 && !task.IsCompleted(); ++i) {
            // Checked before each frame, so an `at` of 0 calls `during` ahead of the first frame
            // of this loop, and the default of -1 never calls it. If the bootstrap ends sooner
            // than `at`, it is not called either.
            if (!called && at >= 0 && engine::Time::TimeSinceStart() - start >= at) {
                called = true;
                during();
            }
            run.App().Frame();
        }
        EXPECT_TRUE(task.IsCompleted());
        return engine::Time::TimeSinceStart() - start;
    }

    TirvelSdk::Testing::SdkTestRun run;
    std::shared_ptr<FakeAttribution> attribution = std::make_shared<FakeAttribution>();
    std::shared_ptr<FakeProductAnalytics> product = std::make_shared<FakeProductAnalytics>();
    std::shared_ptr<AnalyticsService> service;
};

TEST_F(AnalyticsServiceTest, EventsTrackedDuringTheBootstrapAreReplayedInOrderAfterTheSessionEvents) {
    service->SetUserProperty("balance", 5);  // before the modules exist: lost
    service->TrackEvent("early", "one", Json{{"k", 1}});
    service->TrackEvent("early", "two");
    const double took = Bootstrap(1, [this] {
        EXPECT_FALSE(service->IsInitialized());
        service->TrackEvent("early", "three");
        attribution->OnConversionData.Invoke({{"at_status", "Organic"}});
    });
    // The answer comes at 1 s, so the bootstrap ends shortly after that rather than at the 8 s
    // limit.
    EXPECT_NEAR(took, 1.1, 0.12);
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(attribution->appId, "attribution-app");
    EXPECT_EQ(attribution->devKey, "attribution-key");

    // The session events lead because the session starts before the replay. Names are category and
    // action joined by an underscore, and "three", tracked in mid-bootstrap, keeps its place
    // behind the two earlier events.
    EXPECT_EQ(product->EventNames(),
              (std::vector<std::string>{"session_first", "session_started", "early_one", "early_two", "early_three"}));
    // Starts at 2 to pass over the two session events.
    for (std::size_t i = 2; i < product->events.size(); ++i) {
        EXPECT_EQ(TextParam(product->events[i], "session_number"), "1");
        EXPECT_EQ(TextParam(product->events[i], "retention_day"), "0");
    }
    // Index 3 is early_two, which was tracked without parameters, so the two found are
    // session_number and retention_day.
    EXPECT_EQ(product->events[3].parameters.size(), 2u);  // only the session values
    // Index 2 is early_one; its own "k" comes ahead of the added session values and stays an
    // integer.
    EXPECT_EQ(std::get<std::int64_t>(product->events[2].parameters[0].value), 1);
    EXPECT_EQ(TirvelSdk::Tirvel::UserProps().EventCounters().at("early_three"), 1);
    for (const auto& [name, value] : product->properties) EXPECT_NE(name, "balance");
    // The attribution answer ends up as a user property, and it is the last one written during the
    // bootstrap.
    EXPECT_EQ(product->properties.back(), (std::pair<std::string, std::string>{"at_status", "Organic"}));

    service->SetUserProperty("level", 3);
    EXPECT_EQ(product->properties.back(), (std::pair<std::string, std::string>{"level", "3"}));
    EXPECT_EQ(TirvelSdk::Tirvel::UserProps().UserProperties()["level"], 3);

    service->TrackEvent("purchase", "restore");
    service->TrackEvent("purchase", "in_app_success", Json{{"sku", "gems"}});
    service->TrackEvent("purchase", "subscription_success");
    // Three purchase events were tracked but "restore" is not in PermittedEvents, so two arrive.
    // The product SDK has no such filter on the purchase events checked here.
    ASSERT_EQ(attribution->events.size(), 2u);
    EXPECT_EQ(attribution->events[0].name, "purchase_in_app_success");
    EXPECT_EQ(attribution->events[0].values,
              (engine::StringMap{{"sku", "gems"}, {"session_number", "1"}, {"retention_day", "0"}}));
    EXPECT_EQ(attribution->events[1].name, "purchase_subscription_success");
    EXPECT_EQ(product->EventNames().back(), "purchase_subscription_success");
}

// Nobody invokes OnConversionData here, so the wait runs to kAttributionTimeoutSeconds. The
// tolerance accepts 7.98 to 8.22 s, and the timeout is itself recorded as the status.
TEST_F(AnalyticsServiceTest, WithoutAnAttributionAnswerTheBootstrapWaitsEightSeconds) {
    EXPECT_NEAR(Bootstrap(), 8.1, 0.12);
    EXPECT_EQ(product->properties.back(), (std::pair<std::string, std::string>{"at_status", "NotFetchedByTimeout"}));
}

TEST_F(AnalyticsServiceTest, AModuleThatFailsToStartIsLeftOutAndTheBootstrapCompletes) {
    attribution->failInit = true;
    engine::Log::Capture log;
    // A failed attribution start leaves nothing to wait for, so the bootstrap is almost immediate
    // even though no answer is ever given. The later purchase event still reaches the product SDK.
    EXPECT_LT(Bootstrap(), 0.1);
    EXPECT_TRUE(log.Contains("The attribution analytics module failed to start"));
    service->TrackEvent("purchase", "in_app_success");
    EXPECT_TRUE(attribution->events.empty());
    EXPECT_EQ(product->EventNames().back(), "purchase_in_app_success");
}

TEST_F(AnalyticsServiceTest, TheAppInstanceIdIsCachedOnceGivenAndAskedAgainAfterAFailureOrNoAnswer) {
    // The first two answers yield no id and are not cached, the third is. The fourth ask is served
    // from the cache, which is why three requests are counted and "instance-2" is never returned.
    product->ids = {"!", "", "instance-1", "instance-2"};
    const auto ask = [this] { return run.Await(service->GetAnalyticsAppInstanceID()); };
    EXPECT_EQ(ask(), std::nullopt);
    EXPECT_EQ(ask(), std::nullopt);
    EXPECT_EQ(ask(), "instance-1");
    EXPECT_EQ(ask(), "instance-1");
    EXPECT_EQ(product->idRequests, 3);
}

TEST_F(AnalyticsServiceTest, PurchaseReportingStartsAfterTheBootstrapOnlyWithAPurchasingPlatform) {
    TirvelSdk::Testing::StudioTestServer server;
    server.Script("POST", "/api/transaction/", TirvelSdk::Testing::StudioTestServer::Reply::Json("{}"));
    // The run is stopped and started again so that the server's address is in the options when it
    // initializes.
    run.Stop();
    run.options.pindrellAddress = server.Address();
    run.StartInitialized();
    // Answering at 0 spares the test the eight-second wait.
    Bootstrap(0, [this] { attribution->OnConversionData.Invoke({{"at_status", "Organic"}}); });
    // An address alone is not enough: without a purchasing platform Bootstrap never initializes
    // Pindrell.
    EXPECT_EQ(TirvelSdk::Pindrell::GetState()._api, nullptr);

    run.Restart();
    auto purchasing = std::make_shared<engine::IPurchasing>();
    product->ids = {"instance-7"};
    service = std::make_shared<AnalyticsService>(std::make_shared<Configs::AnalyticsConfig>(), attribution, product);
    // Set before Bootstrap, which checks for the platform once, at its end.
    service->SetPurchasing(purchasing);
    Bootstrap(0, [this] { attribution->OnConversionData.Invoke({{"at_status", "Organic"}}); });
    purchasing->OnPurchaseCompleted.Invoke({"gems", engine::ProductType::Consumable, 1.99, "USD", "GPA.1", "{}"});
    // Frames are pumped until the request has arrived, since the purchase is not expected at the
    // server the moment the callback returns. The id in the body shows that Bootstrap fetched it
    // and handed it to Pindrell.
    ASSERT_TRUE(TirvelSdk::Testing::StudioTestServer::Pump(run.App(), [&] { return server.Requests().size() == 1; }));
    EXPECT_EQ(Json::parse(server.Requests()[0].body)["analytics_instance_id"], "instance-7");
}

}  // namespace
}  // namespace Services::Analytics
