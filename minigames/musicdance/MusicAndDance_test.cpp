/*
 * Checks the mini-game at three depths: the mode's ramp and the mark generator on a bare
 * container, the dancers on a floor built by hand, and the whole scene loaded by its command, up
 * to drags made through the input simulator. The scene fixtures build on one another: Load starts
 * the scene and waits for its board, Freeze holds spawning and falling, and Drop places a note and
 * has it judged without a pointer. Tests step the app themselves by frames or seconds, so an
 * expectation belongs to a known moment. Remote values and the tutorial switch have to be set
 * before Load.
 */
#include <gtest/gtest.h>

// The test bed first: it includes the home scene's commands in the order their names need.
#include "minigames/framework/testing/MiniGameContract.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "contracts/minigames/framework/IGameOverHandler.h"
#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "contracts/minigames/framework/IPauseHandler.h"
#include "contracts/minigames/framework/IQuitHandler.h"
#include "contracts/minigames/framework/IResumeHandler.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/Container.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "foundation/utils/persistent/PersistentBoolDictionary.h"
#include "minigames/musicdance/Audio/AudioSyncer.h"
#include "minigames/musicdance/Behaviours/ComboText.h"
#include "minigames/musicdance/Behaviours/MusicSwitch.h"
#include "minigames/musicdance/Behaviours/MusicAndDanceCompanionController.h"
#include "minigames/musicdance/Behaviours/SceneEffects.h"
#include "minigames/musicdance/Items/NoteItem.h"
#include "minigames/musicdance/Items/NoteTarget.h"
#include "minigames/musicdance/Items/Pool/NoteItemsPool.h"
#include "minigames/musicdance/MusicAndDanceCompanionsManager.h"
#include "minigames/musicdance/MusicAndDanceGenerator.h"
#include "minigames/musicdance/MusicAndDanceModeProvider.h"
#include "minigames/musicdance/MusicAndDanceMusicPlayer.h"
#include "minigames/musicdance/MusicAndDanceScene.h"
#include "minigames/musicdance/MusicAndDanceUI.h"
#include "minigames/musicdance/Tutorial/TutorialMusicAndDanceScoreManager.h"
#include "pet/needs/EnergyProperty.h"
#include "ui/components/healthbar/HealthBar.h"
#include "ui/main/testing/KeyedRemoteConfig.h"

namespace Game::MiniGames::MusicAndDance {
namespace {

using Items::NoteParams;
using Items::NoteParamsList;
using UI::Root::ScreensNavigator::Screens::Main::Testing::KeyedRemoteConfig;

// A session reduced to its pause flag: Pause and Resume flip it and the other commands do nothing,
// so a test can hold the ramp without a scene.
class FlagManager final : public IMiniGameManager {
public:
    bool IsPaused() const override { return paused; }
    void Pause() override { paused = true; }
    void Resume() override { paused = false; }
    void Respawn() override {}
    void Restart() override {}
    void GameOver() override {}
    void StartGame() override {}
    void Quit() override {}
    Utils::Events::Event<>& OnGameOver() override { return _onGameOver; }
    bool paused = false;

private:
    // There so that OnGameOver has an event to return; nothing in this class raises it.
    Utils::Events::InvokableEvent<> _onGameOver;
};

class ModeTest : public ::testing::Test {
protected:
    // Both bindings are singles, so the provider returned here is the one a later Resolve hands
    // out. It is not started: a test calls Initialize for the ramp, or ParseRemoteConfig when it
    // needs just the values.
    std::shared_ptr<MusicAndDanceModeProvider> Make() {
        container->Bind<IMiniGameManager>().FromInstance(std::static_pointer_cast<IMiniGameManager>(manager));
        container->Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(config));
        container->Bind<MusicAndDanceModeProvider>().To<MusicAndDanceModeProvider>().AsSingle();
        container->Bind<MusicAndDanceGenerator>().To<MusicAndDanceGenerator>().AsSingle();
        return container->Resolve<MusicAndDanceModeProvider>();
    }
    void TearDown() override {
        if (auto mode = container->TryResolve<MusicAndDanceModeProvider>()) mode->Dispose();
    }
    // Declared first and so destroyed last, after the container and the services made while it
    // ran.
    engine::testing::TestApp app;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<FlagManager> manager = std::make_shared<FlagManager>();
    std::shared_ptr<KeyedRemoteConfig> config = std::make_shared<KeyedRemoteConfig>();
};

TEST_F(ModeTest, TheRampStepsOncePerSecondOfPlayAndNeverWhilePausedOrFrozen) {
    auto mode = Make();
    mode->Initialize();
    // Ties both ramped values to one step count: at k = 4 the delay is 2 - 0.04 = 1.96 s and the
    // speed 1 + 0.02 = 1.02.
    auto expect = [&](int k) {
        EXPECT_EQ(mode->RampSteps(), k);
        EXPECT_NEAR(mode->GetParameters().spawnNotesDelay, 2.0f - 0.01f * k, 1e-4f);
        EXPECT_NEAR(mode->GetParameters().notesSpeed, 1.0f + 0.005f * k, 1e-4f);
    };
    // Initialize takes the first step itself, so 3.05 s of play bring three more and the count
    // stands at 4.
    expect(1);
    app.Seconds(3.05);
    expect(4);
    manager->paused = true;
    app.Seconds(2);
    expect(4);
    manager->paused = false;
    // The pause is lifted before the freeze is tried, so the two holds are tested apart.
    mode->TutorialStop(true);
    app.Seconds(2);
    expect(4);
    mode->TutorialStop(false);
    app.Seconds(2.1);
    // A lower bound, because how far into a step the ramp was when it was held is left open.
    EXPECT_GE(mode->RampSteps(), 5);
}

TEST_F(ModeTest, TheSpawnWaitNeverDropsBelowTheReveal) {
    // The delay starts at 0.3 s and loses 0.2 s a step, so the first step already brings it to 0.1
    // s, under the 250 ms a note takes to be revealed.
    config->values["musicAndDanceParameters"] =
        R"({"spawnNotesDelay": 0.3, "spawnNoteDelayDecreaseAmountPerSecond": 0.2,
        "notesSpeed": 1, "notesSpeedIncreadeAmountPerSecond": 0, "changeTargetNotesEvery": 5, "receiveCoinsEvery": 5,
        "receiveCoinsAmount": 10})";
    auto mode = Make();
    mode->Initialize();
    EXPECT_EQ(mode->SpawnWaitMilliseconds(), 250);
    app.Seconds(10);
    // The raw parameter is allowed to go below zero; the floor applies to the wait in
    // milliseconds, not to the stored value.
    EXPECT_LT(mode->GetParameters().spawnNotesDelay, 0);
    EXPECT_EQ(mode->SpawnWaitMilliseconds(), 250);
}

TEST_F(ModeTest, DifficultyWordsAreExactAndAnUnreadableRecordPlaysTheDefaults) {
    struct Case {
        const char* difficulty;
        bool easy;
    };
    for (const Case& c :
         {Case{"easy", true}, Case{"normal", false}, Case{"Easy", false}, Case{"EASY", false}}) {
        config->values["musicAndDanceDifficulty"] = c.difficulty;
        auto mode = std::make_shared<MusicAndDanceModeProvider>();
        // The provider is a single, so a fresh container is needed for each word; the old one
        // would hand back the provider that read the word before.
        container = std::make_shared<engine::Container>();
        mode = Make();
        mode->ParseRemoteConfig();
        EXPECT_EQ(mode->MusicAndDanceEasyMode(), c.easy) << c.difficulty;
    }
    // One field of the wrong type is enough to drop the whole record: the result equals the
    // complete defaults, not a mix of read and default fields.
    for (const char* record : {"", "{not json", R"({"spawnNotesDelay": "soon"})"}) {
        config->values["musicAndDanceParameters"] = record;
        container = std::make_shared<engine::Container>();
        auto mode = Make();
        mode->ParseRemoteConfig();
        EXPECT_EQ(mode->GetParameters(), MusicAndDanceModeProvider::DefaultParameters()) << record;
    }
}

