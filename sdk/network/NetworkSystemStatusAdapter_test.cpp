/*
 * Tests the system-report adapter through its public interface, with a settable reachability
 * source and simulated time. Tests called directly finish within the call, while the periodic ones
 * are placed in time by stepping the app to either side of a due moment. The last test covers the
 * factory's two ways to such an adapter.
 */
#include "sdk/network/NetworkSystemStatusAdapter.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/Routines.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/testing/TestApp.h"
#include "sdk/network/NetworkStatusAdapterFactory.h"
#include "sdk/network/testing/NetworkStatusFakes.h"

namespace Services::Network {
namespace {

using engine::NetworkReachability;

using Testing::FakeReachability;
using Testing::StatusLog;

// Owns what the adapters point to: the report they share and the log their listeners write to.
class NetworkSystemStatusAdapterTest : public ::testing::Test {
protected:
    NetworkSystemStatusAdapterTest() { engine::TaskScheduler::Current(); }

    // The system report needs no waiting: the test completes in the call.
    bool Test(NetworkSystemStatusAdapter& adapter, int timeout = 3) {
        // No frames are stepped here, so a test that had to wait would leave this empty and fail
        // the expectation; value_or then avoids reading an empty optional.
        std::optional<bool> result;
        engine::Routines::Run([&]() -> engine::Task<> {
            result = co_await adapter.TestActualConnection(timeout);
        }).Forget();
        EXPECT_TRUE(result.has_value());
        return result.value_or(false);
    }

    engine::testing::TestApp testApp;
    std::shared_ptr<FakeReachability> reachability = std::make_shared<FakeReachability>();
    StatusLog log;
};

TEST_F(NetworkSystemStatusAdapterTest, StartsFromTheSystemReport) {
    const std::vector<std::pair<NetworkReachability, bool>> cases = {
        {NetworkReachability::NotReachable, false},
        {NetworkReachability::ViaCarrier, true},
        {NetworkReachability::ViaLocalArea, true},
    };
    for (const auto& [report, connected] : cases) {
        reachability->value = report;
        // Neither started nor tested: the status comes from the report as read in the constructor,
        // hence a new adapter for each case.
        NetworkSystemStatusAdapter adapter(reachability, 7);
        EXPECT_EQ(adapter.IsConnected(), connected) << static_cast<int>(report);
    }
}

TEST_F(NetworkSystemStatusAdapterTest, ATestUpdatesTheStatusAndTellsOnlyChanges) {
    NetworkSystemStatusAdapter adapter(reachability, 7);
    adapter.AddStatusChangeListener({&log, &StatusLog::OnChange});

    // Equal to the starting status, so nothing is logged. Of the four tests, the second and the
    // fourth bring a change, which gives false, true.
    EXPECT_TRUE(Test(adapter));
    reachability->value = NetworkReachability::NotReachable;
    EXPECT_FALSE(Test(adapter, 1000));  // the time-out means nothing to the system report
    EXPECT_FALSE(Test(adapter));
    EXPECT_FALSE(adapter.IsConnected());
    reachability->value = NetworkReachability::ViaCarrier;
    EXPECT_TRUE(Test(adapter));
    EXPECT_EQ(log.changes, (std::vector<bool>{false, true}));

    adapter.RemoveStatusChangeListener({&log, &StatusLog::OnChange});
    reachability->value = NetworkReachability::NotReachable;
    // The status still changes, but with the listener removed the log stays at two entries.
    Test(adapter);
    EXPECT_EQ(log.changes.size(), 2u);
}

TEST_F(NetworkSystemStatusAdapterTest, WhileRunningAChangeIsSeenAtTheNextPeriodicTest) {
    NetworkSystemStatusAdapter adapter(reachability, 7);
    adapter.AddStatusChangeListener({&log, &StatusLog::OnChange});
    adapter.Start();

    testApp.Seconds(1);
    reachability->value = NetworkReachability::NotReachable;
    // Now at 6.5 seconds, half a second before the test due at 7; the next step ends at 7.5, just
    // after it.
    testApp.Seconds(5.5);
    EXPECT_TRUE(adapter.IsConnected()) << "not before the 7-second test";
    testApp.Seconds(1);
    EXPECT_FALSE(adapter.IsConnected());
    EXPECT_EQ(log.changes, (std::vector<bool>{false}));

    reachability->value = NetworkReachability::ViaLocalArea;
    // Goes from 7.5 to 14.6 seconds, past the test at 14.
    testApp.Seconds(7.1);
    EXPECT_EQ(log.changes, (std::vector<bool>{false, true}));

    adapter.Stop();
    reachability->value = NetworkReachability::NotReachable;
    // Covers at least four intervals, so a cycle that was still running would have noticed the
    // loss.
    testApp.Seconds(30);
    EXPECT_TRUE(adapter.IsConnected()) << "no tests after Stop";
}

TEST_F(NetworkSystemStatusAdapterTest, RestartingKeepsOneTestCycle) {
    NetworkSystemStatusAdapter adapter(reachability, 7);
    adapter.AddStatusChangeListener({&log, &StatusLog::OnChange});
    adapter.Start();
    testApp.Seconds(3);
    adapter.Stop();
    adapter.Start();  // tests at once, then every 7 seconds from here
    // Changed after the immediate test of the second Start, so the loss waits for that cycle's
    // next test.
    reachability->value = NetworkReachability::NotReachable;
    // 7.5 seconds after the first Start but 4.5 after the second: a surviving first cycle would
    // have tested at 7 and seen the loss. Three more seconds pass the second cycle's own test.
    testApp.Seconds(4.5);
    EXPECT_TRUE(adapter.IsConnected()) << "the first cycle's test would have come now";
    testApp.Seconds(3);
    EXPECT_FALSE(adapter.IsConnected());
}

TEST_F(NetworkSystemStatusAdapterTest, ARunningAdapterCanBeDestroyed) {
    auto adapter = std::make_unique<NetworkSystemStatusAdapter>(reachability, 7);
    adapter->Start();
    testApp.Seconds(1);
    adapter.reset();
    // Passes the 7-second wait the cycle was in when the adapter was destroyed, so a leftover
    // routine would have come due.
    testApp.Seconds(10);
    EXPECT_EQ(engine::TaskScheduler::Current().PendingCount(), 0u);
}

// No settings are bound, so the request for a probe-based adapter falls back to the system one and
// warns once.
TEST_F(NetworkSystemStatusAdapterTest, TheFactoryMakesSystemAdaptersOverTheBoundReachability) {
    auto container = std::make_shared<engine::Container>();
    container->Bind<engine::INetworkReachability>().FromInstance(reachability);
    container->Bind<INetworkStatusAdapterFactory>().To<NetworkStatusAdapterFactory>().AsSingle();
    auto factory = container->Resolve<INetworkStatusAdapterFactory>();
    reachability->value = NetworkReachability::NotReachable;

    // False shows that the bound source was handed on, because a checker without a source would
    // start as connected.
    EXPECT_FALSE(factory->CreateSystemStatusAdapter(7)->IsConnected());

    engine::Log::Capture capture;
    const auto requested = factory->CreateRequestStatusAdapter(5, 7);
    ASSERT_TRUE(requested);
    EXPECT_FALSE(requested->IsConnected());
    EXPECT_EQ(capture.Count("warning"), 1);
}

}  // namespace
}  // namespace Services::Network
