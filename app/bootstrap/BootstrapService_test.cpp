/*
 * Runs the real bootstrap in a test container whose services are fakes, and checks the order of
 * its steps and how it fails. The fakes share one Journal: each step adds a line to it, and the
 * fixture adds the progress signals and the closing signal to the same list, so one comparison
 * covers the whole sequence. A test sets gates or a failing line first, then calls Compose to bind
 * and start the container, then app.Frame to let the steps run. Failure signals are collected
 * apart, in failures.
 */
#include "app/bootstrap/BootstrapService.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/CompletionSource.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/ProjectContext.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/bootstrap/AppLoadingProgressSignal.h"
#include "foundation/bootstrap/BootstrapFailedSignal.h"
#include "app/bootstrap/BootstrapInstaller.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "sdk/config/assets/AnalyticsConfig.h"
#include "sdk/studio/Tirvel.h"
#include "ui/screens/bootstrap/BootstrapUIScreen.h"

namespace Services::Bootstrap {
namespace {

using UI::Root::ScreensNavigator::Screens::BootstrapUI::BootstrapUIScreen;

// What the fakes were asked, in order; the step named in `throwing` fails. A step with a gate waits for
// it; the others complete at once.
struct Journal {
    std::vector<std::string> lines;
    // Compared with the whole line, so an asynchronous step is named with its suffix:
    // "IOffersService.Bootstrap done" fails after the gate, "IOffersService.Bootstrap started"
    // before it.
    std::string throwing;
    bool cancels = false;  // the failing step ends with a cancellation of its own instead
    // Keyed by the bare step name, without the " started" or " done" that throwing needs.
    std::map<std::string, std::shared_ptr<engine::CompletionSource<>>> gates;