TEST_F(ModeTest, EachNoteMatchesExactlyOneTargetAndEasyTargetsAreColours) {
    Make();
    auto generator = container->Resolve<MusicAndDanceGenerator>();
    engine::Random::Shared().Seed(7);
    // Targets [Blue, One, Two]: drawn by hand into the generator's list through its own draws.
    for (int attempt = 0; attempt < 2000; ++attempt) {
        // The comparison is ordered, so Blue, One and Two have to come up in just this order.
        // Drawing goes on until they do, and the assertion after the loop fails if 2000 tries run
        // out.
        generator->ClearCurrentTargetsParams();
        for (int i = 0; i < 3; ++i) generator->GetRandomParam();
        const auto& t = generator->CurrentTargetsParams();
        if (t == NoteParamsList{NoteParams::Blue, NoteParams::One, NoteParams::Two}) break;
    }
    ASSERT_EQ(generator->CurrentTargetsParams(),
              (NoteParamsList{NoteParams::Blue, NoteParams::One, NoteParams::Two}));
    // Collects the partners drawn for the two numbers, to show at the end that both free colours
    // turn up and not one of them alone.
    std::set<NoteParams> forNumbers;
    for (int i = 0; i < 200; ++i) {
        // A note pairs a colour with a number, and the partner must be on no target. With One and
        // Two taken, Three is the sole number left for Blue.
        EXPECT_EQ(generator->GetRandomWithParam(NoteParams::Blue),
                  (NoteParamsList{NoteParams::Blue, NoteParams::Three}));
        for (NoteParams n : {NoteParams::One, NoteParams::Two}) {
            const auto marks = generator->GetRandomWithParam(n);
            ASSERT_EQ(marks.size(), 2u);
            EXPECT_EQ(marks[0], n);
            // Blue is on a target already, so a number can be paired with one of the other two
            // colours.
            EXPECT_TRUE(marks[1] == NoteParams::Green || marks[1] == NoteParams::Purple);
            forNumbers.insert(marks[1]);
        }
        const auto note = generator->GetRandomParamsFromTarget();
        ASSERT_EQ(note.size(), 2u);
        const auto& targets = generator->CurrentTargetsParams();
        // The first mark is on exactly one target and the second on none, so a note has one right
        // place. Other tests rely on this order when they take element 1 as a mark that matches
        // nothing.
        EXPECT_EQ(std::count(targets.begin(), targets.end(), note[0]), 1);
        EXPECT_EQ(std::count(targets.begin(), targets.end(), note[1]), 0);
    }
    EXPECT_EQ(forNumbers.size(), 2u);

    config->values["musicAndDanceDifficulty"] = "easy";
    // The generator is kept and its provider is read again, so the new difficulty has to reach
    // draws made by an existing generator.
    container->Resolve<MusicAndDanceModeProvider>()->ParseRemoteConfig();
    for (int run = 0; run < 50; ++run) {
        generator->ClearCurrentTargetsParams();
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Items::IsColour(generator->GetRandomParam()));
    }
}

// The game's scene in a visit's test bed, started as its tile starts it.
class MusicAndDanceSceneTest : public Testing::MiniGameContract {
protected:
    // Starts the scene through the same load command the game uses and returns once the board has
    // had a few frames. A test that needs other remote values sets them before this call.
    void Load(int multiplier = 1) {
        app.app().Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);
        gameType = Services::MiniGames::MiniGameType::MusicAndDance;
        gameScene = std::string(kMusicAndDanceSceneName);
        Begin();
        // With no step marked as completed, the first-run tutorial counts as still open when the
        // scene is built.
        if (tutorialOpen) tutorial->completed.clear();
        RegisterMusicAndDanceScene();
        // Seeded before the scene loads, so the marks drawn for its targets repeat from run to
        // run.
        engine::Random::Shared().Seed(3);
        Game::Commands::Navigation::MiniGameLoadingParams params;
        params.type = Services::MiniGames::MiniGameType::MusicAndDance;
        params.multiplyer = multiplier;
        params.ignoreEnergy = true;
        auto command = Utils::Commands::Command::Create<Game::Commands::Navigation::MiniGameLoadCommand>(
            *project.GetContainer());
        command->WithParams(params);
        command->Execute().Forget();
        // Loading takes several frames, so the board is polled for up to 120 of them. The hook
        // below then runs before the frames that follow, while Start has yet to read the tutorial
        // flag.
        for (int i = 0; i < 120 && !Board(); ++i) app.Frame();
        if (Board() && onBoard) onBoard();
        app.Frames(3);
        // A fatal assertion needs a function that returns void, so Load hands nothing back and
        // tests reach the board through Board().
        ASSERT_NE(Board(), nullptr);
    }
    // Runs once the board exists and before it starts, where the first-run tutorial sets it up.
    std::function<void()> onBoard;
    // Looked up by name on each call, so it is null before the scene exists and follows the new
    // board after a restart.
    static MusicAndDanceUI* Board() {
        engine::GameObject* canvas = engine::GameObject::Find("MusicAndDanceBoard");
        return canvas ? canvas->GetComponent<MusicAndDanceUI>() : nullptr;
    }
    std::shared_ptr<MusicAndDanceModeProvider> Mode() {
        return GameScene()->Resolve<MusicAndDanceModeProvider>();
    }
    int Lives() {
        return Board()
            ->GetGameObject()
            ->GetComponentInChildren<UI::Components::HealthBar::HealthBar>()
            ->Health();
    }
    int Score() { return GameScene()->Resolve<Services::MiniGames::IMiniGameProgressManager>()->GetScore(); }
    // Bounds-checked, so a board with fewer targets than a test expects throws instead of reading
    // past the list.
    Items::NoteTarget* Target(std::size_t i) { return Board()->NoteTargets().at(i).Get(); }
    // A note with the given marks, dropped at `at` (world units).
    Items::NoteItem* Drop(NoteParamsList marks, engine::Vector3 at, bool tutorial = false) {
        // The note is appended before the reveal wait, so back() is this note even when others are
        // on the board and although the task has not finished.
        Board()->CreateNoteItem(std::move(marks), tutorial).Forget();
        Items::NoteItem* note = Board()->NoteItems().back().Get();
        note->GetTransform()->SetPosition(at);
        // Runs the judgement directly, with no drag. After a matching drop the returned note is
        // already back in the pool and inactive; after a wrong one, or one out of reach, it is
        // still on the board.
        Board()->HandleNoteDragEnd(note);
        return note;
    }
    engine::Vector3 At(std::size_t target, float dx = 0) {
        return Target(target)->GetTransform()->GetPosition() + engine::Vector3{dx, 0, 0};
    }
    bool tutorialOpen = false;
    // Holds spawning and falling so the board holds only what a test puts on it.
    void Freeze() {
        // Freezes by the tutorial's switch and not by a pause, so the session goes on running; the
        // frames let the loops notice it.
        Mode()->TutorialStop(true);
        app.Frames(2);
    }
};

// Beside the game's own handlers, so the contract can count what the session drove.
class RecordingHandler final : public Services::MiniGames::IPauseHandler,
                               public Services::MiniGames::IResumeHandler,
                               public Services::MiniGames::IGameOverHandler,
                               public Services::MiniGames::IQuitHandler {
public:
    engine::Task<> Pause() override { return Record("Pause"); }
    engine::Task<> Resume() override { return Record("Resume"); }
    engine::Task<> GameOver() override { return Record("GameOver"); }
    engine::Task<> Quit() override { return Record("Quit"); }
    std::vector<std::string> calls;

private:
    // Notes the name and completes without waiting, so the recorder does not hold up the session
    // it listens to.
    engine::Task<> Record(const char* call) {
        calls.emplace_back(call);
        co_return;
    }
};

