/*
 * Starts an offscreen app, binds the fakes into the project container, installs the root
 * navigators and resolves the modals queue for the tests. `Start` must run before `modals` is
 * used, and the owned tabs and screen bindings have to be chosen before it, because it consumes
 * them. The fixture keeps pointers to the same fakes it binds, so a test can steer them and read
 * what they recorded. Requests that wait follow one pattern: note the request, create a completion
 * source, and suspend on its task until the test answers.
 */
#pragma once
// Modals on the game's root modals queue, drawn offscreen on a phone-sized screen, with scripted services:
// settings, the ads SDK, rewarded advertisements, analytics, remote configuration and permissions.
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/ads/service/IAdsService.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/IPermissions.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/signals/SignalBus.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Ui.h"
#include "foundation/app/settings/ISettingsService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"
#include "ui/modals/DefaultModal.h"
#include "ui/main/testing/StandInOwnedScreens.h"
#include "ui/root/RootNavigatorsLayout.h"

namespace UI::Modals::Testing {

// Stores only the music and sound flags; the other getters give fixed answers and their setters
// drop the value. The two switches start in different states, music on and sound off.
class FakeSettings final : public Services::Settings::ISettingsService {
public:
    void Bootstrap() override {}
    bool GetVibrationStatus() const override { return true; }
    void SetVibrationStatus(bool) override {}
    bool GetMusicStatus() const override { return music; }
    void SetMusicStatus(bool on) override { music = on; }
    bool GetSFXStatus() const override { return sfx; }
    void SetSFXStatus(bool on) override { sfx = on; }
    bool IsTruGetMicroPermission() const override { return false; }
    void SetIsTruGetMicroPermission(bool) override {}
    bool music = true;
    bool sfx = false;
};

// Offers no rewarded advertisement and counts how often the debug menu was asked for.
class CountingAds final : public Services::Ads::IAdsService {
public:
    engine::Task<> PreBootstrap() override { co_return; }
    void Bootstrap() override {}
    bool IsRewardedAvailable() const override { return false; }
    engine::Task<bool> TryShowRewarded() override { co_return false; }
    void ShowDebugMenu() override { ++debugMenus; }
    int debugMenus = 0;
};

// Each rewarded request waits until the test answers it with Finish.
class ScriptedRewarded final : public Game::Services::AdsMonetization::IAdsMonetizationService {
public:
    void Bootstrap() override {}
    engine::Task<bool> TryShowRewarded(std::string placement) override {
        placements.push_back(std::move(placement));
        // Replaces the source of any earlier request, so `Finish` answers the newest one.
        pending.emplace();
        // The task is taken out first, so the wait holds its own handle and does not reach through
        // `pending`, which a later request replaces.
        const engine::SharedTask<bool> answer = pending->GetTask();
        co_return co_await answer;
    }
    engine::Task<bool> TryShowInterstitial(std::string placement) override {
        interstitials.push_back(std::move(placement));
        // Without the hold the answer comes at once. With it, `interstitialShown` is read when
        // `CloseInterstitial` runs, so a test may still change it while the request waits.
        if (!holdInterstitials) co_return interstitialShown;
        interstitialPending.emplace();
        const engine::SharedTask<bool> answer = interstitialPending->GetTask();
        co_return co_await answer;
    }
    // With holdInterstitials, each interstitial stays up until the test closes it.
    void CloseInterstitial() {
        if (interstitialPending) interstitialPending->TrySetResult(interstitialShown);
    }
    void Finish(bool rewarded) {
        // Before the first request there is no source, and the call does nothing.
        if (pending) pending->TrySetResult(rewarded);
    }
    std::vector<std::string> placements;
    std::vector<std::string> interstitials;
    bool interstitialShown = false;  // what every interstitial request answers
    bool holdInterstitials = false;
    std::optional<engine::CompletionSource<bool>> interstitialPending;
    std::optional<engine::CompletionSource<bool>> pending;
};

// The microphone is not granted yet; each request waits until the test answers it with Answer.
class ScriptedPermissions final : public engine::IPermissions {
public:
    engine::PermissionStatus Status(std::string_view) const override { return status; }
    engine::Task<engine::PermissionStatus> Request(std::string_view permission) override {
        // Copied into a string, since the view may not outlive the call.
        requests.emplace_back(permission);
        pending.emplace();
        const engine::SharedTask<engine::PermissionStatus> answer = pending->GetTask();
        co_return co_await answer;
    }
    // Completes the waiting request but leaves `status` alone. A test that wants `Status` to
    // report the new state has to set that field itself.
    void Answer(engine::PermissionStatus answer) {
        if (pending) pending->TrySetResult(answer);
    }
    engine::PermissionStatus status = engine::PermissionStatus::Denied;
    std::vector<std::string> requests;
    std::optional<engine::CompletionSource<engine::PermissionStatus>> pending;
};

// Setup is an explicit `Start` call and not `SetUp`, so a derived fixture can pass extra templates
// or replace bindings before anything is built.
class ModalTestBed : public ::testing::Test {
protected:
    // Extra templates go on the modals queue (and the root stack) beside the game's own.
    void Start(std::vector<Navigation::ScreenTemplate> extra = {},
               std::vector<Navigation::ScreenTemplate> extraScreens = {}) {
        // The last argument of 0 keeps a value that is already in the environment, so a run can
        // choose another video driver from outside.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        ASSERT_TRUE(app.app().Extension<engine::Graphics>().UseOffscreen(540, 960, &error)) << error;
        // The same size as the offscreen target, so tap coordinates and drawn positions share one
        // space.
        app.app().Extension<engine::InputSystem>().SetScreenSize(540, 960);
        auto& c = *project.GetContainer();
        // A fixture that declares signals before starting has installed the bus already.
        if (!c.HasLocalBinding<engine::SignalBus>()) c.Install<engine::SignalBusInstaller>();
        c.Bind<engine::KeyValueStore>().FromInstance(store);
        // The cast turns the pointer to the fake into a pointer to the interface under which it is
        // bound; the bindings below do the same.
        c.Bind<Services::Settings::ISettingsService>().FromInstance(
            std::static_pointer_cast<Services::Settings::ISettingsService>(settings));
        c.Bind<Services::Ads::IAdsService>().FromInstance(std::static_pointer_cast<Services::Ads::IAdsService>(ads));
        c.Bind<Game::Services::AdsMonetization::IAdsMonetizationService>().FromInstance(
            std::static_pointer_cast<Game::Services::AdsMonetization::IAdsMonetizationService>(rewarded));
        c.Bind<Services::Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<Services::Analytics::IAnalyticsService>(analytics));
        c.Bind<Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<Services::RemoteConfig::IRemoteConfigService>(remoteConfig));
        c.Bind<engine::IPermissions>().FromInstance(std::static_pointer_cast<engine::IPermissions>(permissions));
        // Called once the fake services are bound and before the navigators are installed, so a
        // replacement set by a test takes effect here.
        bindOwnedScreens(c);
        // Moves the tabs out of the fixture, so `Start` is meant to run once per test.
        Navigation::RootNavigatorsSettings templates = UI::Root::RootNavigatorsTemplates(std::move(ownedTabs));
        for (auto& t : extra) templates.modals.templates.push_back(std::move(t));
        for (auto& t : extraScreens) templates.screens.templates.push_back(std::move(t));
        c.Install<Navigation::RootNavigatorsInstaller>(std::move(templates));
        engine::UiFactory::CreateEventSystem();
        project.Start();
        // Possible only now, after the navigators are installed and the project has started.
        modals = c.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootModals);
    }
    // Googletest calls this before the fixture's members are destroyed, so the container is
    // disposed while the app and the fakes still exist.
    void TearDown() override { project.GetContainer()->Dispose(); }

    // Finds the child by its path under the modal and averages two opposite corners. Corners at
    // (100, 200) and (300, 260) give (200, 230). A path that matches nothing gives a default
    // vector, so check the path first when a tap seems to have no effect.
    static engine::Vector2 CentreOf(DefaultModal* modal, const std::string& path) {
        engine::Transform* t = modal->GetGameObject()->GetTransform()->Find(path);
        if (!t) return {};
        const auto c = t->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return (engine::Vector2(c[0].x, c[0].y) + engine::Vector2(c[2].x, c[2].y)) * 0.5f;
    }
    static float PopupY(DefaultModal* m) { return m->_popup.Get()->GetAnchoredPosition().y; }
    static float PopupAlpha(DefaultModal* m) { return m->_popupCanvasGroup.Get()->GetAlpha(); }
    void Tap(engine::Vector2 at) { app.app().Extension<engine::InputSimulator>().Tap(at); }
    // The actions of the category's events, in order.
    std::vector<std::string> Actions(const std::string& category) const {
        // An empty result means that no event of this category was tracked.
        std::vector<std::string> actions;
        for (const auto& e : analytics->Events())
            if (e.category == category) actions.push_back(e.action);
        return actions;
    }

    // The main screen's tabs that higher folders own, and their requests bound under their keys: stand-ins,
    // unless a test above those folders sets the real ones before Start.
    std::vector<Navigation::ScreenTemplate> ownedTabs =
        UI::Root::ScreensNavigator::Screens::Main::Testing::StandInTabTemplates();
    // A function object and not a direct call, so a test can swap it before `Start`.
    std::function<void(engine::Container&)> bindOwnedScreens =
        &UI::Root::ScreensNavigator::Screens::Main::Testing::BindStandInOwnedScreens;

    // Declared before `project`, so it is destroyed after it.
    engine::testing::TestApp app;
    engine::ProjectContext project;
    // Kept in memory and created per fixture, so stored values do not carry over from one test to
    // the next.
    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    // Null until `Start` resolves it.
    std::shared_ptr<Navigation::QueueNavigator> modals;
    std::shared_ptr<FakeSettings> settings = std::make_shared<FakeSettings>();
    std::shared_ptr<CountingAds> ads = std::make_shared<CountingAds>();
    std::shared_ptr<ScriptedRewarded> rewarded = std::make_shared<ScriptedRewarded>();
    std::shared_ptr<Services::Analytics::InMemoryAnalyticsService> analytics =
        std::make_shared<Services::Analytics::InMemoryAnalyticsService>();
    std::shared_ptr<Game::Properties::Testing::FakeRemoteConfig> remoteConfig =
        std::make_shared<Game::Properties::Testing::FakeRemoteConfig>();
    std::shared_ptr<ScriptedPermissions> permissions = std::make_shared<ScriptedPermissions>();
};

}  // namespace UI::Modals::Testing
