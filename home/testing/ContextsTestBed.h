/*
 * Builds a project container full of fakes, registers a test home scene and the context scenes,
 * and drives them frame by frame from a test. The constructor binds and starts the project;
 * LoadHome must follow before anything that needs the home container, such as Execute or a useful
 * answer from Need. Tasks go through Start or Await, which turn their exceptions into text while
 * the test app supplies the frames. The fakes are shared pointers held both by the bed and by the
 * container, so a test can change an answer or read a record at any time.
 */
#pragma once
// A home scene for the contexts' tests: the project's services as fakes, a home scene with the need-screen
// stack, the context control and its loader (and, when asked, the real pet), and the context scenes.
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/ads/service/IAdsService.h"
#include "care/cleaning/TweezersArt.h"
#include "care/prefab/QuorbelineBody.h"
#include "care/prefab/QuorbelinePrefab.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/ProjectContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/IAppSessionService.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"
#include "foundation/engine/input/IInputService.h"
#include "foundation/engine/input/InputServiceInstaller.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/engine/scenes/ScenesServiceInstaller.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "foundation/navigation/StackNavigator.h"
#include "home/contexts/ContextControlSystem.h"
#include "home/contexts/ContextControllerProjectLevelInstaller.h"
#include "home/contexts/GameContextsConfig.h"
#include "home/contexts/GameContextsLoader.h"
#include "home/scenes/ContextScenes.h"
#include "home/scenes/NewQuorbelineScene.h"
#include "pet/currency/CurrencyAddSignal.h"
#include "pet/currency/CurrencyReduceSignal.h"
#include "pet/currency/CurrencyService.h"
#include "pet/events/FoodEatenEvent.h"
#include "pet/experience/PropertyChangeXPManagerInstaller.h"
#include "pet/instance/QuorbelineInstaller.h"
#include "pet/testing/FakeExperienceService.h"
#include "pet/usertarget/UserTargetInstaller.h"
#include "pet/visualizers/DirtSpotPickerInstaller.h"
#include "pet/needs/CleaningProperty.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/PropertiesSet.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"
#include "pet/stats/IGameStatsService.h"
#include "pet/view/QuorbelineView.h"
#include "ui/main/testing/StandInOwnedScreens.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"
#include "ui/main/testing/KeyedRemoteConfig.h"
#include "ui/header/HeaderInstaller.h"
#include "ui/screens/fridge/FridgeScreen.h"

