/*
 * Tests the probe-based checker, and the factory that chooses between it and the system report.
 * Some tests talk to a local server over real sockets, to cover status codes, large bodies, a
 * refused connection and a time-out. The others put a fake transport into the app's HTTP client
 * and step simulated time, which makes the number and moment of probes exact. A settable
 * reachability source plays the system, and a log records each change the listeners are told of.
 */
#include "sdk/network/NetworkStatusChecker.h"


#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/data/Settings.h"
#include "engine/di/Container.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/ClosedPort.h"
#include "engine/testing/TestApp.h"
#include "sdk/network/NetworkRequestStatusAdapter.h"
#include "sdk/network/NetworkStatusAdapterFactory.h"
#include "sdk/network/testing/NetworkStatusFakes.h"
#include "sdk/network/NetworkSystemStatusAdapter.h"
#include "sdk/testing/StudioTestServer.h"

namespace Corvalind::NetworkStatus {
namespace {

using engine::NetworkReachability;
using TirvelSdk::Testing::StudioTestServer;
using Reply = StudioTestServer::Reply;

using Services::Network::Testing::FakeReachability;
using Services::Network::Testing::StatusLog;


// The app, the system report and the change log shared by a test's checkers. The checkers are
// locals of the test bodies, so the log their listeners point to outlives them.
class NetworkStatusCheckerTest : public ::testing::Test {
protected:
    // Runs a caller's test, stepping frames and waiting on the sockets, until it answers.
    std::optional<bool> Test(NetworkStatusChecker& checker, int timeout) {
        // Stays empty until the routine has an answer, so a test that never finished does not
        // compare equal to false.
        std::optional<bool> result;
        engine::Routines::Run([&]() -> engine::Task<> { result = co_await checker.TestActualConnection(timeout); })
            .Forget();
        StudioTestServer::Pump(testApp, [&] { return result.has_value(); });
        return result;
    }
    // Replaces the transport of the app's HTTP client, which the checker looks up at each probe.
    // The returned handle lets a test add replies and read the recorded requests.
    std::shared_ptr<engine::FakeHttpTransport> UseFakeTransport() {
        auto fake = std::make_shared<engine::FakeHttpTransport>();
        testApp.app().Extension<engine::HttpClient>().SetTransport(fake);
        return fake;
    }
    // Every probe answers 200.
    std::shared_ptr<engine::FakeHttpTransport> UseOnlineProbeHost() {
        auto fake = UseFakeTransport();
        fake->Respond(engine::FakeHttpTransport::Match(engine::HttpMethod::Get, "https://probe.test/status"),
                      engine::HttpResponse::Ok("ok"), 1, true);
        return fake;
    }

