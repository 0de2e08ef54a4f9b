/*
 * Drives the real service, built by the real installer, against a test app and fakes for
 * configuration, analytics and network. Analytics calls and signals are written to one shared
 * journal, so a single comparison checks both content and order across the two channels. The fakes
 * finish their asynchronous work only when a test completes a source by hand, which lets a test
 * look at the service while a step is still pending. The fixture wires the container and resolves
 * the service; each test then decides when to bootstrap it.
 */
#include "foundation/app/AppStateService.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/CompletionSource.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/testing/TestApp.h"
#include "foundation/app/AppNetworkStatusChangeSignal.h"
#include "foundation/app/AppPauseSignal.h"
#include "foundation/app/AppQuitSignal.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "foundation/app/AppStateInstaller.h"

namespace Services::AppState {
namespace {

using Json = nlohmann::ordered_json;
using Journal = std::vector<std::string>;

class FakeRemoteConfig final : public RemoteConfig::IRemoteConfigService {
public:
    // Stays pending until a test completes it, which holds back the service's read of the network
    // setting.
    engine::CompletionSource<> ready;
    std::map<std::string, Json, std::less<>> values;

    engine::SharedTask<> InitializationAwaiter() override { return ready.GetTask(); }
    engine::Task<> Bootstrap() override { co_return; }
    TirvelSdk::ParameterVariant GetValue(std::string_view key) const override {
        const auto it = values.find(key);
        // An absent key yields the number 0, which the bool reader turns into false.
        return TirvelSdk::ParameterVariant(it == values.end() ? Json(0) : it->second);
    }
    bool HasValue(std::string_view key) const override { return values.contains(key); }
};

class FakeAnalytics final : public Analytics::IAnalyticsService {
public:
    // Points at the fixture's journal and must be set before the first tracked event, since it is
    // dereferenced without a check.
    Journal* journal = nullptr;

    engine::Task<> Bootstrap() override { co_return; }
    void TrackEvent(std::string category, std::string action, Json parameters, Json options) override {
        EXPECT_TRUE(parameters.is_null());
        EXPECT_TRUE(options.is_null());
        journal->push_back("track " + category + "/" + action);
    }
    void SetUserProperty(std::string, Json) override {}
    engine::Task<std::optional<std::string>> GetAnalyticsAppInstanceID() override { co_return std::nullopt; }
};

class FakeAdapter final : public Network::INetworkStatusAdapter {
public:
    std::string kind;
    bool connected = false;
    bool started = false;
    bool stopped = false;
    std::vector<int> testTimeouts;
    // The connection test waits for this unless it already has an answer.
    engine::CompletionSource<bool> testResult;
    std::vector<Utils::Events::Listener<bool>> listeners;

    bool IsConnected() const override { return connected; }
    void Start() override { started = true; }
    void Stop() override { stopped = true; }
    engine::Task<bool> TestActualConnection(int timeout) override {
        // Recorded before the wait, so a test can check the timeout while the answer is pending.
        // Once the source is completed, later calls return that same answer without waiting.
        testTimeouts.push_back(timeout);
        co_return co_await testResult.GetTask();
    }
    void AddStatusChangeListener(Utils::Events::Listener<bool> listener) override {
        listeners.push_back(listener);
    }
    void RemoveStatusChangeListener(const Utils::Events::Listener<bool>& listener) override {
        for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
            if (*it == listener) {
                // Removes the latest matching entry only. The base of a reverse iterator lies one
                // element further on, hence the step with next: with {A, B, A} and A to remove,
                // the match is index 2, the stepped base is also index 2, and {A, B} remains.
                listeners.erase(std::next(it).base());
                return;
            }
    }
    void Report(bool isConnected) {
        connected = isConnected;
        // Walks a copy, so a listener may add or remove listeners during the report without
        // invalidating the loop.
        for (const auto& l : std::vector(listeners)) l(isConnected);
    }
};

class FakeAdapterFactory final : public Network::INetworkStatusAdapterFactory {
public:
    std::shared_ptr<FakeAdapter> made;
    // The length tells the two creation calls apart: two numbers for a request adapter, one for a
    // system adapter.
    std::vector<int> arguments;

