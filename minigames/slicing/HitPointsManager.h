#pragma once
// Three hit points at most: a cut bomb costs one, and so does an ordinary or special item that falls uncut.
// The count stays within 0..3 and the change event fires only when it changes.
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace Game::MiniGames::ZuvurOvezu {

class SpawningManager;
class StuffItem;
struct DangerItemSlicedSignal;

class HitPointsManager final : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr int MaxHitPoints = 3;

    HitPointsManager(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<SpawningManager> spawningManager,
                     int initialHitPoints);

    void Initialize() override;
    void Dispose() override;

    int HitPoints() const { return _hitPoints; }
    Utils::Events::Event<int>& OnHitPointsChange() { return _onHitPointsChange; }

    void AddHitPoints(int pointsToAdd) { ChangeHitPointsCount(pointsToAdd); }
    void ReduceHitPoints(int pointsToReduce) { ChangeHitPointsCount(-pointsToReduce); }
    void ChangeHitPointsCount(int diff);
    void HandleDangerItemSlice(const DangerItemSlicedSignal& signal);
    void HandleItemDeactivation(StuffItem* item);

private:
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<SpawningManager> _spawningManager;
    int _initialHitPoints;
    int _hitPoints;
    Utils::Events::InvokableEvent<int> _onHitPointsChange;
};

}  // namespace Game::MiniGames::ZuvurOvezu