TEST_F(MusicAndDanceSceneTest, KeepsTheMiniGameContract) {
    Load();
    // Shared because the counting callback below keeps its own hold on it, while the events
    // provider is given a reference.
    auto recorder = std::make_shared<RecordingHandler>();
    GameScene()->Resolve<Services::MiniGames::IMiniGamesEventsProvider>()->AddHandler(*recorder);
    Testing::ExpectKeepsTheMiniGameContract(
        *this,
        [this] {
            Freeze();
            // The mark is read once for all three drops. That works because three sorted notes
            // stay below the five that change the targets.
            const NoteParams mark = Target(0)->Param();
            for (int i = 0; i < 3; ++i)
                Drop(GameScene()->Resolve<MusicAndDanceGenerator>()->GetRandomWithParam(mark), At(0));
        },
        [recorder](const std::string& call) {
            return static_cast<int>(std::count(recorder->calls.begin(), recorder->calls.end(), call));
        });
    EXPECT_GT(completedScores.size(), 0u);
}

TEST_F(MusicAndDanceSceneTest, DropsAreJudgedByTheTargetsInReach) {
    Load();
    Freeze();
    auto generator = GameScene()->Resolve<MusicAndDanceGenerator>();
    // The reach is 2 units, so a wider spacing means that a drop on one target's centre is judged
    // by that target alone.
    const float spacing = (At(1) - At(0)).x;
    ASSERT_GT(spacing, 2.0f) << "neighbouring targets are not both in reach of one drop";
    // Matching and non-matching targets both in reach: a point and no life lost.
    const NoteParams first = Target(0)->Param();
    // Just short of the middle, so both neighbours are in reach: with a spacing of 3 the distances
    // are 1.4 and 1.6. The generated note matches the first target alone, and its neighbour must
    // not turn that into a mistake.
    Drop(generator->GetRandomWithParam(first), At(0, spacing / 2 - 0.1f));
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(Lives(), 3);
    // A mark no target shows: one life, the shake on the later target in reach.
    const NoteParams second = Target(1)->Param();
    // Element 1 is the partner mark, which no target shows.
    const auto wrong = generator->GetRandomWithParam(second)[1];
    NoteParams other = Items::IsColour(wrong) ? NoteParams::One : NoteParams::Blue;
    // Looks for a mark of the other kind that no target shows either, so that the pair is a
    // plausible note with no right place at all.
    for (NoteParams p : {NoteParams::One, NoteParams::Two, NoteParams::Three, NoteParams::Blue,
                         NoteParams::Purple, NoteParams::Green}) {
        const auto& t = generator->CurrentTargetsParams();
        if (Items::IsColour(p) != Items::IsColour(wrong) && std::find(t.begin(), t.end(), p) == t.end())
            other = p;
    }
    const engine::Vector3 between = (At(0) + At(1)) * 0.5f;
    const engine::Vector3 restOfSecond = Target(1)->GetTransform()->GetPosition();
    // Half-way between two targets both are in reach, but one wrong drop takes one life.
    Drop({wrong, other}, between);
    EXPECT_EQ(Lives(), 2);
    EXPECT_EQ(Score(), 1);
    app.Seconds(0.05);
    EXPECT_NE(Target(1)->GetTransform()->GetPosition().x, restOfSecond.x) << "the later target shakes";
    // The shake has to end where it began, or the drop judgement would measure from a shifted
    // centre.
    app.Seconds(1);
    EXPECT_NEAR(Target(1)->GetTransform()->GetPosition().x, restOfSecond.x, 1e-3f);
    // A wrong tutorial note costs nothing; a drop out of reach goes back and is not judged.
    Drop({wrong, other}, between, true);
    EXPECT_EQ(Lives(), 2);
    // Six units above the target is well outside the reach of 2, so the note is neither scored nor
    // punished and stays active on the board.
    Items::NoteItem* away = Drop(generator->GetRandomWithParam(first), At(1) + engine::Vector3{0, 6, 0});
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(Lives(), 2);
    EXPECT_TRUE(away->GetGameObject()->ActiveSelf());
}

TEST_F(MusicAndDanceSceneTest, TheFifthRightDropChangesTheTargetsClearsTheBoardAndBringsADancer) {
    Load();
    Freeze();
    auto generator = GameScene()->Resolve<MusicAndDanceGenerator>();
    auto dancers = GameScene()->Resolve<MusicAndDanceCompanionsManager>();
    // Compared with the count at the end, since the number of companions in the scene is not fixed
    // here.
    const std::size_t before = dancers->TemplatesLeft();
    for (int i = 0; i < 4; ++i) Drop(generator->GetRandomWithParam(Target(0)->Param()), At(0));
    // A note left unsorted on the board while the fifth drop is made, to see what the change does
    // to it.
    Board()->CreateNoteItem(generator->GetRandomWithParam(Target(1)->Param()), false).Forget();
    Items::NoteItem* held = Board()->NoteItems().back().Get();
    EXPECT_FALSE(Board()->TargetOnChange());
    // The fifth match reaches the threshold inside this call, so the flag and the cleared board
    // can be checked with no frame in between.
    Drop(generator->GetRandomWithParam(Target(0)->Param()), At(0));
    EXPECT_EQ(Score(), 5);
    EXPECT_TRUE(Board()->TargetOnChange());
    EXPECT_TRUE(Board()->NoteItems().empty()) << "the change clears the board";
    EXPECT_FALSE(held->GetGameObject()->ActiveSelf());
    // A note handed back during the change was never judged.
    Board()->HandleNoteDragEnd(held);
    EXPECT_EQ(Lives(), 3);
    app.Seconds(1.5);
    EXPECT_FALSE(Board()->TargetOnChange());
    EXPECT_EQ(dancers->TemplatesLeft(), before - 1);
    // A companion counts as active after its walk in, which takes longer than the change of the
    // targets; hence the second wait.
    app.Seconds(1.5);
    EXPECT_EQ(dancers->ActiveCompanions().size(), 2u) << "the pet and a companion dance";
}

TEST_F(MusicAndDanceSceneTest, ANoteFallsOutOfTheBoardInFiveSecondsAndCostsALifeUnlessHeld) {
    Load();
    Freeze();
    Board()
        ->CreateNoteItem(GameScene()->Resolve<MusicAndDanceGenerator>()->GetRandomParamsFromTarget(), false)
        .Forget();
    Items::NoteItem* note = Board()->NoteItems().back().Get();
    engine::RectTransform* rect = note->RectTransformComponent();
    // Speed 1 from here on: the ramp holds while frozen.
    EXPECT_NEAR(Mode()->GetParameters().notesSpeed, 1.005f, 1e-4f);
    // The fall is measured from here, as the note has not moved while frozen.
    Mode()->TutorialStop(false);
    const float h = note->BoardSize().y;
    app.Seconds(2.5);
    // At speed 1 a note crosses the board height in 5 s, so 2.5 s bring it half-way. The margin of
    // 3 percent takes up the ramp, which adds 0.005 to the speed each second.
    EXPECT_NEAR(rect->GetAnchoredPosition().y, -h * 0.5f, h * 0.03f);
    EXPECT_FALSE(note->IsOffscreen());
    // 5.1 s in all, just past the full height.
    app.Seconds(2.6);
    EXPECT_LT(Lives(), 3);
}

TEST_F(MusicAndDanceSceneTest,
       TwoNotesLostInOneFrameOnTheLastLifeOfferOneContinueAndAContinueClearsTheBoard) {
    Load();
    Freeze();
    auto* lives = Board()->GetGameObject()->GetComponentInChildren<UI::Components::HealthBar::HealthBar>();
    // Two of the three lives go first, so the next loss is the one that ends the run.
    lives->TryDecrementHealth();
    lives->TryDecrementHealth();
    auto generator = GameScene()->Resolve<MusicAndDanceGenerator>();
    for (int i = 0; i < 2; ++i) {
        Board()->CreateNoteItem(generator->GetRandomParamsFromTarget(), false).Forget();
        // Far below the board. No frame runs between the two placements and the unfreeze, so one
        // Update finds both notes lost.
        Board()->NoteItems().back()->RectTransformComponent()->SetAnchoredPosition({300, -5000});
    }
    Mode()->TutorialStop(false);
    app.Seconds(1.8);  // the music winds down first
    ASSERT_NE(ContinueOffer(), nullptr);
    EXPECT_LE(modals->GetQueueSize(), 1) << "no second offer waits behind the first";
    // A continue refills the lives and clears the board; the short wait leaves it no time to fill
    // again.
    Manager()->Respawn();
    app.Seconds(0.3);
    EXPECT_EQ(Lives(), 3);
    EXPECT_TRUE(Board()->NoteItems().empty());
}