    std::shared_ptr<Network::INetworkStatusAdapter> CreateRequestStatusAdapter(int requestTimeout,
                                                                               int interval) override {
        arguments = {requestTimeout, interval};
        return Make("request");
    }
    std::shared_ptr<Network::INetworkStatusAdapter> CreateSystemStatusAdapter(int interval) override {
        arguments = {interval};
        return Make("system");
    }

private:
    std::shared_ptr<Network::INetworkStatusAdapter> Make(std::string kind) {
        made = std::make_shared<FakeAdapter>();
        made->kind = std::move(kind);
        // Differs from the service's initial false, so a test can tell that the adapter's state
        // was taken over.
        made->connected = true;
        return made;
    }
};

class AppStateServiceTest : public ::testing::Test {
protected:
    AppStateServiceTest() {
        engine::TaskScheduler::Current();
        analytics->journal = &journal;
        engine::SignalBusInstaller::Install(*container);
        container->Bind<RemoteConfig::IRemoteConfigService>().FromInstance(remoteConfig);
        container->Bind<Analytics::IAnalyticsService>().FromInstance(analytics);
        container->Bind<Network::INetworkStatusAdapterFactory>().FromInstance(factory);
        container->Install<AppStateInstaller>();
        // The fakes and the installer's bindings have to be in place before the container starts
        // and the service is resolved.
        container->Start();
        bus = container->Resolve<engine::SignalBus>();
        bus->Subscribe<AppStateChangeSignal>([this](const AppStateChangeSignal& s) {
            journal.push_back(s.HasFocus ? "focus true" : "focus false");
        });
        bus->Subscribe<AppPauseSignal>([this](const AppPauseSignal& s) {
            journal.push_back(s.PauseStatus ? "pause true" : "pause false");
        });
        bus->Subscribe<AppQuitSignal>([this] { journal.push_back("quit"); });
        bus->Subscribe<AppNetworkStatusChangeSignal>([this](const AppNetworkStatusChangeSignal& s) {
            // Asks the service at the moment the signal arrives, which shows whether its state was
            // updated first. The service member is assigned further down, so no network signal may
            // fire before that.
            journal.push_back(std::string("network ") + (s.IsConnected ? "true" : "false") + " seen as " +
                              (service->HasNetworkConnection() ? "true" : "false"));
        });
        service = container->Resolve<IAppStateService>();
    }
    // Disposing in the destructor body lets the service tear down while the test app, the journal
    // and the fakes, all members, still exist.
    ~AppStateServiceTest() override { container->Dispose(); }

    void Bootstrap() {
        auto task = service->Bootstrap();
        // The task must finish at once even though the configuration and the connection test are
        // still pending. The journal is then emptied so that tests see only what follows the
        // bootstrap.
        ASSERT_TRUE(task.IsCompleted());
        journal.clear();
    }
    engine::App& App() { return testApp.app(); }

