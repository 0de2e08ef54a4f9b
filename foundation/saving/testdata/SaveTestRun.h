/*
 * Builds a container over a store that the caller owns jointly, so that successive runs can share
 * stored data. The constructor binds the surroundings, installs the saving part, registers the
 * record kinds, starts the container and resolves the services. It neither migrates nor loads: the
 * caller runs the migrator and then Bootstrap, in that order.
 */
#pragma once
// One run of the app's saving part over a given store: the container with the saving installer, the
// stand-in record kinds registered, and the focus signal that the app-state service would fire.
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/platform/IAppInfo.h"
#include "engine/signals/SignalBus.h"
#include "engine/signals/SignalBusInstaller.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "foundation/saving/ISavingService.h"
#include "foundation/saving/SavingInstaller.h"
#include "foundation/saving/SavingService.h"
#include "foundation/saving/migrations/Migrator.h"
#include "foundation/saving/testdata/SaveTestRecords.h"

namespace SaveTest {

// Only the version varies between runs; the migrator records it in the first session. The other
// answers are fixed.
class FakeAppInfo final : public engine::IAppInfo {
public:
    explicit FakeAppInfo(std::string version) : version_(std::move(version)) {}
    std::string Version() const override { return version_; }
    std::string PackageId() const override { return "com.example.pet"; }
    std::filesystem::path DataDirectory() const override { return "."; }
    std::string DeviceUniqueId() const override { return "device"; }

private:
    std::string version_;
};

class SaveTestRun {
public:
    explicit SaveTestRun(std::shared_ptr<engine::KeyValueStore> store, std::string appVersion = "1.0.0")
        : container_(std::make_shared<engine::Container>()) {
        engine::SignalBusInstaller::Install(*container_);
        container_->Bind<engine::KeyValueStore>().FromInstance(std::move(store));
        // A fake clock keeps the run independent of real time.
        container_->Bind<engine::IClock>().FromInstance(std::make_shared<engine::FakeClock>());
        container_->Bind<engine::IAppInfo>().FromInstance(
            std::make_shared<FakeAppInfo>(std::move(appVersion)));
        container_->DeclareSignal<Services::AppState::AppStateChangeSignal>().OptionalSubscriber();
        container_->Install<Services::Saving::SavingInstaller>();
        // The registry is resolved by its id, which works only after the installer has run.
        // Registering before Start means the kinds are known before any service is used.
        RegisterKinds(
            *container_->Resolve<engine::TypeRegistry>(Services::Saving::SavingService::kTypeRegistryId));
        container_->Start();
        saving = container_->Resolve<Services::Saving::ISavingService>();
        migrator = container_->Resolve<Migrations::Migrator>();
        bus_ = container_->Resolve<engine::SignalBus>();
    }
    // Gives up this object's references to the services before the container is disposed of.
    ~SaveTestRun() {
        saving.reset();
        migrator.reset();
        container_->Dispose();
    }

    // Takes the place of the platform's focus change; tests pass false to have changed packages
    // written to the store.
    void Focus(bool hasFocus) { bus_->Fire(Services::AppState::AppStateChangeSignal{hasFocus}); }
    engine::SignalBus& Bus() { return *bus_; }

    std::shared_ptr<Services::Saving::ISavingService> saving;
    std::shared_ptr<Migrations::Migrator> migrator;

private:
    std::shared_ptr<engine::Container> container_;
    std::shared_ptr<engine::SignalBus> bus_;
};

}  // namespace SaveTest
