#pragma once
// Builds the flight: hands the placed stairs to the conveyor and, each time the conveyor drops its front
// stair, takes one from the pool (a swaying one at set counts), puts a star on it and, by the spawn row
// the run has reached, junk beside the star.
#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Vector3.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "minigames/stair/StairTypes.h"
#include "minigames/stair/World.h"

namespace engine {
class Injector;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Game::MiniGames::DuzevIdarav {

class BarriersPool;
class DuzevIdaravProgressManager;
class StairsMover;
class StairsPool;
class StarsPool;

// The stairs placed in the scene, the front one first.
struct PreInstalledStairs {
    std::vector<engine::Ref<Game::Mechanics::DuzevIdarav::World::Stair>> stairs;
};
// The barrier templates in use (junk, or spikes with "usePeaks"), as their ids.
struct BarrierTemplates {
    std::vector<std::string> ids;
};

class StairSpawner final : public engine::IInitializable, public engine::ILateDisposable {
public:
    struct SpawnData {
        int amount = 1;
        int frequencyStair = 1;
        int frequencyDynamicStair = 20;
        bool operator==(const SpawnData&) const = default;
    };
    static constexpr std::array<engine::Vector3, 5> kBarriersPosition{
        engine::Vector3{-1, 0.15f, 0}, engine::Vector3{-0.5f, 0.15f, 0}, engine::Vector3{0, 0.15f, 0},
        engine::Vector3{0.5f, 0.15f, 0}, engine::Vector3{1, 0.15f, 0}};

    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

    // The rows read from the remote value, or the single fallback row when it cannot be read.
    static std::vector<StairBarrierCount> ParseRows(const std::string& text);
    static SpawnData GetSpawnData(const std::vector<StairBarrierCount>& rows, int score);
    SpawnData GetSpawnData(int score) const { return GetSpawnData(_stairLevelCounts, score); }

    Game::Mechanics::DuzevIdarav::World::Stair* SpawnStair();
    void CreateBarrier(Game::Mechanics::DuzevIdarav::World::Stair& stair, int count, bool isSpawBarriers);

    Utils::Events::Event<>& OnStairSpawn() { return _onStairSpawn; }

private:
    void SetupData();
    void InitStartStairs();
    void DestroyObject();

    std::shared_ptr<PreInstalledStairs> _preInstalledStairs;
    std::shared_ptr<StairsMover> _mover;
    std::shared_ptr<BarrierTemplates> _barrierTemplates;
    std::shared_ptr<DuzevIdaravProgressManager> _progress;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    std::shared_ptr<StairsPool> _stairsPool;
    std::shared_ptr<BarriersPool> _barriersPool;
    std::shared_ptr<StarsPool> _starsPool;
    engine::Vector3 _startPoint;
    std::vector<StairBarrierCount> _stairLevelCounts;
    std::vector<engine::Vector3> _barriersPosition{kBarriersPosition.begin(), kBarriersPosition.end()};
    bool _usePeaks = false;
    bool _isListening = false;
    engine::Vector3 _deltaStairs;
    Utils::Events::InvokableEvent<> _onStairSpawn;
};

}  // namespace Game::MiniGames::DuzevIdarav
