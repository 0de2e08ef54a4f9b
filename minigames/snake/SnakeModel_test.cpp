// The snake's settings, field and swipes on their own, without a scene.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestApp.h"
#include "minigames/snake/Box.h"
#include "minigames/snake/Cell.h"
#include "minigames/snake/DirectionHelper.h"
#include "minigames/snake/Field.h"
#include "minigames/snake/SnakeManager.h"
#include "minigames/snake/SnakeSegment.h"
#include "minigames/snake/SwipeInputHandler.h"
#include "ui/main/testing/KeyedRemoteConfig.h"

namespace Game::MiniGames::Snake {
namespace {

using Params = SnakeManager::Params;
using UI::Root::ScreensNavigator::Screens::Main::Testing::KeyedRemoteConfig;

// Builds a manager on a config that holds at most this one key. A null value leaves the key out.
std::shared_ptr<SnakeManager> ManagerWith(nlohmann::ordered_json value) {
    auto remote = std::make_shared<KeyedRemoteConfig>();
    if (!value.is_null()) remote->values[SnakeManager::SNAKE_PARAMS_KEY] = std::move(value);
    return std::make_shared<SnakeManager>(remote);
}

// Each row gives a remote value, the settings it must lead to and how many warnings and errors are
// logged. Errors stand for values that could not be read, warnings for values that were read and
// then corrected.
TEST(SnakeSettingsTest, TheRemoteValueIsReadOnceAndWhatCannotBePlayedIsMadePlayableWithAWarning) {
    struct Row {
        const char* name;
        nlohmann::ordered_json value;
        Params expected;
        int warnings;
        int errors;
    };
    // The small grid expects two warnings, one per side. The value 1e39 is beyond the largest
    // float, about 3.4e38, so it counts as a reading error with all defaults and never reaches the
    // correction of iterationTime.
    const std::vector<Row> rows{
        {"no value", nullptr, {{7, 15}, 0.5f, 5}, 0, 0},
        {"the example", R"({"fieldDimensions":{"x":9,"y":17},"iterationTime":0.3,"respawnGoBackCount":3})",
         {{9, 17}, 0.3f, 3}, 0, 0},
        // As written, unreadable text left a record of zeros: no centre cell and a step that spins.
        {"not JSON", "{\"fieldDimensions\":", {{7, 15}, 0.5f, 5}, 0, 1},
        {"the wrong shape", R"({"fieldDimensions":[7,15]})", {{7, 15}, 0.5f, 5}, 0, 1},
        {"a small grid", R"({"fieldDimensions":{"x":3,"y":5},"iterationTime":0.5,"respawnGoBackCount":5})",
         {{7, 9}, 0.5f, 5}, 2, 0},
        {"a huge grid", R"({"fieldDimensions":{"x":100,"y":9},"iterationTime":0.5,"respawnGoBackCount":5})",
         {{64, 9}, 0.5f, 5}, 1, 0},
        {"no iteration", R"({"fieldDimensions":{"x":7,"y":15},"iterationTime":0,"respawnGoBackCount":5})",
         {{7, 15}, 0.5f, 5}, 1, 0},
        {"a negative iteration", R"({"fieldDimensions":{"x":7,"y":15},"iterationTime":-1,"respawnGoBackCount":5})",
         {{7, 15}, 0.5f, 5}, 1, 0},
        {"an endless iteration", R"({"fieldDimensions":{"x":7,"y":15},"iterationTime":1e39,"respawnGoBackCount":5})",
         {{7, 15}, 0.5f, 5}, 0, 1},
        {"a negative go-back", R"({"fieldDimensions":{"x":7,"y":15},"iterationTime":0.5,"respawnGoBackCount":-2})",
         {{7, 15}, 0.5f, 0}, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Opened inside the loop and before the manager is made, because the constructor does the
        // logging and each row must count from zero.
        engine::Log::Capture log;
        // The config holds JSON as text. String rows already are such text and pass unchanged,
        // which lets one of them be broken JSON; the null row is dumped and arrives as the text
        // "null".
        const auto manager = ManagerWith(row.value.is_string() ? nlohmann::ordered_json(row.value) : nlohmann::ordered_json(row.value.dump()));
        EXPECT_EQ(manager->SnakeParams(), row.expected);
        EXPECT_EQ(log.Count("warning"), row.warnings) << log.All();
        EXPECT_EQ(log.Count("error"), row.errors) << log.All();
        if (row.warnings > 0) {
            EXPECT_TRUE(log.Contains("snakeParams")) << log.All();
        }
    }
}

TEST(SnakeDirectionsTest, EachDirectionStepsTurnsAndReversesAsTheGridAndTheCameraAgree) {
    struct Row {
        Direction direction;
        GridPosition step;
        Direction opposite;
        float yaw;
    };
    // Up is a step of +1 in y with a yaw of 0, and the yaw grows clockwise seen from above: Right
    // is 90, Down 180 and Left 270. Opposite directions are therefore 180 degrees apart.
    for (const Row& row : {Row{Direction::Left, {-1, 0}, Direction::Right, 270}, Row{Direction::Right, {1, 0}, Direction::Left, 90},
                           Row{Direction::Up, {0, 1}, Direction::Down, 0}, Row{Direction::Down, {0, -1}, Direction::Up, 180}}) {
        EXPECT_EQ(DirectionHelper::ToVector(row.direction), row.step);
        EXPECT_EQ(DirectionHelper::GetOppositeDirection(row.direction), row.opposite);
        EXPECT_EQ(DirectionHelper::ToEuler(row.direction), (engine::Vector3{0, row.yaw, 0}));
    }
    engine::Log::Capture log;
    // 7 is none of the four directions. The helper must answer with a step of zero and log it, not
    // throw.
    EXPECT_EQ(DirectionHelper::ToVector(static_cast<Direction>(7)), (GridPosition{0, 0}));
    EXPECT_TRUE(log.Contains("Unhandled case"));
}

// A field of bare cells on its own container, revealed as the scene reveals it.
struct FieldBed {
    // Declared first, so the app exists before the container and the field are made and is
    // destroyed after them.
    engine::testing::TestApp app;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    // A plain pointer: the component belongs to its game object, not to the bed.
    Field* field = nullptr;
    // Kept so that a test can ask whether the reveal has finished.
    std::optional<engine::Task<>> reveal;

    explicit FieldBed(nlohmann::ordered_json params = nullptr) {
        // Null passes through and gives the default grid; other settings are turned into text, the
        // form in which the config stores them.
        container->Bind<SnakeManager>().FromInstance(ManagerWith(params.is_null() ? params : nlohmann::ordered_json(params.dump())));
        engine::GameObject* go = engine::GameObject::Create("Field");
        field = go->AddComponent<Field>();
        // Must come before Initialize, since the field gets the manager with the grid's size from
        // the container.
        engine::InjectGameObject(*container, go);
        reveal = field->Initialize();
    }
};

TEST(SnakeFieldTest, TheDefaultGridWrapsAtItsEdgesOnlyAndKeepsItsFixedCells) {
    FieldBed bed;
    Field& f = *bed.field;
    // Columns run from 0 to 6 and rows from 0 to 14, 105 cells in all.
    ASSERT_EQ(f.Cells().size(), 7u * 15u);
    auto at = [&](int x, int y) { return f.GetCell(x, y); };
    // The four corner cases of the wrap, one per direction: a step off one edge lands on the
    // opposite edge in the same row or column.
    EXPECT_EQ(f.GetNeighbourCell(at(0, 4), Direction::Left), at(6, 4));
    EXPECT_EQ(f.GetNeighbourCell(at(3, 14), Direction::Up), at(3, 0));
    EXPECT_EQ(f.GetNeighbourCell(at(6, 0), Direction::Down), at(6, 14));
    EXPECT_EQ(f.GetNeighbourCell(at(6, 2), Direction::Right), at(0, 2));
    EXPECT_TRUE(Field::IsLoopedCells(at(0, 4), at(6, 4)));
    EXPECT_TRUE(Field::IsLoopedCells(at(3, 14), at(3, 0)));
    // Checks all 420 pairs of cell and direction. Ordinary neighbours differ by 1 in one
    // coordinate, while a wrap differs by 6 in x or 14 in y, so a difference above 1 marks the 44
    // pairs that cross an edge.
    for (Cell* cell : f.Cells())
        for (Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
            Cell* next = f.GetNeighbourCell(cell, d);
            const GridPosition a = cell->GetGridPosition(), b = next->GetGridPosition();
            const bool acrossAnEdge = std::abs(a.x - b.x) > 1 || std::abs(a.y - b.y) > 1;
            EXPECT_EQ(Field::IsLoopedCells(cell, next), acrossAnEdge);
        }
    // The centre is half of each side rounded down: 7 / 2 = 3 and 15 / 2 = 7. The first box lies
    // four rows above it, at y = 11, and the second three columns to the right, at x = 6, the last
    // column.
    EXPECT_EQ(f.GetCenterCell()->GetGridPosition(), (GridPosition{3, 7}));
    EXPECT_EQ(f.GetInitialBoxCell()->GetGridPosition(), (GridPosition{3, 11}));
    EXPECT_EQ(f.GetSecondBoxCell()->GetGridPosition(), (GridPosition{6, 7}));
    // The checkerboard is centred: the centre cell of an odd grid stands on the origin.
    EXPECT_EQ(f.GetCenterCell()->GetTransform()->GetLocalPosition(), (engine::Vector3{0, 0, 0}));
}

TEST(SnakeFieldTest, AnEvenGridIsCentredBetweenItsMiddleColumns) {
    // Nine rows are the fewest allowed, so the manager leaves this grid as it is.
    FieldBed bed(R"({"fieldDimensions":{"x":8,"y":9},"iterationTime":0.5,"respawnGoBackCount":5})"_json);
    std::vector<float> xs;
    // Dividing by the cell size of 0.5 gives positions counted in cells. With eight columns the
    // middle falls between columns 3 and 4, so column x stands at x - 3.5. Halves are exact in a
    // float, so the values can be compared directly.
    for (int x = 0; x < 8; ++x) xs.push_back(bed.field->GetCell(x, 0)->GetTransform()->GetLocalPosition().x / 0.5f);
    EXPECT_EQ(xs, (std::vector<float>{-3.5f, -2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f, 3.5f}));
}

// Cells with the same x + y form a diagonal. On the 7 by 15 grid the sums run from 0 to 20, which
// makes 21 diagonals, and the test follows the clock from the first to the last.
TEST(SnakeFieldTest, TheRevealSweepsTwentyOneDiagonalsTwentyMillisecondsApart) {
    FieldBed bed;
    // Asks only whether a cell has started to grow, not whether it has reached its full size.
    auto scaled = [&](int x, int y) { return bed.field->GetCell(x, y)->GetTransform()->GetLocalScale().x > 0; };
    EXPECT_FALSE(scaled(0, 0)) << "cells start at scale zero";
    bed.app.Frame();
    EXPECT_TRUE(scaled(0, 0));
    EXPECT_FALSE(scaled(2, 0)) << "a frame of 16.7 ms reaches the second diagonal only";
    // The last diagonal (6 + 14 = 20) starts after twenty waits, 0.4 s.
    bed.app.Seconds(0.33);
    // About 0.35 s have passed, still short of the 0.4 s at which the last diagonal starts.
    EXPECT_FALSE(scaled(6, 14));
    EXPECT_FALSE(bed.reveal->IsCompleted());
    // Brings the clock to about 0.41 s, just past the start of the last diagonal.
    bed.app.Seconds(0.06);
    EXPECT_TRUE(scaled(6, 14));
    // Now about 0.43 s, past the twenty-first wait, which ends at 0.42 s.
    bed.app.Seconds(0.02);
    EXPECT_TRUE(bed.reveal->IsCompleted()) << "done after the twenty-first wait";
    bed.app.Seconds(0.3);
    // The full scale is the cell size, 0.5. The extra 0.3 s give the last cell time to finish
    // growing.
    EXPECT_FLOAT_EQ(bed.field->GetCell(6, 14)->GetTransform()->GetLocalScale().x, 0.5f);
}

// A box and a segment may stand in one cell for a moment, when the snake reaches the box. The cell
// names a single content, so the order of arriving and leaving decides what it reports.
TEST(SnakeFieldTest, ACellNamesTheContentPlacedInItLastAndALeaverClearsOnlyItsOwnName) {
    FieldBed bed;
    Cell* boxCell = bed.field->GetCell(3, 11);
    Cell* other = bed.field->GetCell(5, 5);
    auto* box = engine::GameObject::Create("Box")->AddComponent<Box>();
    auto* segment = engine::GameObject::Create("Segment")->AddComponent<SnakeSegment>();
    box->SetCell(boxCell);
    segment->SetCell(boxCell);
    EXPECT_EQ(boxCell->GetContent(), segment);
    EXPECT_EQ(box->GetCell(), boxCell) << "the box still records its cell";
    // The box moves away after the segment took over the name. If leaving cleared the cell without
    // a check, the segment would vanish from a cell it still stands in.
    box->SetCell(other);
    EXPECT_EQ(boxCell->GetContent(), segment) << "the box left a cell that no longer named it";
    EXPECT_EQ(other->GetContent(), box);
    // This time the leaver is the one named, so the old cell becomes empty, and the new cell
    // changes its name from the box to the segment.
    segment->SetCell(other);
    EXPECT_EQ(boxCell->GetContent(), nullptr);
    EXPECT_EQ(other->GetContent(), segment);
}

// Swipes on a phone 1080 pixels wide: the threshold is 90 pixels.
struct SwipeBed {
    // Declared before the handler, so the input system exists for as long as the handler does.
    engine::testing::TestApp app;
    SwipeInputHandler handler;
    std::vector<Direction> reported;

    explicit SwipeBed(int width = 1080) {
        // The height follows from a 16:9 portrait screen: 1080 gives 1920.
        app.app().Extension<engine::InputSystem>().SetScreenSize(width, width * 16 / 9);
        // The listener captures this bed by pointer, so a bed must stay where it was made.
        handler.AddDirectionChangeListener(IInputHandler::DirectionListener(this, [this](Direction d) { reported.push_back(d); }));
    }
    static ::Services::Input::InputPointer At(float x, float y) { return {{x, y, 0}, {}, 0}; }
    // One whole touch from a fixed start, with a single move. The finger lifts where the move
    // ended, so the lift adds no travel.
    void Swipe(float dx, float dy) {
        handler.HandlePointerDown(At(500, 800));
        handler.HandlePointerMove(At(500 + dx, 800 + dy));
        handler.HandlePointerUp(At(500 + dx, 800 + dy));
    }
};

// The threshold is a twelfth of the width, 1080 / 12 = 90, and reaching it is enough: 89 gives
// nothing and 90 a direction.
TEST(SnakeSwipeTest, ATouchThatTravelsATwelfthOfTheWidthGivesOneDirectionAndDiagonalsCountAsVertical) {
    struct Row {
        float dx, dy;
        std::optional<Direction> direction;
    };
    // The length is measured along the diagonal: (70, -70) travels about 99 pixels and counts,
    // (60, -60) about 85 and does not. With equal parts the vertical one wins, so (70, -70) is
    // Down, while one more pixel across makes (71, -70) Right.
    for (const Row& row : {Row{89, 0, std::nullopt}, Row{90, 0, Direction::Right}, Row{-90, 0, Direction::Left},
                           Row{0, 90, Direction::Up}, Row{70, -70, Direction::Down}, Row{71, -70, Direction::Right},
                           Row{60, -60, std::nullopt}}) {
        SCOPED_TRACE(std::to_string(row.dx) + ", " + std::to_string(row.dy));
        // A new bed for each row, so no touch or reported direction carries over.
        SwipeBed bed;
        EXPECT_FLOAT_EQ(SwipeInputHandler::GetSwipeDistanceThreshold(), 90);
        bed.Swipe(row.dx, row.dy);
        if (row.direction)
            EXPECT_EQ(bed.reported, std::vector<Direction>{*row.direction});
        else
            EXPECT_TRUE(bed.reported.empty());
    }
}

// A touch is spent once it has given a direction; only a new touch can give another.
TEST(SnakeSwipeTest, OneTouchGivesOneDirectionAndAFingerAtRestNone) {
    SwipeBed bed;
    bed.handler.HandlePointerDown(SwipeBed::At(100, 100));
    // Travels 200 pixels to the right, well past the threshold of 90. The next two moves are just
    // as long but belong to the same touch and must add nothing.
    bed.handler.HandlePointerMove(SwipeBed::At(300, 100));
    bed.handler.HandlePointerMove(SwipeBed::At(300, 400));
    bed.handler.HandlePointerMove(SwipeBed::At(0, 400));
    EXPECT_EQ(bed.reported, std::vector<Direction>{Direction::Right});
    bed.handler.HandlePointerUp(SwipeBed::At(0, 400));
    bed.handler.HandlePointerMove(SwipeBed::At(0, 900));
    EXPECT_EQ(bed.reported.size(), 1u) << "a lifted finger swipes nothing";
    // Pressing again starts a new touch measured from (0, 900), so the move to y = 700 is 200
    // pixels down.
    bed.handler.HandlePointerDown(SwipeBed::At(0, 900));
    bed.handler.HandlePointerMove(SwipeBed::At(0, 700));
    EXPECT_EQ(bed.reported, (std::vector<Direction>{Direction::Right, Direction::Down}));

    // As written, a screen without a width made every finger at rest a swipe down.
    SwipeBed narrow(0);
    // A twelfth of a width of 0 is 0, and this finger travels 0 pixels, so comparing the distance
    // with the threshold is not enough to tell rest from a swipe.
    narrow.handler.HandlePointerDown(SwipeBed::At(10, 10));
    narrow.handler.HandlePointerMove(SwipeBed::At(10, 10));
    EXPECT_TRUE(narrow.reported.empty());
}

}  // namespace
}  // namespace Game::MiniGames::Snake