    // Records the line before failing, so the failing step is the last line in the journal; the
    // failure tests compare lines.back() with it.
    void Step(const std::string& name) {
        lines.push_back(name);
        if (name != throwing) return;
        if (cancels) throw engine::OperationCanceledException();
        throw std::runtime_error(name + " broke");
    }
    // Takes the name by value because the coroutine may still be waiting at a gate after the
    // caller's temporary string is gone.
    engine::Task<> AsyncStep(std::string name) {
        Step(name + " started");
        // Looks up with find because operator[] would insert a null source for a step without a
        // gate, and the await would then go through a null pointer.
        if (auto it = gates.find(name); it != gates.end()) co_await it->second->GetTask();
        Step(name + " done");
    }
    // Has to be called before the step is reached, or the step passes without waiting. A second
    // call for the same name replaces the source, and completing the first then no longer releases
    // a step that starts later.
    std::shared_ptr<engine::CompletionSource<>> Gate(const std::string& name) {
        return gates[name] = std::make_shared<engine::CompletionSource<>>();
    }
};

class FakeSession final : public AppSession::IAppSessionService {
public:
    explicit FakeSession(Journal& j) : j_(j) {}
    void Bootstrap() override {
        j_.Step("IAppSessionService.Bootstrap");
        // Stays 0 until Bootstrap has passed Step, so the migrator sees 1 only if the session was
        // started before it.
        number_ = 1;
    }
    engine::DateTime GetLastSessionQuitTime() override { return {}; }
    int GetSessionNumber() const override { return number_; }

private:
    Journal& j_;
    int number_ = 0;
};

class FakeAppState final : public AppState::IAppStateService {
public:
    explicit FakeAppState(Journal& j) : j_(j) {}
    bool HasFocus() const override { return true; }
    bool HasNetworkConnection() const override { return false; }
    engine::Task<> Bootstrap() override { return j_.AsyncStep("IAppStateService.Bootstrap"); }
    engine::Task<bool> TestNetworkConnection(int) override { co_return false; }

private:
    Journal& j_;
};

class FakeRemoteConfig final : public RemoteConfig::IRemoteConfigService {
public:
    explicit FakeRemoteConfig(Journal& j) : j_(j) {}
    // ready_ is not completed by this fake, so its Bootstrap finishing does not release anyone who
    // awaits this.
    engine::SharedTask<> InitializationAwaiter() override { return ready_.GetTask(); }
    engine::Task<> Bootstrap() override { return j_.AsyncStep("IRemoteConfigService.Bootstrap"); }
    TirvelSdk::ParameterVariant GetValue(std::string_view) const override {
        // Throws instead of inventing a value, so a read during the bootstrap would show up as a
        // failed step.
        throw std::logic_error("unused");
    }
    bool HasValue(std::string_view) const override { return false; }

private:
    Journal& j_;
    engine::CompletionSource<> ready_;
};

// Appears in the journal at two points: PreBootstrap as a started and done pair near the
// beginning, Bootstrap as a single line close to the end.
class FakeAds final : public Ads::IAdsService {
public:
    explicit FakeAds(Journal& j) : j_(j) {}
    engine::Task<> PreBootstrap() override { return j_.AsyncStep("IAdsService.PreBootstrap"); }
    void Bootstrap() override { j_.Step("IAdsService.Bootstrap"); }
    bool IsRewardedAvailable() const override { return false; }
    engine::Task<bool> TryShowRewarded() override { co_return false; }
    void ShowDebugMenu() override {}

private:
    Journal& j_;
};

class FakeAnalytics final : public Analytics::IAnalyticsService {
public:
    explicit FakeAnalytics(Journal& j) : j_(j) {}
    engine::Task<> Bootstrap() override { return j_.AsyncStep("IAnalyticsService.Bootstrap"); }
    void TrackEvent(std::string, std::string, nlohmann::ordered_json, nlohmann::ordered_json) override {}
    void SetUserProperty(std::string, nlohmann::ordered_json) override {}
    engine::Task<std::optional<std::string>> GetAnalyticsAppInstanceID() override { co_return std::nullopt; }

private:
    Journal& j_;
};

class FakeSettings final : public Settings::ISettingsService {
public:
    explicit FakeSettings(Journal& j) : j_(j) {}
    void Bootstrap() override { j_.Step("ISettingsService.Bootstrap"); }
    bool GetVibrationStatus() const override { return true; }
    void SetVibrationStatus(bool) override {}
    bool GetMusicStatus() const override { return true; }
    void SetMusicStatus(bool) override {}
    bool GetSFXStatus() const override { return true; }
    void SetSFXStatus(bool) override {}
    bool IsTruGetMicroPermission() const override { return false; }
    void SetIsTruGetMicroPermission(bool) override {}

private:
    Journal& j_;
};

class FakeOffers final : public Offers::IOffersService {
public:
    explicit FakeOffers(Journal& j) : j_(j) {}
    engine::Task<> Bootstrap() override { return j_.AsyncStep("IOffersService.Bootstrap"); }
    engine::Task<bool> TryReceiveOffer(std::string) override { co_return false; }
    Offers::Offer GetOfferById(const std::string&) const override { return {}; }

private:
    Journal& j_;
};

// Notes whether the migrator has recorded the install version by the time the packages load.
class FakeSaving final : public Saving::ISavingService {
public:
    // Given the same store object that Compose binds for the container, so it can see what the
    // migrator wrote there.
    FakeSaving(Journal& j, std::shared_ptr<engine::KeyValueStore> store) : j_(j), store_(std::move(store)) {}
    void Bootstrap() override {
        // The line itself carries the result: if the saving service came up before the migrator
        // had run, the text would lack "after migration" and the comparison with
        // kToTheParallelStep would fail.
        j_.Step(store_->HasKey(Migrations::Migrator::kInstallVersionKey)
                    ? "ISavingService.Bootstrap after migration"
                    : "ISavingService.Bootstrap");
    }
    void ReportDamaged(const std::string&, const std::string&) override {}

protected:
    std::shared_ptr<Saving::SaveContainerBase> GetPackageOfType(const std::string&,
                                                                const Saving::SavePackageType&) override {
        return nullptr;
    }

private:
    Journal& j_;
    std::shared_ptr<engine::KeyValueStore> store_;
};

class FakeNotifications final : public Notifications::INotificationService {
public:
    explicit FakeNotifications(Journal& j) : j_(j) {}
    void Bootstrap() override { j_.Step("INotificationService.Bootstrap"); }
    void CreateNotification(std::string, std::string, engine::DateTime) override {}
    void CancelAllNotifications() override {}

private:
    Journal& j_;
};

class FakeProductAnalytics final : public engine::IProductAnalytics {
public:
    explicit FakeProductAnalytics(Journal& j) : j_(j) {}
    engine::Task<engine::DependencyStatus> CheckAndFixDependencies() override {
        co_await j_.AsyncStep("CheckAndFixDependencies");
        // Read after the wait, so a test may still change status while the gate is closed.
        co_return status;
    }
    const engine::AnalyticsApp& DefaultInstance() override {
        j_.Step("DefaultInstance");
        return app_;
    }
    void LogEvent(const std::string&, const std::vector<engine::AnalyticsParameter>&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    std::string AppInstanceId() override { return {}; }

    // Public so that a test can choose the outcome; the fixture keeps its own pointer to this fake
    // for that purpose.
    engine::DependencyStatus status = engine::DependencyStatus::Available;

private:
    Journal& j_;
    engine::AnalyticsApp app_;
};

class FakeAttribution final : public engine::IAttribution {
public:
    void Init(std::string, std::string) override {}
    void Start() override {}
    void LogEvent(const std::string&, const engine::StringMap&) override {}
    // The first test expects this text back from the studio SDK's device properties, which shows
    // that the getter set in BootstrapTirvel reaches the bound attribution object.
    std::string DeviceId() const override { return "attribution-device"; }
};

class FakeAppInfo final : public engine::IAppInfo {
public:
    // The migrator is expected to store this version under kInstallVersionKey during the first
    // session.
    std::string Version() const override { return "1.4.2"; }
    std::string PackageId() const override { return "test.pet"; }
    std::filesystem::path DataDirectory() const override { return "."; }
    std::string DeviceUniqueId() const override { return "device"; }
};

// Bound after the bootstrap, as the game bootstrap is: it subscribes in its own Initialize.
class LateSubscriber final : public engine::IInitializable {
public:
    void Inject(engine::Injector& in) {
        in.Resolve(bus);
        in.Resolve(journal);
    }
    void Initialize() override {
        // Captures the journal's shared_ptr and not this, so the handler does not depend on the
        // subscriber staying alive.
        bus->Subscribe<AppBootstrappedSignal>([j = journal] { j->lines.push_back("AppBootstrappedSignal"); });
    }
    std::shared_ptr<engine::SignalBus> bus;
    std::shared_ptr<Journal> journal;
};

engine::Prefab BootstrapScreenPrefab() {
    return {"BootstrapUIScreen", [](engine::Transform* parent) {
                engine::GameObject* go = engine::GameObject::Create("BootstrapUIScreen", parent);
                go->AddComponent<BootstrapUIScreen>();
                return go;
            }};
}

// The cast truncates, but the product has already been rounded as a float: 0.7f lies slightly
// below 0.7, yet 0.7f * 100 rounds to 70, which gives "progress 70" and not 69.
std::string ProgressLine(float progress) {
    return "progress " + std::to_string(static_cast<int>(progress * 100));
}

// The member order matters: productAnalytics is built from *journal, so journal has to be declared
// before it.
class AppBootstrapTest : public ::testing::Test {
public:
    // Starts from 30 so that reading 60 later proves SetProjectSettings ran, whatever the app's
    // default rate is.
    AppBootstrapTest() { app.app().SetTargetFrameRate(30); }

