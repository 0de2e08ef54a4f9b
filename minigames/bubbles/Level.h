#pragma once
// The heart of the bubble game: the board with its spawn row and play zone, and a small state machine that
// fills the board from the spawn row, bursts every line of three or more of one colour on the three axes,
// refills, and applies the player's swaps while idle. Scoring, sounds, analytics and a control listen to
// its three events.
#include <memory>
#include <vector>

#include "contracts/foundation/utils/events/Listener.h"
#include "contracts/foundation/utils/events/ListenerList.h"
#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "minigames/bubbles/BubbleConfig.h"
#include "minigames/bubbles/LevelGrid.h"

namespace engine {
class Camera;
class HexGridLayout;
}  // namespace engine

namespace Game::MiniGames::ZuzazuZoziz {

class Level;
class LevelItemsPool;

struct ILevelEvent {};
struct LevelSlotsMatchEvent : ILevelEvent {
    std::vector<LevelGridSlot*> MatchedSlots;  // every slot bursting in this check, each once
};
struct LevelSlotSwapEvent : ILevelEvent {};
struct LevelSlotFillEvent : ILevelEvent {};

enum class LevelInputType : int { Swap = 0 };
class ILevelInput {
public:
    virtual ~ILevelInput() = default;
    virtual LevelInputType Type() const = 0;
};
class LevelSwapInput final : public ILevelInput {
public:
    explicit LevelSwapInput(std::vector<LevelGridSlot*> slots) : SlotsToSwap(std::move(slots)) {}
    LevelInputType Type() const override { return LevelInputType::Swap; }
    std::vector<LevelGridSlot*> SlotsToSwap;
};

// A state is made new for every transition and used once. OnEnter starts its routine, which ends with the
// next SetState.
class BaseLevelState {
public:
    virtual ~BaseLevelState() = default;
    virtual void OnEnter() {}
    virtual void OnLeave() {}
    virtual void OnUpdate() {}
    virtual void HandleInput(const ILevelInput&) {}

protected:
    friend class Level;
    Level* _instance = nullptr;
};

class LevelFillState final : public BaseLevelState {
public:
    void OnEnter() override;
};
class LevelCheckState final : public BaseLevelState {
public:
    void OnEnter() override;
};
class LevelIdleState final : public BaseLevelState {
public:
    void HandleInput(const ILevelInput& input) override;
};
class LevelSwapState final : public BaseLevelState {
public:
    explicit LevelSwapState(std::vector<LevelGridSlot*> slots) : _slotsToSwap(std::move(slots)) {}
    void OnEnter() override;

private:
    std::vector<LevelGridSlot*> _slotsToSwap;
};

class Level final : public engine::IInitializable, public engine::ITickable, public engine::IDisposable {
public:
    static constexpr float kFallStep = 0.1f;
    static constexpr float kSwapDuration = 0.2f;

    Level(const BubbleGameConfig& config, engine::HexGridLayout* levelGrid, const engine::Camera& camera,
          std::shared_ptr<LevelItemsPool> pool);
    ~Level() override;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void SetState(std::unique_ptr<BaseLevelState> next);
    BaseLevelState* State() const { return _state.get(); }
    template <class S>
    bool IsIn() const {
        return dynamic_cast<const S*>(_state.get()) != nullptr;
    }
    void HandleInput(const ILevelInput& input);

    void AddEventListener(Utils::Events::Listener<LevelSlotsMatchEvent> l) { _matchListeners.Add(std::move(l)); }
    void RemoveEventListener(const Utils::Events::Listener<LevelSlotsMatchEvent>& l) { _matchListeners.Remove(l); }
    void AddEventListener(Utils::Events::Listener<LevelSlotSwapEvent> l) { _swapEvent.Add(std::move(l)); }
    void RemoveEventListener(const Utils::Events::Listener<LevelSlotSwapEvent>& l) { _swapEvent.Remove(l); }
    void AddEventListener(Utils::Events::Listener<LevelSlotFillEvent> l) { _fillEvent.Add(std::move(l)); }
    void RemoveEventListener(const Utils::Events::Listener<LevelSlotFillEvent>& l) { _fillEvent.Remove(l); }
    void HandleEvent(const LevelSlotsMatchEvent& e) { _matchListeners.Invoke(e); }
    void HandleEvent(const LevelSlotSwapEvent& e) { _swapEvent.Invoke(e); }
    void HandleEvent(const LevelSlotFillEvent& e) { _fillEvent.Invoke(e); }

    LevelGrid& Grid() { return *_grid; }
    LevelGridArea& GridSpawnZone() { return *_spawnZone; }
    LevelGridArea& GridPlayZone() { return *_playZone; }
    LevelItemsPool& ItemsPool() { return *itemsPool; }
    const engine::CancellationToken& Lifetime() const { return _lifetimeToken; }

    // The steps of the states, public for the benchmarks and tests.
    bool HasEmptySlots();
    engine::Task<> FillPlayZone();
    void FillSpawnZone();
    std::vector<std::vector<LevelGridSlot*>> GetDiagonalSequences(OffsetDirection direction, OffsetDirection opposite);
    // The slots of every run of three or more on the three axes, each once.
    std::vector<LevelGridSlot*> FindMatches();

private:
    std::unique_ptr<LevelGrid> _grid;
    std::unique_ptr<LevelGridArea> _spawnZone;
    std::unique_ptr<LevelGridArea> _playZone;
    std::unique_ptr<BaseLevelState> _state;
    std::shared_ptr<LevelItemsPool> itemsPool;
    Utils::Events::ListenerList<LevelSlotsMatchEvent> _matchListeners;
    Utils::Events::ListenerList<LevelSlotSwapEvent> _swapEvent;
    Utils::Events::ListenerList<LevelSlotFillEvent> _fillEvent;
    engine::CancellationSource _lifetime;
    engine::CancellationToken _lifetimeToken;
};

}  // namespace Game::MiniGames::ZuzazuZoziz
