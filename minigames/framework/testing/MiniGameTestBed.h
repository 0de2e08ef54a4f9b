/*
 * Builds the project container around the fakes, registers the probe and home scenes, and then
 * lets the test drive frames by hand. Begin has to come first, since it binds the services, starts
 * the modal bed and fills in the navigator and the bus that later helpers use. LoadGame then runs
 * the load command, and the getters look up the live scene, modal or screen at each call. Leaving
 * a game builds the home scene, which writes what it was handed into the shared HomeVisit.
 * TearDown takes both scenes out of the static registry again.
 */
#pragma once
// A visit in a test: the project's services as fakes (scripted adverts, recorded coins and experience,
// in-memory analytics and store), the root navigators with the end-of-run screens, the real scenes
// service, the probe game under RunPommi and a stand-in home scene that applies what the visit brings
// back once its "pet" is ready. Games load through the real load command, as a tile starts them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/signals/Signals.h"
#include "foundation/app/startscreens/MainGameStateAppliedSignal.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/engine/scenes/ScenesServiceInstaller.h"
#include "foundation/navigation/StackNavigator.h"
#include "contracts/home/commands/Command.h"
#include "home/commands/gameplay/contexts/ApplyMainGameState.h"
#include "home/commands/navigation/MiniGameLoadCommand.h"
#include "contracts/home/contexts/ContextType.h"
#include "contracts/home/contexts/TopLevelContextChangeRequestSignal.h"
#include "home/needs/InitialPropertiesImpactApplierInstaller.h"
#include "home/testing/ModifierListProperties.h"
#include "contracts/minigames/framework/IMiniGamesService.h"
#include "minigames/framework/MiniGameConfigsSet.h"
#include "minigames/framework/end/MiniGameEndPrefabs.h"
#include "minigames/framework/end/MiniGameModalProcessor.h"
#include "minigames/framework/end/MiniGameRewardScreen.h"
#include "minigames/framework/end/MinigameCompleteModal.h"
#include "minigames/framework/session/MiniGameManager.h"
#include "minigames/framework/testing/MiniGameFakes.h"
#include "minigames/framework/testing/ProbeGame.h"
#include "pet/events/InGameEventsInstaller.h"
#include "pet/events/MiniGameCompletedEvent.h"
#include "pet/instance/QuorbelineInstanceReady.h"
#include "sdk/network/NetworkStatusChangeSignal.h"
#include "ui/modals/QuitModal.h"
#include "ui/modals/testing/ModalTestBed.h"

namespace Game::MiniGames::Testing {

// Keeps one best score for all game types, as the type is ignored. Asking for the best also stores
// it: 7 gives 7, a following 3 still gives 7. It starts at 0, so a negative score never becomes
// the best.
class FakeMiniGames final : public Services::MiniGames::IMiniGamesService {
public:
    void Bootstrap() override {}
    std::int32_t XpCapForSession() const override { return 50; }
    std::int32_t GetBestScore(Services::MiniGames::MiniGameType, std::int32_t value) override {
        if (value > best) best = value;
        return best;
    }
    std::int32_t best = 0;
};

// What the stand-in home scene was handed, and whether its "pet" got ready.
struct HomeVisit {
    int loads = 0;
    // Written only when a load brings a context. It stays None until then, and a later load
    // without one leaves the earlier value in place.
    Game::Contexts::ContextController::ContextType context = Game::Contexts::ContextController::ContextType::None;
    std::vector<Configs::RemoteConfig::Data::Properties::PropertyModificationData> impact;
};

// The helpers are protected, so tests reach them through a derived fixture; code outside the
// fixture needs them made public with using declarations, as MiniGameContract does.
class MiniGameTestBed : public UI::Modals::Testing::ModalTestBed {
protected:
    using ContextType = Game::Contexts::ContextController::ContextType;
    using MiniGameType = Services::MiniGames::MiniGameType;