    // Binds what BootstrapService resolves and starts the container. The signal bus, navigators,
    // migrator and localization parser are the real classes; the app services and platform SDK
    // interfaces are fakes. No step has run when it returns, since Run first yields to a frame
    // update.
    void Compose() {
        auto& c = *project.GetContainer();
        Journal& j = *journal;
        c.Install<engine::SignalBusInstaller>();
        Navigation::RootNavigatorsSettings navigators;
        // The bootstrap pushes BootstrapUIScreen by type, so the screens navigator is given a
        // template for it.
        navigators.screens.templates = {
            Navigation::ScreenTemplate::Of<BootstrapUIScreen>(BootstrapScreenPrefab())};
        c.Install<Navigation::RootNavigatorsInstaller>(navigators);
        c.Bind<Journal>().FromInstance(journal);
        c.Bind<engine::KeyValueStore>().FromInstance(store);
        c.Bind<engine::IAppInfo>().FromInstance(std::make_shared<FakeAppInfo>());
        c.Bind<AppSession::IAppSessionService>().FromInstance(std::make_shared<FakeSession>(j));
        c.Bind<AppState::IAppStateService>().FromInstance(std::make_shared<FakeAppState>(j));
        c.Bind<RemoteConfig::IRemoteConfigService>().FromInstance(std::make_shared<FakeRemoteConfig>(j));
        c.Bind<Ads::IAdsService>().FromInstance(std::make_shared<FakeAds>(j));
        c.Bind<Analytics::IAnalyticsService>().FromInstance(std::make_shared<FakeAnalytics>(j));
        c.Bind<Settings::ISettingsService>().FromInstance(std::make_shared<FakeSettings>(j));
        c.Bind<Offers::IOffersService>().FromInstance(std::make_shared<FakeOffers>(j));
        c.Bind<Saving::ISavingService>().FromInstance(std::make_shared<FakeSaving>(j, store));
        c.Bind<Notifications::INotificationService>().FromInstance(std::make_shared<FakeNotifications>(j));
        c.Bind<Localization::LocalizationParserService>().AsSingle();
        c.Bind<Migrations::Migrator>().AsSingle();
        c.Bind<engine::IProductAnalytics>().FromInstance(productAnalytics);
        c.Bind<engine::IAttribution>().FromInstance(std::make_shared<FakeAttribution>());
        auto analyticsConfig = std::make_shared<Configs::AnalyticsConfig>();
        analyticsConfig->AndroidAnalyticsKeys.tirvelApiKey = "studio-token";
        c.Bind<Configs::AnalyticsConfig>().FromInstance(analyticsConfig);
        c.Install<BootstrapInstaller>();
        c.Bind<LateSubscriber>().AsSingle();
        // The bus is resolved and subscribed to before Start, so the handlers are in place ahead
        // of the first step.
        bus = c.Resolve<engine::SignalBus>();
        bus->Subscribe<AppLoadingProgressSignal>([this](const AppLoadingProgressSignal& s) {
            journal->lines.push_back(ProgressLine(s.progress));
        });
        bus->Subscribe<BootstrapFailedSignal>(
            [this](const BootstrapFailedSignal& s) { failures.push_back(s); });
        project.Start();
        // Resolved under the same id that BootstrapService uses, so the tests look at the very
        // stack it pushes the screen onto.
        screens = c.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
    }

