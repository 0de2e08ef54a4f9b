/*
 * Loads the game's configuration while the container is being set up and binds the results as
 * ready-made instances, so reading and parsing happen here and not on first use. Two sets come
 * from the bound Settings, the rest from the asset directory. Some loads sit in a try block that
 * logs and carries on; an exception from one of the others leaves InstallBindings, and the
 * bindings after it are not made. The customization items must load before the access table and
 * the chests, which are built against them.
 */
#include "app/installers/ConfigsInstaller.h"

#include <memory>
#include <string>

#include "care/prefab/QuorbelinePrefab.h"
#include "care/squishing/SquishingSoundConfig.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/platform/ILocalization.h"
#include "engine/data/Settings.h"
#include "foundation/engine/audio/AudioConfig.h"
#include "home/contexts/ContextControlSystemSettings.h"
#include "home/contexts/GameContextsConfig.h"
#include "home/scenes/NewQuorbelineScene.h"
#include "minigames/framework/MiniGameConfigsSet.h"
#include "pet/audio/PetSoundsConfig.h"
#include "pet/food/FoodConfigSet.h"
#include "pet/newanimations/StaticStateConfig.h"
#include "care/prefab/QuorbelineBody.h"
#include "pet/customization/CustomizationItemsSet.h"
#include "pet/customization/CustomizationItemsAccessSetConfig.h"
#include "pet/customization/CustomizationsChestsSetConfig.h"
#include "pet/visualizers/NeedPropsArt.h"
#include "pet/washing/SoapConfigSet.h"
#include "progression/gametasks/configs/GameTaskConfigsSet.h"
#include "progression/gametasks/descriptions/GameTasksDescriptionsSetConfig.h"
#include "sdk/config/BundledRemoteConfig.h"
#include "sdk/config/RemoteConfigDefaults.h"
#include "sdk/config/assets/AdsConfig.h"
#include "sdk/config/assets/AnalyticsConfig.h"
#include "sdk/config/assets/MiniGamesScenesConfig.h"

