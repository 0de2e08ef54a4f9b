/*
 * Answers each finished conveyor step with one new stair. Initialize reads the remote rows,
 * measures the offset between the placed stairs and registers with the mover; from then on the
 * mover's finish event calls DestroyObject, which has SpawnStair build a stair and passes it back.
 * The progress counter picks the row, and the row settles the stair's kind and its barriers. The
 * offset must be known before a stair is built, since InitStair turns it into the stair's path.
 */
#include "minigames/stair/StairSpawner.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include <nlohmann/json.hpp>

#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "foundation/utils/random/RandomTools.h"
#include "minigames/stair/DuzevIdaravProgressManager.h"
#include "minigames/stair/StairPools.h"
#include "minigames/stair/StairsMover.h"

namespace Game::MiniGames::DuzevIdarav {

using Game::Mechanics::DuzevIdarav::World::Barrier;
using Game::Mechanics::DuzevIdarav::World::Stair;
using Game::Mechanics::DuzevIdarav::World::Star;

namespace {
const StairBarrierCount kFallbackRow{50, 2, 1, 20};

// A frequency below 1 switches the feature off and keeps the modulo from dividing by zero. Zero
// counts as a multiple, so with frequency 20 the counter values 0, 20 and 40 pass.
bool IsMultiple(int value, int frequency) {
    return frequency >= 1 && value % frequency == 0;
}
}  // namespace

void StairSpawner::Inject(engine::Injector& in) {
    in.ResolveId(_startPoint, DuzevIdaravIds::STARTPOINT_ID);
    in.Resolve(_preInstalledStairs);
    in.Resolve(_mover);
    in.Resolve(_barrierTemplates);
    in.Resolve(_progress);
    in.Resolve(_remoteConfig);
    in.Resolve(_stairsPool);
    in.Resolve(_barriersPool);
    in.Resolve(_starsPool);
}

void StairSpawner::Initialize() {
    SetupData();
    InitStartStairs();
    _mover->OnObjectInFinishPosition().AddListener(
        Utils::Events::Listener<>(this, &StairSpawner::DestroyObject));
    _isListening = true;
}

void StairSpawner::LateDispose() {
    if (_isListening)
        _mover->OnObjectInFinishPosition().RemoveListener(
            Utils::Events::Listener<>(this, &StairSpawner::DestroyObject));
    _isListening = false;
}

std::vector<StairBarrierCount> StairSpawner::ParseRows(const std::string& text) {
    // One bad row, such as a missing key, discards the rows already read as well, so the result is
    // the whole list or the fallback. An empty array is no error and gives an empty list.
    try {
        const auto json = nlohmann::json::parse(text);
        std::vector<StairBarrierCount> rows;
        for (const auto& row : json.get_ref<const nlohmann::json::array_t&>())
            rows.push_back({row.at("LvlStair").get<std::int32_t>(),
                            row.at("AmountOfBarrier").get<std::int32_t>(),
                            row.at("FrequencyStair").get<std::int32_t>(),
                            row.at("FrequencyDynamicStair").get<std::int32_t>()});
        return rows;
    } catch (const std::exception&) {
        return {kFallbackRow};
    }
}

// The first row in list order whose level lies above the score wins, so the levels must rise. With
// levels 10 and 30, score 9 takes the first row and 10 the second; 30 and above stay on the last.
StairSpawner::SpawnData StairSpawner::GetSpawnData(const std::vector<StairBarrierCount>& rows, int score) {
    if (rows.empty()) return {};
    const StairBarrierCount* chosen = &rows.back();
    for (const StairBarrierCount& row : rows)
        if (row.LvlStair > score) {
            chosen = &row;
            break;
        }
    return {chosen->AmountOfBarrier, chosen->FrequencyStair, chosen->FrequencyDynamicStair};
}

void StairSpawner::SetupData() {
    _usePeaks = _remoteConfig->GetValue("usePeaks").BoolValue();
    const std::string text = _remoteConfig->GetValue("stairBarrierCount").StringValue();
    engine::Log::Info("stair game: stairBarrierCount {}", text);
    _stairLevelCounts = ParseRows(text);
}

void StairSpawner::InitStartStairs() {
    const auto& placed = _preInstalledStairs->stairs;
    // Front minus next gives one step towards the front: with z at 0 and 2 the offset is -2.
    // Without two usable stairs the offset keeps its old value.
    if (placed.size() >= 2 && placed[0] && placed[1])
        _deltaStairs = placed[0]->GetTransform()->GetPosition() - placed[1]->GetTransform()->GetPosition();
    std::vector<Stair*> statics;
    for (const auto& ref : placed)
        if (Stair* stair = ref.Get(); stair && stair->Id() == "static") statics.push_back(stair);
    for (Stair* stair : statics) stair->InitStair(_deltaStairs);
    _mover->InitStatStair(statics);
}

void StairSpawner::DestroyObject() {
    // This runs inside the mover's step, so an exception let through would skip the shift of the
    // remaining stairs. After a failure the flight is one stair shorter.
    try {
        if (Stair* stair = SpawnStair()) _mover->AddStair(stair);
    } catch (const std::exception& e) {
        engine::Log::Error("stair game: a stair could not be spawned: {}", e.what());
    }
}

Stair* StairSpawner::SpawnStair() {
    // Raised before the counter is read, so a listener that changes the counter already affects
    // this stair.
    _onStairSpawn.Invoke();
    const int score = _progress->StairCounter();
    const SpawnData data = GetSpawnData(score);
    const std::string id = IsMultiple(score, data.frequencyDynamicStair) ? "dynamic" : "static";
    StairSelector selector(id);
    Utils::Pools::MonoSpawnParams place;
    place.position = _startPoint;
    engine::Ref<Stair> spawned = _stairsPool->Spawn(place, StairsObjectParam{id}, &selector);
    Stair* stair = spawned.Get();
    if (!stair) return nullptr;
    // InitStair below takes the transform's position as the start of the path, so the stair must
    // be here by then.
    stair->GetTransform()->SetPosition(_startPoint);
    CreateBarrier(*stair, data.amount, IsMultiple(score, data.frequencyStair));
    stair->InitStair(_deltaStairs);
    return stair;
}

void StairSpawner::CreateBarrier(Stair& stair, int count, bool isSpawBarriers) {
    // Five slots, one for the star, and no template twice.
    const int most = std::min<int>(4, static_cast<int>(_barrierTemplates->ids.size()));
    // With 3 templates a request for 7 becomes 3; four slots are drawn, the first three for
    // barriers and slots[3] for the star. A negative count becomes 0 and leaves one slot for the
    // star.
    count = std::clamp(count, 0, most);
    const std::vector<std::string> templates =
        Utils::Random::RandomTools::GenerateUniqueInArray(_barrierTemplates->ids, count);
    const std::vector<engine::Vector3> slots =
        Utils::Random::RandomTools::GenerateUniqueInArray(_barriersPosition, count + 1);

    engine::Ref<Star> starRef = _starsPool->Spawn({}, {});
    if (Star* star = starRef.Get()) {
        star->SetInitialColor();
        star->GetTransform()->SetParent(stair.GetTransform(), false);
        star->GetTransform()->SetLocalScale(engine::Vector3::One());
        star->GetTransform()->SetLocalPosition(slots[static_cast<std::size_t>(count)]);
        stair.SetStar(star);
    }
    // The star is already in place, so a stair without barriers still carries one.
    if (count <= 0 || !isSpawBarriers) return;
    for (int i = 0; i < count; ++i) {
        const std::string& id = templates[static_cast<std::size_t>(i)];
        BarrierSelector selector(id);
        engine::Ref<Barrier> barrierRef = _barriersPool->Spawn({}, BarrierObjectParam{id}, &selector);
        Barrier* barrier = barrierRef.Get();
        if (!barrier) continue;
        barrier->GetTransform()->SetParent(stair.GetTransform(), false);
        barrier->GetTransform()->SetLocalScale(engine::Vector3::One() * (_usePeaks ? 0.5f : 1.0f));
        barrier->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
        barrier->GetTransform()->SetLocalPosition(slots[static_cast<std::size_t>(i)]);
        // DespawnBarriers returns only what is recorded here; an unrecorded barrier would stay
        // attached to the recycled stair.
        stair.AddBarrier(barrier);
    }
}

}  // namespace Game::MiniGames::DuzevIdarav
