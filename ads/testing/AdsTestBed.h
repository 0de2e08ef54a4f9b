/*
 * Builds a complete advertising stack in one container and lets a test drive it frame by frame.
 * Start must come first: it creates the mediation, binds the fakes, resolves the services and runs
 * the bootstrap sequence. Requests then return at once with an empty slot, which fills only while
 * frames run, through StepTo or AwaitAnswer. Afterwards a test reads what happened from the
 * mediation's calls, the analytics events, the collected signals and the fakes, which stay
 * reachable as members.
 */
#pragma once
// The three advertising layers (monetization service, ads service, mediation adapter) over the simulated
// mediation, on the test app's fake clock, which moves game, wall and monotonic time every frame. Remote
// values come from the test's document over the compiled defaults; the app session number is the test's;
// the tutorial gate's step is done unless the test says otherwise; the alerts queue shows PreInterAlert.
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/monetization/AdsMonetizationService.h"
#include "ads/monetization/AdsMonetizationServiceInstaller.h"
#include "ads/monetization/InterShownSignal.h"
#include "ads/monetization/PreInterAlert.h"
#include "ads/service/AdsService.h"
#include "ads/service/AdsServicesInstaller.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/SimulatedAdMediation.h"
#include "engine/signals/SignalBus.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "foundation/app/IAppSessionService.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "sdk/config/assets/AdsConfig.h"
#include "ui/root/RootNavigatorsLayout.h"

namespace Services::Ads::Testing {

using Game::Properties::Testing::FakeRemoteConfig;

// Writes through a reference, so the caller's slot must outlive the task; AdsRig::Keep shares
// ownership of its slot instead.
inline engine::Task<> Capture(engine::Task<bool> task, std::optional<bool>& out) {
    out = co_await task;
}

// The number is a plain field, so a test can also change it after Start has set it from the
// options.
class SessionNumber final : public AppSession::IAppSessionService {
public:
    void Bootstrap() override {}
    engine::DateTime GetLastSessionQuitTime() override { return {}; }
    int GetSessionNumber() const override { return number; }
    int number = 2;
};

// Completed steps form a set, so completing one twice changes nothing. The game flow tutorial
// counts as completed whatever the set holds.
class Steps final : public Tutorial::ITutorialService {
public:
    void Bootstrap() override {}
    bool IsStepCompleted(Tutorial::TutorialStep step) override { return completed.contains(step); }
    void SetStepCompleted(Tutorial::TutorialStep step) override { completed.insert(step); }
    bool IsGameFlowTutorialCompleted() override { return true; }
    std::set<Tutorial::TutorialStep> completed;
};

// A purse that only takes coins in: both ways to spend refuse and leave the balance alone.
class Coins final : public Game::Services::Currency::ICurrencyService {
public:
    int Balance() const override { return balance; }
    void Bootstrap() override {}
    void Add(int value) override { balance += value; }
    // Each animated grant also records its origin, so the size of the list tells how many grants
    // were animated; a plain Add leaves no trace there.
    void AddAnimated(int value, engine::Vector2 fromPos) override {
        balance += value;
        from.push_back(fromPos);
    }
    bool TryToReduce(int, const std::string&) override { return false; }
    bool TryToReduce(int, int& delta, const std::string&) override {
        // Set even on refusal, so the caller never reads an uninitialised value.
        delta = 0;
        return false;
    }
    int balance = 0;
    std::vector<engine::Vector2> from;
};

// Fill 1, latency 0.5 s, display 2 s.
inline engine::SimulatedAdMediation::Script DefaultAdsScript() {
    engine::SimulatedAdMediation::Script script;
    script.fillRate = 1;
    script.latencySeconds = 0.5;
    script.displaySeconds = 2;
    return script;
}

// Settings for one Start, with defaults that suit an ordinary run. The With methods change the
// object and return it, so they chain: AdsOptions().WithSession(1).WithGateStepOpen().
struct AdsOptions {
    int appSession = 2;
    engine::SimulatedAdMediation::Script script = DefaultAdsScript();
    FakeRemoteConfig::Overrides remote;
    bool gateStepDone = true;

    AdsOptions& WithSession(int number) {
        appSession = number;
        return *this;
    }
    AdsOptions& WithScript(engine::SimulatedAdMediation::Script value) {
        script = std::move(value);
        return *this;
    }
    // Replaces the whole set of overrides; a second call does not merge with the first.
    AdsOptions& WithRemote(FakeRemoteConfig::Overrides value) {
        remote = std::move(value);
        return *this;
    }
    AdsOptions& WithGateStepOpen() {
        gateStepDone = false;
        return *this;
    }
};

// Sets only the format and unit; the remaining fields keep the defaults of AdInfo.
inline engine::AdInfo InfoOf(engine::AdFormat format, const std::string& unit) {
    engine::AdInfo info;
    info.format = format;
    info.adUnitId = unit;
    return info;
}

// One set of layers; a table of cases makes one per case.
class AdsRig {
public:
    // These ids go into the configuration in Start, so a test can compare the unit in a mediation
    // call with them.
    static constexpr const char* kInterstitial = "inter-unit";
    static constexpr const char* kRewarded = "rewarded-unit";
    static constexpr const char* kBanner = "banner-unit";

