#pragma once
// One start of the economy services for tests: a container with the bus, a store that may outlive the
// run, the remote configuration of the built-in defaults with overrides, and a journal that the tests'
// subscribers write to in firing order.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/KeyValueStore.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "pet/needs/testing/PropertiesTestRun.h"

namespace Game::Economy::Testing {

using Game::Properties::Testing::FakeRemoteConfig;

class EconomyTestRun {
public:
    explicit EconomyTestRun(std::shared_ptr<engine::KeyValueStore> keptStore = nullptr,
                            FakeRemoteConfig::Overrides remote = {})
        : store(keptStore ? std::move(keptStore)
                          : std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory())),
          remoteConfig(std::make_shared<FakeRemoteConfig>(std::move(remote))) {
        engine::SignalBusInstaller::Install(*container);
        container->Bind<engine::KeyValueStore>().FromInstance(store);
        container->Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(remoteConfig));
    }
    ~EconomyTestRun() {
        if (container->IsStarted()) container->Dispose();
    }
    EconomyTestRun(const EconomyTestRun&) = delete;
    EconomyTestRun& operator=(const EconomyTestRun&) = delete;

    void Start() {
        container->Start();
        bus = container->Resolve<engine::SignalBus>();
    }

    // Writes what format gives for every signal of type T to the journal.
    template <class T, class F>
    void Record(F format) {
        bus->Subscribe<T>([this, format](const T& signal) { journal.push_back(format(signal)); });
    }

    std::shared_ptr<engine::KeyValueStore> store;
    std::shared_ptr<FakeRemoteConfig> remoteConfig;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<engine::SignalBus> bus;
    std::vector<std::string> journal;
};

}  // namespace Game::Economy::Testing
