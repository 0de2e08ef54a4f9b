#pragma once
// The record-and-repeat machine in a scene-like project context: the root screens, modals and care-screens
// navigators with stand-in screens, the navigator observer, a pet with its state machine, and the feature
// as its installer binds it. Stand-in screens: a main screen whose tab the test picks (the pet's or
// another), a level-up screen, the request, tutorial and another modal, the mood and hygiene contexts.
// The request modal's answer comes from Answer() or Close().
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "care/speech/AudioRepeaterInstaller.h"
#include "care/speech/AudioRepeaterStateMachine.h"
#include "care/speech/ISpeechScreens.h"
#include "care/speech/testing/SpeechTestRig.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/async/CompletionSource.h"
#include "engine/data/KeyValueStore.h"
#include "engine/signals/Signals.h"
#include "foundation/app/settings/ISettingsService.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigatorInstaller.h"
#include "foundation/navigation/StackNavigatorInstaller.h"
#include "foundation/navigation/observer/NavigatorObserverInstaller.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "pet/backgroundmusic/IBackgroundMusicManager.h"
#include "pet/events/RecNSpeechCompletedEvent.h"
#include "pet/instance/QuorbelineInstaller.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/instance/testing/PetTestRig.h"
#include "pet/view/QuorbelineView.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"

namespace Game::Care::Speech::Testing {

// The type name is built by joining string literals, so PetTab becomes "Speech.Testing.PetTab".
// Each use makes a distinct final class, which is what lets StandInScreens tell the screens apart
// by dynamic_cast. The macro is undefined after the last use so that it does not reach files
// including this header.
#define SPEECH_TEST_SCREEN(Name, Base)                                                              \
    class Name final : public Base {                                                                \
    public:                                                                                         \
        static constexpr Navigation::ScreenTypeName<Name> TypeName{"Speech.Testing." #Name};        \
    }

SPEECH_TEST_SCREEN(PetTab, Navigation::StackScreen);
SPEECH_TEST_SCREEN(OtherTab, Navigation::StackScreen);
SPEECH_TEST_SCREEN(LevelUp, Navigation::StackScreen);
SPEECH_TEST_SCREEN(MoodContext, Navigation::StackScreen);
SPEECH_TEST_SCREEN(HygieneContext, Navigation::StackScreen);
SPEECH_TEST_SCREEN(RequestModal, Navigation::QueueScreen);
SPEECH_TEST_SCREEN(TutorialModal, Navigation::QueueScreen);
SPEECH_TEST_SCREEN(OtherModal, Navigation::QueueScreen);
#undef SPEECH_TEST_SCREEN

// Assigning tab changes what CurrentTab() reports without telling anyone; listeners hear of a
// change only when tabChanged is invoked. SelectTab() does both in the right order.
class MainStandIn final : public Navigation::StackScreen {
public:
    static constexpr Navigation::ScreenTypeName<MainStandIn> TypeName{"Speech.Testing.MainStandIn"};
    Navigation::StackScreen* tab = nullptr;
    Utils::Events::InvokableEvent<Navigation::StackScreen*> tabChanged;
};

// Classifies screens by their C++ type alone. The casts yield null for a null pointer, so a
// missing screen, tab, context or modal is answered with false, or with an empty name.
class StandInScreens final : public ISpeechScreens {
public:
    bool IsMainScreen(const Navigation::StackScreen* s) const override {
        return dynamic_cast<const MainStandIn*>(s) != nullptr;
    }
    Navigation::StackScreen* CurrentTab(Navigation::StackScreen& main) const override {
        auto* m = dynamic_cast<MainStandIn*>(&main);
        return m ? m->tab : nullptr;
    }
    Utils::Events::Event<Navigation::StackScreen*>* TabChanged(Navigation::StackScreen& main) const override {
        auto* m = dynamic_cast<MainStandIn*>(&main);
        return m ? &m->tabChanged : nullptr;
    }
    bool IsPetTab(const Navigation::StackScreen* tab) const override {
        return dynamic_cast<const PetTab*>(tab) != nullptr;
    }
    bool IsMoodContext(const Navigation::StackScreen* c) const override {
        return dynamic_cast<const MoodContext*>(c) != nullptr;
    }
    // These names differ from the class names: a blacklist in a test has to say "MoodScreen" or
    // "HygieneScreen", not "MoodContext" or "HygieneContext". Any other context gets an empty
    // name.
    std::string_view ContextName(const Navigation::StackScreen* c) const override {
        if (dynamic_cast<const MoodContext*>(c)) return "MoodScreen";
        if (dynamic_cast<const HygieneContext*>(c)) return "HygieneScreen";
        return {};
    }
    bool IsTutorialModal(const Navigation::QueueScreen* m) const override {
        return dynamic_cast<const TutorialModal*>(m) != nullptr;
    }
    // Queues the request modal, then waits until the completion source in answer is completed, and
    // returns that result. Each call makes a fresh source, so answer is empty before the first
    // request and afterwards belongs to the latest one. A test can read requests to see how often
    // permission was asked for.
    engine::Task<bool> RequestPermission(Navigation::QueueNavigator& modals) override {
        ++requests;
        modals.Enqueue<RequestModal>();
        answer.emplace();
        // The shared task is taken into a local first, so the wait does not go through the
        // optional, which a further request would refill.
        const engine::SharedTask<bool> pending = answer->GetTask();
        co_return co_await pending;
    }

