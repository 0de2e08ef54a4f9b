// A 100-segment snake on the default meadow: one frame of the running scene (its tweens, the companions'
// animators and the cells' looks), and one step with its undo (the collision and growth checks of the
// cells ahead, the move of every segment and the rewind's way back).
#include <benchmark/benchmark.h>

#include <vector>

#include "minigames/snake/testing/SnakeTestBed.h"

namespace {

using namespace Game::MiniGames::Snake;

class SnakeBenchBed final : public Testing::SnakeTestBed {
public:
    void TestBody() override {}

    // The body laid along the columns, up one and down the next, its head walking on into the free cells.
    Direction Lay(int length) {
        Open();
        std::vector<GridPosition> path;
        for (int x = 0; x < 7; ++x)
            for (int i = 0; i < 15; ++i) path.push_back({x, x % 2 == 0 ? i : 14 - i});
        auto segments = Get<SnakeSegmentsManager>();
        Get<BoxSpawner>()->Clear();
        SnakeSegment* tail = Head();
        tail->SetCell(CellAt(path[0].x, path[0].y));
        tail->MoveToCell(false, false, -1).Forget();
        auto toward = [](GridPosition from, GridPosition to) {
            if (to.x > from.x) return Direction::Right;
            if (to.x < from.x) return Direction::Left;
            return to.y > from.y ? Direction::Up : Direction::Down;
        };
        for (int i = 1; i < length; ++i)
            segments->SpawnAt(CellAt(path[static_cast<std::size_t>(i)].x, path[static_cast<std::size_t>(i)].y),
                              toward(path[static_cast<std::size_t>(i - 1)], path[static_cast<std::size_t>(i)]));
        walking = toward(path[static_cast<std::size_t>(length - 1)], path[static_cast<std::size_t>(length)]);
        segments->Walk();
        app.Frames(5);
        return walking;
    }
    void Frame() { app.Frame(); }
    void StepAndUndo() {
        auto onGameOver = [] {};
        Sync(Get<SelfCollisionUpdateHandler>()->Update(walking, onGameOver));
        Sync(Get<GrowUpdateHandler>()->Update(walking, onGameOver));
        Sync(Get<MoveUpdateHandler>()->Update(walking, onGameOver));
        auto& history = Get<SnakeSegmentsManager>()->History();
        SnakeAction back = history.back();
        history.pop_back();
        Get<SnakeRespawnManager>()->MoveBackwards(back).Forget();
    }
    void End() { TearDown(); }

private:
    Direction walking = Direction::Up;
};

void BM_SnakeFrameWith100Segments(benchmark::State& state) {
    SnakeBenchBed bed;
    bed.Lay(100);
    for (auto _ : state) bed.Frame();
    bed.End();
}
BENCHMARK(BM_SnakeFrameWith100Segments);

void BM_SnakeStepAndUndoWith100Segments(benchmark::State& state) {
    SnakeBenchBed bed;
    bed.Lay(100);
    for (auto _ : state) bed.StepAndUndo();
    bed.End();
}
BENCHMARK(BM_SnakeStepAndUndoWith100Segments);

}  // namespace
