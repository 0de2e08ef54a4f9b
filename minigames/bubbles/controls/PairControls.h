#pragma once
// The pair and tap schemes: swap two neighbours, or turn three with one tap.
#include <vector>

#include "minigames/bubbles/BubbleControls.h"

namespace Game::MiniGames::ZuzazuZoziz {

// Swap two neighbours: touch one, then slide to or touch a neighbour, and lift the finger.
class Match3Control final : public BubbleControl {
public:
    using BubbleControl::BubbleControl;
    void Tick() override;
    void SetOrigin(LevelGridSlot* slot);
    void SetDest(LevelGridSlot* slot);
    LevelGridSlot* Origin() const { return _originSlot; }
    LevelGridSlot* Dest() const { return _destSlot; }

private:
    LevelGridSlot* _originSlot = nullptr;
    LevelGridSlot* _destSlot = nullptr;
};

// One tap turns the tapped bubble with its two neighbours nearest the finger, clockwise.
class SingleTapControl final : public BubbleControl {
public:
    using BubbleControl::BubbleControl;
    void Tick() override;
    std::vector<LevelGridSlot*> GetSlotsSequence() const { return ClockwiseSequence(_selectedSlots); }

private:
    std::vector<LevelGridSlot*> _selectedSlots;
};

}  // namespace Game::MiniGames::ZuzazuZoziz
