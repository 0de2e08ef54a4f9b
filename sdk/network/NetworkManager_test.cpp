/*
 * Drives the real manager, bound by its installer, with a fake configuration, a fake connection
 * and simulated time. Start builds the container and leaves the manager waiting for the
 * configuration; Ready lets it go on, and Seconds moves time so that polls fall due. The outcome
 * is read from three places: the time-outs recorded by the probes, the signals received and the
 * root modals queue. Checks sit just before and just after a due time, so both an early and a
 * missing poll show up.
 */
#include "sdk/network/NetworkManager.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/CompletionSource.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "engine/signals/SignalBusInstaller.h"
#include "foundation/app/IAppStateService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueScreen.h"
#include "foundation/navigation/testing/NavigatorTestBed.h"
#include "foundation/navigation/testing/TestScreen.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "sdk/network/NetworkInstaller.h"
#include "sdk/network/NetworkStatusChangeSignal.h"

namespace Services::Network {
namespace {

using Json = nlohmann::ordered_json;
using Navigation::NavigatorsIds;
using Navigation::Testing::TestScreenTemplate;
using NoInternetModal = Navigation::Testing::TestScreen<Navigation::QueueScreen, "Tests.NoInternetModal">;
using OtherModal = Navigation::Testing::TestScreen<Navigation::QueueScreen, "Tests.OtherModal">;

// Stands in for the remote configuration, with values set by the test and readiness under its
// control.
class FakeRemoteConfig final : public RemoteConfig::IRemoteConfigService {
public:
    // Stays incomplete until Ready(), which holds the manager at its first await.
    engine::CompletionSource<> ready;
    // The transparent comparison lets find and contains take a string_view without building a
    // string.
    std::map<std::string, Json, std::less<>> values;
    // Makes GetValue throw a std::exception type, which InitializeAsync catches and logs.
    bool throws = false;

    engine::SharedTask<> InitializationAwaiter() override { return ready.GetTask(); }
    engine::Task<> Bootstrap() override { co_return; }
    TirvelSdk::ParameterVariant GetValue(std::string_view key) const override {
        if (throws) throw std::logic_error("not bootstrapped");
        const auto it = values.find(key);
        if (it != values.end()) return TirvelSdk::ParameterVariant(it->second);
        // The shipped defaults of the three keys.
        if (key == NetworkManager::NetworkCheckIntervalKey) return TirvelSdk::ParameterVariant(10);
        if (key == NetworkManager::NetworkCheckTimeoutKey) return TirvelSdk::ParameterVariant(3);
        // The enabling key ends here as well, so a Start() without values leaves polling off.
        return TirvelSdk::ParameterVariant(false);
    }
    bool HasValue(std::string_view key) const override { return values.contains(key); }
};

// Answers connection tests with `online`, or holds them until released when `hold` is set.
class FakeAppState final : public AppState::IAppStateService {
public:
    bool online = true;
    bool hold = false;
    // One entry per probe, including those made by a retry: the size counts probes, the values are
    // the time-outs passed in.
    std::vector<int> timeouts;
    // Set only while a held probe is waiting for Release.
    std::optional<engine::CompletionSource<bool>> held;