    engine::testing::TestApp app;
    engine::ProjectContext project;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    std::shared_ptr<FakeProductAnalytics> productAnalytics = std::make_shared<FakeProductAnalytics>(*journal);
    std::shared_ptr<engine::SignalBus> bus;
    std::shared_ptr<Navigation::StackNavigator> screens;
    std::vector<BootstrapFailedSignal> failures;
};

// What the journal holds when both halves of the parallel step wait at their gates. Frame rate,
// calendars and the screen push leave no line because they do not go through a fake. The last two
// entries also fix the starting order, app state first.
const std::vector<std::string> kToTheParallelStep = {
    "IAdsService.PreBootstrap started",
    "IAdsService.PreBootstrap done",
    "progress 30",
    "IAppSessionService.Bootstrap",
    "ISettingsService.Bootstrap",
    "ISavingService.Bootstrap after migration",
    "IAppStateService.Bootstrap started",
    "CheckAndFixDependencies started",
};
// Begins where the app state's gate opens; the lines of the product analytics half are inserted by
// the test, which decides when that half finishes. "progress 50" and "progress 70" are neighbours
// because the studio SDK's step between them writes nothing to the journal.
const std::vector<std::string> kFromTheParallelStep = {
    "IAppStateService.Bootstrap done",
    "progress 50",
    "progress 70",
    "IAnalyticsService.Bootstrap started",
    "IAnalyticsService.Bootstrap done",
    "IRemoteConfigService.Bootstrap started",
    "IRemoteConfigService.Bootstrap done",
    "progress 90",
    "IOffersService.Bootstrap started",
    "IOffersService.Bootstrap done",
    "IAdsService.Bootstrap",
    "INotificationService.Bootstrap",
    "progress 99",
    "AppBootstrappedSignal",
};

TEST_F(AppBootstrapTest, RunsTheStepsInOrderWithTheOneParallelStep) {
    // Both gates exist before the first frame, so the test can stop inside the parallel step and
    // look at it from there.
    auto appState = journal->Gate("IAppStateService.Bootstrap");
    auto dependencies = journal->Gate("CheckAndFixDependencies");
    productAnalytics->status = engine::DependencyStatus::UnavailableMissing;
    engine::Log::Capture log;
    Compose();
    EXPECT_TRUE(journal->lines.empty()) << "the steps wait for the first frame update";

    app.Frame();
    EXPECT_EQ(app.app().TargetFrameRate(), 60);
    EXPECT_NE(dynamic_cast<BootstrapUIScreen*>(screens->GetCurrent()), nullptr);
    EXPECT_EQ(journal->lines, kToTheParallelStep) << "both halves of the parallel step have started";
    EXPECT_EQ(store->GetString(Migrations::Migrator::kInstallVersionKey), "1.4.2")
        << "the migrator ran with the first session's number";

    // Finishes the half that started second first. The sequence must then wait for the app state:
    // the last line is "DefaultInstance", not "progress 50". The waiting coroutine resumes inside
    // this call, which is why no frame is run before the check.
    dependencies->TrySetResult();
    EXPECT_EQ(journal->lines.back(), "DefaultInstance")
        << "a bad dependency status does not stop the sequence";
    EXPECT_TRUE(log.Contains("UnavailableMissing")) << log.All();
    // Everything left runs within this call, since no later step has a gate; the full list is
    // compared without another frame.
    appState->TrySetResult();

    auto expected = kToTheParallelStep;
    expected.insert(expected.end(), {"CheckAndFixDependencies done", "DefaultInstance"});
    expected.insert(expected.end(), kFromTheParallelStep.begin(), kFromTheParallelStep.end());
    EXPECT_EQ(journal->lines, expected);
    EXPECT_TRUE(log.Contains("Bootstrap called for LOCALIZATION"));
    EXPECT_TRUE(TirvelSdk::Tirvel::IsInitialized());
    EXPECT_EQ(TirvelSdk::Tirvel::Token(), "studio-token");
    EXPECT_EQ(TirvelSdk::Tirvel::DeviceProps().GetAttributionId(), "attribution-device");
    EXPECT_EQ(screens->GetStackSize(), 0) << "the bootstrap screen popped itself";
    EXPECT_TRUE(failures.empty());
}

// With no gates the whole sequence fits into a single frame. A subscriber that registers in its
// own Initialize, bound after the bootstrap, would miss the closing signal if Run did not yield
// first.
TEST_F(AppBootstrapTest, ALaterSubscriberHearsTheEndEvenWhenEveryStepCompletesAtOnce) {
    Compose();
    app.Frame();
    ASSERT_FALSE(journal->lines.empty());
    EXPECT_EQ(journal->lines.back(), "AppBootstrappedSignal");
}

// Pairs a journal line with the name Run reports for it. They differ where the line has a suffix
// or where one step covers two calls: "CheckAndFixDependencies done" is reported under the joint
// name of the parallel step.
struct FailureCase {
    std::string throwing;
    std::string step;
};

class AppBootstrapFailureTest : public AppBootstrapTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AppBootstrapFailureTest, AThrowingStepEndsTheSequenceAndIsReportedByName) {
    const FailureCase& c = GetParam();
    journal->throwing = c.throwing;
    engine::Log::Capture log;
    Compose();
    // The second frame gives a sequence that wrongly went on a chance to add more lines before the
    // checks.
    app.Frames(2);
    ASSERT_FALSE(journal->lines.empty());
    // Holds for the parallel step too: without a gate the app state half has already written its
    // "done" line before the product analytics half starts and fails.
    EXPECT_EQ(journal->lines.back(), c.throwing) << "no later step runs, and no AppBootstrappedSignal";
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].step, c.step);
    EXPECT_EQ(failures[0].message, c.throwing + " broke");
    EXPECT_TRUE(log.Contains(c.step)) << log.All();
    EXPECT_NE(dynamic_cast<BootstrapUIScreen*>(screens->GetCurrent()), nullptr)
        << "the bootstrap screen stays";
}