namespace Game::Home::Testing {

using Game::Contexts::ContextController::ContextType;

// Records the placements asked for and lets a test decide when and how an advertisement ends.
// Rewarded and interstitial requests are held separately, each with its own flag and gate.
class FakeAds final : public Game::Services::AdsMonetization::IAdsMonetizationService {
public:
    void Bootstrap() override {}
    // Answers `rewardedResult`, or waits for FinishRewarded while `holdRewarded`.
    engine::Task<bool> TryShowRewarded(std::string placement) override {
        // Noted before any waiting, so a test can see that the advertisement was asked for while
        // it is still held.
        rewarded.push_back(placement);
        if (!holdRewarded) co_return rewardedResult;
        // A fresh gate for each held request, so one bed can hold several advertisements in turn
        // and end each with a different result.
        rewardedGate = std::make_shared<engine::CompletionSource<bool>>();
        auto gateTask = rewardedGate->GetTask();
        co_return co_await gateTask;
    }
    void FinishRewarded(bool result) {
        // Does nothing until a held request has made a gate. Afterwards the result given here is
        // what the waiting TryShowRewarded returns, whatever rewardedResult says.
        if (rewardedGate) rewardedGate->TrySetResult(result);
    }
    std::vector<std::string> rewarded;
    bool rewardedResult = false;
    bool holdRewarded = false;
    std::shared_ptr<engine::CompletionSource<bool>> rewardedGate;
    engine::Task<bool> TryShowInterstitial(std::string placement) override {
        interstitials.push_back(placement);
        // Unlike the rewarded call, an interstitial that is not held always reports that it was
        // shown.
        if (!hold) co_return true;
        // All held interstitials wait on this one gate, so a single Release lets every one of them
        // go.
        auto shown = gate.GetTask();
        co_return co_await shown;
    }
    // Holds every interstitial until Release.
    void Release() {
        // Cleared before the gate opens, so a caller that resumes and at once asks for another
        // interstitial is answered without waiting.
        hold = false;
        gate.TrySetResult(true);
    }
    std::vector<std::string> interstitials;
    bool hold = false;
    engine::CompletionSource<bool> gate;
};

// The advertising service the energy screen asks whether a rewarded advertisement is ready.
class FakeAdsService final : public ::Services::Ads::IAdsService {
public:
    engine::Task<> PreBootstrap() override { co_return; }
    void Bootstrap() override {}
    // False unless a test sets it, so by default no rewarded advertisement is on offer.
    bool IsRewardedAvailable() const override { return available; }
    engine::Task<bool> TryShowRewarded() override { co_return false; }
    void ShowDebugMenu() override {}
    bool available = false;
};

// Reports whatever session number the test puts in the field; 1 by default. The last quit time is
// a default-made DateTime.
class FakeSession final : public ::Services::AppSession::IAppSessionService {
public:
    void Bootstrap() override {}
    engine::DateTime GetLastSessionQuitTime() override { return {}; }
    int GetSessionNumber() const override { return session; }
    int session = 1;
};

// Plain memory for the context statistics: the count and the active type change only through the
// two setters or by a test writing the fields.
class FakeStats final : public Game::Services::GameStats::IGameStatsService {
public:
    int CurrentSessionContextChangeCount() const override { return count; }
    ContextType CurrentContextPropertyType() const override { return active; }
    void IncrementContextChangeCount() override { ++count; }
    void SetActiveContext(ContextType type) override { active = type; }
    int count = 0;
    ContextType active = ContextType::None;

protected:
    std::vector<std::shared_ptr<Game::Services::GameStats::IGameStatsTracker>> Trackers() override { return {}; }
};

// Remembers completed steps in a set, so completing a step twice is the same as once. It only
// records: completing a step here fires no signal, and a test that needs TutorialStepCompleted has
// to fire it itself.
class FakeTutorial final : public ::Services::Tutorial::ITutorialService {
public:
    void Bootstrap() override {}
    bool IsStepCompleted(::Services::Tutorial::TutorialStep step) override { return completed.contains(step); }
    void SetStepCompleted(::Services::Tutorial::TutorialStep step) override { completed.insert(step); }
    bool IsGameFlowTutorialCompleted() override { return gameFlowCompleted; }
    // Independent of the set below: the game flow counts as completed even while no single step
    // does, unless a test clears this.
    bool gameFlowCompleted = true;
    std::set<::Services::Tutorial::TutorialStep> completed;
};

// Five real need objects at half level, with the modifier side left inert. ModifierListProperties
// is the fake to use where modifiers matter.
class FakeProperties final : public Game::Services::Properties::IPropertiesService {
public:
    FakeProperties() {
        using namespace Game::Properties;
        // Add returns the set, which lets the calls chain. Hygiene is not among the five.
        _set.Add(std::make_shared<MoodProperty>(0.5f))
            .Add(std::make_shared<SatietyProperty>(0.5f))
            .Add(std::make_shared<EnergyProperty>(0.5f))
            .Add(std::make_shared<CleaningProperty>(0.5f))
            .Add(std::make_shared<WashingProperty>(0.5f));
    }
    const Game::Properties::PropertiesSet& PropertiesSet() const override { return _set; }
    const Game::Properties::PropertyModifiers& PropertiesModifiers() const override { return _modifiers; }
    void Bootstrap() override {}
    // The modifier is dropped, so PropertiesModifiers stays empty and no need changes through it.
    // Returning the service keeps chained calls working.
    IPropertiesService& AddPropertyModifier(std::shared_ptr<Game::Properties::IPropertyModifier>) override {
        return *this;
    }
    bool RemovePropertyModifier(const std::shared_ptr<Game::Properties::IPropertyModifier>&) override { return false; }
    Game::Properties::PropertyModifiers GetPropertyModifiers(
        const std::vector<std::string_view>&) const override {
        return {};
    }
    // False means there is no time to tell, and the DateTime passed in is left as it was.
    bool TryGetPropertyDrainingTime(engine::TypeId, engine::DateTime&) const override { return false; }
    bool TryGetPropertyFillingTime(engine::TypeId, engine::DateTime&) const override { return false; }

private:
    Game::Properties::PropertiesSet _set;
    Game::Properties::PropertyModifiers _modifiers;
};

// Counts who listens for the fingers.
class CountingInput final : public ::Services::Input::IInputService {
public:
    // Only pointer-down listeners are kept; moves and ups are accepted and forgotten. The size of
    // down is therefore the number of listeners currently waiting for a finger.
    void AddPointerDownListener(PointerListener l) override { down.push_back(l); }
    // std::erase takes out every equal entry, so a listener added twice is gone after one removal.
    void RemovePointerDownListener(const PointerListener& l) override { std::erase(down, l); }
    void AddPointerMoveListener(PointerListener) override {}
    void RemovePointerMoveListener(const PointerListener&) override {}
    void AddPointerUpListener(PointerListener) override {}
    void RemovePointerUpListener(const PointerListener&) override {}
    std::vector<PointerListener> down;
};

// How a started task ended. An empty error means success only once done is true; before that it
// just means that nothing has failed yet.
struct Outcome {
    bool done = false;
    std::string error;
};

// Both parameters are taken by value, so the coroutine's frame owns the task and a share of the
// outcome. That lets Start detach it and return while the task is still running.
inline engine::Task<> Capture(engine::Task<> task, std::shared_ptr<Outcome> outcome) {
    try {
        co_await std::move(task);
    } catch (const std::exception& e) {
        outcome->error = e.what();
    }
    // Set last and on both paths, so whoever sees done also sees the final error text.
    outcome->done = true;
}

// A root screen with nothing on it.
template <class TScreen>
Navigation::ScreenTemplate BareScreen(const char* name) {
    // The builder keeps the name as a bare pointer and uses it each time the screen is built, so
    // pass a string literal or something else that outlives the template.
    return Navigation::ScreenTemplate::Of<TScreen>(engine::Prefab{name, [name](engine::Transform* parent) {
        auto* rect = engine::RectTransform::Create(name, parent);
        rect->GetGameObject()->AddComponent<TScreen>();
        return rect->GetGameObject();
    }});
}

// Declared outside ContextsTestBed because the constructor has `options = {}` as a default
// argument: the default member values of a nested class cannot yet be used at that point of the
// enclosing class.
struct ContextsTestBedOptions {
    bool withPet = false;
    bool activateDefault = false;
    bool looped = false;
    // The real input service, fed by the engine's input simulator, in place of the counting fake.
    bool realInput = false;
};

class ContextsTestBed {
public:
    // The name under which the scene is registered, loaded, looked up and unregistered, and which
    // also selects the tutorial installers run for it.
    static constexpr const char* kHome = "TestHome";
    using Options = ContextsTestBedOptions;