    // `withConfig` false: the catalogue does not list the probe.
    void Begin(bool withConfig = true) {
        // With this step completed MiniGamesTutorialGoal::Decide gives no goal. A test that wants
        // a tutorial goal has to erase the step from the set after Begin.
        tutorial->completed.insert(::Services::Tutorial::TutorialStep::MiniGameScreenShownAfterGameOpening);
        auto& c = *project.GetContainer();
        // The bus is installed ahead of the signals declared on it.
        c.Install<engine::SignalBusInstaller>();
        c.DeclareSignal<UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal>()
            .OptionalSubscriber();
        c.Install<Game::InGameEvents::InGameEventsInstaller>();
        c.DeclareSignal<::Services::Network::NetworkStatusChangeSignal>().OptionalSubscriber();
        c.DeclareSignal<::Services::StartScreens::MainGameStateAppliedSignal>().OptionalSubscriber();
        c.DeclareSignal<::Services::Bootstrap::AppBootstrappedSignal>().OptionalSubscriber();
        Bind<Game::Services::Currency::ICurrencyService>(coins);
        Bind<Game::Services::Properties::IPropertiesService>(properties);
        Bind<::Services::Tutorial::ITutorialService>(tutorial);
        Bind<Game::Services::Experience::IExperienceService>(experience);
        Bind<Game::Services::GameTasks::IGameTasksNotificationsPresenter>(presenter);
        Bind<Services::MiniGames::IMiniGamesService>(miniGames);
        std::vector<std::shared_ptr<const Services::MiniGames::MiniGameConfig>> games;
        // The type is read here once, so a gameType changed after Begin would no longer match the
        // catalogue.
        if (withConfig) games.push_back(std::make_shared<const Services::MiniGames::MiniGameConfig>(gameType));
        c.Bind<Services::MiniGames::MiniGameConfigsSet>().FromInstance(
            std::make_shared<Services::MiniGames::MiniGameConfigsSet>(std::move(games),
                                                                      std::vector<std::shared_ptr<const Services::MiniGames::MiniGameConfig>>{}));
        c.Install<::Services::Scenes::ScenesServiceInstaller>();
        RegisterProbeScene();
        // The lambda holds its own shared pointer to the record, so the builder does not depend on
        // the bed's address. Replacing home after Begin would leave the scene writing to the old
        // record.
        engine::SceneRegistry::Register(
            std::string(Game::Commands::Gameplay::Contexts::ApplyMainGameState::SCENE_NAME),
            [visit = home](engine::SceneBuildContext& b) { BuildHome(b, visit); });
        // The call list is static and outlives a test, so without this the counts would include
        // the calls of earlier tests.
        ProbeGame::Calls().clear();
        // Comes after the bindings and scene registrations, so that whatever starts here finds
        // them in place.
        Start(End::MiniGameEndModalTemplates(), End::MiniGameEndScreenTemplates());
        // Null until this point, which is why RewardScreen can be used only after Begin.
        screens = c.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
        bus = c.Resolve<engine::SignalBus>();
        // One entry is added for each completed event, so a run reported twice shows as two
        // scores. The handler holds the bed's own pointer and must not be called once the bed is
        // gone.
        bus->Subscribe<Game::InGameEvents::MiniGameCompletedEvent>(
            [this](const Game::InGameEvents::MiniGameCompletedEvent& e) { completedScores.push_back(e.totalScore); });
    }
    void TearDown() override {
        // The base is torn down first, so the scene names stay registered while it runs. Only the
        // probe and home scenes are removed here; a test that registers a game's own scene has to
        // remove it itself.
        ModalTestBed::TearDown();
        engine::SceneRegistry::Unregister(kProbeScene);
        engine::SceneRegistry::Unregister(std::string(Game::Commands::Gameplay::Contexts::ApplyMainGameState::SCENE_NAME));
    }

    // Starts the probe as a tile would and waits until it is in.
    void StartProbe(std::int32_t multiplier) {
        LoadGame(multiplier);
        WaitForProbe();
    }
    // Starts the bed's game as a tile would; the game's scene is there after the frames that follow.
    void LoadGame(std::int32_t multiplier) {
        Game::Commands::Navigation::MiniGameLoadingParams params;
        params.type = gameType;
        params.multiplyer = multiplier;
        params.ignoreEnergy = true;
        auto command = Utils::Commands::Command::Create<Game::Commands::Navigation::MiniGameLoadCommand>(*project.GetContainer());
        command->WithParams(params);
        // The task is not awaited: loading moves on as the test runs frames, and a failure is not
        // reported here. Callers find out by looking for the scene or the probe.
        command->Execute().Forget();
    }
    void WaitForProbe() {
        // Stops at the first frame that has the probe, or after 120. The three further frames run
        // either way and give the probe time to start and add itself as a handler. There is no
        // failure on a time-out: with another game's scene this spends 123 frames and Probe is
        // still null.
        for (int i = 0; i < 120 && !Probe(); ++i) app.Frame();
        app.Frames(3);
    }
    static ProbeGame* Probe() {
        // Finds the canvas by the name BuildProbeScene gives it. The pointer is borrowed from the
        // scene, so look it up again after a load or an exit instead of keeping it.
        engine::GameObject* canvas = engine::GameObject::Find("ProbeCanvas");
        return canvas ? canvas->GetComponent<ProbeGame>() : nullptr;
    }
    std::shared_ptr<engine::Container> GameScene() const {
        // Looked up by name at each call, so a reloaded scene gives its new container. Manager and
        // Processor check the result for null before they resolve from it.
        auto& manager = engine::SceneManager::Current();
        return manager.GetSceneContainer(manager.GetScene(gameScene));
    }
    std::shared_ptr<MiniGameManager> Manager() const {
        auto scene = GameScene();
        return scene ? scene->Resolve<MiniGameManager>() : nullptr;
    }
    std::shared_ptr<MiniGameModalProcessor> Processor() const {
        auto scene = GameScene();
        return scene ? scene->Resolve<MiniGameModalProcessor>() : nullptr;
    }
    void ScoreProbe(int points) {
        // Each point is its own Score call, so 3 points make three score steps and three positive
        // actions. Zero or a negative number does nothing. The probe must already be in its scene,
        // as the pointer is used unchecked.
        for (int i = 0; i < points; ++i) Probe()->Score();
    }
    End::MinigameCompleteModal* ContinueOffer() const {
        // Null both when no modal is open and when the current one is of another kind, so a test
        // can use it to check that no continue is on offer.
        return dynamic_cast<End::MinigameCompleteModal*>(modals->GetCurrent());
    }
    End::MiniGameRewardScreen* RewardScreen() const {
        // The end screen lives on the root screens navigator and not among the modals, so both
        // getters may have to be asked to tell where a run stands.
        return dynamic_cast<End::MiniGameRewardScreen*>(screens->GetCurrent());
    }
    // Leaves through the exit button and the quit modal's yes.
    void ExitProbe() {
        Probe()->Exit();
        // The quit modal needs frames to become the current one before it can be cast and clicked.
        app.Frames(2);
        auto* quit = dynamic_cast<UI::Modals::QuitModal*>(modals->GetCurrent());
        // A failed assert returns from this helper only, so the calling test carries on with its
        // next line.
        ASSERT_NE(quit, nullptr);
        quit->HandleButtonClick();
        app.Seconds(1);
    }
    std::vector<std::string> Actions(const std::string& category) const { return ModalTestBed::Actions(category); }

