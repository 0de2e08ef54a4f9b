/*
 * Runs the game as a loop of states. Filling drops items until the play zone has no gaps, checking
 * bursts the matches and returns to filling, and a check without matches leads to idle, where a
 * swap input leads through the swap state to another check. The states call the fill and match
 * steps of Level and work on the slots of one shared LevelGrid. Their routines run under one
 * lifetime token, and once it is cancelled SetState changes nothing more, which ends the loop.
 */
#include "minigames/bubbles/Level.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/async/Routines.h"
#include "engine/async/WhenAll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "minigames/bubbles/LevelItem.h"

namespace Game::MiniGames::ZuzazuZoziz {

void LevelFillState::OnEnter() {
    // The routine captures this plain pointer and not the state, because the SetState at its end
    // replaces the state object.
    Level* level = _instance;
    engine::Routines::Start(level->Lifetime(), [level]() -> engine::Task<> {
        while (level->HasEmptySlots()) {
            // The drop comes first because it empties the spawn slots that FillSpawnZone then
            // refills. With 10 play rows and no items at all, the first pass moves nothing and
            // only fills the spawn row; ten more passes fill the zone.
            co_await level->FillPlayZone();
            level->FillSpawnZone();
        }
        level->SetState(std::make_unique<LevelCheckState>());
    }).Forget();
}

void LevelCheckState::OnEnter() {
    Level* level = _instance;
    engine::Routines::Start(level->Lifetime(), [level]() -> engine::Task<> {
        const std::vector<LevelGridSlot*> matched = level->FindMatches();
        if (matched.empty()) {
            level->SetState(std::make_unique<LevelIdleState>());
            co_return;
        }
        // Raised while the matched slots still hold their items, so listeners can read them.
        level->HandleEvent(LevelSlotsMatchEvent{{}, matched});
        std::vector<engine::Task<>> bursts;
        for (LevelGridSlot* slot : matched)
            if (LevelItem* item = slot->Item()) bursts.push_back(item->PlayExplodeAnimation());
        // Items return to the pool only after every burst has finished, or one could be reused in
        // the middle of its animation.
        co_await engine::WhenAll(std::move(bursts));
        for (LevelGridSlot* slot : matched) {
            if (slot->Item()) level->ItemsPool().Return(slot->item);
            // Clearing the slot is what makes it count as empty for HasEmptySlots and
            // FillPlayZone.
            slot->item = {};
        }
        level->SetState(std::make_unique<LevelFillState>());
    }).Forget();
}

// The other states keep the empty base HandleInput, so a swap sent during a fill, a check or a
// running swap is dropped, not queued.
void LevelIdleState::HandleInput(const ILevelInput& input) {
    if (input.Type() != LevelInputType::Swap) return;
    const auto* swap = dynamic_cast<const LevelSwapInput*>(&input);
    if (!swap) return;
    // SetState can destroy this state before it returns, so no member may be used after this call.
    _instance->SetState(std::make_unique<LevelSwapState>(swap->SlotsToSwap));
}

void LevelSwapState::OnEnter() {
    Level* level = _instance;
    engine::Routines::Start(level->Lifetime(), [level, slots = _slotsToSwap]() -> engine::Task<> {
        // The swap stands even if it makes no match: the check that follows then goes to idle
        // without swapping back.
        co_await level->GridPlayZone().SwapSlotsItems(slots, true, Level::kSwapDuration);
        level->HandleEvent(LevelSlotSwapEvent{});
        level->SetState(std::make_unique<LevelCheckState>());
    }).Forget();
}

// The board gets one row more than the configured size. For 7 by 10 it has 11 rows: row 0 is the
// spawn zone, and local row 0 of the play zone is board row 1.
Level::Level(const BubbleGameConfig& config, engine::HexGridLayout* levelGrid, const engine::Camera& camera,
             std::shared_ptr<LevelItemsPool> pool)
    : itemsPool(std::move(pool)), _lifetimeToken(_lifetime.Token()) {
    const int columns = config.levelSize.x;
    const int rows = config.levelSize.y;
    _grid = std::make_unique<LevelGrid>(levelGrid, columns, rows + 1, false);
    _spawnZone = std::make_unique<LevelGridArea>(*_grid, GridPos{0, 0}, columns, 1);
    _playZone = std::make_unique<LevelGridArea>(*_grid, GridPos{0, 1}, columns, rows);
    _grid->AdjustRenderGridSize(camera, _playZone->Columns(), _playZone->Rows());
}

Level::~Level() { _lifetime.Cancel(); }

void Level::Initialize() { SetState(std::make_unique<LevelFillState>()); }

void Level::Tick() {
    if (_state) _state->OnUpdate();
}

void Level::Dispose() { _lifetime.Cancel(); }

void Level::SetState(std::unique_ptr<BaseLevelState> next) {
    // After cancellation the new state is discarded and the current one stays, without an OnLeave.
    if (_lifetime.IsCancellationRequested()) return;
    if (_state) _state->OnLeave();
    // The state whose routine calls this lives on until the call returns.
    std::unique_ptr<BaseLevelState> retired = std::move(_state);
    _state = std::move(next);
    if (BaseLevelState* entered = _state.get()) {
        // Must be set before OnEnter, which reads it; in a state's constructor it is still null.
        entered->_instance = this;
        entered->OnEnter();
    }
}

void Level::HandleInput(const ILevelInput& input) {
    if (_state) _state->HandleInput(input);
}

bool Level::HasEmptySlots() {
    for (int row = 0; row < _playZone->Rows(); ++row)
        for (int column = 0; column < _playZone->Columns(); ++column)
            if (!_playZone->At(row, column)->Item()) return true;
    return false;
}

// Lowers everything above a column's lowest gap by one row. The walk goes from the bottom up, so
// each swap leaves its gap in the row handled next: with only row 3 empty, row 3 takes from 2, 2
// from 1 and 1 from the spawn row. From the top down, one item could fall several rows in a single
// pass.
engine::Task<> Level::FillPlayZone() {
    std::vector<engine::Task<>> moves;
    for (int row = _playZone->GetRowWithOffset(_playZone->Rows() - 1); row >= _playZone->GetRowWithOffset(0); --row)
        for (int column = 0; column < _grid->Columns(); ++column) {
            LevelGridSlot* slot = _grid->At(row, column);
            if (slot->Item()) continue;
            // Not null, as play rows start at board row 1 and the spawn row lies above them.
            LevelGridSlot* above = _grid->At(row - 1, column);
            if (LevelItem* falling = above->Item()) falling->GetGameObject()->SetActive(true);
            moves.push_back(_grid->SwapSlotsItems({above, slot}, true, kFallStep));
        }
    // Sent once per pass, even when nothing fell, after the slots have changed but before the
    // caller awaits the moves.
    HandleEvent(LevelSlotFillEvent{});
    return engine::WhenAll(std::move(moves));
}

// Favours colours with one or two items in the play zone. Each of them is used for at most one new
// item per call: with counts of 5, 2 and 1, the first two free slots get the two scarce colours in
// random order and the third a random type. A colour missing from the zone has no count and so no
// priority.
void Level::FillSpawnZone() {
    std::vector<std::pair<BubbleType, int>> counts;  // in the order the walk meets the colours
    for (int row = _playZone->Rows() - 1; row >= 0; --row)
        for (int column = 0; column < _playZone->Columns(); ++column) {
            const LevelItem* item = _playZone->At(row, column)->Item();
            if (!item) continue;
            auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == item->Type; });
            if (it == counts.end())
                counts.emplace_back(item->Type, 1);
            else
                ++it->second;
        }
    std::vector<BubbleType> priority;
    for (const auto& [type, count] : counts)
        if (count < 3) priority.push_back(type);
    auto& random = engine::Random::Shared();
    for (int column = 0; column < _spawnZone->Columns(); ++column) {
        LevelGridSlot* slot = _spawnZone->At(0, column);
        if (slot->Item()) continue;
        BubbleType type;
        if (!priority.empty()) {
            const int index = random.Range(0, static_cast<int>(priority.size()));
            type = priority[static_cast<std::size_t>(index)];
            priority.erase(priority.begin() + index);
        } else {
            type = static_cast<BubbleType>(random.Range(0, kBubbleTypeCount));
        }
        engine::Ref<LevelItem> item = itemsPool->SpawnOf(type);
        item->GetGameObject()->SetActive(false);
        slot->item = item;
        // Placed without animation, so that its first drop starts from the spawn slot.
        item->MoveTo(_grid->GetSlotWorldPos(*slot), false, 0).Forget();
    }
}