    // Order matters: settings and bindings first, then project.Start, then the resolves and the
    // scene registration. A test's own bindings come later, through LoadHome.
    explicit ContextsTestBed(Options options = {}) : _options(options) {
        using Game::Contexts::ContextController::ContextControlSystemSettings;
        config = std::make_shared<Game::Contexts::Configs::GameContextsConfig>(
            Game::Contexts::Configs::GameContextsConfig::Load(PET_ASSETS_DIR));
        ContextControlSystemSettings::Instances instances;
        // The contexts in the order in which the control system receives them. Changing this list
        // changes what every test using the bed sees as neighbours.
        for (ContextType type : {ContextType::Mood, ContextType::Hygiene, ContextType::Satiety, ContextType::Energy})
            instances.push_back(ContextControlSystemSettings::InstanceOf(type));
        settings = std::make_shared<ContextControlSystemSettings>(std::move(instances), options.looped, 0,
                                                                  options.activateDefault);
        auto& c = *project.GetContainer();
        c.Install<engine::SignalBusInstaller>();
        c.DeclareSignal<Game::InGameEvents::FoodEatenEvent>().OptionalSubscriber();
        c.DeclareSignal<::Services::Tutorial::TutorialStepCompleted>().OptionalSubscriber();
        c.Install<Game::Contexts::ContextController::ContextControllerProjectLevelInstaller>();
        // From here on the fakes are bound as existing instances, the same objects as the bed's
        // fields. What a service writes can be read through the field, and what a test writes
        // there is what the service answers next.
        c.Bind<engine::KeyValueStore>().FromInstance(store);
        c.Bind<Game::Services::AdsMonetization::IAdsMonetizationService>().FromInstance(ads);
        c.Bind<::Services::AppSession::IAppSessionService>().FromInstance(session);
        c.Bind<Game::Services::GameStats::IGameStatsService>().FromInstance(stats);
        c.Bind<::Services::Tutorial::ITutorialService>().FromInstance(tutorial);
        c.Bind<Game::Services::Properties::IPropertiesService>().FromInstance(properties);
        c.Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(remote);
        c.Bind<::Services::Analytics::IAnalyticsService>().FromInstance(analytics);
        // With realInput the counting fake still exists but is not bound, so input->down stays
        // empty and says nothing about listeners.
        if (options.realInput) c.Install<::Services::Input::InputServiceInstaller>();
        else c.Bind<::Services::Input::IInputService>().FromInstance(input);
        // What the cleaning scene pays and earns through.
        c.Bind<Game::Services::Currency::ICurrencyService>().To<Game::Services::Currency::CurrencyService>().AsSingle();
        c.Bind<Game::Services::Experience::IExperienceService>().FromInstance(experience);
        c.Bind<Game::Care::Cleaning::TweezersArt>().FromInstance(Game::Care::Cleaning::TweezersArt::Load(PET_ASSETS_DIR));
        c.Bind<Game::Contexts::Configs::GameContextsConfig>().FromInstance(config);
        c.Bind<ContextControlSystemSettings>().FromInstance(settings);
        Navigation::RootNavigatorsSettings roots;
        namespace StandIns = UI::Root::ScreensNavigator::Screens::Main::Testing;
        StandIns::BindStandInOwnedScreens(c);
        // Screens that can open on the root stack. FridgeScreen is the real class on an otherwise
        // empty object, so a test can recognise it by type without its contents being built.
        roots.screens.templates = {BareScreen<StandIns::StandInTasksScreen>("TasksScreen"),
                                   BareScreen<StandIns::StandInMiniGamesScreen>("MiniGamesScreen"),
                                   BareScreen<UI::Screens::Fridge::FridgeScreen>("FridgeScreen")};
        c.Install<Navigation::RootNavigatorsInstaller>(std::move(roots));
        c.Install<::Services::Scenes::ScenesServiceInstaller>();
        // In place before project.Start, so that anything reading the remote configuration during
        // start-up already finds these values.
        remote->values = {{"interEachContextSwitch", 0},
                          {"firstSessionInterAfterContextsSwitch", 1000},
                          {"followSessionInterAfterContextsSwitch", 1000},
                          {"interAfterContextActivity", false}};
        project.Start();
        // Resolved only after Start, when every binding above is in place.
        scenes = c.Resolve<::Services::Scenes::IScenesService>();
        rootScreens = c.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
        RegisterContextScenes(*config);
        // The builder captures this, so the bed must stay at its address while the scene is
        // registered. The registry is static and the names are fixed, so two beds alive at once
        // would register the same scenes.
        engine::SceneRegistry::Register(kHome, [this](engine::SceneBuildContext& b) { BuildHome(b); });
    }
    // Takes the scenes out of the static registry, which outlives the bed. The body runs before
    // any member is destroyed, so config can still be read, and no builder pointing to this bed is
    // left for the next test.
    ~ContextsTestBed() {
        for (const auto& entry : config->TypesToNames()) engine::SceneRegistry::Unregister(entry.sceneName);
        engine::SceneRegistry::Unregister(kHome);
    }

