/*
 * Turns touches into swap requests for the level, and does so only while the level is idle.
 * Match3Control keeps an origin and a destination between frames and sends the pair when the
 * finger lifts; SingleTapControl decides everything from the point where it lifts.
 */
#include "minigames/bubbles/controls/PairControls.h"

#include "minigames/bubbles/Level.h"
#include "minigames/bubbles/LevelItem.h"

namespace Game::MiniGames::ZuzazuZoziz {

namespace {
// A cancelled touch counts as a lift, so it too carries out a swap or a turn.
bool Ends(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}
}  // namespace

void Match3Control::SetOrigin(LevelGridSlot* slot) {
    if (_originSlot)
        if (LevelItem* item = _originSlot->Item()) item->SetHighlightActive(LevelItem::HighlightType::Yellow, false);
    _originSlot = slot;
    if (_originSlot)
        if (LevelItem* item = _originSlot->Item()) item->SetHighlightActive(LevelItem::HighlightType::Yellow, true);
}

// Both slots share the Yellow ring, so the destination must not be the origin: clearing it would
// darken the origin as well. Tick keeps them apart.
void Match3Control::SetDest(LevelGridSlot* slot) {
    if (_destSlot)
        if (LevelItem* item = _destSlot->Item()) item->SetHighlightActive(LevelItem::HighlightType::Yellow, false);
    _destSlot = slot;
    if (_destSlot)
        if (LevelItem* item = _destSlot->Item()) item->SetHighlightActive(LevelItem::HighlightType::Yellow, true);
}

void Match3Control::Tick() {
    if (!IsLevelIdle()) return;
    const engine::Touch* touch = ReadTouch();
    if (!touch) return;
    LevelGridSlot* slot = WorldToPlayZoneSlot(ToWorld(touch->position));
    // Dereferences both slots, so each use comes after the null checks.
    auto isNeighbour = [&] { return _level.GridPlayZone().AreNeighbors(*_originSlot, *slot); };
    if (touch->phase == engine::TouchPhase::Began) {
        if (!slot) return;
        if (!_originSlot) {
            SetOrigin(slot);
            return;
        }
        if (slot == _originSlot || !isNeighbour()) return;
        SetDest(slot);
    } else if (Ends(touch->phase)) {
        // A lift without a destination keeps the origin, which lets a second touch on a neighbour
        // finish the pair.
        if (!_originSlot || !_destSlot) return;
        // Built first, because the two calls below set these members to null.
        const LevelSwapInput input({_originSlot, _destSlot});
        // Cleared before the swap moves the bubbles, so that no ring travels with them.
        SetOrigin(nullptr);
        SetDest(nullptr);
        _level.HandleInput(input);
    } else {
        // The finger is held or sliding. Outside the play zone the choice stays as it was.
        if (!slot || !_originSlot) return;
        if (slot == _originSlot) {
            SetDest(nullptr);
        } else if (!isNeighbour()) {
            SetOrigin(nullptr);
            SetDest(nullptr);
        } else {
            SetDest(slot);
        }
    }
}

void SingleTapControl::Tick() {
    if (!IsLevelIdle()) return;
    const engine::Touch* touch = ReadTouch();
    if (!touch || !Ends(touch->phase)) return;
    const engine::Vector3 world = ToWorld(touch->position);
    LevelGridSlot* slot = WorldToPlayZoneSlot(world);
    if (!slot) return;
    // A slot with one neighbour (a board narrower than the configuration allows) turns the pair it has.
    _selectedSlots = Nearest(_level.GridPlayZone().GetNeighbors(*slot), world, 2);
    // Goes in last, but the order here does not matter, as GetSlotsSequence sorts the slots
    // clockwise.
    _selectedSlots.push_back(slot);
    _level.HandleInput(LevelSwapInput(GetSlotsSequence()));
}

}  // namespace Game::MiniGames::ZuzazuZoziz
