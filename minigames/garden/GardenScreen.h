#pragma once
// The garden tab: transparent, so the garden scene shows through it. Shown, it asks for an interstitial,
// fades in and loads the garden scene under its own loading indicator unless it is loaded; a load already
// running is joined, and the indicator comes down however the load ends. Header-only, so that the main
// screen, below this library, can open it.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/async/Routines.h"
#include "engine/async/SharedTask.h"
#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/scenes/SceneManager.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "minigames/garden/GardenGameplayCameraManager.h"
#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderSetup.h"
#include "ui/header/IHeaderSetupProvider.h"
#include "ui/kit/screens/FadingStackScreen.h"
#include "ui/main/quorbeline/utils/ScreenGameplayCameraManagerInstaller.h"

namespace UI::Root::ScreensNavigator::Screens::Garden {

// Its header leaves the garden the whole screen: only the level, the coins and the right-hand button.
class GardenScreen final : public UI::Kit::Screens::FadingStackScreen, public Components::Header::IHeaderSetupProvider {
public:
    static constexpr Navigation::ScreenTypeName<GardenScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Garden.GardenScreen"};
    static constexpr const char* SCENE_NAME = "Garden";
    static constexpr const char* InterstitialPlacement = "quorbelineScreenShown";

    static std::shared_ptr<const Components::Header::HeaderSetup> MakeSetup() {
        return std::make_shared<const Components::Header::HeaderSetup>(
            false, true, true, true, false, Components::Header::CoinPanelPosition::Center);
    }

    void SetLoaderUI(engine::GameObject* loader) { loaderUI = engine::Ref<engine::GameObject>(loader); }
    engine::GameObject* LoaderUI() const { return loaderUI.Get(); }

    void Inject(engine::Injector& in) override {
        in.TryResolve(_header);
        in.TryResolve(_scenesService);
        in.TryResolve(_ads);
        in.TryResolve(_analyticsService);
    }

    // On the root stack: a new setup on every read.
    std::shared_ptr<const Components::Header::HeaderSetup> GetHeaderSetup() const override { return MakeSetup(); }

    bool IsSceneLoaded() const { return _scenesService && _scenesService->IsLoaded(SCENE_NAME); }

    engine::Task<> TryLoadScene() {
        if (!_scenesService || IsSceneLoaded()) co_return;
        RunningLoad& running = Running();
        if (!running.task || running.task->IsCompleted() || running.scenes.lock() != _scenesService) {
            if (_analyticsService) _analyticsService->TrackEvent("garden", "open");
            running.scenes = _scenesService;
            running.task = engine::Routines::Run([scenes = _scenesService] { return Load(scenes); }).Share();
        }
        engine::SharedTask<> load = *running.task;
        engine::Ref<GardenScreen> self(this);
        if (engine::GameObject* loader = loaderUI.Get()) loader->SetActive(true);
        co_await load;
        if (GardenScreen* screen = self.Get())
            if (engine::GameObject* loader = screen->loaderUI.Get()) loader->SetActive(false);
    }

    void OnAppear(std::function<void()> onComplete) override {
        Entrance(engine::Ref<GardenScreen>(this), std::move(onComplete)).Forget();
    }

    // As the tab shown: its setup while it is the active tab screen, as the pet's is.
    void OnBecameActive() override {
        if (_header) _header->AddVisualSetup(_tabSetup);
        FadingStackScreen::OnBecameActive();
    }
    void OnBecameInactive() override {
        if (_header) _header->RemoveVisualSetup(_tabSetup);
        FadingStackScreen::OnBecameInactive();
    }
    void OnDestroy() override {
        if (_header) _header->RemoveVisualSetup(_tabSetup);
        FadingStackScreen::OnDestroy();
    }

private:
    // The load a garden screen started, joined by every garden screen of the same game while it runs.
    struct RunningLoad {
        std::weak_ptr<::Services::Scenes::IScenesService> scenes;
        std::optional<engine::SharedTask<>> task;
    };
    static RunningLoad& Running() {
        static RunningLoad running;
        return running;
    }

    static engine::Task<> Load(std::shared_ptr<::Services::Scenes::IScenesService> scenes) {
        try {
            ::Services::Scenes::ExtraBindings cameraManager = [](engine::Container& scene) {
                scene.Install<Quorbeline::Utils::ScreenGameplayCameraManagerInstaller<GardenGameplayCameraManager>>();
            };
            co_await scenes->LoadScene(SCENE_NAME, engine::LoadSceneMode::Single, std::move(cameraManager),
                                       ::Services::Scenes::ContainerMode::None, nullptr);
        } catch (const engine::OperationCanceledException&) {
            engine::Log::Warning("GardenScreen: the load of the garden was cancelled");
        } catch (const std::exception& e) {
            engine::Log::Error("GardenScreen: the garden could not be loaded: {}", e.what());
        }
    }

    static engine::Task<> Entrance(engine::Ref<GardenScreen> self, std::function<void()> onComplete) {
        if (std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> ads = self->_ads) {
            try {
                co_await ads->TryShowInterstitial(InterstitialPlacement);
            } catch (const std::exception& e) {
                engine::Log::Warning("GardenScreen: the interstitial failed: {}", e.what());
            }
        }
        GardenScreen* screen = self.Get();
        if (!screen) {
            // The navigator waits for its completion even from a screen that went meanwhile.
            if (onComplete) onComplete();
            co_return;
        }
        screen->FadingStackScreen::OnAppear(std::move(onComplete));
        co_await screen->TryLoadScene();
    }

    std::shared_ptr<Components::Header::Header> _header;
    std::shared_ptr<::Services::Scenes::IScenesService> _scenesService;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _ads;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<const Components::Header::HeaderSetup> _tabSetup = MakeSetup();
    engine::Ref<engine::GameObject> loaderUI;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Garden
