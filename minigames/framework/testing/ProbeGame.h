/*
 * Puts the smallest playable game on top of the framework's real scene bindings. BuildProbeScene
 * installs those bindings, adds a ProbeGame to the canvas and wires the buttons to it. Once
 * started, the probe is a registered handler: its buttons only ask the manager, the accumulators
 * or the exit flow for something, and the framework's answer comes back through the handler
 * methods, which write to one static list. Tests can therefore click, call the probe directly, or
 * read the list after the scene is gone.
 */
#pragma once
// A game for the framework's tests, header-only so that only test binaries carry it: it reacts to every
// handler kind (recording the calls), scores with "+1", loses with "Lose" and leaves through the shared
// exit flow with its ✖. It plays as RunPommi, a value without a game of its own, on the plank's keys.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "foundation/utils/timescale/TimeScaleManager.h"
#include "contracts/minigames/framework/IGameOverHandler.h"
#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "contracts/minigames/framework/IPauseHandler.h"
#include "contracts/minigames/framework/IQuitHandler.h"
#include "contracts/minigames/framework/IRespawnHandler.h"
#include "contracts/minigames/framework/IRestartHandler.h"
#include "contracts/minigames/framework/IResumeHandler.h"
#include "contracts/minigames/framework/IStartGameHandler.h"
#include "contracts/minigames/framework/MiniGameType.h"
#include "minigames/framework/impact/MiniGameImpactAccumulator.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"
#include "minigames/framework/session/MiniGameExitFlow.h"
#include "minigames/framework/session/MiniGameSceneBindings.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace Game::MiniGames::Testing {

// The two constants go together: the bed loads the game by this type and then looks for its scene
// under the name below.
inline constexpr Services::MiniGames::MiniGameType kProbeType = Services::MiniGames::MiniGameType::RunPommi;
inline constexpr const char* kProbeScene = "RunPommi";

class ProbeGame final : public engine::Component,
                        public Services::MiniGames::IStartGameHandler,
                        public Services::MiniGames::IPauseHandler,
                        public Services::MiniGames::IResumeHandler,
                        public Services::MiniGames::IGameOverHandler,
                        public Services::MiniGames::IRespawnHandler,
                        public Services::MiniGames::IRestartHandler,
                        public Services::MiniGames::IQuitHandler {
public:
    // Every call of every probe, across scenes: "Pause", "Resume", ...
    static std::vector<std::string>& Calls() {
        // One list serves the whole test binary. Unloading a scene does not empty it;
        // MiniGameTestBed::Begin does.
        static std::vector<std::string> calls;
        return calls;
    }

    // Filled in by BuildProbeScene after the component is added. ShowScore skips the label while
    // it is unset.
    engine::Ref<engine::Text> scoreText;

    // Has to run before Start, which uses the events provider, the impact accumulator and the
    // progress manager without checking them.
    void Inject(engine::Injector& in) {
        in.Resolve(_events);
        in.Resolve(_manager);
        in.Resolve(_progress);
        in.Resolve(_impact);
        in.Resolve(_exitFlow);
    }
    void Start() override {
        _events->AddHandler(*this);
        // Opens the impact session before any Score call can report an action to it.
        _impact->StartNewSession();
        ShowScore();
    }
    void OnDestroy() override {
        // Balances the AddHandler in Start, so the provider does not keep calling a destroyed
        // probe. The check covers a probe destroyed before it was injected.
        if (_events) _events->RemoveHandler(*this);
    }

    // One call raises the score by 1 and reports one positive action. The label is read back from
    // the progress manager, so it shows the framework's count and not one kept here.
    void Score() {
        _progress->AddScore(1);
        _impact->TriggerPositiveAction(1);
        ShowScore();
    }
    // Records nothing itself: "GameOver" enters the list only when the framework calls the handler
    // below, which is what shows that the round trip works. Exit and "Quit" relate in the same
    // way.
    void Lose() { _manager->GameOver(); }
    void Exit() { _exitFlow->HandleExitButtonClick(); }

    engine::Task<> StartGame() override { return Record("StartGame"); }
    engine::Task<> Pause() override { return Record("Pause"); }
    engine::Task<> Resume() override { return Record("Resume"); }
    engine::Task<> GameOver() override { return Record("GameOver"); }
    engine::Task<> Respawn() override { return Record("Respawn"); }
    engine::Task<> Restart() override { return Record("Restart"); }
    engine::Task<> Quit() override { return Record("Quit"); }

private:
    // The handlers wait for nothing, so they add no delay to a pause, a game over or a quit. The
    // text is kept as a bare pointer across the coroutine, so pass string literals only.
    static engine::Task<> Record(const char* call) {
        Calls().emplace_back(call);
        co_return;
    }
    void ShowScore() {
        if (engine::Text* t = scoreText.Get()) t->SetText(std::to_string(_progress->GetScore()));
    }

    std::shared_ptr<Services::MiniGames::IMiniGamesEventsProvider> _events;
    std::shared_ptr<IMiniGameManager> _manager;
    std::shared_ptr<Services::MiniGames::IMiniGameProgressManager> _progress;
    std::shared_ptr<Services::MiniGames::MiniGameImpactAccumulator> _impact;
    std::shared_ptr<MiniGameExitFlow> _exitFlow;
};