TEST_F(MusicAndDanceSceneTest, WithChangeEveryZeroEveryDropChangesTheTargets) {
    // Set before Load, because the mode takes its values from the remote config as the scene
    // starts.
    remoteConfig->values["musicAndDanceParameters"] =
        R"({"spawnNotesDelay": 2, "spawnNoteDelayDecreaseAmountPerSecond": 0,
        "notesSpeed": 1, "notesSpeedIncreadeAmountPerSecond": 0, "changeTargetNotesEvery": 0, "receiveCoinsEvery": 5,
        "receiveCoinsAmount": 10})";
    Load();
    Freeze();
    auto generator = GameScene()->Resolve<MusicAndDanceGenerator>();
    // Nothing is sorted, so the count stays 0, and 0 >= 0 still starts a change.
    Drop(generator->GetRandomWithParam(Target(0)->Param()), At(1) + engine::Vector3{0, 6, 0});
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(Board()->TargetOnChange()) << "a drop out of reach changes them too";
}

TEST_F(MusicAndDanceSceneTest, APurpleTargetTurningTwoBurstsInPurpleBeforeTheSignShowsOnWhite) {
    Load();
    Freeze();
    Items::NoteTarget* target = Target(0);
    // Puts Purple on directly, so that the change to Two below starts from a known mark.
    target->SetupNoteTarget(NoteParams::Purple, true).Forget();
    engine::GameObject* colour = target->GetTransform()->Find("Colour")->GetGameObject();
    engine::GameObject* sign = target->GetTransform()->Find("Sign")->GetGameObject();
    // A colour is shown by the plate alone; the sign belongs to numbers.
    EXPECT_FALSE(sign->ActiveSelf());
    target->SetupNoteTarget(NoteParams::Two, false).Forget();
    // The new mark counts from the start of the change, while the picture still has to follow.
    EXPECT_EQ(target->Param(), NoteParams::Two);
    // The burst takes the colour of the mark that is leaving, so it has to be set before the plate
    // is recoloured.
    const engine::Color burst = target->DestroyEffect()->Main().startColor.min;
    EXPECT_NEAR(burst.r, 0.5f, 1e-3f);
    EXPECT_NEAR(burst.g, 0.1f, 1e-3f);
    EXPECT_NEAR(burst.b, 0.9f, 1e-3f);
    app.Frames(3);
    EXPECT_TRUE(target->IsChanging());
    EXPECT_FALSE(colour->ActiveSelf()) << "nothing shows while it bursts";
    // Long enough for the burst to finish and the new mark to appear.
    app.Seconds(1.2);
    EXPECT_FALSE(target->IsChanging());
    EXPECT_TRUE(colour->ActiveSelf());
    EXPECT_TRUE(sign->ActiveSelf());
    const engine::Color white = colour->GetComponent<engine::Image>()->GetColor();
    EXPECT_GT(std::min({white.r, white.g, white.b}), 0.95f) << "the number sits on white";
}

TEST_F(MusicAndDanceSceneTest, NotesPulseSlowlyThriceThenFasterAndAReusedNotePulsesOnce) {
    Load();
    Freeze();
    Mode()->TutorialStop(false);
    Board()->TutorialDisable(true);
    auto generator = GameScene()->Resolve<MusicAndDanceGenerator>();
    Board()->CreateNoteItem(generator->GetRandomParamsFromTarget(), false).Forget();
    engine::Ref<Items::NoteItem> note = Board()->NoteItems().back();
    // Just past the middle of a 500 ms pulse, where the scale is largest.
    app.Seconds(0.26);
    EXPECT_GT(note->Pulse()->GetLocalScale().x, 1.2f) << "a slow pulse peaks at 250 ms";
    // 2.30 s have passed in all; three slow pulses with their rests take 3 x 750 = 2250 ms.
    app.Seconds(2.25 - 0.26 + 0.05);
    EXPECT_EQ(note->PulseCount(), 3) << "three slow pulses of 500 ms and a 250 ms rest each";
    // At 3.30 s two quick pulses have been added, each 250 ms with a 250 ms rest: 2.25 + 2 x 0.5 =
    // 3.25 s.
    app.Seconds(1.0);
    EXPECT_EQ(note->PulseCount(), 5) << "then 250 ms pulses with the rest";
    // Back to the pool and out again within a rest: one routine pulses it, from the start.
    auto pool = GameScene()->Resolve<Items::Pool::NoteItemsPool>();
    pool->Despawn(note, {});
    Utils::Pools::MonoSpawnParams spawn;
    spawn.parent = Board()->GetTransform();
    // An empty prefab is enough because the pool has the note just returned and need not build
    // one. The assertion below makes sure that it is the same object.
    engine::Ref<Items::NoteItem> again = pool->Spawn(spawn, {engine::Prefab{}, false});
    ASSERT_EQ(again.Get(), note.Get());
    // A routine left over from the note's first use would go on counting beside the new one and
    // push the number above 3.
    app.Seconds(2.3);
    EXPECT_EQ(again->PulseCount(), 3);
}

// What the first-run tutorial drives the board with: it holds the spawning loop and starts it itself,
// freezes the board, makes its own notes and watches them fall and get sorted.
TEST_F(MusicAndDanceSceneTest, TheFirstRunTutorialsHooksHoldTheBoardAndHandItBack) {
    // Start reads the flag as it decides whether to spawn, so it has to be set in this hook and
    // not after Load.
    onBoard = [] { Board()->TutorialDisable(true); };
    Load();
    app.Seconds(3);
    EXPECT_TRUE(Board()->NoteItems().empty()) << "a board held by the tutorial spawns nothing itself";

    auto generator = GameScene()->Resolve<MusicAndDanceGenerator>();
    int sorted = 0;
    // Kept in a variable, since the same listener is needed to take it off again. It writes to a
    // local, so it must be gone before the test returns.
    Utils::Events::Listener<> count(this, [&sorted] { ++sorted; });
    Board()->OnNoteSorted().AddListener(count);
    Freeze();
    ASSERT_TRUE(Mode()->IsMovementStoppedForTutorial());
    // Two tutorial notes for different targets: the first will be dropped where it belongs, the
    // second on the same target, where it does not.
    Board()->CreateNoteItem(generator->GetRandomWithParam(Target(0)->Param()), true).Forget();
    Board()->CreateNoteItem(generator->GetRandomWithParam(Target(2)->Param()), true).Forget();
    ASSERT_EQ(Board()->NoteItems().size(), 2u);
    engine::Ref<Items::NoteItem> first = Board()->NoteItems().front();
    engine::Ref<Items::NoteItem> second = Board()->NoteItems().back();
    const float restY = first->RectTransformComponent()->GetAnchoredPosition().y;
    // Compared exactly afterwards, as a frozen note must not creep at all.
    app.Seconds(2);
    EXPECT_EQ(first->RectTransformComponent()->GetAnchoredPosition().y, restY) << "frozen notes stay put";
    EXPECT_FALSE(first->IsBelowTutorialHeight());

    // Unfrozen, the notes fall; half the board down is the tutorial's cue.
    Mode()->TutorialStop(false);
    // At about 5 s for the board height, 2.7 s bring the notes a little beyond the half-way line.
    app.Seconds(2.7);
    EXPECT_TRUE(first->IsBelowTutorialHeight());
    EXPECT_EQ(Board()->NoteItems().size(), 2u) << "still no notes of the board's own";
    Mode()->TutorialStop(true);
    app.Frames(2);

    // The oldest note first; a right drop is announced, a wrong tutorial drop neither scores nor costs.
    ASSERT_EQ(Board()->NoteItems().front().Get(), first.Get());
    first->GetTransform()->SetPosition(At(0));
    Board()->HandleNoteDragEnd(first.Get());
    EXPECT_EQ(sorted, 1);
    // This note was made for the third target and its partner mark is on none, so the first target
    // is a wrong place for it.
    second->GetTransform()->SetPosition(At(0));
    Board()->HandleNoteDragEnd(second.Get());
    EXPECT_EQ(sorted, 1);
    EXPECT_EQ(Lives(), 3);
    Board()->OnNoteSorted().RemoveListener(count);

    // At its end the tutorial hands the loop back.
    Mode()->TutorialStop(false);
    // Start skipped the loop on this board, so this call starts it for the first time.
    Board()->SpawnNoteItems();
    app.Seconds(1.5);
    EXPECT_FALSE(Board()->NoteItems().empty());
}

