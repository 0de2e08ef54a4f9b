/*
 * Checks when a review request ends with the store page being opened. A scripted review flow
 * returns or throws a chosen outcome, a recording opener keeps the links it is given, and the
 * service is bound by its own installer in a container. One parameterized test runs through the
 * outcomes, and a separate test leaves the review binding out.
 */
#include "foundation/app/rateus/RateUsService.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/testing/TestApp.h"
#include "foundation/app/rateus/RateUsServiceInstaller.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"

namespace Services::RateUs {
namespace {


// Throws has no matching ReviewResult; it makes the fake raise an exception instead of returning.
enum class Outcome { Shown, NotAvailable, Failed, Throws };

class ScriptedReview final : public engine::IReview {
public:
    explicit ScriptedReview(Outcome outcome) : outcome_(outcome) {}
    engine::Task<engine::ReviewResult> RequestReview() override {
        // Counted before the outcome is chosen, so a request that ends in an exception counts too.
        ++requests;
        switch (outcome_) {
            case Outcome::Shown: co_return engine::ReviewResult::Shown;
            case Outcome::NotAvailable: co_return engine::ReviewResult::NotAvailable;
            case Outcome::Failed: co_return engine::ReviewResult::Failed;
            // Leaves the switch to reach the throw below, which the service is expected to catch
            // around its co_await.
            case Outcome::Throws: break;
        }
        throw std::runtime_error("review info request failed");
    }
    int requests = 0;

private:
    Outcome outcome_;
};

class RecordingUrlOpener final : public engine::IUrlOpener {
public:
    bool OpenUrl(std::string_view url) override {
        // Copies the view into a string, because the service passes a temporary link that is gone
        // by the time the test compares.
        opened.emplace_back(url);
        // Reporting success keeps the service from logging that the store page could not be
        // opened.
        return true;
    }
    std::vector<std::string> opened;
};

class FixedAppInfo final : public engine::IAppInfo {
public:
    std::string Version() const override { return "1.0"; }
    // This id forms the tail of the store links the tests expect.
    std::string PackageId() const override { return "com.example.pet"; }
    std::filesystem::path DataDirectory() const override { return {}; }
    std::string DeviceUniqueId() const override { return "device"; }
};

// Pairs an outcome with the complete list of links it should open; an empty list means the store
// page must stay closed.
struct ReviewCase {
    Outcome outcome;
    std::vector<std::string> opened;
};

class RateUsServiceTest : public ::testing::TestWithParam<ReviewCase> {};

TEST_P(RateUsServiceTest, FallsBackToTheStorePageUnlessTheReviewFlowIsShown) {
    engine::testing::TestApp app;
    engine::Log::Capture log;
    auto review = std::make_shared<ScriptedReview>(GetParam().outcome);
    auto opener = std::make_shared<RecordingUrlOpener>();
    engine::Container c;
    c.Bind<Analytics::IAnalyticsService>().FromInstance(std::static_pointer_cast<Analytics::IAnalyticsService>(
        std::make_shared<Analytics::InMemoryAnalyticsService>()));
    c.Bind<engine::IReview>().FromInstance(std::static_pointer_cast<engine::IReview>(review));
    c.Bind<engine::IUrlOpener>().FromInstance(std::static_pointer_cast<engine::IUrlOpener>(opener));
    c.Bind<engine::IAppInfo>().FromInstance(std::static_pointer_cast<engine::IAppInfo>(std::make_shared<FixedAppInfo>()));
    c.Install<RateUsServiceInstaller>();
    c.Start();
    c.Resolve<IRateUsService>()->RequestReview();
    // RequestReview may return before its coroutine has finished, so frames are run before the
    // results are checked.
    app.Frames(2);
    // Exactly one request, also for the failing outcomes: the service goes to the store page
    // instead of trying again.
    EXPECT_EQ(review->requests, 1);
    EXPECT_EQ(opener->opened, GetParam().opened);
    // A review flow that throws is logged as a warning, so even that case must leave the error
    // count at zero.
    EXPECT_EQ(log.Count("error"), 0) << log.All();
    c.Dispose();
}

// Only Shown expects no link; the other three outcomes expect the same single one.
INSTANTIATE_TEST_SUITE_P(Outcomes, RateUsServiceTest,
                         ::testing::Values(ReviewCase{Outcome::Shown, {}},
                                           ReviewCase{Outcome::NotAvailable, {"market://details?id=com.example.pet"}},
                                           ReviewCase{Outcome::Failed, {"market://details?id=com.example.pet"}},
                                           ReviewCase{Outcome::Throws, {"market://details?id=com.example.pet"}}));

// With no IReview bound, the service's review pointer stays null and its result keeps the initial
// NotAvailable, which leads to the store page.
TEST(RateUsServiceFallbackTest, WithoutAReviewFlowTheStorePageOpens) {
    engine::testing::TestApp app;
    auto opener = std::make_shared<RecordingUrlOpener>();
    engine::Container c;
    c.Bind<Analytics::IAnalyticsService>().FromInstance(std::static_pointer_cast<Analytics::IAnalyticsService>(
        std::make_shared<Analytics::InMemoryAnalyticsService>()));
    c.Bind<engine::IUrlOpener>().FromInstance(std::static_pointer_cast<engine::IUrlOpener>(opener));
    c.Bind<engine::IAppInfo>().FromInstance(std::static_pointer_cast<engine::IAppInfo>(std::make_shared<FixedAppInfo>()));
    c.Install<RateUsServiceInstaller>();
    c.Start();
    c.Resolve<IRateUsService>()->RequestReview();
    app.Frames(1);
    EXPECT_EQ(opener->opened, std::vector<std::string>{"market://details?id=com.example.pet"});
    c.Dispose();
}

}  // namespace
}  // namespace Services::RateUs