    int requests = 0;
    std::optional<engine::CompletionSource<bool>> answer;
};

// Only the microphone permission flag is stored; the other setters are ignored and their getters
// report true. A test can preset asked to act as a player who was already asked.
class TestSettings final : public ::Services::Settings::ISettingsService {
public:
    void Bootstrap() override {}
    bool GetVibrationStatus() const override { return true; }
    void SetVibrationStatus(bool) override {}
    bool GetMusicStatus() const override { return true; }
    void SetMusicStatus(bool) override {}
    bool GetSFXStatus() const override { return true; }
    void SetSFXStatus(bool) override {}
    bool IsTruGetMicroPermission() const override { return asked; }
    void SetIsTruGetMicroPermission(bool value) override { asked = value; }
    bool asked = false;
};

// Steps count as completed unless they are listed in pending, so the default is a player who has
// finished the tutorial. Insert a step, or clear gameFlowDone, to put the player back inside it.
class TestTutorial final : public ::Services::Tutorial::ITutorialService {
public:
    void Bootstrap() override {}
    bool IsStepCompleted(::Services::Tutorial::TutorialStep step) override { return !pending.contains(step); }
    void SetStepCompleted(::Services::Tutorial::TutorialStep step) override { pending.erase(step); }
    bool IsGameFlowTutorialCompleted() override { return gameFlowDone; }
    std::set<::Services::Tutorial::TutorialStep> pending;
    bool gameFlowDone = true;
};

// Logs each call in order and tells immediate calls from gradual ones: Stop(true) adds "stop now",
// Stop(false) adds "stop". The playing flag starts true, as if music were already on when the test
// begins.
class TestMusic final : public BackgroundMusic::IBackgroundMusicManager {
public:
    engine::Task<> Play(bool immediate) override {
        calls.push_back(immediate ? "play now" : "play");
        playing = true;
        co_return;
    }
    engine::Task<> Stop(bool immediate) override {
        calls.push_back(immediate ? "stop now" : "stop");
        playing = false;
        co_return;
    }
    void SetVolume(float) override {}
    std::vector<std::string> calls;
    bool playing = true;
};

// A test constructs the rig, changes the fakes or the remote values it cares about, and then calls
// Start(). The rig must stay at one address after that, because the completion subscription
// captures this.
class RepeaterTestRig {
public:
    // Declared first, so it is built before the constructor body needs its container and destroyed
    // last. The handles below are therefore released before the project context is disposed.
    SpeechTestRig s;
    std::shared_ptr<StandInScreens> screens = std::make_shared<StandInScreens>();
    std::shared_ptr<TestSettings> settings = std::make_shared<TestSettings>();
    std::shared_ptr<TestTutorial> tutorial = std::make_shared<TestTutorial>();
    std::shared_ptr<TestMusic> music = std::make_shared<TestMusic>();
    std::shared_ptr<::Services::Analytics::InMemoryAnalyticsService> analytics =
        std::make_shared<::Services::Analytics::InMemoryAnalyticsService>();
    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    std::vector<float> completions;  // RecNSpeechCompletedEvent durations
    // Declared after completions, so it is destroyed first and the callback does not outlive the
    // vector it appends to.
    engine::SignalSubscription completionsSubscription;

    std::shared_ptr<Navigation::StackNavigator> root;
    std::shared_ptr<Navigation::QueueNavigator> modals;
    std::shared_ptr<Navigation::StackNavigator> contexts;
    std::shared_ptr<AudioRepeaterStateMachine> machine;
    std::shared_ptr<Quorbeline::QuorbelineInstance> pet;
    PetTab* petTab = nullptr;
    OtherTab* otherTab = nullptr;

