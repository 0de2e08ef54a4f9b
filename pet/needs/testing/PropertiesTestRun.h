/*
 * The constructor sets the clock, binds the two fakes and the kept store, installs the saving and
 * needs services and starts the container, in that order. After that a test moves things itself:
 * frames of testApp tick the container through the registered callback, Focus fires the app state
 * signal on the bus, and Get reads needs from the resolved service. To play a restart, a test can
 * build a second run on the same store with a later start time and a last quit time.
 */
#pragma once
// One run of the app's needs part for tests: its own stepped App whose wall clock starts at a given
// instant, a container with the saving service over a store that may outlive the run, a remote
// configuration of the built-in defaults with overrides, and an app session whose last quit time is given.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/async/CompletionSource.h"
#include "engine/core/App.h"
#include "engine/core/DateTime.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "foundation/app/IAppSessionService.h"
#include "foundation/saving/SavingInstaller.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/needs/PropertiesServicesInstaller.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "sdk/config/RemoteConfigDefaults.h"

namespace Game::Properties::Testing {

class FakeRemoteConfig final : public ::Services::RemoteConfig::IRemoteConfigService {
public:
    using Overrides = std::map<std::string, nlohmann::ordered_json, std::less<>>;

    explicit FakeRemoteConfig(Overrides overrides = {}) : values(std::move(overrides)) {
        // Completed at once, so code that awaits the configuration goes on without a frame
        // passing.
        ready.TrySetResult();
    }

    engine::SharedTask<> InitializationAwaiter() override { return ready.GetTask(); }
    engine::Task<> Bootstrap() override { co_return; }
    TirvelSdk::ParameterVariant GetValue(std::string_view key) const override {
        // An override wins over the built-in default of the same key. HasValue looks at the
        // overrides alone, so a key that has only a default answers false there and still has a
        // value here.
        const auto it = values.find(key);
        if (it != values.end()) return TirvelSdk::ParameterVariant(it->second);
        return Defaults().GetValue(key);
    }
    bool HasValue(std::string_view key) const override { return values.contains(key); }

    Overrides values;

private:
    static const Configs::RemoteConfig::RemoteConfigDefaults& Defaults() {
        // A function-local static, so the defaults file is read on the first miss and then shared
        // by later runs in the same process.
        static const auto defaults = Configs::RemoteConfig::RemoteConfigDefaults::Load(
            std::filesystem::path(PET_ASSETS_DIR) / Configs::RemoteConfig::RemoteConfigDefaults::kAssetPath);
        return defaults;
    }

    engine::CompletionSource<> ready;
};

class FakeAppSession final : public ::Services::AppSession::IAppSessionService {
public:
    FakeAppSession(std::shared_ptr<engine::IClock> clock, std::optional<engine::DateTime> lastQuit)
        : clock_(std::move(clock)), lastQuit_(lastQuit) {}

    void Bootstrap() override {}
    engine::DateTime GetLastSessionQuitTime() override {
        // With no quit time given, the current time stands in, so the time away comes out as zero.
        return lastQuit_ ? *lastQuit_ : engine::DateTime::Now(*clock_);
    }
    // Agrees with the quit time: a run with an earlier quit is the second session, one without is
    // the first.
    int GetSessionNumber() const override { return lastQuit_ ? 2 : 1; }

private:
    std::shared_ptr<engine::IClock> clock_;
    std::optional<engine::DateTime> lastQuit_;
};

class PropertiesTestRun {
public:
    static constexpr std::int64_t kFirstStart = 1767225600000;  // 2026-01-01T00:00:00Z

    // lastQuit empty: no earlier run left a quit time. The service is bound and started, not bootstrapped.
    PropertiesTestRun(std::shared_ptr<engine::KeyValueStore> keptStore, std::int64_t startUnixMs,
                      FakeRemoteConfig::Overrides remote = {}, std::optional<engine::DateTime> lastQuit = {})
        : store(std::move(keptStore)), remoteConfig(std::make_shared<FakeRemoteConfig>(std::move(remote))) {
        // The clock is set before any service is built, so what the services read while starting
        // is already the given instant.
        testApp.clock().SetUtcNowUnixMs(startUnixMs);
        // Sixty minutes keep local time and UTC apart, so a test can notice code that takes one
        // for the other.
        testApp.clock().SetLocalOffsetMinutes(60);
        auto clock = testApp.app().ClockPtr();
        engine::SignalBusInstaller::Install(*container);
        container->Bind<engine::KeyValueStore>().FromInstance(store);
        container->Bind<engine::IClock>().FromInstance(clock);
        container->DeclareSignal<::Services::AppState::AppStateChangeSignal>().OptionalSubscriber();
        container->Install<::Services::Saving::SavingInstaller>();
        container->Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(remoteConfig);
        container->Bind<::Services::AppSession::IAppSessionService>().FromInstance(
            std::make_shared<FakeAppSession>(clock, lastQuit));
        container->Install<Game::Services::Properties::PropertiesServicesInstaller>();
        container->Start();
        service = container->Resolve<Game::Services::Properties::IPropertiesService>();
        bus = container->Resolve<engine::SignalBus>();
        // The callback holds a bare container pointer, so it does not keep the container alive;
        // the destructor has to remove it first.
        tick = testApp.app().AddTick(engine::Phase::Update, engine::TickOrder::Tickables,
                                     [c = container.get()] { c->Tick(); });
    }
    ~PropertiesTestRun() {
        // The tick goes first so that no frame can reach a disposed container, then the service
        // reference is dropped, and only then is the container disposed.
        testApp.app().RemoveTick(tick);
        service.reset();
        container->Dispose();
    }
    PropertiesTestRun(const PropertiesTestRun&) = delete;
    PropertiesTestRun& operator=(const PropertiesTestRun&) = delete;

    // Focus loss writes every save package.
    void Focus(bool hasFocus) { bus->Fire(::Services::AppState::AppStateChangeSignal{hasFocus}); }
    engine::DateTime LocalNow() { return engine::DateTime::Now(testApp.clock()); }
    std::int64_t UtcNowUnixMs() { return testApp.clock().UtcNowUnixMs(); }

    template <class T>
    std::shared_ptr<T> Get() {
        return service->PropertiesSet().Get<T>();
    }

    // Public so that a test can keep the store and hand it to the next run.
    std::shared_ptr<engine::KeyValueStore> store;
    std::shared_ptr<FakeRemoteConfig> remoteConfig;
    // Declared before the container, service and bus, so it is destroyed after them and the app
    // and its clock are still there while they go.
    engine::testing::TestApp testApp;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<Game::Services::Properties::IPropertiesService> service;
    std::shared_ptr<engine::SignalBus> bus;

private:
    engine::App::TickId tick = 0;
};

}  // namespace Game::Properties::Testing
