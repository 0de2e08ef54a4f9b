#include "minigames/bubbles/BubbleControls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "minigames/bubbles/Level.h"
#include "minigames/bubbles/LevelItem.h"

namespace Game::MiniGames::ZuzazuZoziz {

namespace {
bool Contains(const std::vector<LevelGridSlot*>& slots, const LevelGridSlot* slot) {
    return std::find(slots.begin(), slots.end(), slot) != slots.end();
}
bool Ends(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}
}  // namespace

BubbleControl::BubbleControl(Level& level, engine::HexGridLayout* renderGrid, engine::Camera* camera)
    : _level(level), _renderGrid(renderGrid), _camera(camera) {}

LevelGridSlot* BubbleControl::WorldToPlayZoneSlot(engine::Vector3 pos) const {
    const engine::HexGridLayout* layout = _renderGrid.Get();
    if (!layout) return nullptr;
    const auto cell = layout->WorldToCell(pos);
    if (!cell) return nullptr;
    const int column = cell->x;
    const int row = -cell->y;
    LevelGrid& grid = _level.Grid();
    if (column < 0 || row < 0 || column >= grid.Columns() || row >= grid.Rows()) return nullptr;
    LevelGridSlot* slot = grid.At(row, column);
    return slot && _level.GridPlayZone().IsInArea(*slot) ? slot : nullptr;
}

bool BubbleControl::IsLevelIdle() const { return _level.IsIn<LevelIdleState>(); }

const engine::Touch* BubbleControl::ReadTouch() {
    if (engine::Input::TouchCount() == 0) {
        _ignoredFinger = -1;
        return nullptr;
    }
    const engine::Touch& touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        _ignoredFinger = -1;
        const engine::EventSystem* events = engine::EventSystem::Current();
        if (events && events->IsPointerOverGameObject(touch.fingerId)) _ignoredFinger = touch.fingerId;
    }
    if (_gate && !_gate->IsPlaying()) _ignoredFinger = touch.fingerId;
    if (_ignoredFinger == touch.fingerId) {
        if (Ends(touch.phase)) _ignoredFinger = -1;
        return nullptr;
    }
    return &touch;
}

engine::Vector3 BubbleControl::ToWorld(engine::Vector2 screen) const {
    const engine::Camera* camera = _camera.Get();
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : engine::Vector3{};
}

std::vector<LevelGridSlot*> BubbleControl::GetIntersectingNeighbors(const std::vector<LevelGridSlot*>& slots) const {
    std::vector<LevelGridSlot*> all;
    for (LevelGridSlot* slot : slots) {
        const auto neighbors = _level.GridPlayZone().GetNeighbors(*slot);
        all.insert(all.end(), neighbors.begin(), neighbors.end());
    }
    std::vector<LevelGridSlot*> result;
    for (LevelGridSlot* candidate : all) {
        if (Contains(result, candidate) || Contains(slots, candidate)) continue;
        if (static_cast<std::size_t>(std::count(all.begin(), all.end(), candidate)) == slots.size())
            result.push_back(candidate);
    }
    return result;
}

std::vector<LevelGridSlot*> BubbleControl::ClockwiseSequence(const std::vector<LevelGridSlot*>& slots) {
    if (slots.empty()) return {};
    int top = slots.front()->Row();
    int bottom = top;
    for (const LevelGridSlot* slot : slots) {
        top = std::min(top, slot->Row());
        bottom = std::max(bottom, slot->Row());
    }
    auto inRow = [&](int row) {
        std::vector<LevelGridSlot*> out;
        for (LevelGridSlot* slot : slots)
            if (slot->Row() == row) out.push_back(slot);
        std::stable_sort(out.begin(), out.end(),
                         [](const LevelGridSlot* a, const LevelGridSlot* b) { return a->Column() < b->Column(); });
        return out;
    };
    std::vector<LevelGridSlot*> sequence = inRow(top);
    std::vector<LevelGridSlot*> lower = inRow(bottom);
    sequence.insert(sequence.end(), lower.rbegin(), lower.rend());
    return sequence;
}