    // The root header, made into the scene's bindings as the game's root canvas holds it (inactive; the
    // caller injects and activates the object returned once the scene has loaded).
    static engine::GameObject* InstallHeader(engine::Container& c) {
        c.DeclareSignal<Game::Services::Currency::CurrencyAddSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::Services::Currency::CurrencyReduceSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::Services::Bootstrap::GameBootstrappedSignal>().OptionalSubscriber();
        c.DeclareSignal<::Services::Bootstrap::AppBootstrappedSignal>().OptionalSubscriber();
        auto* installer = UI::Root::ScreensNavigator::Components::Header::HeaderInstaller::CreateHeader(15);
        c.Install(*installer);
        // Made while the scene before is still the active one: it would go with it.
        engine::Transform* root = installer->GetTransform();
        while (root->GetParent()) root = root->GetParent();
        // The loop has ended at the ancestor without a parent, or at the installer's own transform
        // if it had none, so the mark is put on the whole hierarchy.
        engine::GameObject::DontDestroyOnLoad(root->GetGameObject());
        return installer->GetGameObject();
    }

    // Loads the home scene as the only scene, with the caller's bindings (as the main game state binds).
    void LoadHome(::Services::Scenes::ExtraBindings extra = {}) {
        // Runs frames until the load ends, so when LoadHome returns the scene is there and its
        // container can be looked up.
        Await(scenes->LoadScene(kHome, engine::LoadSceneMode::Single, std::move(extra)));
        auto& manager = engine::SceneManager::Current();
        home = manager.GetSceneContainer(manager.GetScene(kHome));
        // A failed load is noticed by its missing container. Throwing here keeps the resolves
        // below from running on null, and in a gtest fixture it fails the test with this message.
        if (!home) throw std::runtime_error("the test home scene did not load");
        loader = home->Resolve<Game::Contexts::GameContextsLoader>();
        system = home->Resolve<Game::Contexts::ContextController::ContextControlSystem>();
        // The scene's own stack for need screens, which Need reads. It is separate from
        // rootScreens, where screens over the whole game go.
        needs = home->Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::Quorbeline);
    }

