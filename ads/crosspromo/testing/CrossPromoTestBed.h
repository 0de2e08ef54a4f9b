/*
 * Wires the real promotion service, presenter and views into a project container whose other
 * services are small fakes, then lets a test drive frames and taps. A test fills the fakes and
 * values first and calls Begin once, which binds everything, starts the project, bootstraps the
 * service and fires the bootstrapped signal. The navigators, bus and service pointers are null
 * until then. The fakes are shared between the bed and the container, so a test can change them or
 * read what they recorded while the game runs.
 */
#pragma once
// The cross-promotion in a test: its service, presenter and views on the game's root navigators, drawn
// offscreen on a phone-sized screen; pictures come from a PromoPictureServer. Remote values, the session number,
// the tutorial and the store are the test's; the analytics and the URL opener record what they are given.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ads/crosspromo/CrossPromoModal.h"
#include "ads/crosspromo/CrossPromoPresenterInstaller.h"
#include "ads/crosspromo/CrossPromoScreen.h"
#include "ads/crosspromo/CrossPromoServiceInstaller.h"
#include "ads/crosspromo/testing/PromoPictureServer.h"
#include "contracts/ads/crosspromo/ICrossPromoService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "engine/core/GameObject.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/IAppInfo.h"
#include "engine/platform/IUrlOpener.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/signals/SignalBus.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "foundation/app/IAppSessionService.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "foundation/navigation/StackNavigator.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "ui/root/RootNavigatorsLayout.h"

namespace Game::Services::CrossPromo::Testing {

// Keeps each event as one line, so a test can compare the whole history, order and repeats
// included, with a list of strings.
class RecordingAnalytics final : public ::Services::Analytics::IAnalyticsService {
public:
    engine::Task<> Bootstrap() override { co_return; }
    void TrackEvent(std::string category, std::string action, nlohmann::ordered_json parameters,
                    nlohmann::ordered_json) override {
        // Null parameters add nothing, so an event may be just "category/action"; with parameters
        // it reads like cross_promo_item/promo_click {"name":"Race"}. An empty object is not null
        // and would still add " {}". The last argument of TrackEvent is not recorded.
        events.push_back(category + "/" + action + (parameters.is_null() ? "" : " " + parameters.dump()));
    }
    void SetUserProperty(std::string, nlohmann::ordered_json) override {}
    engine::Task<std::optional<std::string>> GetAnalyticsAppInstanceID() override { co_return std::nullopt; }
    std::vector<std::string> events;
};

// Records links without opening them.
class RecordingUrlOpener final : public engine::IUrlOpener {
public:
    bool OpenUrl(std::string_view url) override {
        // Recorded before the check, so a refused link shows up in the list too; the return value
        // alone tells whether it was allowed.
        opened.emplace_back(url);
        return IsAllowed(url);
    }
    std::vector<std::string> opened;
};

class Session final : public ::Services::AppSession::IAppSessionService {
public:
    void Bootstrap() override {}
    engine::DateTime GetLastSessionQuitTime() override { return {}; }
    int GetSessionNumber() const override { return number; }
    // Read at each call, so a test may change the number after Begin as well as before.
    int number = 1;
};

class Tutorial final : public ::Services::Tutorial::ITutorialService {
public:
    void Bootstrap() override {}
    bool IsStepCompleted(::Services::Tutorial::TutorialStep step) override { return completed.contains(step); }
    // Completing a step only stores it, and no signal is sent from here. A test that needs
    // listeners to hear of it must fire TutorialStepCompleted on the bus itself.
    void SetStepCompleted(::Services::Tutorial::TutorialStep step) override { completed.insert(step); }
    bool IsGameFlowTutorialCompleted() override { return gameFlowCompleted; }
    std::set<::Services::Tutorial::TutorialStep> completed;
    // Independent of the completed steps: adding steps does not change it, and it starts as true.
    bool gameFlowCompleted = true;
};

// Only the directory varies; the version, package and device id are constant, so two beds look
// like the same installation.
class DataDirectoryInfo final : public engine::IAppInfo {
public:
    explicit DataDirectoryInfo(std::filesystem::path dir) : dir_(std::move(dir)) {}
    std::string Version() const override { return "1.0.0"; }
    std::string PackageId() const override { return "com.example.pet"; }
    std::filesystem::path DataDirectory() const override { return dir_; }
    std::string DeviceUniqueId() const override { return "device"; }

private:
    std::filesystem::path dir_;
};

// One run of the game as far as the cross-promotion goes. Set the remote values, the session and the
// tutorial, then Begin(); a second bed over the same store and data directory is the next run.
class CrossPromoBed {
public:
    using Values = Game::Properties::Testing::FakeRemoteConfig::Overrides;

    CrossPromoBed(std::shared_ptr<engine::KeyValueStore> store, std::filesystem::path dataDir)
        : store(std::move(store)), dataDir(std::move(dataDir)) {}
    ~CrossPromoBed() {
        // Disposal happens in the body, while the app and the other fields are still alive for the
        // services to use. A bed that never finished starting its project is not disposed.
        if (began) project.GetContainer()->Dispose();
    }

