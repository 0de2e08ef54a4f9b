/*
 * Assembles the prefabs that the root navigators can show and places two shared pieces, the locker
 * and the header, on layers between those of the navigators. RootNavigatorsTemplates only builds
 * settings, so it needs nothing installed. The two install functions look up the navigators'
 * layout root by name and hang their objects under it, which is why they belong after the
 * navigators' own installation. ShowRootHeader is a later, separate step that injects the header's
 * canvas and switches it on.
 */
#include "ui/root/RootNavigatorsLayout.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/ui/RectTransform.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderInstaller.h"
#include "ui/kit/layout/UILockerInstaller.h"
#include "ui/loader/LoaderAlert.h"
#include "ui/main/MainScreen.h"
#include "ui/main/MainScreenPrefabs.h"
#include "ui/modals/ModalPrefabs.h"
#include "ui/notifications/GameNotificationScreen.h"
#include "ui/screens/bootstrap/BootstrapUIScreen.h"
#include "ui/screens/fridge/FridgeScreen.h"
#include "ui/screens/melting/MeltingScreen.h"

namespace UI::Root {
namespace {

// Builds a screen with no content of its own: a rectangle stretched over its parent that carries
// just the TScreen component. The rectangle is returned so that the caller can reach the game
// object a prefab has to hand back.
template <class TScreen>
engine::RectTransform* FullScreen(const char* name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->Stretch();
    rect->GetGameObject()->AddComponent<TScreen>();
    return rect;
}

engine::Prefab BootstrapScreenPrefab() {
    // Transparent: the bootstrap scene's splash shows through.
    return {"BootstrapUIScreen", [](engine::Transform* parent) {
                return FullScreen<ScreensNavigator::Screens::BootstrapUI::BootstrapUIScreen>(
                           "BootstrapUIScreen", parent)
                    ->GetGameObject();
            }};
}

}  // namespace

// Both lists are taken by value and moved on into the main screen's prefab, so a caller that still
// needs its list must pass a copy.
Navigation::RootNavigatorsSettings RootNavigatorsTemplates(std::vector<Navigation::ScreenTemplate> ownedTabs,
                                                           std::vector<engine::Prefab> mainScreenOverlays) {
    Navigation::RootNavigatorsSettings settings;
    settings.screens.templates = {
        Navigation::ScreenTemplate::Of<ScreensNavigator::Screens::BootstrapUI::BootstrapUIScreen>(
            BootstrapScreenPrefab()),
        Navigation::ScreenTemplate::Of<ScreensNavigator::Screens::Main::MainScreen>(
            ScreensNavigator::Screens::Main::MainScreenPrefabs::MainScreen(
                ScreensNavigator::Screens::Main::MainScreenPrefabs::TabTemplates(std::move(ownedTabs)),
                std::move(mainScreenOverlays))),
        Navigation::ScreenTemplate::Of<Screens::Fridge::FridgeScreen>(Screens::Fridge::FridgeScreen::Prefab()),
        Navigation::ScreenTemplate::Of<Screens::Melting::MeltingScreen>(Screens::Melting::MeltingScreen::Prefab()),
    };
    settings.modals.templates = Modals::ModalTemplates();
    settings.alerts.templates = {Navigation::ScreenTemplate::Of<Loader::LoaderAlert>(Loader::LoaderAlert::Prefab())};
    settings.gameNotifications.templates = {
        Navigation::ScreenTemplate::Of<GameNotificationsNavigator::Screens::GameNotificationScreen>(
            GameNotificationsNavigator::Screens::GameNotificationScreen::Prefab())};
    return settings;
}

// The half step puts the locker between two layers: with a step of 100 the order is 350, above the
// notifications at 300 and below the alerts at 400. The division is on integers, so a step of 1
// would leave no gap.
void InstallRootLocker(engine::Container& container) {
    using Navigation::RootNavigatorsInstaller;
    // Layers go screens, modals, notifications, alerts, one step apart.
    constexpr int kUnderAlerts =
        3 * RootNavigatorsInstaller::SortingOrderStep + RootNavigatorsInstaller::SortingOrderStep / 2;
    // If the layout root is not found, the locker is created with a null parent instead of
    // failing.
    engine::GameObject* root = engine::GameObject::Find(RootNavigatorsInstaller::LayoutRootName);
    container.Install(*Kit::Layout::UILockerInstaller::CreateRootLocker(
        kUnderAlerts, root ? root->GetTransform() : nullptr));
}

void InstallRootHeader(engine::Container& container) {
    using Navigation::RootNavigatorsInstaller;
    using ScreensNavigator::Components::Header::HeaderInstaller;
    // One and a half steps: with a step of 100 this is 150, above the screens at 100 and below the
    // modals at 200.
    constexpr int kBetweenScreensAndModals =
        RootNavigatorsInstaller::SortingOrderStep + RootNavigatorsInstaller::SortingOrderStep / 2;
    engine::GameObject* root = engine::GameObject::Find(RootNavigatorsInstaller::LayoutRootName);
    container.Install(*HeaderInstaller::CreateHeader(kBetweenScreensAndModals, root ? root->GetTransform() : nullptr));
}

// Starts from the resolved Header and climbs to its parent, the canvas, since that is the object
// to wake. Without a header or a parent it returns and shows nothing.
void ShowRootHeader(engine::Container& container) {
    using ScreensNavigator::Components::Header::Header;
    const std::shared_ptr<Header> header = container.Resolve<Header>();
    engine::Transform* canvasTransform = header ? header->GetTransform()->GetParent() : nullptr;
    if (!canvasTransform) return;
    engine::GameObject* canvas = canvasTransform->GetGameObject();
    // Injection comes before activation, so the components under the canvas have their
    // dependencies when they wake.
    engine::InjectGameObject(container, canvas);
    canvas->SetActive(true);
}

}  // namespace UI::Root