    bool HasFocus() const override { return true; }
    bool HasNetworkConnection() const override { return online; }
    engine::Task<> Bootstrap() override { co_return; }
    engine::Task<bool> TestNetworkConnection(int timeout) override {
        // Recorded before the hold, so a probe that is still waiting counts too.
        timeouts.push_back(timeout);
        if (!hold) co_return online;
        held.emplace();
        co_return co_await held->GetTask();
    }
    void Release(bool result) {
        // The source is taken out and `held` emptied first, because completing it may resume the
        // waiting coroutine, which could probe again and fill `held` anew. A probe must be held
        // when this is called.
        auto source = *held;
        held.reset();
        source.TrySetResult(result);
    }
};

class NetworkManagerTest : public ::testing::Test {
protected:
    // Bindings, the queue and the installer all come before bed->Start(), since the manager is
    // bound as non-lazy and needs them when it is made. Subscribing afterwards misses nothing: the
    // manager makes no probe before Ready().
    void Start(std::map<std::string, Json, std::less<>> values = {}) {
        remoteConfig->values = std::move(values);
        auto& c = bed->Container();
        engine::SignalBusInstaller::Install(c);
        c.Bind<AppState::IAppStateService>().FromInstance(std::static_pointer_cast<AppState::IAppStateService>(appState));
        c.Bind<RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<RemoteConfig::IRemoteConfigService>(remoteConfig));
        bed->AddQueue(NavigatorsIds::RootModals, {TestScreenTemplate<NoInternetModal>("NoInternet"),
                                                 TestScreenTemplate<OtherModal>("Other")});
        c.Install(NetworkInstaller(Navigation::ScreenRequest<Navigation::QueueScreen>::For<NoInternetModal>()));
        bed->Start();
        c.Resolve<engine::SignalBus>()->Subscribe<NetworkStatusChangeSignal>(
            [this](const NetworkStatusChangeSignal& s) { signals.push_back(s.IsConnected); });
        manager = c.Resolve<INetworkManager>();
        modals = bed->Queue(NavigatorsIds::RootModals);
    }
    void Ready() { remoteConfig->ready.TrySetResult(); }
    void Seconds(double s) { bed->app.Seconds(s); }
    // Runs a retry for one frame and tells whether it finished in that time, whatever the
    // connection turned out to be.
    bool Retry() {
        bool done = false;
        engine::Routines::Run([this, &done]() -> engine::Task<> {
            co_await manager->RetryConnection();
            done = true;
        }).Forget();
        bed->app.Frame();
        return done;
    }
    void TearDown() override {
        // A test that disposed the container itself resets `manager`, so it is not disposed a
        // second time here.
        if (manager) bed->project.GetContainer()->Dispose();
    }
    // A new run: one project context at a time.
    void Restart(std::map<std::string, Json, std::less<>> values) {
        // The container is disposed and the pointers into it dropped before the bed goes. On the
        // first call of a test there is no manager yet, and the disposal is skipped.
        TearDown();
        manager.reset();
        modals.reset();
        signals.clear();
        // Reset on its own, because assigning the new bed directly would build it while the old
        // one still exists.
        bed.reset();
        bed = std::make_unique<Navigation::Testing::NavigatorTestBed>();
        // New fakes, so neither readiness nor recorded probes carry over from the last run.
        remoteConfig = std::make_shared<FakeRemoteConfig>();
        appState = std::make_shared<FakeAppState>();
        Start(std::move(values));
    }
    int ModalCount() const { return modals->GetQueueSize(); }
    // The cast gives null for another modal and for an empty queue alike.
    bool HeadIsNoInternet() const { return dynamic_cast<NoInternetModal*>(modals->GetCurrent()) != nullptr; }

