#pragma once
// One start of the food and washing services for tests, over the saving service and a store that may
// outlive the run, with the configuration sets read from the shipped data files.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Clock.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/saving/ISavingService.h"
#include "foundation/saving/SavingInstaller.h"
#include "pet/food/FoodConfigSet.h"
#include "pet/food/FoodServiceInstaller.h"
#include "pet/food/IFoodService.h"
#include "pet/testing/EconomyTestRun.h"
#include "pet/washing/IWashingService.h"
#include "pet/washing/SoapConfigSet.h"
#include "pet/washing/WashingServiceInstaller.h"

namespace Game::Economy::Testing {

struct StockTestRun : EconomyTestRun {
    explicit StockTestRun(std::shared_ptr<engine::KeyValueStore> keptStore = nullptr,
                          FakeRemoteConfig::Overrides remote = {})
        : EconomyTestRun(std::move(keptStore), std::move(remote)) {
        const std::filesystem::path assets(PET_ASSETS_DIR);
        container->Bind<engine::IClock>().FromInstance(std::make_shared<engine::FakeClock>());
        container->DeclareSignal<::Services::AppState::AppStateChangeSignal>().OptionalSubscriber();
        container->DeclareSignal<::Services::Bootstrap::AppBootstrappedSignal>().OptionalSubscriber();
        container->Install<::Services::Saving::SavingInstaller>();
        using Game::Services::Food::FoodConfigSet;
        using Game::Services::Washing::SoapConfigSet;
        container->Bind<FoodConfigSet>().FromInstance(
            std::make_shared<FoodConfigSet>(FoodConfigSet::Load(assets / std::string(FoodConfigSet::kAssetPath))));
        container->Bind<SoapConfigSet>().FromInstance(
            std::make_shared<SoapConfigSet>(SoapConfigSet::Load(assets / std::string(SoapConfigSet::kAssetPath))));
        container->Install<Game::Services::Food::FoodServiceInstaller>();
        container->Install<Game::Services::Washing::WashingServiceInstaller>();
        Start();
        saving = container->Resolve<::Services::Saving::ISavingService>();
        food = container->Resolve<Game::Services::Food::IFoodService>();
        washing = container->Resolve<Game::Services::Washing::IWashingService>();
    }

    // The bootstrap's order: the saving load, then food before washing.
    StockTestRun& Bootstrapped() {
        saving->Bootstrap();
        food->Bootstrap();
        washing->Bootstrap();
        return *this;
    }
    // The saving service writes every package on focus loss.
    void LoseFocus() { bus->Fire(::Services::AppState::AppStateChangeSignal{false}); }

    std::shared_ptr<::Services::Saving::ISavingService> saving;
    std::shared_ptr<Game::Services::Food::IFoodService> food;
    std::shared_ptr<Game::Services::Washing::IWashingService> washing;
};

}  // namespace Game::Economy::Testing
