/*
 * Fills the project container in one straight pass and then builds what needs a filled container.
 * Platform and configuration bindings come first. The screen, modal and alert templates are
 * collected in a local settings object and handed over whole to the navigators installer, and the
 * service installers and the entry point follow. After InstallBindings the code switches from
 * binding to resolving: it fills and shows the header, attaches the ad layers and injects the side
 * present. Scene builders are registered last, and the bootstrap scene is built on the spot.
 */
#include "app/GameComposition.h"

#include <memory>
#include <utility>

#include "ads/crosspromo/CrossPromoButton.h"
#include "ads/crosspromo/CrossPromoModal.h"
#include "ads/crosspromo/CrossPromoScreen.h"
#include "ads/adapter/AdStandInView.h"
#include "ads/monetization/PreInterAlert.h"
#include "ads/rateus/RateUsModal.h"
#include "ads/rateus/RateUsModalPrefab.h"
#include "ads/service/BannerOffsetProvider.h"
#include "app/AppEntryPointInstaller.h"
#include "app/installers/ConfigsInstaller.h"
#include "app/installers/GameServicesInstaller.h"
#include "app/installers/OwnedScreensInstaller.h"
#include "app/installers/PlatformInstaller.h"
#include "app/installers/ServicesInstaller.h"
#include "app/installers/TutorialsInstaller.h"
#include "customization/presenter/PresenterScreen.h"
#include "customization/presenter/CardPresenterScreen.h"
#include "engine/core/GameObject.h"
#include "engine/di/ObjectInjection.h"
#include "engine/scenes/SceneRegistry.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "home/contexts/GameContextsConfig.h"
#include "home/gauges/PropertiesPanelPrefab.h"
#include "home/scenes/ContextScenes.h"
#include "home/scenes/NewQuorbelineScene.h"
#include "minigames/framework/PlayMiniGameModal.h"
#include "minigames/framework/PlayMiniGameModalPrefab.h"
#include "minigames/framework/end/MiniGameEndPrefabs.h"
#include "progression/experience/ExperienceBarPrefab.h"
#include "progression/experience/GameTasksButtonPrefab.h"
#include "progression/dailyreward/DailyRewardScreen.h"
#include "progression/dailyreward/RewardsScreen.h"
#include "progression/fortunewheel/FortuneWheelScreen.h"
#include "progression/presents/BalloonPresent.h"
#include "progression/presents/PresentInstaller.h"
#include "progression/rewardmodal/RewardModal.h"
#include "progression/rewardmodal/RewardModalPrefab.h"
#include "progression/levelmap/LevelMapGameplayCameraManager.h"
#include "progression/levelmap/LevelMapScreen.h"
#include "progression/levelmap/LevelMapScreenPrefab.h"
#include "foundation/navigation/ScreenRequest.h"
#include "foundation/navigation/StackScreen.h"
#include "sdk/network/NetworkInstaller.h"
#include "ui/modals/NetworkModal.h"
#include "ui/header/Header.h"
#include "ui/root/RootNavigatorsLayout.h"
#include "ui/scenes/bootstrap/BootstrapScene.h"
#include "customization/scenes/CustomizationFaceScene.h"