std::vector<std::vector<LevelGridSlot*>> Level::GetDiagonalSequences(OffsetDirection direction,
                                                                     OffsetDirection opposite) {
    std::vector<std::vector<LevelGridSlot*>> runs;
    for (int row = 0; row < _playZone->Rows(); ++row)
        for (int column = 0; column < _playZone->Columns(); ++column) {
            LevelGridSlot* start = _playZone->At(row, column);
            // Only a slot with nothing behind it in the play zone starts a line, so each line is
            // walked once; for R these are the slots of column 0.
            if (_playZone->GetNeighbor(*start, opposite)) continue;
            std::optional<BubbleType> current;
            if (const LevelItem* item = start->Item()) current = item->Type;
            runs.push_back({start});
            for (LevelGridSlot* slot = _playZone->GetNeighbor(*start, direction); slot;
                 slot = _playZone->GetNeighbor(*slot, direction)) {
                // A new colour opens a new run: R R G G G gives a run of two and a run of three.
                if (const LevelItem* item = slot->Item(); item && item->Type != current) {
                    current = item->Type;
                    runs.emplace_back();
                }
                runs.back().push_back(slot);
            }
        }
    return runs;
}

std::vector<LevelGridSlot*> Level::FindMatches() {
    std::vector<LevelGridSlot*> matched;
    for (auto [direction, opposite] : {std::pair{OffsetDirection::BR, OffsetDirection::TL},
                                       std::pair{OffsetDirection::BL, OffsetDirection::TR},
                                       std::pair{OffsetDirection::R, OffsetDirection::L}})
        for (const auto& run : GetDiagonalSequences(direction, opposite)) {
            if (run.size() <= 2) continue;
            // A slot can lie in runs on several axes. Two runs of three that cross in one slot
            // give five slots, so the shared item bursts once.
            for (LevelGridSlot* slot : run)
                if (std::find(matched.begin(), matched.end(), slot) == matched.end()) matched.push_back(slot);
        }
    return matched;
}

}  // namespace Game::MiniGames::ZuzazuZoziz