// The cancellation comes from the step while the service's own lifetime is still active, so Run
// must take the reporting branch and not rethrow quietly. One entry in failures shows that it did.
TEST_F(AppBootstrapTest, AStepEndingWithACancellationOfItsOwnIsAFailureTooButNotTheServiceGoingAway) {
    journal->throwing = "IOffersService.Bootstrap done";
    journal->cancels = true;
    engine::Log::Capture log;
    Compose();
    app.Frames(2);
    ASSERT_FALSE(journal->lines.empty());
    EXPECT_EQ(journal->lines.back(), journal->throwing);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].step, "IOffersService.Bootstrap");
    EXPECT_TRUE(log.Contains("IOffersService.Bootstrap")) << log.All();
    EXPECT_NE(dynamic_cast<BootstrapUIScreen*>(screens->GetCurrent()), nullptr) << "the splash stays";
}

// The cases cover an awaited step, a plain synchronous one, one half of the parallel step, and the
// last step, after which only the final progress and the closing signal remain.
INSTANTIATE_TEST_SUITE_P(
    Steps, AppBootstrapFailureTest,
    ::testing::Values(FailureCase{"IAdsService.PreBootstrap done", "IAdsService.PreBootstrap"},
                      FailureCase{"ISavingService.Bootstrap after migration", "ISavingService.Bootstrap"},
                      FailureCase{"CheckAndFixDependencies done",
                                  "IAppStateService.Bootstrap and BootstrapProductAnalytics"},
                      FailureCase{"INotificationService.Bootstrap", "INotificationService.Bootstrap"}));

}  // namespace
}  // namespace Services::Bootstrap