    template <class I, class T>
    void Bind(const std::shared_ptr<T>& instance) {
        project.GetContainer()->Bind<I>().FromInstance(std::static_pointer_cast<I>(instance));
    }

    // The fakes exist from construction, so a test can script them before Begin. Begin binds these
    // pointers; change the objects afterwards, not the pointers, or the game keeps using the old
    // ones.
    std::shared_ptr<RecordingCoins> coins = std::make_shared<RecordingCoins>();
    std::shared_ptr<Game::Home::Testing::ModifierListProperties> properties =
        std::make_shared<Game::Home::Testing::ModifierListProperties>(0.5f);
    std::shared_ptr<StepsTutorial> tutorial = std::make_shared<StepsTutorial>();
    std::shared_ptr<RecordingExperience> experience = std::make_shared<RecordingExperience>();
    std::shared_ptr<PauseFlagPresenter> presenter = std::make_shared<PauseFlagPresenter>();
    std::shared_ptr<FakeMiniGames> miniGames = std::make_shared<FakeMiniGames>();
    std::shared_ptr<HomeVisit> home = std::make_shared<HomeVisit>();
    // The game the bed plays: the probe, or a game's own scene (set before Begin).
    MiniGameType gameType = kProbeType;
    std::string gameScene = kProbeScene;
    std::shared_ptr<Navigation::StackNavigator> screens;
    std::shared_ptr<engine::SignalBus> bus;
    std::vector<int> completedScores;

private:
    // The "pet" is ready a frame after the scene starts.
    class ReadyPet final : public engine::Component {
    public:
        void Inject(engine::Injector& in) { in.Resolve(_bus); }
        void Update() override {
            if (_fired) return;
            // Set before firing, so the signal goes out once however many frames follow. Firing
            // from Update and not from BuildHome leaves the scene's listeners time to subscribe.
            _fired = true;
            _bus->Fire(Game::Quorbeline::Signals::Generic::QuorbelineInstanceReady{});
        }

    private:
        std::shared_ptr<engine::SignalBus> _bus;
        bool _fired = false;
    };

    static void BuildHome(engine::SceneBuildContext& b, std::shared_ptr<HomeVisit> visit) {
        using Game::Commands::Gameplay::Contexts::ApplyMainGameState;
        // Counts builds of the home scene, so a test that expects a single return compares it with
        // 1.
        ++visit->loads;
        // Context and impact are optional and looked up by separate ids, so a load may bring
        // either, both or neither.
        if (auto context = b.container.TryResolve<ContextType>(std::string(ApplyMainGameState::INITIAL_CONTEXT_ID)))
            visit->context = *context;
        if (auto impact = b.container.TryResolve<std::vector<Configs::RemoteConfig::Data::Properties::PropertyModificationData>>(
                std::string(ApplyMainGameState::INITIAL_IMPACT_ID)))
            visit->impact = *impact;
        // Declared in the scene before the pet that fires it is created.
        b.container.DeclareSignal<Game::Quorbeline::Signals::Generic::QuorbelineInstanceReady>().OptionalSubscriber();
        b.container.Install<Game::Services::Properties::InitialPropertiesImpactApplierInstaller>();
        engine::GameObject::Create("HomePet")->AddComponent<ReadyPet>();
    }
};

}  // namespace Game::MiniGames::Testing