    std::unique_ptr<Navigation::Testing::NavigatorTestBed> bed = std::make_unique<Navigation::Testing::NavigatorTestBed>();
    std::shared_ptr<FakeRemoteConfig> remoteConfig = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<FakeAppState> appState = std::make_shared<FakeAppState>();
    std::shared_ptr<INetworkManager> manager;
    std::shared_ptr<Navigation::QueueNavigator> modals;
    std::vector<bool> signals;
};

TEST_F(NetworkManagerTest, OffByDefaultItNeverProbes) {
    Start();
    Ready();
    appState->online = false;
    // Twelve default intervals, enough for a loop that should not exist to show itself.
    Seconds(120);
    EXPECT_TRUE(appState->timeouts.empty());
    EXPECT_EQ(ModalCount(), 0);
    EXPECT_TRUE(signals.empty());

    // A no-internet modal opened by other means: its successful retry removes it but starts no polling.
    modals->Enqueue<NoInternetModal>();
    appState->online = true;
    // A retry probes whether or not polling is enabled; its own probe is the single entry counted
    // below.
    Retry();
    Seconds(60);
    EXPECT_EQ(appState->timeouts.size(), 1u);
    EXPECT_EQ(ModalCount(), 0);
}

TEST_F(NetworkManagerTest, OnItPollsEveryIntervalFromTheMomentTheConfigurationIsReady) {
    Start({{"isNetworkModalEnabled", true}});
    Seconds(30);
    EXPECT_TRUE(appState->timeouts.empty()) << "nothing before the configuration is ready";
    Ready();
    // The 30 s before Ready do not count towards the interval. At 9.9 s nothing has happened, at
    // 10.1 s there is one probe, and at 20.1 s there are two.
    Seconds(9.9);
    EXPECT_TRUE(appState->timeouts.empty());
    Seconds(0.2);
    EXPECT_EQ(appState->timeouts, (std::vector<int>{3}));
    Seconds(10);
    EXPECT_EQ(appState->timeouts, (std::vector<int>{3, 3}));
    EXPECT_EQ(ModalCount(), 0);
    EXPECT_TRUE(signals.empty());
}

TEST_F(NetworkManagerTest, ALostConnectionGivesOneSignalOneModalAndNoFurtherPolls) {
    Start({{"isNetworkModalEnabled", true}});
    Ready();
    appState->online = false;
    // Just past the first poll, which finds the connection gone.
    Seconds(10.1);
    EXPECT_EQ(signals, (std::vector<bool>{false}));
    EXPECT_EQ(ModalCount(), 1);
    EXPECT_TRUE(HeadIsNoInternet());
    Seconds(60);
    EXPECT_EQ(appState->timeouts.size(), 1u);
    EXPECT_EQ(ModalCount(), 1);
    EXPECT_EQ(signals.size(), 1u);
}

TEST_F(NetworkManagerTest, ARetryOfflineKeepsTheModalAndOneOnlineRemovesItAndPollsAgainAnIntervalLater) {
    Start({{"isNetworkModalEnabled", true}});
    Ready();
    appState->online = false;
    Seconds(10.1);
    ASSERT_EQ(ModalCount(), 1);

    // True means that the retry ended, not that it found a connection.
    EXPECT_TRUE(Retry());
    EXPECT_EQ(ModalCount(), 1);
    EXPECT_EQ(signals, (std::vector<bool>{false}));
    Seconds(30);
    EXPECT_EQ(appState->timeouts.size(), 2u) << "a failed retry does not resume polling";

    appState->online = true;
    EXPECT_TRUE(Retry());
    Seconds(1);  // the modal's exit
    EXPECT_EQ(ModalCount(), 0);
    EXPECT_EQ(signals, (std::vector<bool>{false, true}));
    EXPECT_EQ(appState->timeouts.size(), 3u);
    // Time since the retry is now 1 + 8.8 = 9.8 s, still short of the interval. Another 0.3 s
    // makes 10.1 s and brings the fourth probe, and 10 s more bring exactly one further probe,
    // where two loops would bring two.
    Seconds(8.8);
    EXPECT_EQ(appState->timeouts.size(), 3u);
    Seconds(0.3);
    EXPECT_EQ(appState->timeouts.size(), 4u) << "the next poll comes one interval after the retry";
    Seconds(10);
    EXPECT_EQ(appState->timeouts.size(), 5u) << "one polling loop, not two";
}

TEST_F(NetworkManagerTest, ASuccessfulRetryNeverRemovesAnotherModal) {
    Start({{"isNetworkModalEnabled", true}});
    Ready();
    // Queued before the connection is lost, so it holds the head when the no-internet modal
    // arrives.
    modals->Enqueue<OtherModal>();
    appState->online = false;
    Seconds(10.1);
    ASSERT_EQ(ModalCount(), 2);
    appState->online = true;
    Retry();
    Seconds(1);
    EXPECT_EQ(ModalCount(), 2) << "the other modal is at the head; the no-internet one waits behind it";
    EXPECT_FALSE(HeadIsNoInternet());
    // The connection is reported back although the no-internet modal stays in the queue.
    EXPECT_EQ(signals, (std::vector<bool>{false, true}));
}

TEST_F(NetworkManagerTest, RemoteTimesAreTruncatedAndKeptAboveZero) {
    struct Case {
        Json interval, timeout;
        double firstPollAfter;
        int usedTimeout;
    };
    // Fractions are cut, so 7.9 polls after 7 s. Zero and negative intervals rise to 1 s, while
    // such time-outs fall back to 3. Numbers given as text are read as numbers.
    const std::vector<Case> cases = {
        {7.9, 4.7, 7, 4},
        {0, 0, 1, 3},
        {-3, -1, 1, 3},
        {"12", "5", 12, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval.dump() + " " + c.timeout.dump());
        Restart({{"isNetworkModalEnabled", true}, {"networkCheckInterval", c.interval}, {"networkCheckTimeout", c.timeout}});
        Ready();
        // Stops 0.1 s short of the due time and then passes it by 0.1 s: for 7.9 that is 6.9 s and
        // 7.1 s.
        Seconds(c.firstPollAfter - 0.1);
        EXPECT_TRUE(appState->timeouts.empty());
        Seconds(0.2);
        EXPECT_EQ(appState->timeouts, (std::vector<int>{c.usedTimeout}));
    }
}

TEST_F(NetworkManagerTest, AConfigurationThatCannotBeReadLeavesItIdle) {
    remoteConfig->throws = true;
    engine::Log::Capture log;
    Start();
    Ready();
    Seconds(60);
    EXPECT_TRUE(appState->timeouts.empty());
    // One error for the whole minute: the reading is not tried again.
    EXPECT_EQ(log.Count("error"), 1);
}

TEST_F(NetworkManagerTest, TheManagerCanGoWhileAPollIsUnderWay) {
    Start({{"isNetworkModalEnabled", true}});
    Ready();
    appState->hold = true;
    Seconds(10.1);
    // The probe must be under way here, or the rest would not test an interrupted poll.
    ASSERT_TRUE(appState->held);
    bed->project.GetContainer()->Dispose();
    // The test holds a reference of its own, which would keep the manager alive after the
    // container is disposed.
    manager.reset();
    modals.reset();
    // Ends the abandoned probe with "offline". A loop that was still running would now fire the
    // signal and open the modal.
    appState->Release(false);
    bed->app.Seconds(20);
    EXPECT_TRUE(signals.empty());
}

}  // namespace
}  // namespace Services::Network