// The probe's scene: the framework's bindings, its own time scale, and a page with its three buttons.
inline void BuildProbeScene(engine::SceneBuildContext& b) {
    using UI::Kit::Style::KitBuilders;
    using UI::Kit::Style::Metrics;
    using UI::Kit::Style::Palette;
    // Goes before the probe is added, because the five services the probe resolves come from this
    // container.
    MiniGameSceneBindings::Install(b.container, MiniGameSceneBindings::KeysOf(Services::MiniGames::MiniGameType::Plank));
    b.container.Bind<Utils::TimeScale::TimeScaleManager>().AsSingle().NonLazy();
    // MiniGameTestBed::Probe searches for this exact name and expects the ProbeGame on the same
    // object, so both have to change together.
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("ProbeCanvas", -10);
    engine::Image* page = engine::UiFactory::CreateImage("Page", canvas->GetTransform(), Palette::PageBlobCool);
    page->GetRectTransform()->Stretch();
    auto* probe = canvas->GetGameObject()->AddComponent<ProbeGame>();
    engine::Text* score = KitBuilders::Title("Score", canvas->GetTransform(), "0", Palette::Ink);
    KitBuilders::Place(score->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {600, 200});
    probe->scoreText = score;
    // Places a button by its offset from the page's centre and hands it back, so the click handler
    // can be chained on.
    auto place = [&](engine::Button* button, engine::Vector2 at) {
        KitBuilders::Place(button->GetComponent<engine::RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                           at, {420, Metrics::ButtonHeight});
        return button;
    };
    // The click handlers hold this reference instead of a raw pointer, so a click that arrives
    // after the probe is destroyed does nothing.
    engine::Ref<ProbeGame> ref(probe);
    place(KitBuilders::PrimaryButton("ScoreButton", canvas->GetTransform(), "+1"), {0, 0})->OnClick().Add([ref] {
        if (ProbeGame* p = ref.Get()) p->Score();
    });
    place(KitBuilders::SecondaryButton("LoseButton", canvas->GetTransform(), "Lose"), {0, -200})->OnClick().Add([ref] {
        if (ProbeGame* p = ref.Get()) p->Lose();
    });
    engine::Button* exit = KitBuilders::EmojiIconButton("ExitButton", canvas->GetTransform(), U'\u2716', Palette::Surface);
    // Anchored to the top right corner by its centre. Half of the 150 size is 75, so the extra 75
    // leaves a full margin outside the button: with a margin of 40 the centre sits 115 in from
    // each edge and the button's sides 40 in.
    KitBuilders::Place(exit->GetComponent<engine::RectTransform>(), {1, 1}, {1, 1}, {0.5f, 0.5f},
                       {-Metrics::Margin - 75, -Metrics::Margin - 75}, {150, 150});
    exit->OnClick().Add([ref] {
        if (ProbeGame* p = ref.Get()) p->Exit();
    });
}

// Adds to the static scene registry, so each call needs the matching Unregister, as in
// MiniGameTestBed::TearDown.
inline void RegisterProbeScene() { engine::SceneRegistry::Register(kProbeScene, &BuildProbeScene); }

}  // namespace Game::MiniGames::Testing