    using Options = AdsOptions;
    static engine::SimulatedAdMediation::Script DefaultScript() { return DefaultAdsScript(); }

    // Builds the layers and runs the start-up as the app does: the SDK starts, the app bootstraps, the
    // rules are read, the game bootstraps.
    void Start() { Start(AdsOptions()); }
    // Call once per rig: the container is filled and started here, and the flag that ends the wait
    // for PreBootstrap is never cleared. The session number and tutorial step are set before the
    // container starts, so services built there already see them.
    void Start(AdsOptions options) {
        session->number = options.appSession;
        if (options.gateStepDone) steps->completed.insert(Tutorial::TutorialStep::MiniGameScreenOpening);
        remote = std::make_shared<FakeRemoteConfig>(std::move(options.remote));
        // The mediation shares the app's clock, so its latency and display times pass only as
        // frames run.
        mediation = std::make_shared<engine::SimulatedAdMediation>(options.script, app.app().ClockPtr());
        // The callback holds a weak pointer, so it does not keep the mediation alive and does
        // nothing once the mediation is gone.
        app.app().AddTick(engine::Phase::Update, engine::TickOrder::Tickables - 10,
                          [m = std::weak_ptr(mediation)] {
                              if (auto p = m.lock()) p->Tick();
                          });
        auto& c = *project.GetContainer();
        c.Install<engine::SignalBusInstaller>();
        c.DeclareSignal<Bootstrap::AppBootstrappedSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::Services::Bootstrap::GameBootstrappedSignal>().OptionalSubscriber();
        auto config = std::make_shared<Configs::AdsConfig>();
        // Filled by position: rewarded, then interstitial, then banner. This differs from the
        // order of the constants above, and swapping two would send requests to the wrong unit.
        config->AndroidUnitsIds = {kRewarded, kInterstitial, kBanner, ""};
        c.Bind<Configs::AdsConfig>().FromInstance(config);
        // The store exists from construction, so a test can put saved values into it before Start.
        c.Bind<engine::KeyValueStore>().FromInstance(store);
        c.Bind<engine::IAdMediation>().FromInstance(std::static_pointer_cast<engine::IAdMediation>(mediation));
        c.Bind<Analytics::IAnalyticsService>().FromInstance(std::static_pointer_cast<Analytics::IAnalyticsService>(analytics));
        c.Bind<RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<RemoteConfig::IRemoteConfigService>(remote));
        c.Bind<AppSession::IAppSessionService>().FromInstance(std::static_pointer_cast<AppSession::IAppSessionService>(session));
        c.Bind<Tutorial::ITutorialService>().FromInstance(std::static_pointer_cast<Tutorial::ITutorialService>(steps));
        c.Bind<Game::Services::Currency::ICurrencyService>().FromInstance(
            std::static_pointer_cast<Game::Services::Currency::ICurrencyService>(coins));
        // The alert's template has to be added before the templates are moved into the navigators
        // installer below.
        Navigation::RootNavigatorsSettings templates = UI::Root::RootNavigatorsTemplates();
        templates.alerts.templates.push_back(
            Navigation::ScreenTemplate::Of<Game::Services::AdsMonetization::PreInterAlert>(
                Game::Services::AdsMonetization::PreInterAlert::Prefab()));
        c.Install<Navigation::RootNavigatorsInstaller>(std::move(templates));
        c.Install<AdsServicesInstaller>();
        c.Install<Game::Services::AdsMonetization::AdsMonetizationServiceInstaller>();
        // Every binding is in place by now; the services are resolved only after the container has
        // started.
        project.Start();
        bus = c.Resolve<engine::SignalBus>();
        // Subscribed before the bootstrap signals, so no show is missed. The handler captures
        // this, so the rig must stay at its address.
        bus->Subscribe<Game::Services::AdsMonetization::InterShownSignal>(
            [this](const Game::Services::AdsMonetization::InterShownSignal& s) { interShown.push_back(s.showsCount); });
        ads = c.Resolve<AdsService>();
        monetization = c.Resolve<Game::Services::AdsMonetization::AdsMonetizationService>();
        alerts = c.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootAlerts);

