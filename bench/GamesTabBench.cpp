// The games tab with six games and eight teasers: one appearance, its tiles made anew, then the layout
// and the first draw list of the screens' canvas.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Ui.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "minigames/gamestab/testing/GamesTabTestBed.h"

namespace {

namespace Tab = UI::Root::ScreensNavigator::Screens::MiniGames;
using Game::Services::MiniGames::MiniGameConfig;
using Game::Services::MiniGames::MiniGameType;

// A test bed built and torn down by hand, so that a benchmark can hold it as a local variable. The
// constructor fills the catalogue and the services first, then calls Begin and pushes the screen,
// and keeps plain pointers to the screen and its canvas. The benchmark reuses that one screen for
// every iteration, so the setup stays outside the timing.
class GamesTabScene final : public Tab::Testing::GamesTabTestBed {
public:
    GamesTabScene() {
        std::vector<std::shared_ptr<const MiniGameConfig>> games, teasers;
        for (MiniGameType type : {MiniGameType::MusicAndDance, MiniGameType::DuzevIdarav, MiniGameType::Plank,
                                  MiniGameType::ZuvurOvezu, MiniGameType::ZuzazuZoziz, MiniGameType::Snake})
            games.push_back(std::make_shared<const MiniGameConfig>(type, engine::EmojiSprite::Create("🎲"), "minigame.plank"));
        // Both ends count: 5 to 12 gives eight teasers, which join the six games above in a
        // catalogue of 14.
        for (int i = 5; i <= 12; ++i)
            teasers.push_back(std::make_shared<const MiniGameConfig>(static_cast<MiniGameType>(i),
                                                                     engine::EmojiSprite::Create("🚀"), "minigame.teaser5"));
        catalogue = std::make_shared<Game::Services::MiniGames::MiniGameConfigsSet>(games, teasers);
        miniGames->active = {MiniGameType::MusicAndDance, MiniGameType::DuzevIdarav, MiniGameType::Plank,
                             MiniGameType::ZuvurOvezu, MiniGameType::ZuzazuZoziz, MiniGameType::Snake};
        miniGames->multipliers[MiniGameType::Plank] = 2;
        miniGames->locks[MiniGameType::Snake] = 8;
        tutorial->completed = {TutorialStep::MiniGameScreenOpening, TutorialStep::MiniGameOpening};
        Begin();
        screen = PushScreen();
        canvas = engine::GameObject::Find(Navigation::NavigatorsIds::RootScreens)->GetComponent<engine::Canvas>();
    }
    // No test runner drives this object, so it calls TearDown itself, while the bed's members are
    // still alive.
    ~GamesTabScene() override { TearDown(); }
    void TestBody() override {}

    Tab::MiniGamesScreen* screen = nullptr;
    engine::Canvas* canvas = nullptr;
};

void BM_GamesTabAppearance(benchmark::State& state) {
    GamesTabScene scene;
    for (auto _ : state) {
        // Called directly with an empty callback, so no navigation is timed. The layout must
        // follow it and come before Build, which reads the canvas as laid out.
        scene.screen->OnAppear([] {});
        engine::UiSystem::Current().UpdateCanvases();
        scene.canvas->Batcher().Build(*scene.canvas);
    }
    state.counters["tiles"] = static_cast<double>(scene.screen->Items().size());
}
BENCHMARK(BM_GamesTabAppearance)->Unit(benchmark::kMicrosecond);

}  // namespace
