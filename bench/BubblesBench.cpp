// The bubble game's board work: the line check of a full 7 x 10 board on its three axes, a burst with its
// refill, and one frame of 77 blinking bubbles with the control reading touches.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "minigames/bubbles/BubbleControls.h"
#include "minigames/bubbles/testing/BubbleTestBoard.h"

namespace {

using Game::MiniGames::ZuzazuZoziz::LevelIdleState;
using Game::MiniGames::ZuzazuZoziz::QueueGenerationControl;
using Game::MiniGames::ZuzazuZoziz::Testing::BubbleTestBoard;
using Game::MiniGames::ZuzazuZoziz::Testing::kLetters;

// The ten colours in turn, row by row: no line anywhere.
std::string NoLines(int columns, int rows) {
    std::string text;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) text += kLetters[static_cast<std::size_t>((r * columns + c) % 10)];
        text += '\n';
    }
    return text;
}

void BM_BubbleCheckOfAFullBoard(benchmark::State& state) {
    BubbleTestBoard board;
    board.Load(NoLines(7, 10));
    for (auto _ : state) benchmark::DoNotOptimize(board.level->FindMatches());
}
BENCHMARK(BM_BubbleCheckOfAFullBoard);

void BM_BubbleBurstAndRefill(benchmark::State& state) {
    BubbleTestBoard board;
    const std::string calm = NoLines(7, 10);
    for (auto _ : state) {
        state.PauseTiming();
        board.Load(calm);
        board.Load("RRR");
        state.ResumeTiming();
        board.Check();
        board.RunUntilIdle();
    }
}
BENCHMARK(BM_BubbleBurstAndRefill)->Unit(benchmark::kMillisecond);

void BM_BubbleFrameWith77BlinkingBubbles(benchmark::State& state) {
    BubbleTestBoard board;
    board.level->Initialize();
    board.RunUntilIdle();
    QueueGenerationControl control(*board.level, board.layout, board.camera);
    for (auto _ : state) {
        board.app.Frame();
        control.Tick();
    }
}
BENCHMARK(BM_BubbleFrameWith77BlinkingBubbles);

}  // namespace
