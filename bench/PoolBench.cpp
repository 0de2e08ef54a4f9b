// Spawning from an object pool with a selector, as the mini-games do every few frames: the free objects
// are copied into the pool's reused scratch array, so a spawn from a pool large enough allocates nothing.
// A counting global allocator reports the allocations per spawn and per despawn.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/testing/TestApp.h"
#include "foundation/utils/pools/ObjectsPool.h"

namespace {

std::atomic<long long> gAllocations{0};

}  // namespace

// g++ cannot see that these replace the global pair, and takes free() here for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

class Tile final : public engine::Component {
public:
    int variant = 0;
};

struct TileParams {
    int variant = 0;
};

using TilePool = Utils::Pools::ObjectsPool<engine::Ref<Tile>, TileParams, int, int>;

class TileCreator final : public Utils::Pools::PoolObjectCreator<engine::Ref<Tile>, TileParams> {
public:
    engine::Ref<Tile> Create(TileParams parameters) override {
        auto* tile = engine::GameObject::Create("tile")->AddComponent<Tile>();
        tile->variant = parameters.variant;
        return engine::Ref<Tile>(tile);
    }
};

class TileSpawner final : public Utils::Pools::PoolObjectSpawner<engine::Ref<Tile>, int> {
protected:
    void Prepare(engine::Ref<Tile>&, int) override {}
};

class TileDespawner final : public Utils::Pools::PoolObjectDespawner<engine::Ref<Tile>, int> {
protected:
    void Deactivate(engine::Ref<Tile>, int, Callback callback) override { callback(); }
};

class VariantSelector final : public Utils::Pools::IPoolObjectSelector<engine::Ref<Tile>> {
public:
    engine::Ref<Tile> Select(const std::vector<engine::Ref<Tile>>& instances, int instancesCount) override {
        for (int i = 0; i < instancesCount; ++i)
            if (instances[static_cast<std::size_t>(i)]->variant == variant)
                return instances[static_cast<std::size_t>(i)];
        return {};
    }
    int variant = 0;
};

void BM_PoolSpawnDespawnWithSelector(benchmark::State& state) {
    engine::testing::TestApp app;
    const int size = static_cast<int>(state.range(0));
    std::vector<TileParams> params;
    for (int i = 0; i < size; ++i) params.push_back({i % 4});
    TilePool pool(std::make_shared<TileCreator>(), std::make_shared<TileSpawner>(),
                  std::make_shared<TileDespawner>(), {}, size, params);
    VariantSelector selector;
    std::vector<engine::Ref<Tile>> live;
    live.reserve(static_cast<std::size_t>(size));
    long long spawnAllocations = 0, despawnAllocations = 0, spawns = 0;
    for (auto _ : state) {
        // Half the pool out, then back, variant by variant.
        for (int i = 0; i < size / 2; ++i) {
            selector.variant = i % 4;
            const long long before = gAllocations.load(std::memory_order_relaxed);
            live.push_back(pool.Spawn(0, {selector.variant}, &selector));
            spawnAllocations += gAllocations.load(std::memory_order_relaxed) - before;
            ++spawns;
        }
        for (auto& tile : live) {
            const long long before = gAllocations.load(std::memory_order_relaxed);
            pool.Despawn(tile, 0);
            despawnAllocations += gAllocations.load(std::memory_order_relaxed) - before;
        }
        live.clear();
    }
    state.counters["allocs/spawn"] = static_cast<double>(spawnAllocations) / static_cast<double>(spawns);
    state.counters["allocs/despawn"] = static_cast<double>(despawnAllocations) / static_cast<double>(spawns);
    state.counters["pool"] = static_cast<double>(pool.Count());
    state.SetItemsProcessed(spawns);
}
BENCHMARK(BM_PoolSpawnDespawnWithSelector)->Arg(64)->Arg(512);

}  // namespace