    engine::testing::TestApp testApp;
    std::shared_ptr<FakeReachability> reachability = std::make_shared<FakeReachability>();
    StatusLog log;
};

// Each case uses a new server and a new checker, so the request count and the starting flag belong
// to that case alone.
TEST_F(NetworkStatusCheckerTest, TheProbeIsOnlineOnlyWhenTheStatusFileAnswersWithoutAnError) {
    struct Case {
        const char* name;
        std::optional<Reply> reply;  // none: the route is not there (404)
        bool online;
    };
    const std::vector<Case> cases = {
        {"200", Reply::Status(200, "ok").Open(), true},
        {"404", std::nullopt, false},
        {"500", Reply::Status(500).Open(), false},
        // The cap ends the transfer; the status alone decides.
        {"a large file", Reply::Status(200, std::string(256 * 1024, 'x')).Open(), true},
        {"a large error page", Reply::Status(503, std::string(256 * 1024, 'x')).Open(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StudioTestServer caseServer;
        if (c.reply) caseServer.Script("GET", "/status", *c.reply);
        NetworkStatusChecker checker(reachability, caseServer.Address(), 5, 7);
        checker.AddStatusChangeListener({&log, &StatusLog::OnChange});
        EXPECT_EQ(Test(checker, 3), c.online);
        EXPECT_EQ(checker.IsConnected(), c.online);
        // Exactly one request: a failed probe is not repeated within the same test.
        EXPECT_EQ(caseServer.Count("GET", "/status"), 1);
    }
    // Every case started connected: only the offline ones told the listeners.
    EXPECT_EQ(log.changes, (std::vector<bool>{false, false, false}));

    // Nothing listens on this port, so the probe fails without any HTTP status, unlike the error
    // replies above.
    NetworkStatusChecker refused(reachability, "http://127.0.0.1:" + std::to_string(engine::testing::ClosedPort()), 5, 7);
    EXPECT_EQ(Test(refused, 3), false);
}

// The server takes the request but does not answer, so the time-out has to end the probe.
TEST_F(NetworkStatusCheckerTest, AProbeWithoutAnAnswerWithinItsTimeOutIsOffline) {
    StudioTestServer server;
    server.Script("GET", "/status", Reply::Hang().Open());
    NetworkStatusChecker checker(reachability, server.Address(), 5, 7);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Test(checker, 1), false);
    // The bound of 4 seconds lies between the 1 second passed in and the checker's own 5, so using
    // the wrong one fails here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4)) << "its own time-out, not the 5 s";
    EXPECT_FALSE(checker.IsConnected());
    server.Release();
}

TEST_F(NetworkStatusCheckerTest, TheProbeIsASmallCappedGetWithTheChosenTimeOut) {
    auto fake = UseOnlineProbeHost();
    NetworkStatusChecker checker(reachability, "https://probe.test", 5, 7);
    // The values -1 and 0 select the checker's own 5 seconds while 3 is used as given, which makes
    // the expected list 5, 3, 5.
    for (const int timeout : {-1, 3, 0}) Test(checker, timeout);
    // An assertion rather than an expectation, because the loop below indexes three requests.
    ASSERT_EQ(fake->Requests().size(), 3u);
    const std::vector<double> expected = {5, 3, 5};
    for (std::size_t i = 0; i < 3; ++i) {
        const engine::HttpRequest& r = fake->Requests()[i];
        EXPECT_EQ(r.timeoutSeconds, expected[i]) << i;
        EXPECT_EQ(r.method, engine::HttpMethod::Get);
        EXPECT_EQ(r.url, "https://probe.test/status");
        EXPECT_FALSE(r.expect100Continue);
        EXPECT_EQ(r.maxResponseBytes, NetworkStatusChecker::ProbeResponseCap);
        EXPECT_TRUE(r.truncateAtMaxResponse);
    }
    // Falls back twice: the constructor turns 0 into the default, and the -1 of the test then
    // selects that.
    NetworkStatusChecker noTimeout(reachability, "https://probe.test", 0, 7);
    Test(noTimeout, -1);
    EXPECT_EQ(fake->Requests().back().timeoutSeconds, NetworkStatusChecker::DefaultRequestTimeout);
}

// Follows one running checker with probes due at 0 and 7 seconds, and changes the system report in
// between.
TEST_F(NetworkStatusCheckerTest, TheSystemReportingNoNetworkDropsToOfflineInTheNextFrameAndOnlyAProbeComesBack) {
    auto fake = UseOnlineProbeHost();
    NetworkStatusChecker checker(reachability, "https://probe.test", 5, 7);
    checker.AddStatusChangeListener({&log, &StatusLog::OnChange});
    checker.Start();
    testApp.Seconds(1);
    ASSERT_EQ(fake->Requests().size(), 1u) << "the first probe runs at once";
    ASSERT_TRUE(checker.IsConnected());

    reachability->value = NetworkReachability::NotReachable;
    // A single frame is enough, since the reachability loop looks at the report in every frame and
    // does not wait for a probe.
    testApp.Frame();
    EXPECT_FALSE(checker.IsConnected());
    // The report stays bad for 30 more frames, yet the log keeps one entry: once offline, the loop
    // no longer acts on it.
    testApp.Frames(30);
    EXPECT_EQ(log.changes, (std::vector<bool>{false}));

    // The system says the network is back; the flag waits for the next periodic probe, due at 7 s.
    reachability->value = NetworkReachability::ViaLocalArea;
    // 1 second, 31 frames and these 4 seconds still end before the probe at 7; the next 2.5
    // seconds pass it.
    testApp.Seconds(4);
    EXPECT_FALSE(checker.IsConnected());
    testApp.Seconds(2.5);
    EXPECT_TRUE(checker.IsConnected());
    EXPECT_EQ(log.changes, (std::vector<bool>{false, true}));
    // The first probe and the one at 7 seconds; a change in the system report does not trigger a
    // probe.
    EXPECT_EQ(fake->Requests().size(), 2u);

    // A caller's test comes back sooner.
    reachability->value = NetworkReachability::NotReachable;
    // The loop needs this frame to see the loss. If the report were restored at once, the flag
    // would stay true and the third log entry would be missing.
    testApp.Frame();
    reachability->value = NetworkReachability::ViaLocalArea;
    EXPECT_EQ(Test(checker, -1), true);
    EXPECT_EQ(log.changes, (std::vector<bool>{false, true, false, true}));
    checker.Stop();
}

// The four replies give false, false, true, true. From a connected start that makes two changes:
// to false at the 500 and to true at the 200.
TEST_F(NetworkStatusCheckerTest, EqualResultsTellTheListenersOnce) {
    auto fake = UseFakeTransport();
    fake->Respond(engine::HttpMethod::Get, "https://probe.test/status", 500);
    fake->Respond(engine::HttpMethod::Get, "https://probe.test/status", 404);
    fake->Respond(engine::HttpMethod::Get, "https://probe.test/status", 200);
    fake->Respond(engine::HttpMethod::Get, "https://probe.test/status", 204);
    NetworkStatusChecker checker(reachability, "https://probe.test", 5, 7);
    checker.AddStatusChangeListener({&log, &StatusLog::OnChange});
    for (int i = 0; i < 4; ++i) Test(checker, -1);
    EXPECT_EQ(log.changes, (std::vector<bool>{false, true}));
    // A listener built anew removes the first one, so listeners match by target and method and a
    // caller need not keep the original object.
    checker.RemoveStatusChangeListener({&log, &StatusLog::OnChange});
    Test(checker, -1);  // no rule left: a network error
    // The flag still follows the probe with nobody listening; just the log stays at two entries.
    EXPECT_FALSE(checker.IsConnected());
    EXPECT_EQ(log.changes.size(), 2u);
}

TEST_F(NetworkStatusCheckerTest, AfterStopNothingChangesTheFlag) {
    auto fake = UseOnlineProbeHost();
    NetworkStatusChecker checker(reachability, "https://probe.test", 5, 7);
    checker.AddStatusChangeListener({&log, &StatusLog::OnChange});
    checker.Start();
    testApp.Seconds(1);
    checker.Stop();
    reachability->value = NetworkReachability::NotReachable;
    // Long enough for probes at 7, 14, 21 and 28 seconds, had the cycle gone on.
    testApp.Seconds(30);
    EXPECT_TRUE(checker.IsConnected());
    EXPECT_TRUE(log.changes.empty());
    EXPECT_EQ(fake->Requests().size(), 1u) << "no probe after Stop";
    // True even though the system still reports no network: a probe asks the host alone and does
    // not look at the report or at whether the checker is running.
    EXPECT_EQ(Test(checker, -1), true) << "a caller's test still works while stopped";
}

TEST_F(NetworkStatusCheckerTest, AnIntervalBelowOneSecondIsOneSecond) {
    auto fake = UseOnlineProbeHost();
    for (const int interval : {0, -5}) {
        NetworkStatusChecker checker(reachability, "https://probe.test", 5, interval);
        // The fake is shared by both passes, so requests are counted from here.
        const std::size_t before = fake->Requests().size();
        checker.Start();
        // With a one-second interval, probes fall at 0, 1, 2 and 3 seconds, which gives the 4
        // expected below. Probing in every frame would give far more.
        testApp.Seconds(3.5);
        checker.Stop();
        EXPECT_EQ(fake->Requests().size() - before, 4u) << interval;
    }
    reachability->value = NetworkReachability::NotReachable;
    Services::Network::NetworkSystemStatusAdapter system(reachability, 0);
    // The first test runs at 0 and sees no network. The report comes back at 0.5, so the flag is
    // still false at 0.9 and turns true by 1.1, after the test at 1 second.
    system.Start();
    testApp.Seconds(0.5);
    reachability->value = NetworkReachability::ViaLocalArea;
    testApp.Seconds(0.4);
    EXPECT_FALSE(system.IsConnected()) << "the system checker waits its second too";
    testApp.Seconds(0.2);
    EXPECT_TRUE(system.IsConnected());
}

// Destroys the checker while its probe loop is suspended inside a request, the moment at which a
// surviving routine would resume on a dead object.
TEST_F(NetworkStatusCheckerTest, ARunningCheckerCanBeDestroyedWithAProbeInFlight) {
    auto fake = UseFakeTransport();
    fake->Hang(engine::FakeHttpTransport::Match(engine::HttpMethod::Get, "https://probe.test/status"));
    auto checker = std::make_unique<NetworkStatusChecker>(reachability, "https://probe.test", 5, 7);
    checker->Start();
    // Lets the probe be sent and the reachability loop go round before the checker goes.
    testApp.Frames(3);
    checker.reset();
    // Longer than both the time-out of 5 and the interval of 7 seconds, so anything left behind
    // would have come due.
    testApp.Seconds(10);
    EXPECT_EQ(engine::TaskScheduler::Current().PendingCount(), 0u);
}

// An accepted address gives the probe-based adapter, while a rejected one gives the system adapter
// and a warning.
TEST_F(NetworkStatusCheckerTest, TheFactoryProbesTheConfiguredHostOrFallsBackToTheSystem) {
    struct Case {
        const char* address;
        bool probes;
    };
    const std::vector<Case> cases = {
        {"https://probe.test", true},
        {"http://127.0.0.1:8080", true},
        {"", false},
        {"http://probe.test", false},  // plain http off the loopback would go unverified
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // A new container for each case, because the factory is a single instance that keeps the
        // settings it was injected with.
        auto container = std::make_shared<engine::Container>();
        container->Bind<engine::INetworkReachability>().FromInstance(reachability);
        container->Bind<engine::Settings>().FromInstance(
            std::make_shared<engine::Settings>(nlohmann::json{{"networkProbeAddress", c.address}}));
        container->Bind<Services::Network::INetworkStatusAdapterFactory>()
            .To<Services::Network::NetworkStatusAdapterFactory>()
            .AsSingle();
        // Has to exist before the adapter is created, as the warning is logged during that call.
        engine::Log::Capture capture;
        const auto adapter = container->Resolve<Services::Network::INetworkStatusAdapterFactory>()
                                 ->CreateRequestStatusAdapter(5, 7);
        // The interface does not tell which kind was made; the cast does, and a null result means
        // the fallback.
        const auto* request = dynamic_cast<Services::Network::NetworkRequestStatusAdapter*>(adapter.get());
        EXPECT_EQ(request != nullptr, c.probes);
        if (request) {
            EXPECT_EQ(request->Checker().ProbeUrl(), std::string(c.address) + "/status");
        } else {
            EXPECT_TRUE(capture.Contains("using the system reachability"));
        }
    }
}

}  // namespace
}  // namespace Corvalind::NetworkStatus
