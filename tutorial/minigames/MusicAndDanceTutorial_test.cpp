// The music-and-dance hint in the game's scene as a tile starts it: two tutorial notes, held still while
// the hand drags them, sorted by the player's own drags; then the board's own spawning.
#include <gtest/gtest.h>

// The test bed first: it includes the home scene's commands in the order their names need.
#include "minigames/framework/testing/MiniGameContract.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "foundation/engine/input/InputServiceInstaller.h"
#include "minigames/musicdance/Items/NoteItem.h"
#include "minigames/musicdance/Items/NoteTarget.h"
#include "minigames/musicdance/MusicAndDanceModeProvider.h"
#include "minigames/musicdance/MusicAndDanceScene.h"
#include "minigames/musicdance/MusicAndDanceUI.h"
#include "tutorial/minigames/MusicAndDanceTutorial.h"

namespace Game::Tutorial::MiniGames {
namespace {

using namespace Game::MiniGames::MusicAndDance;
using ::Services::Tutorial::TutorialStep;

// Plays the real game scene through simulated touches. Each test calls Load first, since the other
// helpers need the board to exist, and whatever changes the scene (the recorded step, extra
// bindings, the assets) has to be given to Load because it takes effect while the scene is built.
class MusicAndDanceTutorialTest : public Game::MiniGames::Testing::MiniGameContract {
protected:
    // A first run unless `stepDone`, with the scene's tutorials registered as the game registers them;
    // `scene` binds into the game's scene before its tutorials install.
    void Load(bool stepDone = false, std::function<void(engine::Container&)> scene = {},
              std::filesystem::path assets = PET_ASSETS_DIR) {
        // Set before the scene loads, so that a board with replaced slots is read from the given
        // directory.
        app.app().Extension<engine::AssetCatalog>().SetRoot(assets);
        gameType = Game::Services::MiniGames::MiniGameType::MusicAndDance;
        gameScene = std::string(kMusicAndDanceSceneName);
        project.GetContainer()->Install<::Services::Input::InputServiceInstaller>();
        Begin();
        // With this step not yet recorded the game counts as the player's first, which the
        // installer requires.
        if (!stepDone) tutorial->completed.erase(TutorialStep::MiniGameScreenShownAfterGameOpening);
        auto tutorials = std::make_shared<::Services::Tutorial::TutorialInstallers>();
        tutorials->AddForScene(std::string(kMusicAndDanceSceneName),
                               [scene](engine::Container& container, engine::GameObject*) {
                                   // These bindings must go in first: the installer reads the show
                                   // flag at once and would miss one added later.
                                   if (scene) scene(container);
                                   InstallMusicAndDanceTutorial(container);
                               });
        project.GetContainer()->Bind<::Services::Tutorial::TutorialInstallers>().FromInstance(tutorials);
        RegisterMusicAndDanceScene();
        // A fixed seed makes the random choices, such as the marks of a spawned note, repeat from
        // run to run.
        engine::Random::Shared().Seed(3);
        LoadGame(1);
        // Waits at most 120 frames for the board to appear. The three frames after that let it lay
        // out its targets and let the manager spawn the first note.
        for (int i = 0; i < 120 && !Board(); ++i) app.Frame();
        app.Frames(3);
        ASSERT_NE(Board(), nullptr);
    }
    static MusicAndDanceUI* Board() {
        engine::GameObject* canvas = engine::GameObject::Find("MusicAndDanceBoard");
        return canvas ? canvas->GetComponent<MusicAndDanceUI>() : nullptr;
    }
    // Null when the hint was not installed, which the tests without a hint check for.
    std::shared_ptr<MusicAndDanceTutorialManager> Tutorial() {
        return GameScene()->TryResolve<MusicAndDanceTutorialManager>();
    }
    std::shared_ptr<MusicAndDanceModeProvider> Mode() { return GameScene()->Resolve<MusicAndDanceModeProvider>(); }
    // Also while it is off.
    static engine::Image* Hand() {
        engine::Transform* hand = Board()->GetTransform()->Find("MusicAndDanceTutorialHand");
        return hand ? hand->GetGameObject()->GetComponent<engine::Image>() : nullptr;
    }
    static bool HandShown() { return Hand() && Hand()->GetGameObject()->ActiveInHierarchy(); }
    Items::NoteTarget* Target(std::size_t i) { return Board()->NoteTargets().at(i).Get(); }
    Items::NoteItem* First() {
        return Board()->NoteItems().empty() ? nullptr : Board()->NoteItems().front().Get();
    }
    static bool Matches(const Items::NoteItem& note, const Items::NoteTarget& target) {
        const auto& marks = note.Params();
        return std::find(marks.begin(), marks.end(), target.Param()) != marks.end();
    }
    // Waits for the hand to show on the first note, held still.
    bool WaitForHand(double seconds = 8) {
        // Both conditions are needed: the freeze stays on while a touch has the hand hidden, so it
        // alone does not mean the hand is showing.
        const auto showing = [this] { return HandShown() && Mode()->IsMovementStoppedForTutorial(); };
        // The default of 8 seconds allows 480 frames. The condition is asked once more on return,
        // so the result speaks of the last frame run.
        for (int i = 0; i < seconds * 60 && !showing(); ++i) app.Frame();
        return showing();
    }
    // Touches are given in screen pixels but notes and targets stand in world units, so positions
    // pass through the scene's own camera.
    engine::Vector2 Screen(engine::Vector3 world) {
        const engine::Vector3 p = engine::GameObject::Find("MusicAndDanceCamera")
                                      ->GetComponent<engine::Camera>()
                                      ->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    engine::InputSimulator& Input() { return app.app().Extension<engine::InputSimulator>(); }
    // The player's drag, in screen pixels, from `from` to `to` (world units).
    void Drag(engine::Vector3 from, engine::Vector3 to) {
        Input().TouchDown(0, Screen(from));
        app.Frames(2);
        // Six steps of one frame each, so the board sees a moving touch and not a jump: i = 3 is
        // halfway and i = 6 lands exactly on `to`. The cast matters, as integer division would
        // give 0 for every step but the last.
        for (int i = 1; i <= 6; ++i) {
            Input().TouchMove(0, Screen(from + (to - from) * (static_cast<float>(i) / 6.0f)));
            app.Frame();
        }
        Input().TouchUp(0);
        app.Frames(2);
    }
    // Imitates the hand: once it shows, drags the first note where the hand takes it.
    void SortLikeTheHand(std::size_t expectedTarget) {
        // A failed ASSERT leaves only this helper, not the calling test, so callers check the
        // sorted count or completion for themselves.
        ASSERT_TRUE(WaitForHand());
        Items::NoteItem* note = First();
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->SpawnedByTutorial());
        EXPECT_TRUE(Matches(*note, *Target(expectedTarget)));
        EXPECT_TRUE(Mode()->IsMovementStoppedForTutorial());
        // The hand's gesture ends over the note's target.
        engine::Vector3 handEnd;
        // Follows the gesture for up to 120 frames and stops when the hand is within 0.01 of the
        // target, which leaves handEnd at the end of the stroke. If it never gets there, the
        // checks after the loop fail.
        for (int i = 0; i < 120; ++i) {
            app.Frame();
            handEnd = Hand()->GetTransform()->GetPosition();
            const engine::Vector3 t = Target(expectedTarget)->GetTransform()->GetPosition();
            if (std::abs(handEnd.x - t.x) < 1e-2f && std::abs(handEnd.y - t.y) < 1e-2f) break;
        }
        const engine::Vector3 t = Target(expectedTarget)->GetTransform()->GetPosition();
        EXPECT_NEAR(handEnd.x, t.x, 1e-2f);
        EXPECT_NEAR(handEnd.y, t.y, 1e-2f);
        // Drops the note where the hand ended, not at the target's own position, so the test shows
        // that copying the hand is enough to sort it.
        Drag(note->GetTransform()->GetPosition(), handEnd);
    }
};

TEST_F(MusicAndDanceTutorialTest, TwoTutorialNotesForTheFirstAndThirdTargetsStandStillUnderTheHandThenPlayGoesOn) {
    Load();
    auto tutorial = Tutorial();
    ASSERT_NE(tutorial, nullptr);
    // Three targets are needed for the second note's index 2 to mean the third target without
    // being cut down to the last one.
    ASSERT_EQ(Board()->NoteTargets().size(), 3u);
    ASSERT_EQ(Board()->NoteItems().size(), 1u) << "the board spawns nothing by itself; the tutorial's note";

    ASSERT_TRUE(WaitForHand());
    Items::NoteItem* first = First();
    const engine::Vector2 stopped = first->RectTransformComponent()->GetAnchoredPosition();
    EXPECT_TRUE(first->IsBelowTutorialHeight());
    app.Seconds(1.5);
    // Exact equality is meant: a frozen note is not moved at all, so even a tiny drift is a
    // failure.
    EXPECT_EQ(first->RectTransformComponent()->GetAnchoredPosition().y, stopped.y) << "the note stands still";
    EXPECT_EQ(Board()->NoteItems().size(), 1u);

    SortLikeTheHand(0);
    EXPECT_EQ(tutorial->SortedNotesCount(), 1);
    EXPECT_FALSE(tutorial->IsCompleted());
    // The two frames Drag runs after the release are enough for the sort to be counted and the
    // next note to appear.
    ASSERT_EQ(Board()->NoteItems().size(), 1u) << "the second note";
    SortLikeTheHand(2);
    EXPECT_EQ(tutorial->SortedNotesCount(), 2);
    EXPECT_TRUE(tutorial->IsCompleted());
    EXPECT_FALSE(Mode()->IsMovementStoppedForTutorial());

    // The board's own notes now, and no hand over them.
    app.Seconds(4);
    // Checked before the loop, which would pass without testing anything on an empty board.
    ASSERT_FALSE(Board()->NoteItems().empty());
    for (const auto& note : Board()->NoteItems()) EXPECT_FALSE(note->SpawnedByTutorial());
    EXPECT_FALSE(HandShown());
}

TEST_F(MusicAndDanceTutorialTest, ATouchHidesTheHandAndTwoQuietSecondsBringItBack) {
    Load();
    ASSERT_TRUE(WaitForHand());
    const engine::Vector2 stopped = First()->RectTransformComponent()->GetAnchoredPosition();
    // A touch away from the note, on the empty board.
    Input().TouchDown(0, {500, 250});
    app.Frames(2);
    Input().TouchUp(0);
    // The quiet time is 2 s from the release. At 0.4 s the fade-out is over, at 1.8 s the hand
    // must still be away, and at 2.2 s it must be back.
    app.Seconds(0.4);
    EXPECT_FALSE(HandShown());
    app.Seconds(1.4);
    EXPECT_FALSE(HandShown()) << "not before the quiet time";
    app.Seconds(0.4);
    EXPECT_TRUE(HandShown());
    // Hiding the hand does not lift the freeze; only a sorted note or the end of the lesson does.
    EXPECT_EQ(First()->RectTransformComponent()->GetAnchoredPosition().y, stopped.y);
}

// Later runs, a first run with its goal off, and a scene that says no play without the hint.
TEST_F(MusicAndDanceTutorialTest, OutsideTheFirstRunThereIsNoHint) {
    Load(true);
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_EQ(Hand(), nullptr);
    app.Seconds(1.5);
    // With no manager to hold the board back, its own spawning starts unprompted.
    EXPECT_FALSE(Board()->NoteItems().empty()) << "the board spawns by itself";
}

TEST_F(MusicAndDanceTutorialTest, ASceneThatSaysNoGetsNoHint) {
    Load(false, [](engine::Container& scene) { scene.BindValue<bool>(false).WithId(std::string(kShowMusicAndDanceTutorialId)); });
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_EQ(Hand(), nullptr);
}

TEST_F(MusicAndDanceTutorialTest, ASceneThatSaysYesGetsTheHint) {
    // An explicit true behaves like having nothing bound, which is how most tests here load the
    // scene.
    Load(false, [](engine::Container& scene) { scene.BindValue<bool>(true).WithId(std::string(kShowMusicAndDanceTutorialId)); });
    EXPECT_NE(Tutorial(), nullptr);
}

// The game's assets with the board's target slots replaced; every other file is the game's own.
std::filesystem::path AssetsWithSlots(const nlohmann::json& slots) {
    namespace fs = std::filesystem;
    const fs::path source = PET_ASSETS_DIR;
    const fs::path root = fs::path(::testing::TempDir()) / "music-and-dance-slots";
    // Clears what an earlier run left, since creating a link over an existing name fails. Removing
    // a link does not touch the file it points to.
    fs::remove_all(root);
    const fs::path values = fs::path(std::string(kMusicAndDanceValuesPath));
    // Links every entry of `from` into `to`, but walks into the directories on the way to the values.
    std::function<void(const fs::path&, fs::path::iterator)> link = [&](const fs::path& relative,
                                                                         fs::path::iterator next) {
        // Directories on the way to the values file are real ones, not links; otherwise the
        // changed file would be written into the game's own assets.
        fs::create_directories(root / relative);
        for (const auto& entry : fs::directory_iterator(source / relative)) {
            const fs::path name = entry.path().filename();
            // For a values path a/b/v.json, the root gets a real directory a and links to
            // everything beside it; a gets a real b and links to the rest; b gets a rewritten
            // v.json and links to its neighbours.
            if (next != values.end() && name == *next) {
                auto after = std::next(next);
                if (after == values.end()) {
                    std::ifstream in(entry.path());
                    nlohmann::json json = nlohmann::json::parse(in);
                    json["targetSlotsX"] = slots;
                    // The stream is a temporary, so the file is flushed and closed by the end of
                    // this statement, before the scene reads it.
                    std::ofstream(root / relative / name) << json.dump();
                } else {
                    link(relative / name, after);
                }
                // Skips the link below, which would fail because the name has just been created.
                continue;
            }
            // A relative link target is resolved from the link's own directory, so this depends on
            // PET_ASSETS_DIR being an absolute path.
            fs::create_symlink(entry.path(), root / relative / name);
        }
    };
    link({}, values.begin());
    return root;
}

TEST_F(MusicAndDanceTutorialTest, OnABoardOfTwoTargetsTheSecondNoteGoesToTheLast) {
    // Two slots give two targets. The tutorial asks for index 2 for its second note and gets
    // min(2, 1) = 1, hence SortLikeTheHand(1) below.
    Load(false, {}, AssetsWithSlots({-200, 200}));
    ASSERT_NE(Tutorial(), nullptr);
    ASSERT_EQ(Board()->NoteTargets().size(), 2u);
    SortLikeTheHand(0);
    ASSERT_EQ(Board()->NoteItems().size(), 1u);
    SortLikeTheHand(1);
    EXPECT_TRUE(Tutorial()->IsCompleted());
}

TEST_F(MusicAndDanceTutorialTest, AFirstNoteMatchingNoTargetShowsNoHandAndPlayGoesOn) {
    Load();
    auto tutorial = Tutorial();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_NE(First(), nullptr);
    // The targets turn to marks the tutorial's note does not carry.
    Items::NoteParamsList marks = First()->Params();
    // Each target takes the first listed mark that the note lacks. For a note with Blue and One
    // every target would turn Purple; the repeats do no harm, as only the mismatch matters.
    for (const auto& ref : Board()->NoteTargets()) {
        for (Items::NoteParams p : {Items::NoteParams::Blue, Items::NoteParams::Purple, Items::NoteParams::Green,
                                    Items::NoteParams::One, Items::NoteParams::Two, Items::NoteParams::Three})
            if (std::find(marks.begin(), marks.end(), p) == marks.end()) {
                ref->SetupNoteTarget(p, true).Forget();
                break;
            }
    }
    // The setup calls are not awaited, so this confirms that the new marks are already in place
    // before the note is watched.
    for (const auto& ref : Board()->NoteTargets()) ASSERT_FALSE(Matches(*First(), *ref));
    // The hand is checked on every frame, because a brief flash would escape a single check at the
    // end.
    for (int i = 0; i < 8 * 60 && !tutorial->IsCompleted(); ++i) {
        app.Frame();
        EXPECT_FALSE(HandShown());
    }
    EXPECT_TRUE(tutorial->IsCompleted());
    EXPECT_FALSE(Mode()->IsMovementStoppedForTutorial());
    app.Seconds(3);
    // The tutorial's note was never sorted and could account for one item, so more than one shows
    // that the board has spawned its own.
    EXPECT_GT(Board()->NoteItems().size(), 1u) << "the board spawns by itself";
}

}  // namespace
}  // namespace Game::Tutorial::MiniGames
