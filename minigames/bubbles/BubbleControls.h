#pragma once
// The player's ways of turning bubbles. Every control reads the first touch only, and only while the level
// is idle; it ignores touches while the session is paused or over (the quit dialog, the continue offer) and
// touches that began over the interface, so a tap on a dialog never turns bubbles behind it.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/HexGridLayout.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/di/ITickable.h"
#include "engine/input/Touch.h"
#include "minigames/bubbles/LevelGrid.h"

namespace engine {
class Camera;
}

namespace Game::MiniGames::ZuzazuZoziz {

class Level;
struct LevelSlotsMatchEvent;

// Whether the session lets the board be played now.
class IBubblePlayGate {
public:
    virtual ~IBubblePlayGate() = default;
    virtual bool IsPlaying() const = 0;
};

class BubbleControl : public engine::ITickable {
public:
    BubbleControl(Level& level, engine::HexGridLayout* renderGrid, engine::Camera* camera);
    ~BubbleControl() override = default;

    void SetPlayGate(std::shared_ptr<const IBubblePlayGate> gate) { _gate = std::move(gate); }
    // The play-zone slot under a world point; none over the spawn row, outside the board or while the cell
    // size is zero or not finite.
    LevelGridSlot* WorldToPlayZoneSlot(engine::Vector3 pos) const;

protected:
    // The first touch, when the control may act on it.
    const engine::Touch* ReadTouch();
    bool IsLevelIdle() const;
    engine::Vector3 ToWorld(engine::Vector2 screen) const;
    // Every slot that neighbours all of `slots` (through the play zone), in order of first occurrence.
    std::vector<LevelGridSlot*> GetIntersectingNeighbors(const std::vector<LevelGridSlot*>& slots) const;
    // The slots in the top row by column ascending, then those in the bottom row descending: clockwise.
    static std::vector<LevelGridSlot*> ClockwiseSequence(const std::vector<LevelGridSlot*>& slots);
    // The first `count` of `candidates` nearest to a world point, ties in the given order.
    std::vector<LevelGridSlot*> Nearest(std::vector<LevelGridSlot*> candidates, engine::Vector3 to,
                                        std::size_t count) const;
    void UnhighlightAll();

    Level& _level;
    engine::Ref<engine::HexGridLayout> _renderGrid;
    engine::Ref<engine::Camera> _camera;

private:
    std::shared_ptr<const IBubblePlayGate> _gate;
    int _ignoredFinger = -1;  // a touch that began over the interface or out of play, until it ends
};

// Draw three touching bubbles: they turn in the order drawn once the third is reached.
class QueueGenerationControl final : public BubbleControl {
public:
    using BubbleControl::BubbleControl;
    void Tick() override;
    void CalcIntersectingNeighbors();

private:
    std::optional<std::vector<LevelGridSlot*>> _slotsQueue;
    std::vector<LevelGridSlot*> _intersectingNeighbors;
};

// A touch picks a group (the bubble and its two neighbours nearest the finger); later short touches on it
// turn it, clockwise or in the direction of a swipe. Any burst drops the group.
class GroupsSelectionControl final : public BubbleControl {
public:
    static constexpr float kMaxTapSeconds = 0.4f;

    GroupsSelectionControl(Level& level, engine::HexGridLayout* renderGrid, engine::Camera* camera);
    void Tick() override;
    std::vector<LevelGridSlot*> GetSlotsSequence();
    void HandleSlotsMatchEvent(const LevelSlotsMatchEvent& e);
    const std::optional<std::vector<LevelGridSlot*>>& SelectedSlots() const { return _selectedSlots; }

private:
    bool IsSelected(const LevelGridSlot* slot) const;

    std::optional<std::vector<LevelGridSlot*>> _selectedSlots;
    std::vector<LevelGridSlot*> _slotsQueue;
    float _touchDuration = 0;
    int _selectionTouchesCount = 0;
    engine::Vector2 _lastTouchDelta;
};

}  // namespace Game::MiniGames::ZuzazuZoziz