TEST_F(MusicAndDanceSceneTest, AHeldNoteNeitherFallsNorIsLost) {
    Load();
    Freeze();
    Board()->TutorialDisable(true);
    Board()
        ->CreateNoteItem(GameScene()->Resolve<MusicAndDanceGenerator>()->GetRandomParamsFromTarget(), false)
        .Forget();
    Items::NoteItem* note = Board()->NoteItems().back().Get();
    engine::PointerEventData data;
    // Called on the note directly, which marks it as dragged without a pointer on the screen.
    note->OnBeginDrag(data);
    ASSERT_TRUE(note->IsDragging());
    // One and a half board heights down, where a free note would be taken off the board and cost a
    // life.
    note->RectTransformComponent()->SetAnchoredPosition({300, -note->BoardSize().y * 1.5f});
    Mode()->TutorialStop(false);
    app.Seconds(1);
    EXPECT_EQ(Lives(), 3);
    // The position has to stand still as well: the fall must not pull against the finger that
    // holds the note.
    EXPECT_NEAR(note->RectTransformComponent()->GetAnchoredPosition().y, -note->BoardSize().y * 1.5f, 1e-3f);
    // Paused: a held note still moves and drops, a free one cannot be picked up.
    Manager()->Pause();
    app.Frames(2);
    data.delta = {0, 40};
    // The drag began before the pause, so it may be finished; a new one may not begin, which the
    // last lines check.
    note->OnDrag(data);
    note->OnEndDrag(data);
    EXPECT_FALSE(note->IsDragging());
    note->OnBeginDrag(data);
    EXPECT_FALSE(note->IsDragging());
}