    // Binds the fakes and installs the navigators, their observer and the pet, but not the talking
    // feature, which Start() adds. The container already has the signal bus and the remote
    // configuration from the base rig.
    RepeaterTestRig() {
        auto& c = s.Container();
        c.Bind<ISpeechScreens>().FromInstance(screens);
        c.Bind<::Services::Settings::ISettingsService>().FromInstance(settings);
        c.Bind<::Services::Tutorial::ITutorialService>().FromInstance(tutorial);
        c.Bind<::Services::Analytics::IAnalyticsService>().FromInstance(analytics);
        c.Bind<BackgroundMusic::IBackgroundMusicManager>().FromInstance(music);
        c.Bind<engine::KeyValueStore>().FromInstance(store);
        c.DeclareSignal<InGameEvents::RecNSpeechCompletedEvent>();
        AddStack(Navigation::NavigatorsIds::RootScreens,
                 {Navigation::Testing::TestScreenTemplate<MainStandIn>("Main"),
                  Navigation::Testing::TestScreenTemplate<LevelUp>("LevelUp")});
        auto* layout = engine::GameObject::Create(Navigation::NavigatorsIds::RootModals);
        c.Install(*layout->AddComponent<Navigation::QueueNavigatorInstaller>(
            Navigation::NavigatorsIds::RootModals,
            Navigation::QueueNavigatorSettings{{Navigation::Testing::TestScreenTemplate<RequestModal>("Request"),
                                                Navigation::Testing::TestScreenTemplate<TutorialModal>("Tutorial"),
                                                Navigation::Testing::TestScreenTemplate<OtherModal>("Other")}}));
        AddStack(Navigation::NavigatorsIds::Quorbeline,
                 {Navigation::Testing::TestScreenTemplate<MoodContext>("Mood"),
                  Navigation::Testing::TestScreenTemplate<HygieneContext>("Hygiene")});
        c.Install(*engine::GameObject::Create("Observer")->AddComponent<Navigation::NavigatorObserverInstaller>());

        auto* petObject = engine::GameObject::Create("Quorbeline");
        petObject->AddComponent<engine::Animator>()->SetController(
            engine::AnimatorController::Parse(Quorbeline::Testing::kParametersOnlyGraph));
        c.Install(Quorbeline::QuorbelineInstaller(petObject->AddComponent<Quorbeline::View::QuorbelineView>(), nullptr));
        // The tabs are plain objects that no navigator shows; they matter only as values for the
        // main screen's tab.
        petTab = engine::GameObject::Create("PetTab")->AddComponent<PetTab>();
        otherTab = engine::GameObject::Create("OtherTab")->AddComponent<OtherTab>();
    }

    // Installs the feature, starts the context and shows the main screen on the pet tab in the mood context.
    void Start(bool showMain = true) {
        auto& c = s.Container();
        // The feature is installed after the test has had its chance to adjust the fakes, and
        // before the context starts, so its bindings are in place when the project starts.
        c.Install(*engine::GameObject::Create("Speech")->AddComponent<AudioRepeaterInstaller>());
        s.project.Start();
        root = c.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
        modals = c.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootModals);
        contexts = c.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::Quorbeline);
        // These lookups may find nothing, for example when the feature was not bound, and then
        // leave null. In() accepts a null machine.
        machine = c.TryResolve<AudioRepeaterStateMachine>();
        pet = c.Resolve<Quorbeline::QuorbelineInstance>();
        // This path does not call the base rig's own Start(), so its two handles are filled here.
        // Helpers such as s.StartCapture() dereference the controller.
        s.controller = c.TryResolve<MicrophoneController>();
        s.analyzer = c.TryResolve<AudioAnalyzer>();
        completionsSubscription = c.Resolve<engine::SignalBus>()->Subscribe<InGameEvents::RecNSpeechCompletedEvent>(
            [this](const InGameEvents::RecNSpeechCompletedEvent& e) { completions.push_back(e.duration); });
        if (showMain) ShowMain();
    }
    // The mood context is pushed before the main screen is touched, so a context is already
    // current when the main screen appears. The tab is assigned without raising tabChanged, and
    // two frames then let the app catch up.
    void ShowMain() {
        contexts->Push<MoodContext>();
        Main()->tab = petTab;
        Frames(2);
    }
    // Returns the main screen if it is on top of the root stack. Otherwise, with an empty stack or
    // a level-up screen on top, it pushes a new one, so calling this can change the navigation.
    MainStandIn* Main() {
        auto* main = dynamic_cast<MainStandIn*>(root->GetCurrent());
        if (!main) main = root->Push<MainStandIn>();
        return main;
    }
    // Needs the main screen on top of the root stack, since the cast result is used directly. The
    // tab is stored before the event is raised, so a listener that asks for the current tab gets
    // the new one.
    void SelectTab(Navigation::StackScreen* tab) {
        auto* main = dynamic_cast<MainStandIn*>(root->GetCurrent());
        main->tab = tab;
        main->tabChanged.Invoke(tab);
    }

    void Frames(int n) { s.t.Frames(n); }
    void Seconds(double seconds) { s.t.Seconds(seconds); }
    // Tells whether the machine's current state is of the given type; false as well when there is
    // no machine or no current state.
    template <class TState>
    bool In() const {
        return machine && dynamic_cast<TState*>(machine->CurrentState().get()) != nullptr;
    }
    // Usable only after Start(), which resolves the pet.
    const std::shared_ptr<Quorbeline::StateMachine::AbstractState>& PetState() const {
        return pet->StateMachine()->CurrentState();
    }

private:
    // The id serves both as the layout object's name and as the key under which Start() resolves
    // the navigator.
    void AddStack(const char* id, std::vector<Navigation::ScreenTemplate> templates) {
        auto* layout = engine::GameObject::Create(id);
        s.Container().Install(*layout->AddComponent<Navigation::StackNavigatorInstaller>(
            id, Navigation::StackNavigatorSettings{std::move(templates)}));
    }
};

}  // namespace Game::Care::Speech::Testing