namespace app {

void ComposeGame(engine::Context& project, const GameCompositionOptions& options) {
    engine::Container& container = *project.GetContainer();
    // Store and settings are bound as the caller's own instances, so the caller can build the
    // platform on the same two objects and all parties read and write the same data.
    container.Bind<engine::KeyValueStore>().FromInstance(options.store);
    container.Bind<engine::Settings>().FromInstance(options.settings);
    container.Install(PlatformInstaller(options.platform));
    container.Install(ConfigsInstaller(options.assetsDir));
    // The starting set of templates: the tabs, the cross promo button and a callback that builds
    // the tasks button under the safe area it is given. It is a local value, and the pushes below
    // extend its lists.
    Navigation::RootNavigatorsSettings templates = UI::Root::RootNavigatorsTemplates(
        OwnedScreensInstaller::TabTemplates(), {Game::Services::CrossPromo::CrossPromoButton::Prefab()},
        [](engine::Transform* safeArea) {
            UI::Root::ScreensNavigator::Components::Experience::GameTasksButtonPrefab::Build(safeArea);
        });
    // Elements are taken by non-const reference so that they can be moved into the list instead of
    // copied.
    for (Navigation::ScreenTemplate& screen : OwnedScreensInstaller::RootScreenTemplates())
        templates.screens.templates.push_back(std::move(screen));
    {
        using namespace UI::Root::ScreensNavigator::Screens::Presenter;
        // Pushed as PresenterScreen by whoever queues rewards; a new one for every push.
        templates.screens.templates.push_back(Navigation::ScreenTemplate::Of<CardPresenterScreen>(CardPresenterScreen::Prefab()));
    }
    // The list chosen decides which root navigator gets the template: screens, modals or alerts. A
    // new modal belongs in this list even if its subsystem also has full screens, as cross promo
    // does below.
    templates.modals.templates.push_back(
        Navigation::ScreenTemplate::Of<Ads::RateUs::RateUsModal>(Ads::RateUs::RateUsModalPrefab()));
    templates.modals.templates.push_back(Navigation::ScreenTemplate::Of<Game::Progression::RewardModal::RewardModal>(
        Game::Progression::RewardModal::RewardModalPrefab()));
    templates.modals.templates.push_back(Navigation::ScreenTemplate::Of<Game::MiniGames::PlayMiniGameModal>(
        Game::MiniGames::PlayMiniGameModalPrefab()));
    // The mini-game end contributes to two lists: its modals go in here and its screens further
    // down.
    for (auto& modal : Game::MiniGames::End::MiniGameEndModalTemplates()) templates.modals.templates.push_back(std::move(modal));
    templates.screens.templates.push_back(Navigation::ScreenTemplate::Of<Game::Services::DailyReward::DailyRewardScreen>(
        Game::Services::DailyReward::DailyRewardScreen::Prefab()));
    templates.screens.templates.push_back(Navigation::ScreenTemplate::Of<Game::Services::DailyReward::RewardsScreen>(
        Game::Services::DailyReward::RewardsScreen::Prefab()));
    templates.screens.templates.push_back(
        Navigation::ScreenTemplate::Of<Game::Progression::FortuneWheel::FortuneWheelScreen>(
            Game::Progression::FortuneWheel::FortuneWheelScreen::Prefab()));
    for (auto& screen : Game::MiniGames::End::MiniGameEndScreenTemplates())
        templates.screens.templates.push_back(std::move(screen));
    {
        using namespace UI::Root::ScreensNavigator::Screens::LevelMap;
        templates.screens.templates.push_back(Navigation::ScreenTemplate::Of<LevelMapScreen>(LevelMapScreenPrefab()));
        // The map's camera sleeps under the presenter, a screen of a folder above the map's.
        using Request = Navigation::ScreenRequest<Navigation::StackScreen>;
        // Bound under an id because the type is only a general request for a stack screen; a plain
        // binding could not tell this request from another of the same type. It names
        // PresenterScreen, the type the presenter is pushed as, and not the CardPresenterScreen
        // registered above.
        container.Bind<Request>()
            .FromInstance(std::make_shared<Request>(
                Request::For<UI::Root::ScreensNavigator::Screens::Presenter::PresenterScreen>()))
            .WithId(LevelMapGameplayCameraManager::PresenterScreenKey);
    }
    templates.screens.templates.push_back(Navigation::ScreenTemplate::Of<Game::Services::CrossPromo::CrossPromoScreen>(
        Game::Services::CrossPromo::CrossPromoScreen::Prefab()));
    templates.modals.templates.push_back(Navigation::ScreenTemplate::Of<Game::Services::CrossPromo::CrossPromoModal>(
        Game::Services::CrossPromo::CrossPromoModal::Prefab()));
    templates.alerts.templates.push_back(Navigation::ScreenTemplate::Of<Game::Services::AdsMonetization::PreInterAlert>(
        Game::Services::AdsMonetization::PreInterAlert::Prefab()));
    // The templates are moved away here, so a template pushed after this line would not reach the
    // navigators. The locker, the header and the search for the layout root below build on what
    // this installer sets up.
    container.Install<Navigation::RootNavigatorsInstaller>(std::move(templates));
    UI::Root::InstallRootLocker(container);
    UI::Root::InstallRootHeader(container);
    // The side present over the root screens, just above the header; kept with the root navigators.
    engine::GameObject* layoutRoot = engine::GameObject::Find(Navigation::RootNavigatorsInstaller::LayoutRootName);
    // The order lies one above the middle between the first and second step: with a step of 100 it
    // would be 100 + 50 + 1 = 151. If no layout root is found, the present is created without a
    // parent.
    auto* sidePresent = Game::Services::Presents::PresentInstaller::CreateSidePresent(
        Navigation::RootNavigatorsInstaller::SortingOrderStep + Navigation::RootNavigatorsInstaller::SortingOrderStep / 2 + 1,
        layoutRoot ? layoutRoot->GetTransform() : nullptr);
    // The installer is an existing object with a game object of its own, hence the dereferenced
    // pointer; the same object is needed again for the injection below.
    container.Install(*sidePresent);
    container.Install<ServicesInstaller>();
    // The modal is handed in as a request for a queue screen, so which modal reports on the
    // network is decided here.
    container.Install(Services::Network::NetworkInstaller(
        Navigation::ScreenRequest<Navigation::QueueScreen>::For<UI::Modals::NetworkModal>()));
    container.Install<GameServicesInstaller>();
    container.Install<OwnedScreensInstaller>();
    container.Install<TutorialsInstaller>();
    container.Install(AppEntryPointInstaller(options.openAtStart));
    // Ends the binding phase. Installers and bindings belong above this call, because the lines
    // below already resolve objects from the container.
    project.InstallBindings();
    // Both the header and its panel may be absent, and then the fill is skipped without an error.
    if (const auto header = container.TryResolve<UI::Root::ScreensNavigator::Components::Header::Header>();
        header && header->PropertiesPanel())
        UI::Scenes::Quorbeline::Components::BottomPanel::PropertiesPanelPrefab::Fill(*header->PropertiesPanel());
    // Checked separately from the panel, so a header without a properties panel still gets its
    // experience bar.
    if (const auto header = container.TryResolve<UI::Root::ScreensNavigator::Components::Header::Header>())
        UI::Root::ScreensNavigator::Components::Experience::ExperienceBarPrefab::FillHeaderSlot(
            header->_experienceBar.Get());
    // Shown only after both fills, so the header does not appear with empty slots.
    UI::Root::ShowRootHeader(container);
    Services::Ads::BannerOffsetProvider::AttachToRootLayers(container);
    Services::Ads::AdStandInView::CreateIfRendering(container);

    // The side present was created by hand before the services were bound, so its dependencies can
    // only be injected now.
    engine::InjectGameObject(container, sidePresent->GetGameObject());

    Game::Customization::Scenes::RegisterCustomizationFaceScene();
    // The home scene with the balloon present over its need screens.
    engine::SceneRegistry::Register(std::string(Game::Home::kNewQuorbelineSceneName), [](engine::SceneBuildContext& context) {
        // Runs when the scene is built, not during composition. It captures nothing, so it stays
        // valid after ComposeGame has returned, and each build of the scene creates its own
        // balloon after the scene's content.
        Game::Home::BuildNewQuorbelineScene(context);
        Game::Services::Presents::BalloonPresent::Create();
    });
    // Resolve is used here and its result dereferenced, so the contexts config must be bound by
    // now; unlike the header, it is not optional.
    Game::Home::RegisterContextScenes(*container.Resolve<Game::Contexts::Configs::GameContextsConfig>());
    // Built immediately, while the scenes above are only registered by name. It is what stands on
    // screen until the home scene replaces it.
    UI::Scenes::Bootstrap::BuildBootstrapScene(container);
}

}  // namespace app