std::vector<LevelGridSlot*> BubbleControl::Nearest(std::vector<LevelGridSlot*> candidates, engine::Vector3 to,
                                                   std::size_t count) const {
    // Distances in steps of a thousandth of a cell, so that neighbours as near as each other keep their order
    // although the float arithmetic puts one of them a hair nearer.
    const engine::HexGridLayout* layout = _renderGrid.Get();
    const float cell = layout ? layout->GetCellSize().x : 0;
    const double step = std::isfinite(cell) && cell > 0 ? cell * 1e-3 : 1e-6;
    auto distance = [&](const LevelGridSlot* slot) {
        const engine::Vector3 at = _level.GridPlayZone().GetSlotWorldPos(*slot);
        const double dx = at.x - to.x;
        const double dy = at.y - to.y;
        return std::llround(std::sqrt(dx * dx + dy * dy) / step);
    };
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const LevelGridSlot* a, const LevelGridSlot* b) { return distance(a) < distance(b); });
    if (candidates.size() > count) candidates.resize(count);
    return candidates;
}

void BubbleControl::UnhighlightAll() {
    LevelGridArea& zone = _level.GridPlayZone();
    for (int row = 0; row < zone.Rows(); ++row)
        for (int column = 0; column < zone.Columns(); ++column)
            if (LevelItem* item = zone.At(row, column)->Item()) {
                item->SetHighlightActive(LevelItem::HighlightType::White, false);
                item->SetHighlightActive(LevelItem::HighlightType::Yellow, false);
            }
}

void QueueGenerationControl::Tick() {
    if (!IsLevelIdle()) return;
    if (const engine::Touch* touch = ReadTouch()) {
        if (touch->phase == engine::TouchPhase::Began) _slotsQueue.emplace();
        if (Ends(touch->phase)) {
            _slotsQueue.reset();
            UnhighlightAll();
        }
        if (!_slotsQueue) return;
        LevelGridSlot* slot = WorldToPlayZoneSlot(ToWorld(touch->position));
        if (slot && !Contains(*_slotsQueue, slot) &&
            (_slotsQueue->empty() || Contains(_intersectingNeighbors, slot))) {
            _slotsQueue->push_back(slot);
            if (LevelItem* item = slot->Item()) item->SetHighlightActive(LevelItem::HighlightType::Yellow, true);
            CalcIntersectingNeighbors();
        }
    }
    if (_slotsQueue && _slotsQueue->size() == 3) {
        const LevelSwapInput input(*_slotsQueue);
        _slotsQueue.reset();
        _level.HandleInput(input);
        UnhighlightAll();
    }
}

void QueueGenerationControl::CalcIntersectingNeighbors() {
    for (LevelGridSlot* slot : _intersectingNeighbors)
        if (LevelItem* item = slot->Item()) item->SetHighlightActive(LevelItem::HighlightType::White, false);
    _intersectingNeighbors = _slotsQueue ? GetIntersectingNeighbors(*_slotsQueue) : std::vector<LevelGridSlot*>{};
    for (LevelGridSlot* slot : _intersectingNeighbors)
        if (LevelItem* item = slot->Item()) item->SetHighlightActive(LevelItem::HighlightType::White, true);
}

GroupsSelectionControl::GroupsSelectionControl(Level& level, engine::HexGridLayout* renderGrid, engine::Camera* camera)
    : BubbleControl(level, renderGrid, camera) {
    _level.AddEventListener(Utils::Events::Listener<LevelSlotsMatchEvent>(this, &GroupsSelectionControl::HandleSlotsMatchEvent));
}

bool GroupsSelectionControl::IsSelected(const LevelGridSlot* slot) const {
    return _selectedSlots && Contains(*_selectedSlots, slot);
}