    // Runs no frames itself. Use it with Frames to look at a task halfway, for instance while an
    // advertisement is held, and watch done on the returned outcome.
    std::shared_ptr<Outcome> Start(engine::Task<> task) {
        auto outcome = std::make_shared<Outcome>();
        Capture(std::move(task), outcome).Forget();
        return outcome;
    }
    // Runs the task to its end (at most a few seconds of frames); its failure text, "" on success.
    std::string Await(engine::Task<> task, int maxFrames = 600) {
        // The loop tests done before each frame, so a task that has already ended costs none. One
        // that ends during the third frame stops the loop after three. When maxFrames runs out the
        // task is not cancelled: it goes on in later frames, and only the waiting ends.
        auto outcome = Start(std::move(task));
        for (int i = 0; i < maxFrames && !outcome->done; ++i) app.Frame();
        return outcome->done ? outcome->error : "the task did not end";
    }
    template <class TCommand>
    std::string Execute() {
        // Needs LoadHome first, since the command is created from the home container. What Create
        // returns is a temporary that lives to the end of the full expression, so it is still held
        // during all the frames Await runs.
        return Await(Utils::Commands::Command::Create<TCommand>(*home)->Execute());
    }
    void Frames(int n) { app.Frames(n); }

    bool IsLoaded(ContextType type) const {
        const auto name = config->GetSceneNameOf(type);
        // A type for which the config has no scene name counts as not loaded.
        return name && scenes->IsLoaded(*name);
    }
    std::vector<ContextType> LoadedContexts() const {
        std::vector<ContextType> loaded;
        // Follows the order of the config, not the order of loading, so comparisons with an
        // expected list should use the config's order.
        for (const auto& entry : config->TypesToNames())
            if (scenes->IsLoaded(entry.sceneName)) loaded.push_back(entry.type);
        return loaded;
    }
    template <class TScreen>
    TScreen* Need() const {
        // Null in three cases: before LoadHome, with no current screen, and when the current
        // screen is of another type. It looks only at the top of the stack, so a covered screen is
        // not found.
        return needs ? dynamic_cast<TScreen*>(needs->GetCurrent()) : nullptr;
    }