    // `extra` binds what a test adds (its own templates go in `templates` before).
    void Begin(std::function<void(engine::Container&)> extra = {}) {
        // The final 0 keeps a driver already chosen in the environment. The variable has to be set
        // before graphics starts, because SDL reads it when video is initialised.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        // A gtest ASSERT leaves just the function it stands in and requires a void return type, so
        // Begin cannot return a value.
        ASSERT_TRUE(graphics().UseOffscreen(540, 960, &error)) << error;
        // Input uses the same 540 by 960 size as the drawing surface, so a point computed from the
        // layout lands on the same spot when tapped.
        app.app().Extension<engine::InputSystem>().SetScreenSize(540, 960);
        auto& c = *project.GetContainer();
        c.Install<engine::SignalBusInstaller>();
        c.DeclareSignal<::Services::Bootstrap::AppBootstrappedSignal>();
        c.DeclareSignal<::Services::Tutorial::TutorialStepCompleted>().OptionalSubscriber();
        c.Bind<engine::KeyValueStore>().FromInstance(store);
        c.Bind<engine::IAppInfo>().FromInstance(std::make_shared<DataDirectoryInfo>(dataDir));
        // The values are copied here, so later edits to the bed's own map have no effect; change
        // remote->values for that.
        remote->values = values;
        Bind<::Services::RemoteConfig::IRemoteConfigService>(remote);
        Bind<::Services::Analytics::IAnalyticsService>(analytics);
        Bind<engine::IUrlOpener>(urlOpener);
        Bind<::Services::AppSession::IAppSessionService>(session);
        Bind<::Services::Tutorial::ITutorialService>(tutorial);
        Navigation::RootNavigatorsSettings settings = UI::Root::RootNavigatorsTemplates();
        // The templates are what lets the navigators create these views by type. They must be
        // added before the settings are moved into the installer below.
        settings.modals.templates.push_back(
            Navigation::ScreenTemplate::Of<CrossPromoModal>(CrossPromoModal::Prefab()));
        settings.screens.templates.push_back(
            Navigation::ScreenTemplate::Of<CrossPromoScreen>(CrossPromoScreen::Prefab()));
        c.Install<Navigation::RootNavigatorsInstaller>(std::move(settings));
        c.Install<CrossPromoServiceInstaller>();
        c.Install<CrossPromoPresenterInstaller>();
        // Extra bindings come after the bed's own and before the project starts, so they are in
        // place when objects are first created.
        if (extra) extra(c);
        engine::UiFactory::CreateEventSystem();
        project.Start();
        began = true;
        bus = c.Resolve<engine::SignalBus>();
        modals = c.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootModals);
        screens = c.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
        service = c.Resolve<ICrossPromoService>();
        // The service reads its remote values before the signal goes out, so whoever reacts to the
        // signal finds the lists and the popup record ready.
        service->Bootstrap();
        bus->Fire<::Services::Bootstrap::AppBootstrappedSignal>();
    }

    // The interface is named by the caller and T is deduced, as in
    // Bind<engine::IUrlOpener>(urlOpener). The container shares ownership of the very object the
    // test holds.
    template <class I, class T>
    void Bind(const std::shared_ptr<T>& instance) {
        project.GetContainer()->Bind<I>().FromInstance(std::static_pointer_cast<I>(instance));
    }

    engine::Graphics& graphics() { return app.app().Extension<engine::Graphics>(); }
    // Frames until `done`, letting the loopback server answer; false when it never came.
    bool Until(const std::function<bool()>& done, int frames = 300) {
        auto& http = app.app().Extension<engine::HttpClient>();
        for (int i = 0; i < frames; ++i) {
            // Tested before each frame, so a condition that already holds costs none. With 300
            // frames there are up to 301 checks, the last one after the final frame.
            if (done()) return true;
            http.WaitForActivity(10);
            app.Frame();
        }
        return done();
    }
    // Corners 0 and 2 lie on a diagonal, so their average is the centre: (100, 200) and (300, 260)
    // give (200, 230). The object must have a RectTransform.
    static engine::Vector2 CentreOf(engine::Transform* t) {
        const auto c = t->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return (engine::Vector2(c[0].x, c[0].y) + engine::Vector2(c[2].x, c[2].y)) * 0.5f;
    }
    // A tap at the centre of the object at `path` under `root`, then a few frames.
    void Tap(engine::GameObject* root, const std::string& path) {
        // A null root and an unknown path both end in the assertion below, which prints the path.
        engine::Transform* t = root ? root->GetTransform()->Find(path) : nullptr;
        ASSERT_NE(t, nullptr) << path;
        app.app().Extension<engine::InputSimulator>().Tap(CentreOf(t));
        app.Frames(3);
    }
    // Null when no modal is open or when the current one is of another type. It needs the
    // navigator that Begin resolves.
    CrossPromoModal* Modal() const { return dynamic_cast<CrossPromoModal*>(modals->GetCurrent()); }

    std::shared_ptr<engine::KeyValueStore> store;
    std::filesystem::path dataDir;
    Values values;
    // Declared before the project, so it is destroyed after it, and the container's objects never
    // outlive the app they run in.
    engine::testing::TestApp app;
    engine::ProjectContext project;
    std::shared_ptr<Game::Properties::Testing::FakeRemoteConfig> remote =
        std::make_shared<Game::Properties::Testing::FakeRemoteConfig>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingUrlOpener> urlOpener = std::make_shared<RecordingUrlOpener>();
    std::shared_ptr<Session> session = std::make_shared<Session>();
    std::shared_ptr<Tutorial> tutorial = std::make_shared<Tutorial>();
    std::shared_ptr<engine::SignalBus> bus;
    std::shared_ptr<Navigation::QueueNavigator> modals;
    std::shared_ptr<Navigation::StackNavigator> screens;
    std::shared_ptr<ICrossPromoService> service;
    bool began = false;
};

}  // namespace Game::Services::CrossPromo::Testing