void GroupsSelectionControl::Tick() {
    if (!IsLevelIdle()) return;
    if (const engine::Touch* touch = ReadTouch()) {
        if (touch->phase == engine::TouchPhase::Began) {
            _touchDuration = 0;
            _lastTouchDelta = {};
            _slotsQueue.clear();
        } else if (touch->phase == engine::TouchPhase::Moved) {
            _lastTouchDelta = touch->deltaPosition;
        } else {
            _touchDuration += touch->deltaTime;
        }
        const engine::Vector3 world = ToWorld(touch->position);
        if (LevelGridSlot* slot = WorldToPlayZoneSlot(world)) {
            if (IsSelected(slot)) {
                if (Ends(touch->phase)) {
                    ++_selectionTouchesCount;
                    if (_selectionTouchesCount >= 2 && _touchDuration <= kMaxTapSeconds)
                        _level.HandleInput(LevelSwapInput(GetSlotsSequence()));
                } else if (_slotsQueue.empty() || _slotsQueue.back() != slot) {
                    _slotsQueue.push_back(slot);
                }
            } else {
                std::vector<LevelGridSlot*> group{slot};
                if (_selectedSlots)
                    for (LevelGridSlot* old : *_selectedSlots) {
                        if (LevelItem* item = old->Item()) item->SetHighlightActive(LevelItem::HighlightType::Yellow, false);
                        if (_level.GridPlayZone().AreNeighbors(*old, *slot)) group.push_back(old);
                    }
                const std::vector<LevelGridSlot*> candidates = GetIntersectingNeighbors(group);
                if (group.size() < 3) {
                    // A pair at the board's edge may find fewer candidates than it needs: it takes what there is.
                    for (LevelGridSlot* extra : Nearest(candidates, world, 3 - group.size())) group.push_back(extra);
                }
                _selectedSlots = std::move(group);
                _selectionTouchesCount = 0;
            }
        }
    }
    if (_selectedSlots)
        for (LevelGridSlot* slot : *_selectedSlots)
            if (LevelItem* item = slot->Item()) item->SetHighlightActive(LevelItem::HighlightType::Yellow, true);
}

std::vector<LevelGridSlot*> GroupsSelectionControl::GetSlotsSequence() {
    if (!_selectedSlots) return {};
    const engine::HexGridLayout* layout = _renderGrid.Get();
    if (_slotsQueue.size() == 1 && _lastTouchDelta.SqrMagnitude() > 0 && layout) {
        const float cellWidth = layout->GetCellSize().x;
        if (std::isfinite(cellWidth) && cellWidth > 0) {
            const engine::Vector2 d = _lastTouchDelta.Normalized();
            const engine::Vector3 step{d.x * cellWidth / 5, d.y * cellWidth / 5, 0};
            LevelGridSlot* start = _slotsQueue.front();
            engine::Vector3 at = _level.GridPlayZone().GetSlotWorldPos(*start);
            // Five steps a cell: past this many the walk has left any board.
            const int maxSteps = 5 * (_level.Grid().Columns() + _level.Grid().Rows() + 2);
            for (int i = 0; i < maxSteps; ++i) {
                at = at + step;
                LevelGridSlot* slot = WorldToPlayZoneSlot(at);
                if (!slot) break;
                if (slot == start) continue;
                if (IsSelected(slot)) _slotsQueue.push_back(slot);
                break;
            }
        }
    }
    if (_slotsQueue.size() > 1) {
        std::reverse(_slotsQueue.begin(), _slotsQueue.end());
        std::vector<LevelGridSlot*> byLastVisit;
        for (LevelGridSlot* slot : _slotsQueue)
            if (!Contains(byLastVisit, slot)) byLastVisit.push_back(slot);
        std::reverse(byLastVisit.begin(), byLastVisit.end());
        for (LevelGridSlot* slot : *_selectedSlots)
            if (!Contains(byLastVisit, slot)) byLastVisit.push_back(slot);
        return byLastVisit;
    }
    return ClockwiseSequence(*_selectedSlots);
}

void GroupsSelectionControl::HandleSlotsMatchEvent(const LevelSlotsMatchEvent&) {
    _selectedSlots.reset();
    _selectionTouchesCount = 0;
    UnhighlightAll();
}

}  // namespace Game::MiniGames::ZuzazuZoziz
