// One music-and-dance frame at a busy moment, headless: twelve notes falling and pulsing on the board and
// five dancers on the floor, the game composed as the pet binary composes it.
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/ComposedGame.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "foundation/navigation/Openers.h"
#include "minigames/framework/session/MiniGameOpeners.h"
#include "minigames/musicdance/MusicAndDanceCompanionsManager.h"
#include "minigames/musicdance/MusicAndDanceGenerator.h"
#include "minigames/musicdance/MusicAndDanceModeProvider.h"
#include "minigames/musicdance/MusicAndDanceScene.h"
#include "minigames/musicdance/MusicAndDanceUI.h"

namespace {

using Game::MiniGames::MusicAndDance::MusicAndDanceUI;

// Reaches the busy moment by playing the real path: it composes the game, opens the mini-game
// through its registered opener, waits for the board, then advances the dancers and tops up the
// notes. Only then are frames timed. If the opener or the board is missing, the run is skipped
// with an error, and the composed game resets its project on the way out.
void BM_MusicAndDanceFrameWithTwelveNotesAndFiveDancers(benchmark::State& state) {
    PetBench::ComposedGame game;
    game.app.app().Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);
    game.Compose("pet-music-and-dance-bench");
    auto& app = game.app;
    auto& project = game.project;
    app.Seconds(3);
    Game::MiniGames::MusicAndDance::RegisterMusicAndDanceScene();
    Game::MiniGames::MiniGameOpeners::Register();
    const Navigation::Openers::Entry* opener = Navigation::Openers::Find("game:MusicAndDance");
    if (!opener) {
        state.SkipWithError("no music-and-dance opener");
        return;
    }
    opener->open(*project->GetContainer()).Forget();
    MusicAndDanceUI* board = nullptr;
    // Opening is not awaited, so frames are run until the board turns up, 600 at most. An object
    // without its component yet leaves the pointer null, and the wait goes on.
    for (int i = 0; i < 600 && !board; ++i) {
        app.Frame();
        if (engine::GameObject* canvas = engine::GameObject::Find("MusicAndDanceBoard"))
            board = canvas->GetComponent<MusicAndDanceUI>();
    }
    if (!board) {
        state.SkipWithError("the music-and-dance board did not load");
        return;
    }
    app.Frames(3);
    auto& scenes = engine::SceneManager::Current();
    // The dancers, mode and generator are resolved from the scene's own container, not the
    // project's, so this has to wait until the scene is loaded.
    auto scene = scenes.GetSceneContainer(scenes.GetScene("MusicAndDance"));
    auto dancers = scene->Resolve<Game::MiniGames::MusicAndDance::MusicAndDanceCompanionsManager>();
    for (int i = 0; i < 4; ++i) dancers->SetNextStage();
    app.Seconds(12);
    // Frozen by the tutorial's switch, so the twelve notes stay on the board while they pulse.
    auto mode = scene->Resolve<Game::MiniGames::MusicAndDance::MusicAndDanceModeProvider>();
    mode->TutorialStop(true);
    auto generator = scene->Resolve<Game::MiniGames::MusicAndDance::MusicAndDanceGenerator>();
    // Notes already on the board count: with five there, seven are added. No frame runs inside
    // this loop, so it relies on each call adding its note before it returns.
    while (board->NoteItems().size() < 12)
        board->CreateNoteItem(generator->GetRandomParamsFromTarget(), false).Forget();
    app.Frames(30);
    for (auto _ : state) app.Frame();
    // Read after the loop, so the report shows the load that was really there at the end of the
    // timing.
    state.counters["notes"] = static_cast<double>(board->NoteItems().size());
    state.counters["dancers"] = static_cast<double>(dancers->ActiveCompanions().size());
}
BENCHMARK(BM_MusicAndDanceFrameWithTwelveNotesAndFiveDancers)->Unit(benchmark::kMicrosecond);

}  // namespace