        const double startedAt = Now();
        // Nothing awaits this task; the loop below runs frames until its flag is set. After 10 s
        // by the app's clock Start goes on regardless, so a stuck start-up shows as a
        // preBootstrapSeconds of about 10, not as a hang.
        Keep(ads->PreBootstrap(), preBootstrapped).Forget();
        while (!*preBootstrapped && Now() - startedAt < 10) app.Frame();
        preBootstrapSeconds = Now() - startedAt;
        bus->Fire(Bootstrap::AppBootstrappedSignal{});
        // Taken after the app signal and before the services bootstrap, so their work counts from
        // second zero of StepTo.
        bootstrappedAt = Now();
        ads->Bootstrap();
        monetization->Bootstrap();
        bus->Fire(Game::Services::Bootstrap::GameBootstrappedSignal{});
    }
    // Disposes the container while the members are still alive, since a destructor's body runs
    // before its members are destroyed.
    ~AdsRig() { project.GetContainer()->Dispose(); }

    double Now() { return app.clock().MonotonicSeconds(); }
    // Frames until this many seconds have passed since the app bootstrapped.
    void StepTo(double secondsAfterBootstrap) {
        while (Now() - bootstrappedAt < secondsAfterBootstrap - 1e-9) app.Frame();
    }
    // Starts an interstitial request; the answer lands in the returned slot.
    std::shared_ptr<std::optional<bool>> RequestInterstitial(const std::string& placement) {
        // Three states: empty while the request is pending, then true or false. Check has_value
        // before reading the answer.
        auto answer = std::make_shared<std::optional<bool>>();
        Keep(monetization->TryShowInterstitial(placement), answer).Forget();
        return answer;
    }
    // Works like RequestInterstitial; the request makes no progress until frames run.
    std::shared_ptr<std::optional<bool>> RequestRewarded(const std::string& placement) {
        auto answer = std::make_shared<std::optional<bool>>();
        Keep(monetization->TryShowRewarded(placement), answer).Forget();
        return answer;
    }
    // Frames until the answer arrives, at most this long.
    void AwaitAnswer(const std::shared_ptr<std::optional<bool>>& answer, double maxSeconds = 30) {
        // Running out of time raises no failure: the slot just stays empty, so the caller has to
        // check it.
        const double until = Now() + maxSeconds;
        while (!answer->has_value() && Now() < until) app.Frame();
    }
    // Both parameters are taken by value and live in the coroutine's frame, so the slot stays
    // valid even if the test drops its own pointer.
    static engine::Task<> Keep(engine::Task<bool> task, std::shared_ptr<std::optional<bool>> out) {
        *out = co_await task;
    }
    // For tasks without a result. If the task throws, the flag stays false and the wait in Start
    // runs to its limit.
    static engine::Task<> Keep(engine::Task<> task, std::shared_ptr<bool> done) {
        co_await task;
        *done = true;
    }
    // Keeps the order in which the calls were made, so neighbouring times can be subtracted to get
    // the gap between them. Needs Start, as the mediation is null before it.
    std::vector<double> TimesOf(const std::string& method, engine::AdFormat format) const {
        std::vector<double> times;
        for (const auto& call : mediation->Calls())
            if (call.method == method && call.format == format) times.push_back(call.time);
        return times;
    }
    int CountOf(const std::string& method, engine::AdFormat format) const {
        return static_cast<int>(TimesOf(method, format).size());
    }
    // An empty action matches every event of the category. Each match yields its placement if the
    // parameters have one, otherwise its action: parameters {"placement": "shop"} yield "shop".
    std::vector<std::string> Tracked(const std::string& category, const std::string& action = {}) const {
        std::vector<std::string> out;
        for (const auto& e : analytics->Events())
            if (e.category == category && (action.empty() || e.action == action))
                out.push_back(e.parameters.is_object() ? e.parameters.value("placement", e.action) : e.action);
        return out;
    }

    // Declared first and so destroyed last, after the project and the services that run on its
    // clock.
    engine::testing::TestApp app;
    engine::ProjectContext project;
    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    // Null until Start creates it, as are the remote configuration and the resolved services
    // below.
    std::shared_ptr<engine::SimulatedAdMediation> mediation;
    std::shared_ptr<Analytics::InMemoryAnalyticsService> analytics = std::make_shared<Analytics::InMemoryAnalyticsService>();
    std::shared_ptr<FakeRemoteConfig> remote;
    std::shared_ptr<SessionNumber> session = std::make_shared<SessionNumber>();
    std::shared_ptr<Steps> steps = std::make_shared<Steps>();
    std::shared_ptr<Coins> coins = std::make_shared<Coins>();
    std::shared_ptr<engine::SignalBus> bus;
    std::shared_ptr<AdsService> ads;
    std::shared_ptr<Game::Services::AdsMonetization::AdsMonetizationService> monetization;
    std::shared_ptr<Navigation::QueueNavigator> alerts;
    // One showsCount per signal, in the order received.
    std::vector<int> interShown;
    // The zero point of StepTo, on the monotonic clock. StepTo allows 1e-9 s of slack, so rounding
    // in the summed frame times does not cost an extra frame.
    double bootstrappedAt = 0;
    // Shared with the Keep coroutine, which may still be waiting when Start stops waiting for it.
    std::shared_ptr<bool> preBootstrapped = std::make_shared<bool>(false);
    double preBootstrapSeconds = 0;
};

// Lets a test use the rig's members directly. Start is not called by the fixture, so each test
// picks its options first.
class AdsTestBed : public ::testing::Test, public AdsRig {};

}  // namespace Services::Ads::Testing