    Options _options;
    // Declared before project and the services: members are destroyed in reverse order, so the
    // containers and everything they hold go while the app still exists.
    engine::testing::TestApp app;
    engine::ProjectContext project;
    // A store kept in memory and made anew for each bed, so saved values do not pass from one test
    // to the next.
    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<FakeSession> session = std::make_shared<FakeSession>();
    std::shared_ptr<FakeStats> stats = std::make_shared<FakeStats>();
    std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
    std::shared_ptr<FakeProperties> properties = std::make_shared<FakeProperties>();
    std::shared_ptr<UI::Root::ScreensNavigator::Screens::Main::Testing::KeyedRemoteConfig> remote =
        std::make_shared<UI::Root::ScreensNavigator::Screens::Main::Testing::KeyedRemoteConfig>();
    std::shared_ptr<::Services::Analytics::InMemoryAnalyticsService> analytics =
        std::make_shared<::Services::Analytics::InMemoryAnalyticsService>();
    std::shared_ptr<CountingInput> input = std::make_shared<CountingInput>();
    std::shared_ptr<Game::Economy::Testing::FakeExperienceService> experience =
        std::make_shared<Game::Economy::Testing::FakeExperienceService>();
    std::shared_ptr<Game::Contexts::Configs::GameContextsConfig> config;
    std::shared_ptr<Game::Contexts::ContextController::ContextControlSystemSettings> settings;
    std::shared_ptr<::Services::Scenes::IScenesService> scenes;
    std::shared_ptr<Navigation::StackNavigator> rootScreens;
    // This and the three pointers below it are null until LoadHome, and each further LoadHome
    // points them at the new scene.
    std::shared_ptr<engine::Container> home;
    std::shared_ptr<Game::Contexts::GameContextsLoader> loader;
    std::shared_ptr<Game::Contexts::ContextController::ContextControlSystem> system;
    std::shared_ptr<Navigation::StackNavigator> needs;
    // Set by AddPet while the scene is being built, so it stays null without withPet. The bed does
    // not own it; the view belongs to the pet in the home scene.
    Game::Quorbeline::View::QuorbelineView* petView = nullptr;

private:
    // Called through the scene registry each time kHome is loaded, not by the constructor. The
    // pet's bindings go in before the contexts' and the tutorial's installers come last.
    void BuildHome(engine::SceneBuildContext& b) {
        if (_options.withPet) AddPet(b);
        InstallContexts(b);
        ::Services::Tutorial::TutorialInstallers::RunForScene(kHome, b.container);
    }
    void AddPet(engine::SceneBuildContext& b) {
        // Static, so the body is read from the assets once per process and shared by all later
        // beds. It is const, which keeps one test from changing it for another.
        static const std::shared_ptr<const Game::Care::QuorbelineBody> body =
            Game::Care::QuorbelineBody::Load(PET_ASSETS_DIR);
        auto* cameraObject = engine::GameObject::Create("GameplayCamera");
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        // Bound weakly: the camera belongs to its game object in the scene, and the container must
        // not keep it alive. The id is what tells it from other cameras.
        b.container.Bind<engine::Camera>().FromWeak(engine::Ref<engine::Camera>(camera).Weak()).WithId("GameplayCamera");
        auto* light = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
        engine::GameObject* pet = engine::Instantiate(Game::Care::QuorbelinePrefab::Create(body));
        // Must come before the installer on the next line, which takes the view together with the
        // light.
        petView = pet->GetComponent<Game::Quorbeline::View::QuorbelineView>();
        b.container.Install(Game::Quorbeline::QuorbelineInstaller(petView, light));
        // The cleaning scene picks its pieces through the home's picker and steers the pet's gaze.
        b.container.Install<Game::Quorbeline::Visualizers::DirtSpotPickerInstaller>();
        b.container.Install<Game::Services::Experience::PropertyChangeXPManagerInstaller>();
        // An object with nothing but its transform, which the installer takes as the target.
        auto* target = engine::GameObject::Create("UserTarget");
        b.container.Install(Game::UserTarget::UserTargetInstaller(target->GetTransform(), 5.0f));
    }
};

}  // namespace Game::Home::Testing