namespace app {

namespace {

// Each on its own: chests that cannot be read leave the access table in use, and the other way round.
void BindCustomizationAccessAndChests(engine::Container& container, const std::filesystem::path& assetsDir,
                                      const Game::Quorbeline::View::Customization::CustomizationItemsSet& items) {
    using Game::Quorbeline::View::Customization::CustomizationItemsAccessSetConfig;
    using Game::Quorbeline::View::Customization::CustomizationsChestsSetConfig;
    // The access table is read against the item set already loaded, so both must come from the
    // same asset directory. A std::exception ends here in the log and the chests below are still
    // tried.
    try {
        container.Bind<CustomizationItemsAccessSetConfig>().FromInstance(
            std::make_shared<CustomizationItemsAccessSetConfig>(CustomizationItemsAccessSetConfig::Load(assetsDir, items)));
    } catch (const std::exception& e) {
        engine::Log::Error("the customization access table could not be loaded: {}", e.what());
    }
    try {
        // Without a current App the chests get a null catalog pointer instead of a failed lookup,
        // so this also runs where no App exists. Localization is optional in the same way, through
        // TryResolve.
        auto* app = engine::App::TryCurrent();
        container.Bind<CustomizationsChestsSetConfig>().FromInstance(
            std::make_shared<CustomizationsChestsSetConfig>(CustomizationsChestsSetConfig::Load(
                assetsDir, items, container.TryResolve<engine::ILocalization>(),
                app ? &app->Extension<engine::AssetCatalog>() : nullptr)));
    } catch (const std::exception& e) {
        engine::Log::Error("the customization chests could not be loaded: {}", e.what());
    }
}

}  // namespace

void ConfigsInstaller::InstallBindings(engine::Container& container) {
    // Resolve, not TryResolve: the two configs below are built by dereferencing these settings, so
    // they have to be bound before this installer runs.
    const auto settings = container.Resolve<engine::Settings>();
    container.Bind<Configs::AdsConfig>().FromInstance(
        std::make_shared<Configs::AdsConfig>(Configs::AdsConfig::FromSettings(*settings)));
    container.Bind<Configs::AnalyticsConfig>().FromInstance(
        std::make_shared<Configs::AnalyticsConfig>(Configs::AnalyticsConfig::FromSettings(*settings)));
    using Configs::RemoteConfig::RemoteConfigDefaults;
    // The load has no try block around it, so an exception from it stops the installation here,
    // before the bundled remote config, the foods and everything after them is bound.
    container.Bind<RemoteConfigDefaults>().FromInstance(std::make_shared<RemoteConfigDefaults>(
        RemoteConfigDefaults::Load(_assetsDir / std::string(RemoteConfigDefaults::kAssetPath))));
    using Configs::RemoteConfig::BundledRemoteConfig;
    container.Bind<BundledRemoteConfig>().FromInstance(std::make_shared<BundledRemoteConfig>(
        BundledRemoteConfig::Load(_assetsDir / std::string(BundledRemoteConfig::kAssetPath))));
    using Game::Services::Food::FoodConfigSet;
    // Kept in a local pointer because the set is used twice: its sprites are registered with the
    // App's asset catalog first, then the same object is bound. Without a current App the
    // registration is skipped and the set is bound all the same.
    auto foods = std::make_shared<FoodConfigSet>(FoodConfigSet::Load(
        _assetsDir / std::string(FoodConfigSet::kAssetPath), container.TryResolve<engine::ILocalization>()));
    if (auto* app = engine::App::TryCurrent()) foods->RegisterSprites(app->Extension<engine::AssetCatalog>());
    container.Bind<FoodConfigSet>().FromInstance(foods);
    using Game::Services::Washing::SoapConfigSet;
    // Follows the same steps as the foods: load, register with the catalog if an App is current,
    // then bind that one object. Binding a second, freshly loaded set would hand out one that had
    // not been registered.
    auto soaps = std::make_shared<SoapConfigSet>(SoapConfigSet::Load(
        _assetsDir / std::string(SoapConfigSet::kAssetPath), container.TryResolve<engine::ILocalization>()));
    if (auto* app = engine::App::TryCurrent()) soaps->RegisterAssets(app->Extension<engine::AssetCatalog>());
    container.Bind<SoapConfigSet>().FromInstance(soaps);
    using Game::Services::MiniGames::MiniGameConfigsSet;
    container.Bind<MiniGameConfigsSet>().FromInstance(std::make_shared<MiniGameConfigsSet>(
        MiniGameConfigsSet::LoadOrEmpty(_assetsDir, container.TryResolve<engine::ILocalization>())));
    container.Bind<Configs::MiniGamesScenesConfig>().FromInstance(
        std::make_shared<Configs::MiniGamesScenesConfig>(Configs::MiniGamesScenesConfig::Load(
            _assetsDir / std::string(Configs::MiniGamesScenesConfig::kAssetPath))));
    container.Bind<Game::Contexts::Configs::GameContextsConfig>().FromInstance(
        std::make_shared<Game::Contexts::Configs::GameContextsConfig>(
            Game::Contexts::Configs::GameContextsConfig::Load(_assetsDir)));
    container.Bind<Game::Contexts::ContextController::ContextControlSystemSettings>().FromInstance(
        std::make_shared<Game::Contexts::ContextController::ContextControlSystemSettings>(
            Game::Contexts::ContextController::ContextControlSystemSettings::Load(_assetsDir)));
    // The mixer is taken through AudioSystem::Current() with no check for an absent one, unlike
    // the TryCurrent() calls in this function, so the audio system has to be up before this line.
    container.Bind<Services::Audio::AudioConfig>().FromInstance(
        std::make_shared<Services::Audio::AudioConfig>(
            Services::Audio::AudioConfig::Load(_assetsDir, engine::AudioSystem::Current().Mixer())));
    container.Bind<Game::Quorbeline::Audio::PetSoundsConfig>().FromInstance(
        std::make_shared<Game::Quorbeline::Audio::PetSoundsConfig>(
            Game::Quorbeline::Audio::PetSoundsConfig::Load(_assetsDir)));
    container.Bind<Game::Care::SquishingSoundConfig>().FromInstance(
        std::make_shared<Game::Care::SquishingSoundConfig>(Game::Care::SquishingSoundConfig::Load(_assetsDir)));
    container.Bind<Game::NewAnimations::StaticStateConfigs>().FromInstance(
        std::make_shared<Game::NewAnimations::StaticStateConfigs>(
            Game::NewAnimations::LoadStaticStateConfigs(_assetsDir)));
    // A body that cannot be read leaves the home scene without its pet (logged there), not the game.
    try {
        // The id sets this prefab apart from other bindings of the general type engine::Prefab, so
        // whoever wants the pet has to ask with kQuorbelinePrefabId as well as the type. The body
        // is read first and the prefab built from it, both inside the try block, so a
        // std::exception from either step is logged.
        container.Bind<engine::Prefab>()
            .FromInstance(std::make_shared<engine::Prefab>(
                Game::Care::QuorbelinePrefab::Create(Game::Care::QuorbelineBody::Load(_assetsDir))))
            .WithId(std::string(Game::Home::kQuorbelinePrefabId));
    } catch (const std::exception& e) {
        engine::Log::Error("the pet's body could not be loaded: {}", e.what());
    }
    // Without its items the pet wears nothing but what it was born with.
    std::shared_ptr<Game::Quorbeline::View::Customization::CustomizationItemsSet> customizationItems;
    // The pointer is declared outside the try block so that the step after it can tell whether the
    // load worked: it stays null if Load throws.
    try {
        auto* app = engine::App::TryCurrent();
        customizationItems = Game::Quorbeline::View::Customization::CustomizationItemsSet::Load(
            _assetsDir, container.TryResolve<engine::ILocalization>(),
            app ? &app->Extension<engine::AssetCatalog>() : nullptr);
        container.Bind<Game::Quorbeline::View::Customization::CustomizationItemsSet>().FromInstance(customizationItems);
    } catch (const std::exception& e) {
        engine::Log::Error("the customization items could not be loaded: {}", e.what());
    }
    // The helper takes the items by reference, so a null pointer must not get this far. When the
    // items failed to load, the access table and the chests are skipped with them, and the log
    // holds the one error from the items.
    if (customizationItems) BindCustomizationAccessAndChests(container, _assetsDir, *customizationItems);
    // A std::exception here costs the flies and dirt pieces alone; the game task configs and their
    // descriptions below are still bound.
    try {
        container.Bind<Game::Quorbeline::Visualizers::NeedPropsArt>().FromInstance(
            Game::Quorbeline::Visualizers::NeedPropsArt::Load(_assetsDir));
    } catch (const std::exception& e) {
        engine::Log::Error("the flies and dirt pieces could not be made: {}", e.what());
    }
    using Game::Services::GameTasks::GameTaskConfigsSet;
    container.Bind<GameTaskConfigsSet>().FromInstance(
        std::make_shared<GameTaskConfigsSet>(GameTaskConfigsSet::LoadOrEmpty(_assetsDir)));
    using Game::Services::GameTasks::Descriptions::GameTasksDescriptionsSetConfig;
    container.Bind<GameTasksDescriptionsSetConfig>().FromInstance(
        std::make_shared<GameTasksDescriptionsSetConfig>(GameTasksDescriptionsSetConfig::LoadOrEmpty(_assetsDir)));
}

}  // namespace app
