/*
 * Builds a board in the constructor, puts a control of type C on it and lets a test drive that
 * control through simulated touches. Down, Move and Up each hand the simulator one event for
 * finger 0 and then run one frame and one tick. At turns a cell into the screen point these calls
 * take, and Colour and Lit read the outcome back from the board.
 */
#pragma once
// A control on a full 7 x 10 board without a line (the ten colours in turn, row by row), idle, ticked after
// every frame as the scene ticks it, with touches given in board cells.
#include <memory>
#include <string>

#include "engine/input/InputSimulator.h"
#include "minigames/bubbles/BubbleControls.h"
#include "minigames/bubbles/testing/BubbleTestBoard.h"

namespace Game::MiniGames::ZuzazuZoziz::Testing {

struct FakeGate final : IBubblePlayGate {
    bool playing = true;
    bool IsPlaying() const override { return playing; }
};

template <class C>
class ControlBed {
public:
    ControlBed() {
        std::string text;
        for (int r = 0; r < 10; ++r) {
            // Cells side by side differ by 1, cells above each other by 7 and diagonal ones by 6
            // or 8, none a multiple of 10, so no touching cells share a colour. Row 1 starts at
            // letter 7 and wraps to letter 0 in column 3.
            for (int c = 0; c < 7; ++c) text += kLetters[static_cast<std::size_t>((r * 7 + c) % 10)];
            text += '\n';
        }
        board.Load(text);
        board.Check();
        control = std::make_unique<C>(*board.level, board.layout, board.camera);
        control->SetPlayGate(gate);
    }
    engine::Vector2 Screen(engine::Vector3 world) const {
        const engine::Vector3 s = board.camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Takes the column first, while the grid's At takes the row first. The offset is in world
    // units, added before the projection to the screen.
    engine::Vector2 At(int column, int row, engine::Vector3 offset = {}) const {
        return Screen(board.level->Grid().GetSlotWorldPos(*board.level->Grid().At(row, column)) + offset);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            board.app.Frame();
            control->Tick();
        }
    }
    engine::InputSimulator& Input() { return board.app.app().Extension<engine::InputSimulator>(); }
    void Down(engine::Vector2 p) {
        Input().TouchDown(0, p);
        Step();
    }
    void Move(engine::Vector2 p) {
        Input().TouchMove(0, p);
        Step();
    }
    void Up() {
        Input().TouchUp(0);
        Step();
    }
    // Runs three frames in all: one for the press, one for the release and one more with no new
    // event.
    void Tap(engine::Vector2 p) {
        Down(p);
        Up();
        Step();
    }
    char Colour(int column, int row) { return Letter(board.ItemAt(column, row)->Type); }
    bool Lit(int column, int row, LevelItem::HighlightType type) { return board.ItemAt(column, row)->IsHighlightActive(type); }

    // Members are destroyed in reverse order, so the control goes before the board it was built
    // on; keep the board declared first.
    BubbleTestBoard board;
    std::shared_ptr<FakeGate> gate = std::make_shared<FakeGate>();
    std::unique_ptr<C> control;
};

}  // namespace Game::MiniGames::ZuzazuZoziz::Testing