    // Declared first, so it is built before the container and destroyed after it; the service
    // reads the focus state from this app.
    engine::testing::TestApp testApp;
    Journal journal;
    std::shared_ptr<FakeRemoteConfig> remoteConfig = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeAdapterFactory> factory = std::make_shared<FakeAdapterFactory>();
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<engine::SignalBus> bus;
    std::shared_ptr<IAppStateService> service;
};

TEST_F(AppStateServiceTest, LifecycleEventsBecomeAnalyticsAndSignalsInOrder) {
    Bootstrap();
    struct Case {
        const char* name;
        void (*raise)(engine::App&);
        Journal expected;
        bool hasFocusAfter;
    };
    // The cases share one service and run in order, so each starts from the focus the previous one
    // left. Pause and resume expect true because "coming back" restored the focus, and because
    // pausing does not touch it.
    const std::vector<Case> cases = {
        {"leaving",
         [](engine::App& a) { a.RaiseFocus(false); },
         {"track app/background", "focus false"},
         false},
        {"coming back",
         [](engine::App& a) { a.RaiseFocus(true); },
         {"track app/foreground", "focus true"},
         true},
        {"pause", [](engine::App& a) { a.RaisePause(true); }, {"pause true"}, true},
        {"resume", [](engine::App& a) { a.RaisePause(false); }, {"pause false"}, true},
        // The engine reports the focus loss of quitting first; the quit event is tracked before its signal.
        {"quitting",
         [](engine::App& a) { a.RaiseQuit(); },
         {"track app/background", "focus false", "track app/quit", "quit"},
         false},
    };
    for (const auto& c : cases) {
        journal.clear();
        c.raise(App());
        EXPECT_EQ(journal, c.expected) << c.name;
        EXPECT_EQ(service->HasFocus(), c.hasFocusAfter) << c.name;
    }
}

TEST_F(AppStateServiceTest, HasFocusStartsFromTheEngine) {
    App().RaiseFocus(false);
    auto other = std::make_shared<AppStateService>();
    container->InjectInto(*other);
    EXPECT_FALSE(other->HasFocus());
    // The fixture's service was injected while the app had focus and has not been bootstrapped, so
    // it is not subscribed and keeps its first value. Only the newly injected one sees the loss.
    EXPECT_TRUE(service->HasFocus());
}

TEST_F(AppStateServiceTest, PauseAndQuitStillArriveAfterTheBootstrapSceneIsGone) {
    engine::World& world = App().GetWorld();
    engine::Scene& bootstrapScene = world.GetActiveScene();
    Bootstrap();
    engine::Scene& home = world.CreateScene("NewQuorbeline");
    // The new scene becomes active before the old one is destroyed, as in a scene change. The
    // provider objects were created while the old scene was active, so they would go with it if
    // they had not been marked to survive.
    world.SetActiveScene(home);
    world.DestroyScene(bootstrapScene);
    testApp.Frame();

    App().RaisePause(true);
    App().RaiseQuit();
    EXPECT_EQ(journal,
              (Journal{"pause true", "track app/background", "focus false", "track app/quit", "quit"}));
}

TEST_F(AppStateServiceTest, ChoosesTheAdapterByTheNetworkSettingKnownAtTheStart) {
    struct Case {
        const char* name;
        bool configReadyBefore;
        std::optional<Json> setting;
        std::string expectedKind;
        std::vector<int> expectedArguments;
    };
    const std::vector<Case> cases = {
        {"configuration not ready yet, as in the bootstrap order", false, Json(true), "system", {7}},
        {"ready, setting true", true, Json(true), "request", {5, 7}},
        {"ready, setting as text", true, Json(" TRUE "), "request", {5, 7}},
        {"ready, setting false", true, Json(false), "system", {7}},
        // Only the defaults' lower-case "networkStatusByRequest" is set then, which is another key.
        {"ready, setting absent", true, std::nullopt, "system", {7}},
    };
    for (const auto& c : cases) {
        auto config = std::make_shared<FakeRemoteConfig>();
        auto adapters = std::make_shared<FakeAdapterFactory>();
        // The sub-container replaces only the configuration and the adapter factory. The signal
        // bus and analytics are not bound here and come from the parent.
        auto local = container->CreateSubContainer();
        local->Bind<RemoteConfig::IRemoteConfigService>().FromInstance(config);
        local->Bind<Network::INetworkStatusAdapterFactory>().FromInstance(adapters);
        if (c.setting) config->values["NetworkStatusByRequest"] = *c.setting;
        config->values["networkStatusByRequest"] = true;
        if (c.configReadyBefore) config->ready.TrySetResult();

        auto other = std::make_shared<AppStateService>();
        local->InjectInto(*other);
        other->Bootstrap().Forget();
        // For the first case the setting arrives only now. The read was suspended during the
        // bootstrap, so the flag was false and the system adapter was made with {7}; completing
        // the source sets the flag but makes no second adapter. For the ready cases this call
        // changes nothing.
        config->ready.TrySetResult();
        ASSERT_TRUE(adapters->made) << c.name;
        EXPECT_EQ(adapters->made->kind, c.expectedKind) << c.name;
        EXPECT_EQ(adapters->arguments, c.expectedArguments) << c.name;
        other->LateDispose();
    }
}

TEST_F(AppStateServiceTest, NetworkCheckTestsOnceBeforeListeningAndStarting) {
    Bootstrap();
    FakeAdapter& adapter = *factory->made;
    EXPECT_TRUE(service->HasNetworkConnection()) << "taken from the adapter at once";
    EXPECT_EQ(adapter.testTimeouts, (std::vector<int>{3}));
    // The first test is still unanswered, so the service must not have subscribed or started the
    // adapter yet.
    EXPECT_TRUE(adapter.listeners.empty());
    EXPECT_FALSE(adapter.started);

    // Answers false where the adapter had claimed true, so the check below proves that the tested
    // result replaces the provisional one.
    adapter.testResult.TrySetResult(false);
    EXPECT_FALSE(service->HasNetworkConnection());
    EXPECT_EQ(adapter.listeners.size(), 1u);
    EXPECT_TRUE(adapter.started);

    // The new state is visible before the signal fires.
    adapter.Report(true);
    adapter.Report(false);
    // The journal holds only the two reports: the first test's change from true to false fired no
    // signal.
    EXPECT_EQ(journal, (Journal{"network true seen as true", "network false seen as false"}));
}

TEST_F(AppStateServiceTest, AFailingFirstTestEndsTheNetworkCheckWithALoggedError) {
    engine::Log::Capture capture;
    Bootstrap();
    FakeAdapter& adapter = *factory->made;
    // The exception surfaces at the service's await and ends that routine before it subscribes or
    // starts the adapter. Nobody awaits the routine, so the log is where the failure shows.
    adapter.testResult.TrySetException(std::make_exception_ptr(std::runtime_error("probe broke")));
    EXPECT_TRUE(adapter.listeners.empty());
    EXPECT_FALSE(adapter.started);
    EXPECT_TRUE(capture.Contains("probe broke"));
    // Focus handling does not depend on the network check.
    App().RaiseFocus(false);
    EXPECT_EQ(journal, (Journal{"track app/background", "focus false"}));
}

TEST_F(AppStateServiceTest, TestNetworkConnectionForwardsTheTimeout) {
    Bootstrap();
    FakeAdapter& adapter = *factory->made;
    // Completes the bootstrap's own test and also gives the later call its answer, so the task
    // below is finished on return. The recorded timeouts are 3 from the first check and 9 from the
    // caller.
    adapter.testResult.TrySetResult(true);
    auto result = service->TestNetworkConnection(9);
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_EQ(adapter.testTimeouts, (std::vector<int>{3, 9}));
}

TEST_F(AppStateServiceTest, LateDisposeLetsGoOfEverything) {
    Bootstrap();
    FakeAdapter& adapter = *factory->made;
    adapter.testResult.TrySetResult(true);
    ASSERT_EQ(adapter.listeners.size(), 1u);

    // The adapter reference stays valid because the factory also owns the adapter. The fixture's
    // destructor disposes the container again afterwards.
    container->Dispose();
    EXPECT_TRUE(adapter.stopped);
    EXPECT_TRUE(adapter.listeners.empty());
    App().RaiseFocus(false);
    App().RaisePause(true);
    // Pause is raised before this frame and quit after it, so silence is checked on both sides of
    // the frame that follows the providers' destruction.
    testApp.Frame();
    App().RaiseQuit();
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace Services::AppState
