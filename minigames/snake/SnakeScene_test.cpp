/*
 * Plays the snake scene through the SnakeTestBed fixture and reads the results back from the
 * field, the body, the score and the recorded actions. A test opens the scene, then either taps
 * and swipes like a player or calls the bound handlers directly, which leaves the step loop out of
 * the way. Time passes as frames are run through app, and durations are differences of
 * TimeSinceStart with a tolerance for whole frames. In the walking tests the order matters: open,
 * start the run, then wait for actions, since a step is noticed by its entry in the history.
 * Body() runs from tail to head, so its back is the head.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "minigames/framework/tutorial/TutorialManagerBase.h"
#include "minigames/snake/SnakeAudioSource.h"
#include "minigames/snake/TutorialSnakeScoreManager.h"
#include "minigames/snake/testing/SnakeTestBed.h"
#include "sdk/network/NetworkStatusChangeSignal.h"

namespace Game::MiniGames::Snake {
namespace {

using Testing::SnakeTestBed;

class SnakeSceneTest : public SnakeTestBed {};

// The contract itself is checked by a shared helper. This test hands it a way to score and a probe
// that answers, for a named call, whether the snake scene shows the effect of it.
TEST_F(SnakeSceneTest, TheSceneKeepsTheMiniGameContract) {
    Open();
    TapToStart();
    auto updater = Get<FieldStateUpdater>();
    auto audio = Get<SnakeAudioManager>();
    ASSERT_NE(audio->Background(), nullptr) << "the music starts with the run";
    // The snake's handlers, seen in what they do: the loop's pause flag and the music.
    Game::MiniGames::Testing::ExpectKeepsTheMiniGameContract(
        *this, [&] { Get<Services::MiniGames::IMiniGameProgressManager>()->AddScore(4); },
        [&](const std::string& call) -> int {
            // Quit is settled before the music is touched, because the lines below dereference the
            // background source and need it alive.
            if (call == "Quit") return Scene() == nullptr;
            const bool playing = audio->Background()->IsPlaying();
            if (call == "Pause") return updater->IsPaused() && !playing;
            if (call == "Resume") return !updater->IsPaused() && playing;
            // Game over is judged by the loop alone; the music is left out of the answer.
            if (call == "GameOver") return updater->IsPaused();
            return 0;
        });
}

// The remote settings replace the field size, the step time and the rewind length. With 9 by 17
// cells the centre is (4, 8) and the first box stands four rows above it, at (4, 12), the same
// distance as from (3, 7) to (3, 11) on the 7 by 15 field.
TEST_F(SnakeSceneTest, TheSceneBindsEveryPartAndThePartTheRemoteSettingsAsk) {
    Open(false, nlohmann::ordered_json::parse(R"({"fieldDimensions":{"x":9,"y":17},"iterationTime":0.3,"respawnGoBackCount":3})"));
    EXPECT_EQ(TheField().Columns(), 9);
    EXPECT_EQ(TheField().Rows(), 17);
    EXPECT_EQ(Head()->GetCell(), TheField().GetCenterCell());
    EXPECT_EQ(BoxAt(), (GridPosition{4, 12}));
    EXPECT_EQ(Scene()->TryResolve<TutorialManagerBase>(), nullptr) << "the tutorial step is done: no goal";
    TapToStart();
    // The clock is read only after a first action, so the measured span runs from one step to the
    // next and leaves out whatever comes before the first.
    ASSERT_TRUE(WaitForActions(1));
    const double from = engine::Time::TimeSinceStart();
    ASSERT_TRUE(WaitForActions(1));
    EXPECT_NEAR(engine::Time::TimeSinceStart() - from, 0.3, 0.02) << "a step every 0.3 s";
}

TEST_F(SnakeSceneTest, NineCompanionsComeOnceEachBeforeAnyComesAgain) {
    Open();
    auto segments = Get<SnakeSegmentsManager>();
    std::set<std::string> ids{Head()->Id()};
    // The head already uses one id, so eight spawns complete the nine. The cells are distinct and
    // miss the head: i = 6 gives (6, 7), i = 7 gives (0, 8) and i = 8 gives (1, 9).
    for (int i = 1; i < 9; ++i) ids.insert(segments->SpawnAt(CellAt(i % 7, 1 + i), Direction::Up)->Id());
    EXPECT_EQ(ids.size(), 9u);
    EXPECT_EQ(ids, std::set<std::string>(SnakeSegmentsManager::CompanionIds().begin(), SnakeSegmentsManager::CompanionIds().end()));
    const std::string tenth = segments->SpawnAt(CellAt(0, 0), Direction::Up)->Id();
    EXPECT_TRUE(ids.count(tenth));
    std::set<SnakeSegment*> distinct;
    for (const auto& s : Body()) distinct.insert(s.Get());
    // Ids repeat from the tenth companion on, so the count is made on object addresses: ten in the
    // body must be ten separate objects even when two share an id.
    EXPECT_EQ(distinct.size(), 10u) << "a free companion of the id, or a new copy of it";
}

TEST_F(SnakeSceneTest, AMoveTakesItsTimeAndALoopedOneShrinksAwayAndGrowsInAtTheFarEdge) {
    Open();
    SnakeSegment* s = Head();
    engine::Transform* t = s->GetTransform();
    const engine::Vector3 scale = t->GetLocalScale();
    struct Row {
        float time;
        double expected;
    };
    // The second row passes a negative time, which makes the segment take the iteration time from
    // the settings, here 0.5 s. The first row's 0.2 s is used as given.
    for (const Row row : {Row{0.2f, 0.2}, Row{-1, 0.5}}) {
        Cell* from = s->GetCell();
        Cell* to = TheField().GetNeighbourCell(from, Direction::Right);
        s->SetCell(to);
        auto move = s->MoveToCell(true, false, row.time);
        const double start = engine::Time::TimeSinceStart();
        while (!move.IsCompleted()) app.Frame();
        EXPECT_NEAR(engine::Time::TimeSinceStart() - start, row.expected, 0.02) << row.time;
        EXPECT_EQ(t->GetPosition(), to->GetTransform()->GetPosition());
    }
    // From the right edge round to the left one.
    s->SetCell(CellAt(6, 7));
    // Without animation the segment is placed at once, so the transform really stands at (6, 7)
    // before the looped move begins.
    s->MoveToCell(false, false, -1).Forget();
    s->SetCell(CellAt(0, 7));
    s->SetDirection(Direction::Right);
    auto looped = s->MoveToCell(true, true, 0.4f);
    // The shrink takes half of 0.4 s. After 0.15 of those 0.2 s a linear shrink would still show a
    // quarter of the size, so the bound of a fifth also relies on the tween's default ease being
    // ahead of linear at that point.
    app.Seconds(0.15);
    EXPECT_LT(t->GetLocalScale().x, scale.x * 0.2f) << "shrinking where it was";
    EXPECT_EQ(t->GetPosition(), CellAt(6, 7)->GetTransform()->GetPosition());
    app.Seconds(0.05);
    EXPECT_EQ(t->GetPosition(), CellAt(0, 7)->GetTransform()->GetPosition()) << "placed at the far edge at half time";
    app.Seconds(0.2);
    EXPECT_TRUE(looped.IsCompleted());
    EXPECT_FLOAT_EQ(t->GetLocalScale().x, scale.x);

    const int fired = s->TriggersFired();
    s->Walk();
    s->Walk();
    EXPECT_EQ(s->TriggersFired(), fired + 1) << "walking twice fires Walk once";
    // Death adds the second trigger and clears the walking flag. Without that clearing the Walk
    // after it would return early and the count would stop at two.
    s->Death();
    s->Walk();
    EXPECT_EQ(s->TriggersFired(), fired + 3) << "after a faint it walks again";
}

// The game is loaded step by step here so that the tap can be sent as soon as the scene exists,
// while the reveal is still running.
TEST_F(SnakeSceneTest, ATapDuringTheRevealStartsTheRunOnceTheCompanionHasLanded) {
    BeginSnake();
    LoadGame(1);
    // The frame limit turns a scene that never loads into a failed assertion instead of an endless
    // loop.
    for (int i = 0; i < 240 && !Scene(); ++i) app.Frame();
    ASSERT_NE(Scene(), nullptr);
    TapToStart();
    auto startup = Get<SnakeStartupManager>();
    EXPECT_FALSE(startup->IsStarted()) << "the field is still popping up";
    for (int i = 0; i < 120 && !startup->IsStarted(); ++i) app.Frame();
    EXPECT_TRUE(startup->IsStarted());
    // Starting the run is not an action of its own; the history stays empty until the first step.
    EXPECT_EQ(Recorded(), 0u);
    ASSERT_TRUE(WaitForActions(1, 0.55));
    EXPECT_EQ(HeadAt(), (GridPosition{3, 8})) << "walking up";
}

// The opening is played through first because swipes are refused until the first box is taken.
TEST_F(SnakeSceneTest, SwipesWithinAStepAreCheckedAgainstTheLastStepsDirection) {
    Open();
    PlayTheOpening();
    auto updater = Get<FieldStateUpdater>();
    ASSERT_TRUE(WaitForActions(1));
    Swipe(Direction::Up);
    // Up has to be walked, not just asked for, before it becomes the used direction that the next
    // swipes are compared with.
    ASSERT_TRUE(WaitForActions(1));
    ASSERT_EQ(updater->UsedDirection(), Direction::Up);
    // Left is accepted as a turn from Up. Down is not the opposite of Left, so comparing it with
    // the pending direction would let it through and send the head back into its neck on the next
    // step.
    Swipe(Direction::Left);
    Swipe(Direction::Down);
    EXPECT_EQ(updater->CurrentDirection(), Direction::Left) << "Down reverses the step walked, not the swipe before";
    const GridPosition before = HeadAt();
    ASSERT_TRUE(WaitForActions(1));
    // Adding 6 modulo 7 is one column to the left with wrapping: from x = 4 it gives 3, and from x
    // = 0 it gives 6.
    EXPECT_EQ(HeadAt(), (GridPosition{(before.x + 6) % 7, before.y}));
}

// A step is 0.5 s long and the pause arrives 0.25 s into the second one. The loop must finish that
// step and then hold.
TEST_F(SnakeSceneTest, APauseDuringAStepsWaitStillLetsThatStepMoveOnce) {
    Open();
    TapToStart();
    ASSERT_TRUE(WaitForActions(1));
    app.Seconds(0.25);
    Manager()->Pause();
    app.Frames(2);
    ASSERT_TRUE(WaitForActions(1, 0.4)) << "the step under way moves";
    const std::size_t held = Recorded();
    // Two seconds would be enough for four more steps, so an unchanged count shows that the loop
    // is held and not merely late.
    app.Seconds(2);
    EXPECT_EQ(Recorded(), held);
    Manager()->Resume();
    EXPECT_TRUE(WaitForActions(1, 0.6));
}

TEST_F(SnakeSceneTest, TheBoxesStandInTheirFixedCellsThenInFreeOnesAndEachScoresASecondAfterItIsReached) {
    Open();
    EXPECT_EQ(BoxAt(), (GridPosition{3, 11}));
    auto* scoreText = engine::GameObject::Find("Score")->GetComponent<engine::Text>();
    EXPECT_EQ(scoreText->GetText(), "0");
    TapToStart();
    for (int i = 0; i < 600 && Body().size() < 2; ++i) app.Frame();
    ASSERT_EQ(Body().size(), 2u);
    EXPECT_EQ(HeadAt(), (GridPosition{3, 11})) << "the companion joins as the head in the box's cell";
    EXPECT_EQ(Body().front()->GetCell()->GetGridPosition(), (GridPosition{3, 10})) << "the rest stays";
    EXPECT_TRUE(TheBox()->IsCollapsed());
    // The point is due one second after the box is reached. The checks at 0.9 s and 1.05 s bracket
    // that moment.
    app.Seconds(0.9);
    EXPECT_EQ(Score(), 0);
    app.Seconds(0.15);
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(scoreText->GetText(), "1");
    EXPECT_EQ(BoxAt(), (GridPosition{6, 7}));
    EXPECT_FALSE(TheBox()->IsCollapsed());
    // Later boxes go to a free cell, never under the body.
    auto segments = Get<SnakeSegmentsManager>();
    // Fills the field except for the 35 of its 105 cells whose x + y divides by 3. A box still has
    // room, but a choice that ignored the body would soon land on a companion.
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 15; ++y)
            if (!CellAt(x, y)->GetContent() && (x + y) % 3 != 0) segments->SpawnAt(CellAt(x, y), Direction::Up);
    // One good placement could be luck, so the box is taken away and placed again a hundred times.
    for (int i = 0; i < 100; ++i) {
        Get<BoxSpawner>()->Clear();
        ASSERT_TRUE(Get<BoxSpawner>()->TrySpawn());
        for (const auto& s : Body()) ASSERT_NE(s->GetCell(), TheBox()->GetCell());
    }
    // The box leaves first so that it does not keep a cell from being filled, and then no cell is
    // free.
    Get<BoxSpawner>()->Clear();
    for (Cell* cell : TheField().Cells())
        if (!cell->GetContent()) segments->SpawnAt(cell, Direction::Up);
    EXPECT_FALSE(Get<BoxSpawner>()->TrySpawn()) << "a full field leaves the box out";
}

// Three moves bring the head from (3, 7) to (3, 10). The next step meets the box at (3, 11) and
// becomes a growth instead of a move: the body is longer at once, but the action is recorded a
// second later.
TEST_F(SnakeSceneTest, ABoxHoldsTheNextMoveForTheGrowthsSecondAndAStep) {
    Open();
    TapToStart();
    ASSERT_TRUE(WaitForActions(3));
    const double start = engine::Time::TimeSinceStart();
    for (int i = 0; i < 120 && Body().size() < 2; ++i) app.Frame();
    const double reached = engine::Time::TimeSinceStart();
    EXPECT_NEAR(reached - start, 0.5, 0.02);
    // The opening holds the snake after its first box until it is swiped right. Without this swipe
    // the next move would not come and the timing below could not be measured.
    Swipe(Direction::Right);
    ASSERT_TRUE(WaitForActions(1)) << "the growth";
    EXPECT_EQ(Get<SnakeSegmentsManager>()->History().back().type, SnakeActionType::Grow);
    ASSERT_TRUE(WaitForActions(1)) << "the next move";
    // One second of growth and one 0.5 s step add up to 1.5 s from the moment the box is reached.
    EXPECT_NEAR(engine::Time::TimeSinceStart() - reached, 1.5, 0.04);
    EXPECT_EQ(HeadAt(), (GridPosition{4, 11}));
}

TEST_F(SnakeSceneTest, TheOpeningHoldsTheSnakeFacingUpUntilARightSwipeAndIgnoresSwipesBeforeTheBox) {
    Open();
    auto updater = Get<FieldStateUpdater>();
    TapToStart();
    ASSERT_TRUE(WaitForActions(1));
    // Left would be a legal turn from Up, so its refusal comes from the opening and not from the
    // rule against reversals.
    Swipe(Direction::Left);
    EXPECT_EQ(updater->CurrentDirection(), Direction::Up) << "no steering before the first box";
    for (int i = 0; i < 600 && Body().size() < 2; ++i) app.Frame();
    // Waits out the growth's second, after which the hint has to be on screen.
    app.Seconds(1.2);
    auto hint = [](const char* name) { return engine::GameObject::Find(name) != nullptr; };
    EXPECT_TRUE(hint("SwipeToTurn"));
    const std::size_t held = Recorded();
    for (Direction d : {Direction::Left, Direction::Up, Direction::Down}) {
        Swipe(d);
        EXPECT_EQ(updater->CurrentDirection(), Direction::Up);
        // A second is two step lengths, long enough for a wrongly accepted swipe to show up as a
        // move.
        app.Seconds(1);
    }
    EXPECT_EQ(Recorded(), held) << "held: no step moves or records";
    EXPECT_EQ(HeadAt(), (GridPosition{3, 11}));
    Swipe(Direction::Right);
    EXPECT_FALSE(hint("SwipeToTurn"));
    ASSERT_TRUE(WaitForActions(1, 0.6));
    EXPECT_EQ(HeadAt(), (GridPosition{4, 11}));
    EXPECT_EQ(Head()->GetDirection(), Direction::Right);
    // Later boxes neither hold nor hint.
    Get<BoxSpawner>()->SpawnAt(CellAt(6, 11));
    for (int i = 0; i < 120 && Body().size() < 3; ++i) app.Frame();
    ASSERT_EQ(Body().size(), 3u);
    EXPECT_TRUE(WaitForActions(2, 3));
    EXPECT_FALSE(hint("SwipeToTurn"));
}

TEST_F(SnakeSceneTest, AHeadTurningIntoTheTailOfASquareLosesThoughTheTailWouldHaveLeft) {
    Open();
    auto segments = Get<SnakeSegmentsManager>();
    auto collision = Get<SelfCollisionUpdateHandler>();
    // Tail (3,7), then (4,7), (4,6) and the head in (3,6).
    segments->SpawnAt(CellAt(4, 7), Direction::Right);
    segments->SpawnAt(CellAt(4, 6), Direction::Down);
    segments->SpawnAt(CellAt(3, 6), Direction::Left);
    int overs = 0;
    const auto over = [&overs] { ++overs; };
    // From (3, 6) Left leads to the free cell (2, 6), so the walk may go on and the callback stays
    // silent.
    EXPECT_FALSE(Sync(collision->Update(Direction::Left, over)));
    // Up leads to (3, 7), where the tail stands. The check looks at the cells as they are before
    // the step, so it reports a loss although the tail would move on in that same step.
    EXPECT_TRUE(Sync(collision->Update(Direction::Up, over)));
    EXPECT_EQ(overs, 1);
}

TEST_F(SnakeSceneTest, TheFaintRunsFromHeadToTailThenTheFrameworksGameOverFollows) {
    Open();
    auto segments = Get<SnakeSegmentsManager>();
    for (int y = 8; y < 11; ++y) segments->SpawnAt(CellAt(3, y), Direction::Up);
    // Triggers may have fired before the faint, so each companion's count is noted first and only
    // a rise above it is taken as fainting.
    std::vector<int> fired;
    for (const auto& s : Body()) fired.push_back(s->TriggersFired());
    std::vector<double> fainted(Body().size(), -1);
    int overs = 0;
    Manager()->OnGameOver().AddListener(Utils::Events::Listener<>(this, [&overs] { ++overs; }));
    double over = -1;
    // The routine is left running on its own while the loop below steps the frames and notes when
    // each companion's count first rises.
    engine::Routines::Run([updater = Get<FieldStateUpdater>()] { return updater->AnimateGameOver(); }).Forget();
    const double start = engine::Time::TimeSinceStart();
    for (int i = 0; i < 180 && over < 0; ++i) {
        for (std::size_t k = 0; k < Body().size(); ++k)
            if (fainted[k] < 0 && Body()[k]->TriggersFired() > fired[k]) fainted[k] = engine::Time::TimeSinceStart() - start;
        if (overs > 0) over = engine::Time::TimeSinceStart() - start;
        app.Frame();
    }
    EXPECT_NEAR(fainted.back(), 0, 1e-9) << "the head first";
    // Index k + 1 is one place nearer the head and therefore faints earlier, which makes the
    // difference negative. The tolerance covers the rounding to whole frames.
    for (std::size_t k = 0; k + 1 < fainted.size(); ++k)
        EXPECT_NEAR(fainted[k + 1] - fainted[k], -0.05, 0.02) << "50 ms a companion towards the tail";
    // The time counts from the tail, at index 0. With four companions the head fainted 0.15 s
    // earlier still, so about 1.2 s pass from start to game over.
    EXPECT_NEAR(over - fainted.front(), 1.05, 0.04) << "the framework's game over after the tail's";
    EXPECT_TRUE(Get<FieldStateUpdater>()->IsPaused());
}

TEST_F(SnakeSceneTest, AContinueUndoesTheLastActionsNewestFirstAndKeepsTheScore) {
    Open();
    auto segments = Get<SnakeSegmentsManager>();
    auto move = Get<MoveUpdateHandler>();
    auto grow = Get<GrowUpdateHandler>();
    // Both moves are issued without a frame between them. The cells and the history must therefore
    // change with the call, not at the end of the animation; the second move simply takes over
    // from the first one's tween.
    move->Update(Direction::Up, {}).Forget();
    move->Update(Direction::Up, {}).Forget();
    Get<BoxSpawner>()->SpawnAt(CellAt(3, 10));
    // The head is at (3, 9) after the two moves, so the box at (3, 10) is the very next cell.
    auto growth = grow->Update(Direction::Up, {});
    app.Seconds(1.1);
    ASSERT_TRUE(growth.IsCompleted());
    move->Update(Direction::Right, {}).Forget();
    move->Update(Direction::Right, {}).Forget();
    app.Seconds(0.6);
    ASSERT_EQ(Body().size(), 2u);
    ASSERT_EQ(HeadAt(), (GridPosition{5, 10}));
    ASSERT_EQ(Score(), 1);
    // Two moves up, one growth and two moves right.
    ASSERT_EQ(Recorded(), 5u);

    auto rewind = Get<SnakeRespawnManager>()->Respawn();
    const double start = engine::Time::TimeSinceStart();
    while (!rewind.IsCompleted()) app.Frame();
    // The growth is undone without taking time of its own, so only the four moves count: 4 times
    // 0.2 s.
    EXPECT_NEAR(engine::Time::TimeSinceStart() - start, 0.8, 0.05) << "four moves back of 0.2 s";
    ASSERT_EQ(Body().size(), 1u) << "the grown head went back to the pool";
    EXPECT_EQ(HeadAt(), (GridPosition{3, 7}));
    EXPECT_EQ(Head()->GetDirection(), Direction::Up);
    EXPECT_EQ(Recorded(), 0u);
    EXPECT_EQ(Score(), 1) << "a rewind never lowers the score";
    EXPECT_NE(TheBox()->GetCell(), Head()->GetCell());
    EXPECT_TRUE(TheBox()->GetGameObject()->ActiveSelf());
    auto updater = Get<FieldStateUpdater>();
    EXPECT_FALSE(updater->IsPaused());
    EXPECT_EQ(updater->CurrentDirection(), Direction::Up);
    // Steering is allowed first so that the refusal of Down can only come from the reversal rule,
    // measured against the rewound direction Up.
    updater->AllowDirectionChange();
    updater->HandleDirectionChange(Direction::Down);
    EXPECT_EQ(updater->CurrentDirection(), Direction::Up) << "a reversal of the rewound head is ignored";

    // As written, a rewind longer than the history popped an empty stack.
    move->Update(Direction::Up, {}).Forget();
    // There is now a single action to undo, fewer than the rewind asks for. It has to stop at the
    // empty history with the head back at its start.
    app.Seconds(0.6);
    auto short_ = Get<SnakeRespawnManager>()->Respawn();
    app.Seconds(0.5);
    EXPECT_TRUE(short_.IsCompleted());
    EXPECT_EQ(HeadAt(), (GridPosition{3, 7}));
    EXPECT_EQ(Recorded(), 0u);
}

TEST_F(SnakeSceneTest, SoundsComeFromThePoolAndPauseAndResumeStartTheMusicAgain) {
    Open();
    auto audio = Get<SnakeAudioManager>();
    auto pool = audio->Pool();
    const std::size_t listed = pool->Count();
    // The first call takes the listed source and leaves it playing, so the second call finds none
    // free and has to add one.
    SnakeAudioSource* first = audio->Spawn("Turn", 0.5f);
    SnakeAudioSource* copy = audio->Spawn("Turn", 0.5f);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(first, copy) << "a copy while the listed one plays";
    EXPECT_EQ(copy->Id(), "Turn");
    EXPECT_EQ(pool->Count(), listed + 1);
    // Long enough for both sounds to finish and become available again.
    app.Seconds(0.6);
    audio->Spawn("Turn", 0.5f);
    audio->Spawn("Turn", 0.5f);
    EXPECT_EQ(pool->Count(), listed + 1) << "both are free again and reused";

    TapToStart();
    SnakeAudioSource* music = audio->Background();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.1f);
    // Lets the music get well past its start, so that a position below 0.1 s after the resume
    // proves a restart and not a continuation.
    app.Seconds(1);
    Manager()->Pause();
    app.Frames(2);
    EXPECT_FALSE(music->IsPlaying());
    Manager()->Resume();
    app.Frames(2);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_LT(music->GetComponent<engine::AudioSource>()->Time(), 0.1f) << "from its beginning";

    for (int i = 0; i < 600 && Body().size() < 2; ++i) app.Frame();
    bool greeted = false;
    engine::Transform* sounds = engine::GameObject::Find("SnakeAudio")->GetTransform();
    // There may be several greetings, so a match is a playing source whose id begins with Hello.
    // The volume is compared with a small margin because it is a float.
    for (int i = 0; i < sounds->GetChildCount(); ++i) {
        auto* source = sounds->GetChild(i)->GetGameObject()->GetComponent<SnakeAudioSource>();
        if (source && source->Id().rfind("Hello", 0) == 0 && source->IsPlaying())
            greeted = greeted || std::abs(source->Volume() - 0.25f) < 1e-6f;
    }
    EXPECT_TRUE(greeted) << "a greeting at 0.25 for the box";
}

TEST_F(SnakeSceneTest, EveryBoxIsReportedWithTheNewLength) {
    Open();
    auto grow = Get<GrowUpdateHandler>();
    for (int i = 0; i < 3; ++i) {
        // The box goes straight in front of the head each time, so the growth handler can be
        // called without walking there.
        Get<BoxSpawner>()->SpawnAt(TheField().GetNeighbourCell(Head()->GetCell(), Direction::Up));
        grow->Update(Direction::Up, {}).Forget();
        app.Seconds(1.05);
    }
    std::vector<std::string> lengths;
    // Keeps only the growth events, in the order they were sent. The length travels as text, and
    // starting from a single companion three boxes give 2, 3 and 4.
    for (const auto& e : analytics->Events())
        if (e.category == "snake" && e.action == "grow") lengths.push_back(e.parameters.at("length").get<std::string>());
    EXPECT_EQ(lengths, (std::vector<std::string>{"2", "3", "4"}));
    EXPECT_EQ(engine::GameObject::Find("Score")->GetComponent<engine::Text>()->GetText(), "3");
}

TEST_F(SnakeSceneTest, AFirstRunEndsOnTheRewardScreenASecondAfterTheGoalOnce) {
    Open(true);
    auto goal = Scene()->TryResolve<TutorialSnakeScoreManager>();
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->Goal(), 5);
    TapToStart();
    auto progress = Get<Services::MiniGames::IMiniGameProgressManager>();
    progress->AddScore(4);
    // Four points are one short of the goal. Waiting longer than the one-second delay shows that
    // no screen is merely on its way.
    app.Seconds(1.5);
    EXPECT_EQ(RewardScreen(), nullptr);
    progress->AddScore(1);
    app.Seconds(0.9);
    EXPECT_EQ(RewardScreen(), nullptr);
    // A box collected in the wait asks again; the processor raises no second screen.
    progress->AddScore(1);
    // This is 1.2 s after the goal was reached. If the extra point had restarted the wait, the
    // screen would not be due before 1.9 s and the assertion would fail.
    app.Seconds(0.3);
    ASSERT_NE(RewardScreen(), nullptr);
    EXPECT_TRUE(Manager()->IsPaused());
    // Goes well past the moment when a screen asked for by the extra point would have come up.
    app.Seconds(2);
    EXPECT_EQ(screens->GetStackSize(), 1);
}

// A run as a player plays it, through the input simulator: the opening, boxes found by steering from the
// field, a curl into the body, the faint and the continue offer; the network dropping and coming back
// under the offer; the continue.
TEST_F(SnakeSceneTest, ARoundPlayedWithTouchesEndsInACurlAndAContinueWindsItBack) {
    // A brisk walk keeps the round short.
    Open(false, nlohmann::ordered_json::parse(R"({"fieldDimensions":{"x":7,"y":15},"iterationTime":0.25,"respawnGoBackCount":5})"));
    PlayTheOpening();
    auto updater = Get<FieldStateUpdater>();
    // Steer towards each box: along x first, then y, never reversing.
    auto toward = [&] {
        const GridPosition head = HeadAt(), box = BoxAt();
        const Direction used = updater->UsedDirection();
        std::vector<Direction> wanted;
        if (box.x != head.x) wanted.push_back(box.x > head.x ? Direction::Right : Direction::Left);
        if (box.y != head.y) wanted.push_back(box.y > head.y ? Direction::Up : Direction::Down);
        // Takes the first wanted direction that is not a reversal. With the head at (2, 5) walking
        // down and the box at (2, 9), only Up is wanted and it is refused.
        for (Direction d : wanted)
            if (d != DirectionHelper::GetOppositeDirection(used)) return d;
        // Reached when the box lies straight behind. A sideways step breaks the line, and the
        // following call can then turn towards the box.
        return used == Direction::Up || used == Direction::Down ? Direction::Right : Direction::Up;
    };
    // Four companions are the fewest for which the curl works: the third turn leads into the cell
    // where the tail of a four-long snake still stands.
    for (int step = 0; step < 120 && Body().size() < 4; ++step) {
        const Direction d = toward();
        if (d != updater->UsedDirection()) Swipe(d);
        // The limit of two seconds leaves room for a growth, which takes a second, besides an
        // ordinary 0.25 s step.
        ASSERT_TRUE(WaitForActions(1, 2));
    }
    ASSERT_EQ(Body().size(), 4u);
    ASSERT_TRUE(WaitForActions(1, 2));
    // A curl: three quarter turns the same way bring the head into its own body.
    const Direction walking = updater->UsedDirection();
    const std::vector<Direction> clockwise{Direction::Up, Direction::Right, Direction::Down, Direction::Left};
    auto at = std::find(clockwise.begin(), clockwise.end(), walking) - clockwise.begin();
    int overs = 0;
    Manager()->OnGameOver().AddListener(Utils::Events::Listener<>(this, [&overs] { ++overs; }));
    for (int turn = 1; turn <= 3 && overs == 0; ++turn) {
        // Walking down is index 2, so the three turns are Left, Up and Right.
        Swipe(clockwise[static_cast<std::size_t>((at + turn) % 4)]);
        // The result is ignored on purpose, because the turn that ends the run need not record an
        // action.
        WaitForActions(1, 0.4);
    }
    for (int i = 0; i < 240 && !ContinueOffer(); ++i) app.Frame();
    ASSERT_NE(ContinueOffer(), nullptr) << "the faint ends in the continue offer";
    EXPECT_EQ(overs, 1);
    const GridPosition fallen = HeadAt();
    const std::size_t recorded = Recorded();
    // The connection drops and returns while the offer is open. Neither change may set the loop
    // walking again or raise a second game over.
    bus->Fire(::Services::Network::NetworkStatusChangeSignal(false));
    app.Seconds(0.5);
    bus->Fire(::Services::Network::NetworkStatusChangeSignal(true));
    app.Seconds(2);
    EXPECT_EQ(HeadAt(), fallen) << "the fallen snake does not walk on";
    EXPECT_EQ(Recorded(), recorded);
    EXPECT_EQ(overs, 1);
    ContinueOffer()->HandleAdButtonClick();
    // Reports the rewarded video as watched to the end, which is what grants the continue.
    rewarded->Finish(true);
    // Stops on the first frame the loop is unpaused, before a new step can be recorded, so the
    // count below shows the rewind alone.
    for (int i = 0; i < 240 && updater->IsPaused(); ++i) app.Frame();
    EXPECT_FALSE(updater->IsPaused());
    EXPECT_EQ(Recorded(), recorded - 5) << "five actions undone";
    EXPECT_TRUE(WaitForActions(1, 0.4)) << "then the walk goes on";
    EXPECT_EQ(overs, 1);
}

}  // namespace
}  // namespace Game::MiniGames::Snake