// A player's round through the input simulator: the oldest note on the live board dragged, in screen
// pixels, onto the target of its mark.
class MusicAndDanceRoundTest : public MusicAndDanceSceneTest {
protected:
    // The simulator takes screen pixels, so world points go through the board's own camera; the
    // depth is dropped.
    engine::Vector2 Screen(engine::Vector3 world) {
        const engine::Vector3 p = engine::GameObject::Find("MusicAndDanceCamera")
                                      ->GetComponent<engine::Camera>()
                                      ->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The frames after the press let the touch be taken up as a drag before it moves. The last of
    // the six moves uses 6/6 and so ends exactly on the goal, and the frames after the release let
    // the drop be judged.
    void Drag(engine::Vector3 from, engine::Vector3 to) {
        auto& input = app.app().Extension<engine::InputSimulator>();
        input.TouchDown(0, Screen(from));
        app.Frames(2);
        for (int i = 1; i <= 6; ++i) {
            input.TouchMove(0, Screen(from + (to - from) * (static_cast<float>(i) / 6.0f)));
            app.Frame();
        }
        input.TouchUp(0);
        app.Frames(2);
    }
    Items::NoteItem* Oldest() {
        // Gives up after 300 frames and returns null, which callers assert on. It waits through a
        // target change, since a note chosen then might have no matching target.
        for (int i = 0; i < 300; ++i) {
            if (!Board()->NoteItems().empty() && !Board()->TargetOnChange()) {
                Items::NoteItem* note = Board()->NoteItems().front().Get();
                // Past its reveal, and low enough not to sit under the score.
                if (note && note->RectTransformComponent()->GetAnchoredPosition().y < -150) return note;
            }
            app.Frame();
        }
        return nullptr;
    }
    // With matching set to false it returns the first target that shows neither of the note's
    // marks, which is how a wrong drop is aimed.
    Items::NoteTarget* TargetOf(Items::NoteItem* note, bool matching) {
        for (const auto& t : Board()->NoteTargets()) {
            const auto& marks = note->Params();
            const bool matches = std::find(marks.begin(), marks.end(), t->Param()) != marks.end();
            if (matches == matching) return t.Get();
        }
        return nullptr;
    }
    // The need's progress, compared before and after the drops.
    float Energy() const { return properties->Get<Game::Properties::EnergyProperty>()->Progress(); }
};

TEST_F(MusicAndDanceRoundTest, FiveRightDropsScoreChangeTheTargetsAndBringADancerThreeWrongOnesEndTheRun) {
    Load();
    const float energy = Energy();
    auto dancers = GameScene()->Resolve<MusicAndDanceCompanionsManager>();
    for (int drop = 0; drop < 5; ++drop) {
        Items::NoteItem* note = Oldest();
        ASSERT_NE(note, nullptr);
        Items::NoteTarget* target = TargetOf(note, true);
        ASSERT_NE(target, nullptr);
        // Both places are read just before the drag, because the note goes on falling until it is
        // held.
        Drag(note->GetTransform()->GetPosition(), target->GetTransform()->GetPosition());
        ASSERT_EQ(Score(), drop + 1) << "drop " << drop;
        // The first four drops must leave the energy alone, so that the loss below belongs to the
        // fifth.
        if (drop < 4) {
            EXPECT_NEAR(Energy(), energy, 1e-4f);
        }
    }
    EXPECT_NEAR(energy - Energy(), 0.1f, 1e-3f) << "the fifth right drop costs the pet's energy";
    // Scores 1 to 4 are not multiples of 5, so a single event has been sent by now.
    EXPECT_EQ(Actions("music"), std::vector<std::string>{"game_notes_completed"}) << "at 5 points";
    EXPECT_TRUE(Board()->TargetOnChange());
    app.Seconds(3);
    EXPECT_EQ(dancers->ActiveCompanions().size(), 2u);
    // Three lives, so three wrong drops. A wrong note is not taken off the board, and the next
    // turn may pick the same one again.
    for (int drop = 0; drop < 3; ++drop) {
        Items::NoteItem* note = Oldest();
        ASSERT_NE(note, nullptr);
        Items::NoteTarget* target = TargetOf(note, false);
        ASSERT_NE(target, nullptr);
        Drag(note->GetTransform()->GetPosition(), target->GetTransform()->GetPosition());
        // Caught again while it springs back.
        app.Seconds(0.1);
    }
    app.Seconds(1.8);  // the music winds down first
    ASSERT_NE(ContinueOffer(), nullptr);
    // Closing the offer turns the continue down, and the run goes on to its reward.
    ContinueOffer()->HandleCloseButtonClick();
    app.Seconds(3);
    ASSERT_NE(RewardScreen(), nullptr);
    EXPECT_EQ(coins->balance, 413);
}

TEST_F(MusicAndDanceSceneTest, TheDiscoBallDropsInAndTurnsTheSparklesDriftAndBothHoldWhilePaused) {
    Load();
    auto* ball = engine::GameObject::Find("DiscoBall")->GetComponent<Behaviours::DiscoBall>();
    auto* sparkles = engine::GameObject::Find("Sparkles")->GetComponent<Behaviours::Sparkles>();
    // The scene has run a few frames already: the drop is under way.
    const float rest = ball->InitialPosition().y;
    EXPECT_GT(ball->GetTransform()->GetPosition().y, rest + 3.0f);
    // An out-back ease is quick at first and overshoots slightly at the end, so most of the way is
    // covered by the middle.
    app.Seconds(0.45);
    EXPECT_LT(ball->GetTransform()->GetPosition().y, rest + 1.0f)
        << "half-way down it has nearly arrived (out-back)";
    app.Seconds(0.6);
    EXPECT_NEAR(ball->GetTransform()->GetPosition().y, rest, 1e-3f);
    const float angle = ball->Angle();
    const float offset = sparkles->OffsetX();
    // Two seconds at 10 degrees and 0.05 texture widths a second give the 20 degrees and 0.1
    // widths expected below.
    app.Seconds(2);
    EXPECT_NEAR(ball->Angle() - angle, 20.0f, 0.5f) << "10 degrees a second";
    EXPECT_NEAR(sparkles->OffsetX() - offset, 0.1f, 0.005f) << "0.05 texture widths a second";
    Manager()->Pause();
    // These frames let the pause take hold before the values are read; after that they are
    // compared exactly.
    app.Frames(2);
    const float pausedAngle = ball->Angle();
    const float pausedOffset = sparkles->OffsetX();
    app.Seconds(1);
    EXPECT_EQ(ball->Angle(), pausedAngle);
    EXPECT_EQ(sparkles->OffsetX(), pausedOffset);
}

TEST_F(MusicAndDanceSceneTest, TheBackgroundFadesInTheScenesNextPictureAfterItsDelay) {
    Load();
    auto* background = engine::GameObject::Find("Show")->GetComponent<Behaviours::BackgroundGradient>();
    // Remembered before the fade, so the test can tell that this very picture becomes the current
    // one.
    const auto given = background->Next()->GetSprite();
    EXPECT_EQ(background->Next()->GetColor().a, 0.0f);
    app.Seconds(2.5);
    EXPECT_EQ(background->Next()->GetColor().a, 0.0f) << "nothing before the delay";
    app.Seconds(1.5);
    // Four seconds in, the fade has begun but not ended. The wide bounds leave the exact moment of
    // its start open.
    const float mid = background->Next()->GetColor().a;
    EXPECT_GT(mid, 0.1f);
    EXPECT_LT(mid, 0.9f);
    EXPECT_EQ(background->Next()->GetSprite(), given);
    // 255 steps of at least a frame each.
    app.Seconds(4.0);
    // At the end the picture moves to the current image and the next one turns transparent again,
    // ready for another fade.
    EXPECT_EQ(background->Current()->GetSprite(), given) << "the faded-in picture is the current one";
    EXPECT_EQ(background->Next()->GetColor().a, 0.0f);
}

TEST_F(MusicAndDanceSceneTest, ASecondPraiseStartsOverFromNothingWithAnotherWord) {
    Load();
    auto* combo = engine::GameObject::Find("ComboText")->GetComponent<Behaviours::ComboText>();
    combo->ShowText();
    app.Seconds(0.2);
    const std::string first = combo->Shown();
    EXPECT_GT(combo->GetTransform()->GetLocalScale().x, 0.3f);
    // The first praise is still under way, so this call has to break it off. Scale and word are
    // checked with no frame in between, because the restart happens inside the call.
    combo->ShowText();
    EXPECT_EQ(combo->GetTransform()->GetLocalScale().x, 0.0f);
    EXPECT_NE(combo->Shown(), first);
    app.Seconds(0.5);
    EXPECT_NEAR(combo->GetTransform()->GetLocalScale().x, 1.0f, 1e-3f);
}

TEST_F(MusicAndDanceSceneTest, ABurstThatNeverEndsHoldsAMarkChangeOnlyForItsOwnLength) {
    Load();
    Freeze();
    Items::NoteTarget* target = Target(0);
    // A looping burst never runs out of particles, so a change that waited for the effect to die
    // would never finish.
    target->DestroyEffect()->Main().loop = true;
    target->SetupNoteTarget(NoteParams::Blue, false).Forget();
    app.Seconds(0.2);
    EXPECT_TRUE(target->IsChanging());
    // 1.7 s in all, past the length of one burst; the mark must have settled although the effect
    // still loops.
    app.Seconds(1.5);
    EXPECT_FALSE(target->IsChanging());
    EXPECT_EQ(target->Param(), NoteParams::Blue);
}

TEST(MusicAndDanceBoardTest, MoreThanThreeTargetSlotsAreRefused) {
    engine::testing::TestApp app;
    auto* board = engine::GameObject::Create("Board")->AddComponent<MusicAndDanceUI>();
    MusicAndDanceUI::SceneValues values;
    for (int i = 0; i < 4; ++i)
        values.noteItemTargetContainers.push_back(engine::GameObject::Create("Slot")->GetTransform());
    // Setup takes its values by copy, so the set passed here is still whole after the throw and
    // can be used again for the empty case.
    EXPECT_THROW(board->Setup(values), std::invalid_argument);
    values.noteItemTargetContainers.clear();
    EXPECT_THROW(board->Setup(values), std::invalid_argument);
}

// The first-run period: the goal ends the run on the reward screen.
class MusicAndDanceTutorialTest : public MusicAndDanceSceneTest {
protected:
    void LoadInTutorial() {
        // Has to precede Load, which reads it to decide whether the completed steps are cleared.
        tutorialOpen = true;
        Load();
    }
    void Sort(int notes) {
        // Every fifth match starts a change of targets, so each turn below first steps frames
        // until the change is over and then reads the first target's mark afresh.
        auto generator = GameScene()->Resolve<MusicAndDanceGenerator>();
        for (int i = 0; i < notes; ++i) {
            while (Board()->TargetOnChange()) app.Frame();
            Drop(generator->GetRandomWithParam(Target(0)->Param()), At(0));
        }
    }
};

TEST_F(MusicAndDanceTutorialTest, TheTenthRightDropShowsTheRewardScreenHalfASecondLaterOnce) {
    LoadInTutorial();
    Freeze();
    ASSERT_NE(GameScene()->TryResolve<Tutorial::TutorialMusicAndDanceScoreManager>(), nullptr);
    Sort(10);
    // Sort returns right after the tenth drop with no frame in between, so the delay is counted
    // from here: nothing at 0.4 s, the screen by 0.6 s.
    app.Seconds(0.4);
    EXPECT_EQ(RewardScreen(), nullptr);
    app.Seconds(0.2);
    ASSERT_NE(RewardScreen(), nullptr);
    auto* shown = RewardScreen();
    // One more point beyond the goal must not open a second screen: the same one stays, alone on
    // the stack.
    GameScene()->Resolve<Services::MiniGames::IMiniGameProgressManager>()->AddScore(1);
    app.Seconds(1);
    EXPECT_EQ(RewardScreen(), shown);
    EXPECT_EQ(screens->GetStackSize(), 1);
}

TEST_F(MusicAndDanceTutorialTest, AGoalOfZeroOrTheStepDoneRunsWithoutIt) {
    remoteConfig->values["tutorialMusicAndDanceScore"] = 0;
    LoadInTutorial();
    // With a goal of zero the manager cannot be resolved at all, so the run has nothing that would
    // end it early.
    EXPECT_EQ(GameScene()->TryResolve<Tutorial::TutorialMusicAndDanceScoreManager>(), nullptr);
}

// The floor without a scene: positions along x, entry points at either side.
class DancersTest : public ::testing::Test {
protected:
    using Controller = Behaviours::MusicAndDanceCompanionController;
    // Four spots 2 units apart with an entry on either side. The last spot, at x = 3, is the
    // featured one, where the pet starts.
    void SetUp() override {
        for (float x : {-3.0f, -1.0f, 1.0f, 3.0f})
            floor.floorPositions.emplace_back(Point("Floor", {x, 0, 0}));
        floor.spawnPoints.emplace_back(Point("Left", {-8, 0, 0}));
        floor.spawnPoints.emplace_back(Point("Right", {8, 0, 0}));
    }
    static engine::Transform* Point(const char* name, engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform()->SetPosition(at);
        return go->GetTransform();
    }
    static Controller* Dancer(const std::string& name, bool featured) {
        auto* c = engine::GameObject::Create(name)->AddComponent<Controller>();
        c->Setup(featured, featured);
        return c;
    }
    std::shared_ptr<MusicAndDanceCompanionsManager> Make(int companions) {
        pet = Dancer("Pet", true);
        // Placed on the featured spot before the manager is made, which then finds the pet already
        // there.
        pet->GetTransform()->SetPosition({3, 0, 0});
        floor.pet = pet;
        for (int i = 0; i < companions; ++i)
            floor.companions.push_back(
                engine::Prefab{"C" + std::to_string(i), [i](engine::Transform* parent) {
                                   auto* c = Dancer("C" + std::to_string(i), false);
                                   c->GetTransform()->SetParent(parent, false);
                                   return c->GetGameObject();
                               }});
        auto manager = std::make_shared<MusicAndDanceCompanionsManager>(floor, container);
        // Gives the new dancers and the manager a couple of frames to settle before a test asks
        // for a stage.
        app.Frames(2);
        return manager;
    }
    engine::testing::TestApp app;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    MusicAndDanceFloor floor;
    Controller* pet = nullptr;
};

TEST_F(DancersTest, TheFirstStageBringsACompanionToTheFeaturedSpotAndMovesThePetAlong) {
    auto manager = Make(2);
    EXPECT_NEAR(pet->GetTransform()->GetLocalScale().x, 1.5f, 1e-4f)
        << "the pet starts enlarged on the featured spot";
    manager->SetNextStage();
    app.Frames(1);
    ASSERT_EQ(engine::GameObject::Find("C0") || engine::GameObject::Find("C1"), true);
    // Which of the two companions comes is left to chance, so either name is accepted.
    Controller* companion =
        (engine::GameObject::Find("C0") ? engine::GameObject::Find("C0") : engine::GameObject::Find("C1"))
            ->GetComponent<Controller>();
    // The featured spot at 3 is 5 units from the right entry and 11 from the left one, so the walk
    // starts near x = 8.
    EXPECT_NEAR(companion->GetTransform()->GetPosition().x, 8, 0.5f)
        << "from the entry point nearest the featured spot";
    app.Seconds(1.0);
    EXPECT_GT(companion->GetTransform()->GetPosition().x, 3.0f) << "a two-second walk";
    // 2.5 s in all, past the two seconds of the walk, so both dancers must have arrived.
    app.Seconds(1.5);
    EXPECT_NEAR(companion->GetTransform()->GetPosition().x, 3.0f, 1e-3f);
    EXPECT_NEAR(companion->GetTransform()->GetLocalScale().x, 1.5f, 1e-3f);
    // The pet gives up the featured spot to the newcomer: one spot along, from 3 to 1, and back to
    // its normal size.
    EXPECT_NEAR(pet->GetTransform()->GetPosition().x, 1.0f, 1e-3f);
    EXPECT_NEAR(pet->GetTransform()->GetLocalScale().x, 1.0f, 1e-3f);
    EXPECT_STREQ(pet->LastTrigger(), "Happy");
    ASSERT_EQ(manager->ActiveCompanions().size(), 2u);
    EXPECT_EQ(manager->TemplatesLeft(), 1u);
}

TEST_F(DancersTest, WithoutCompanionsThePetWalksAlongAndReturnsToTheFeaturedSpotEnlarged) {
    auto manager = Make(0);
    // One spot per stage, from 3 down to -3, and at normal size on all three.
    for (float x : {1.0f, -1.0f, -3.0f}) {
        manager->SetNextStage();
        app.Seconds(2);
        EXPECT_NEAR(pet->GetTransform()->GetPosition().x, x, 1e-3f);
        EXPECT_NEAR(pet->GetTransform()->GetLocalScale().x, 1.0f, 1e-3f);
    }
    // There is no spot left beyond -3, so the fourth stage wraps round to the featured one, and
    // the size grows with it.
    manager->SetNextStage();
    app.Seconds(2);
    EXPECT_NEAR(pet->GetTransform()->GetPosition().x, 3.0f, 1e-3f);
    EXPECT_NEAR(pet->GetTransform()->GetLocalScale().x, 1.5f, 1e-3f);
}

TEST_F(DancersTest, TwoStagesWithinOneWalkInBringTheSecondCompanionAfterTheFirst) {
    auto manager = Make(2);
    manager->SetNextStage();
    app.Seconds(0.5);
    // Asked for half a second into a two-second walk, so it has to be queued and not started over
    // the first.
    manager->SetNextStage();
    EXPECT_EQ(manager->PendingStages(), 1) << "the second waits for the walk-in";
    app.Seconds(2.0);
    // The first walk ends at about 2 s and the second takes two more, so 5.5 s in all cover both.
    app.Seconds(3.0);
    EXPECT_EQ(manager->TemplatesLeft(), 0u);
    ASSERT_EQ(manager->ActiveCompanions().size(), 3u);
    // Positions are rounded to whole units, so a tiny rest of movement does not make one spot
    // count as two.
    std::set<float> spots;
    for (const auto& d : manager->ActiveCompanions())
        spots.insert(std::round(d->GetTransform()->GetPosition().x));
    EXPECT_EQ(spots.size(), 3u) << "no two dancers share a spot";
    // The newest dancer is last in the list and has the featured spot, so those before it have
    // moved along.
    EXPECT_NEAR(manager->ActiveCompanions().back()->GetTransform()->GetPosition().x, 3.0f, 1e-3f);
}


class MusicPlayerTest : public MusicAndDanceSceneTest {
protected:
    std::shared_ptr<MusicAndDanceMusicPlayer> Player() { return GameScene()->Resolve<MusicAndDanceMusicPlayer>(); }
    engine::AudioSource* Track() { return Player()->CurrentAudioSource(); }
    static float MnDVol() {
        // Starts at a value no test expects, so a failed read cannot pass for 0 or -80 dB.
        float db = 1;
        EXPECT_TRUE(engine::AudioSystem::Current().Mixer().GetFloat(MusicAndDanceMusicPlayer::kMnDVolMixerParam, db));
        return db;
    }
    bool StoredSwitch() {
        // Opens its own view of the same store, so it sees what was really written and not the
        // player's state in memory. With nothing stored it answers true.
        Utils::Persistent::PersistentBoolDictionary flags(GameScene()->Resolve<engine::KeyValueStore>(),
                                                          MusicAndDanceMusicPlayer::kFlagsPrefix);
        return flags.Get(MusicAndDanceMusicPlayer::kMnDMusicFlag, true);
    }
    float OutputPeak() {
        std::vector<float> out(1024);
        // Takes 1024 samples of the first channel; a peak of exactly 0 means silence, whatever the
        // volumes claim.
        engine::AudioSystem::Of(app.app()).GetOutputData(out.data(), 1024, 0);
        float peak = 0;
        for (float v : out) peak = std::max(peak, std::abs(v));
        return peak;
    }
    // Restarts the run: a new scene over the same store and the same app mixer.
    void Reload() {
        Manager()->Restart();
        // The order of the conditions matters: Track() resolves through GameScene(), so it is
        // asked last, once the scene is known to exist.
        for (int i = 0; i < 240 && (!Board() || !GameScene() || !Track()); ++i) app.Frame();
        app.Frames(3);
        ASSERT_NE(Track(), nullptr);
    }
    static int Groups(const std::string& name) {
        int n = 0;
        // Counts the groups with this name, as the comparison adds 1 or 0. The mixer belongs to
        // the app and outlives the scene, so a careless reload would show up as 2.
        for (auto* g : engine::AudioSystem::Current().Mixer().Groups()) n += g->GetName() == name;
        return n;
    }
};

TEST_F(MusicPlayerTest, TheSwitchMutesAtOnceIsStoredAndTheNextSessionStartsMuted) {
    Load();
    ASSERT_NE(Track(), nullptr);
    EXPECT_TRUE(Track()->IsPlaying());
    EXPECT_TRUE(Player()->GetMnDMusicStatus()) << "nothing stored: on";
    // In decibels 0 leaves the group at full level, and -80 is the muted setting used below.
    EXPECT_EQ(MnDVol(), 0.0f);
    EXPECT_GT(OutputPeak(), 0.0f);
    Player()->SetMnDMusicStatus(false);
    EXPECT_EQ(MnDVol(), -80.0f);
    EXPECT_FALSE(StoredSwitch());
    // The mixer value changes at once, but the output needs frames to be mixed anew.
    app.Frames(2);
    EXPECT_EQ(OutputPeak(), 0.0f);
    Reload();
    EXPECT_EQ(Groups(MusicAndDanceMusicPlayer::kGroupName), 1) << "a reload finds the group again";
    EXPECT_FALSE(Player()->GetMnDMusicStatus());
    EXPECT_EQ(MnDVol(), -80.0f);
    // Muting acts on the group and not on the track, so the music keeps its place while nothing is
    // heard.
    EXPECT_TRUE(Track()->IsPlaying()) << "muted, the track still plays";
    Player()->SetMnDMusicStatus(true);
    EXPECT_EQ(MnDVol(), 0.0f);
    app.Frame();
    EXPECT_GT(OutputPeak(), 0.0f) << "heard in the same frame";
    EXPECT_TRUE(StoredSwitch());
}

TEST_F(MusicPlayerTest, APauseFadesOutAndAResumeFadesBackInHalfASecondEach) {
    Load();
    engine::AudioSource* track = Track();
    const float full = track->GetVolume();
    EXPECT_GT(full, 0.0f);
    // The default ease is out-quad: three quarters of the way at half the time.
    const struct {
        void (IMiniGameManager::*call)();
        float atQuarter, atHalf;
    } steps[] = {{&IMiniGameManager::Pause, 0.25f, 0}, {&IMiniGameManager::Resume, 0.75f, 1}};
    for (const auto& step : steps) {
        (Manager().get()->*step.call)();
        // For the pause atHalf is 0, which gives the full volume at the start; for the resume it
        // is 1, which gives silence.
        EXPECT_NEAR(track->GetVolume(), full * (1 - step.atHalf), 0.02f) << "at 0 s";
        app.Seconds(0.25);
        // Out-quad at half time is 1 - 0.5 x 0.5 = 0.75 of the way, so a fade out has a quarter
        // left and a fade in has reached three quarters.
        EXPECT_NEAR(track->GetVolume(), full * step.atQuarter, 0.06f) << "at 0.25 s";
        app.Seconds(0.3);
        EXPECT_NEAR(track->GetVolume(), full * step.atHalf, 1e-4f) << "at 0.5 s";
        // The fade must leave the track running, since a stopped one would be taken for ended and
        // replaced.
        EXPECT_TRUE(track->IsPlaying());
    }
}

TEST_F(MusicPlayerTest, GameOverWindsTheTrackDownBeforeTheSessionSaysSoAndAContinueSpinsItUp) {
    Load();
    engine::AudioSource* track = Track();
    int overs = 0;
    // Counts the announcements, to show that the event waits for the wind-down and then comes
    // once.
    Manager()->OnGameOver().AddListener(Utils::Events::Listener<>(this, [&overs] { ++overs; }));
    Manager()->GameOver();
    app.Seconds(0.5);
    EXPECT_GT(track->GetPitch(), 0.0f);
    EXPECT_LT(track->GetPitch(), 1.0f);
    EXPECT_EQ(overs, 0) << "the session waits for the music";
    // 1.1 s in all, just past the one-second wind-down.
    app.Seconds(0.6);
    EXPECT_EQ(track->GetPitch(), 0.0f);
    EXPECT_EQ(overs, 1);
    const float held = track->Time();
    app.Seconds(2);
    // At pitch 0 the track stands still but still counts as playing, so the replacement of ended
    // tracks must not set in.
    EXPECT_EQ(Track(), track) << "a held track is not replaced";
    EXPECT_TRUE(track->IsPlaying());
    EXPECT_EQ(track->Time(), held);
    Manager()->Respawn();
    app.Seconds(1.1);
    EXPECT_EQ(track->GetPitch(), 1.0f);
    // It goes on from where it was held and does not start over.
    EXPECT_GT(track->Time(), held);
}

TEST_F(MusicPlayerTest, AnEndedTrackIsReplacedAndAReplacementUnderAPauseIsSilent) {
    Load();
    engine::AudioSource* first = Track();
    // A Ref and not a bare pointer, so the destruction of the object can be asked about
    // afterwards.
    engine::Ref<engine::GameObject> firstObject(first->GetGameObject());
    first->Stop();  // as if it had ended
    app.Frames(2);
    ASSERT_NE(Track(), nullptr);
    EXPECT_NE(Track(), first);
    EXPECT_EQ(firstObject.Get(), nullptr) << "the ended copy is destroyed";
    EXPECT_TRUE(Track()->IsPlaying());
    Manager()->Pause();
    app.Seconds(0.6);
    // Ends the track after the half-second fade is done, so its replacement is made in the middle
    // of a pause.
    Track()->Stop();
    app.Frames(2);
    ASSERT_NE(Track(), nullptr);
    // A new copy has to take over the faded level; at its own full volume it would be heard during
    // the pause.
    EXPECT_EQ(Track()->GetVolume(), 0.0f) << "it starts where the fade stands";
    const float full = 0.8f;
    Manager()->Resume();
    app.Seconds(0.6);
    EXPECT_NEAR(Track()->GetVolume(), full, 1e-4f);
}

TEST_F(MusicPlayerTest, EveryTrackCopyCarriesItsBeatDetectorAndItsBeatsReachThePlayer) {
    Load();
    int beats = 0;
    Player()->OnBeat().Add([&beats] { ++beats; });
    // The detector sits on the copy of the track, so a replaced track has to bring its own along.
    ASSERT_NE(Track()->GetGameObject()->GetComponent<Audio::AudioSyncerDance>(), nullptr);
    EXPECT_EQ(Track()->GetGameObject()->GetComponent<Audio::AudioSpectrum>() != nullptr, true);
    EXPECT_EQ(Track()->GetOutputAudioMixerGroup()->GetName(), MusicAndDanceMusicPlayer::kGroupName);
    app.Seconds(3);
    // 3 s at 100 beats a minute hold 5 beats; one fewer is allowed for a beat cut off at the
    // start. The upper bound of 7 corresponds to 140 a minute.
    EXPECT_GE(beats, 4) << "100 beats a minute at the slowest";
    EXPECT_LE(beats, 7);
}


TEST_F(MusicPlayerTest, TheSwitchsPicturesFollowItsStateAndAClickHandsItToThePlayer) {
    Load();
    engine::GameObject* button = engine::GameObject::Find("MusicSwitch");
    ASSERT_NE(button, nullptr);
    auto* musicSwitch = button->GetComponent<Behaviours::MusicSwitch>();
    engine::GameObject* on = button->GetTransform()->Find("Icon")->GetGameObject();
    engine::GameObject* off = button->GetTransform()->Find("Off")->GetGameObject();
    EXPECT_TRUE(musicSwitch->IsOn());
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    // Raises the button's click event directly, so the test covers the switch and the player but
    // not the pointer.
    button->GetComponent<engine::Button>()->OnClick().Invoke();
    EXPECT_FALSE(musicSwitch->IsOn());
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    EXPECT_FALSE(Player()->GetMnDMusicStatus());
    EXPECT_EQ(MnDVol(), -80.0f);
    Reload();
    // Looked up again because the reload built a new scene, and the pointers from before it belong
    // to the old one.
    musicSwitch = engine::GameObject::Find("MusicSwitch")->GetComponent<Behaviours::MusicSwitch>();
    EXPECT_FALSE(musicSwitch->IsOn()) << "the next session shows the stored state";
    musicSwitch->GetGameObject()->GetComponent<engine::Button>()->OnClick().Invoke();
    EXPECT_TRUE(Player()->GetMnDMusicStatus());
    EXPECT_EQ(MnDVol(), 0.0f);
}

}  // namespace
}  // namespace Game::MiniGames::MusicAndDance
