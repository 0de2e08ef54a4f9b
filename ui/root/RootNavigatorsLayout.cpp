#include "ui/root/RootNavigatorsLayout.h"

#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Prefab.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSprites.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "ui/kit/layout/UILockerInstaller.h"
#include "ui/kit/style/Palette.h"
#include "ui/loader/LoaderAlert.h"
#include "ui/modals/ModalPrefabs.h"
#include "ui/screens/bootstrap/BootstrapUIScreen.h"
#include "ui/main/MainScreen.h"
#include "ui/main/MainScreenPrefabs.h"

namespace UI::Root {
namespace {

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

engine::Prefab LoaderAlertPrefab() {
    return {"LoaderAlert", [](engine::Transform* parent) {
                engine::RectTransform* rect = FullScreen<Loader::LoaderAlert>("LoaderAlert", parent);
                rect->GetGameObject()->AddComponent<engine::Image>()->SetColor(
                    Kit::Style::Palette::LoaderBackdrop);
                engine::RectTransform* spinnerRect =
                    engine::RectTransform::Create("Spinner", rect->GetTransform());
                spinnerRect->SetSizeDelta({200, 200});
                // The turning part: a wheel of dots fading round from the leading one.
                auto* spinner = spinnerRect->GetGameObject()->AddComponent<engine::Image>();
                spinner->SetColor(engine::Color::Clear());
                spinner->SetRaycastTarget(false);
                constexpr int kDots = 8;
                for (int i = 0; i < kDots; ++i) {
                    const float angle = 2.0f * engine::Mathf::PI * static_cast<float>(i) / kDots;
                    engine::RectTransform* dotRect =
                        engine::RectTransform::Create("Dot", spinnerRect->GetTransform());
                    dotRect->SetSizeDelta({38, 38});
                    dotRect->SetAnchoredPosition({74 * std::cos(angle), 74 * std::sin(angle)});
                    auto* dot = dotRect->GetGameObject()->AddComponent<engine::Image>();
                    dot->SetSprite(engine::UiSprites::Circle(38));
                    engine::Color color = Kit::Style::Palette::OnAccent;
                    color.a = 1.0f - 0.8f * static_cast<float>(i) / kDots;
                    dot->SetColor(color);
                }
                rect->GetGameObject()->GetComponent<Loader::LoaderAlert>()->spinnerImage = spinner;
                return rect->GetGameObject();
            }};
}

}  // namespace

Navigation::RootNavigatorsSettings RootNavigatorsTemplates() {
    Navigation::RootNavigatorsSettings settings;
    settings.screens.templates = {
        Navigation::ScreenTemplate::Of<ScreensNavigator::Screens::BootstrapUI::BootstrapUIScreen>(
            BootstrapScreenPrefab()),
        Navigation::ScreenTemplate::Of<ScreensNavigator::Screens::Main::MainScreen>(
            ScreensNavigator::Screens::Main::MainScreenPrefabs::MainScreen(
                ScreensNavigator::Screens::Main::MainScreenPrefabs::TabTemplates())),
        ScreensNavigator::Screens::Main::MainScreenPrefabs::RootCustomizationTemplate(),
    };
    settings.modals.templates = Modals::ModalTemplates();
    settings.alerts.templates = {Navigation::ScreenTemplate::Of<Loader::LoaderAlert>(LoaderAlertPrefab())};
    return settings;
}

void InstallRootLocker(engine::Container& container) {
    using Navigation::RootNavigatorsInstaller;
    // Layers go screens, modals, notifications, alerts, one step apart.
    constexpr int kUnderAlerts =
        3 * RootNavigatorsInstaller::SortingOrderStep + RootNavigatorsInstaller::SortingOrderStep / 2;
    engine::GameObject* root = engine::GameObject::Find(RootNavigatorsInstaller::LayoutRootName);
    container.Install(*Kit::Layout::UILockerInstaller::CreateRootLocker(
        kUnderAlerts, root ? root->GetTransform() : nullptr));
}

}  // namespace UI::Root
