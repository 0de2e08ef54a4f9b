// The pet's soft-body step on a 10,000-vertex sheet (four neighbours per vertex, eight slots, a
// pinned group of 25) beside a pass that reads and writes the same bytes on the same threads, batch
// 64: every array the step reads (positions, rest shape, normals, velocities, staticity, the packed
// connection slots, inverse weights) once, and the positions and velocities it writes, without the
// neighbour gathers (the pinned group is a short list apart and left out). The step should cost within
// 1.5x of it, on one thread and on all. A second pass also reads each vertex's neighbours as the springs
// do, through the connection slots, and no more: what the step costs beyond it is its arithmetic.
// Counters: "ratio" (step / pass), "ratio_gathers" (step / the pass with the neighbour reads),
// "main_us" (the main thread's share: pins and scheduling), "step_us", "pass_us" and
// "gathers_pass_us". The machine's other load skews single runs: compare medians of repetitions.
#include <chrono>
#include <thread>
#include <utility>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <tbb/global_control.h>

#include "care/mesh/ElasticMeshJob.h"
#include "care/mesh/PackedVertexConnections.h"
#include "care/mesh/SquishableMeshUpdater.h"
#include "engine/jobs/Jobs.h"
#include "engine/testing/TestApp.h"

namespace {

using engine::Vector3;
using Clock = std::chrono::steady_clock;

constexpr int kSide = 100;  // 100 x 100 vertices

struct Body {
    Body() : baked(std::make_shared<Game::Care::UpdateableMeshBakedConnections>()) {
        const auto count = static_cast<std::size_t>(kSide * kSide);
        baked->chunkSize = 8;
        baked->data.resize(count * 8);
        baked->joinedVertices.resize(count);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                rest.push_back({x * 0.01f, y * 0.01f, 0});
                baked->verticesStaticity.push_back(y == 0 ? 1.0f : 0.2f);
            }
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const int i = y * kSide + x;
                int s = i * 8;
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= kSide || ny >= kSide) continue;
                    const int j = ny * kSide + nx;
                    const Vector3 d = rest[static_cast<std::size_t>(j)] - rest[static_cast<std::size_t>(i)];
                    baked->data[static_cast<std::size_t>(s++)] = {1, j, d.Magnitude(), d};
                }
            }
        normals.assign(count, {0, 0, 1});
        cache = rest;
        next = rest;
        velocity.assign(count, Vector3::Zero());
        for (int y = 40; y < 45; ++y)
            for (int x = 40; x < 45; ++x) group.push_back(y * kSide + x);
    }
    Game::Care::UpdatableMeshData Data() {
        return {baked, baked->data, rest, normals, cache, next, velocity, baked->verticesStaticity};
    }
    std::shared_ptr<Game::Care::UpdateableMeshBakedConnections> baked;
    std::vector<Vector3> rest, normals, cache, next, velocity;
    std::vector<int> group;
};

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// What the step reads and writes, in the step's own layout.
struct Bytes {
    const Game::Care::PackedVertexConnections* packed;
    const Vector3 *rest, *normals, *cache;
    const float* staticity;
    Vector3 *next, *velocity;
    float zero;  // read at run time, so the compiler keeps every sum the pass makes
};

// Every byte once, in the step's blocks: the slot arrays summed into the block, then per vertex its
// own arrays. The velocities come out as they went in (the sum is scaled by zero), so the step that
// runs next still sees its own state.
template <bool kGathers>
void Stream(const Bytes& b, int begin, int end) {
    constexpr int kBlock = Game::Care::ElasticMeshJob::kBatchSize;
    float sum[kBlock];
    const int n = end - begin;
    const float* share = b.packed->InverseWeight() + begin;
    for (int l = 0; l < n; ++l) sum[l] = share[l] + b.staticity[begin + l];
    for (int s = 0; s < b.packed->Width(); ++s) {
        const int* index = b.packed->Index(s) + begin;
        const float* ox = b.packed->OffsetX(s) + begin;
        const float* oy = b.packed->OffsetY(s) + begin;
        const float* oz = b.packed->OffsetZ(s) + begin;
        const float* d = b.packed->Distance(s) + begin;
        if constexpr (kGathers) {
            for (int l = 0; l < n; ++l) {
                const Vector3 q = b.cache[index[l]];
                sum[l] += q.x + q.y + q.z + ox[l] + oy[l] + oz[l] + d[l];
            }
        } else {
            for (int l = 0; l < n; ++l) sum[l] += static_cast<float>(index[l]) + ox[l] + oy[l] + oz[l] + d[l];
        }
    }
    for (int l = 0; l < n; ++l) {
        const int i = begin + l;
        const Vector3 p = b.cache[i];
        const Vector3 v = b.velocity[i] + (b.rest[i] + b.normals[i] + p) * (sum[l] * b.zero);
        b.velocity[i] = v;
        b.next[i] = p + v * 0.02f;
    }
}

void BM_SquishableStepVsSameBytes10k(benchmark::State& state) {
    tbb::global_control threads(tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(state.range(0)));
    engine::testing::TestApp app;
    Body body;
    Game::Care::SquishableMeshUpdater updater(kSide * kSide, 0.1f, 0.5f, 60, 0.9f, 1);
    updater.GetUpdateJobHandle(body.Data()).Complete();
    std::swap(body.cache, body.next);
    updater.PinVertices(body.group, {0, 0, 0.3f});
    // The pass's own copy of the packed slots, built as the updater builds them.
    Game::Care::PackedVertexConnections packed;
    packed.Build(body.baked->data, body.baked->chunkSize, kSide * kSide);
    std::vector<Vector3> passNext(body.next.size());
    volatile float zero = 0;
    double step = 0, pass = 0, gathers = 0, main = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto handle = updater.GetUpdateJobHandle(body.Data());
        const auto t1 = Clock::now();
        handle.Complete();
        const auto t2 = Clock::now();
        std::swap(body.cache, body.next);
        const Bytes bytes{&packed,          body.rest.data(),  body.normals.data(),    body.cache.data(),
                          body.baked->verticesStaticity.data(), passNext.data(),
                          body.velocity.data(), zero};
        engine::Jobs::ParallelFor(kSide * kSide, Game::Care::ElasticMeshJob::kBatchSize,
                                  [bytes](int begin, int end) { Stream<false>(bytes, begin, end); })
            .Complete();
        const auto t3 = Clock::now();
        engine::Jobs::ParallelFor(kSide * kSide, Game::Care::ElasticMeshJob::kBatchSize,
                                  [bytes](int begin, int end) { Stream<true>(bytes, begin, end); })
            .Complete();
        const auto t4 = Clock::now();
        main += Micros(t1 - t0);
        step += Micros(t2 - t0);
        pass += Micros(t3 - t2);
        gathers += Micros(t4 - t3);
        benchmark::DoNotOptimize(passNext.data());
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["step_us"] = step / n;
    state.counters["pass_us"] = pass / n;
    state.counters["main_us"] = main / n;
    state.counters["gathers_pass_us"] = gathers / n;
    state.counters["ratio"] = pass > 0 ? step / pass : 0;
    state.counters["ratio_gathers"] = gathers > 0 ? step / gathers : 0;
}
BENCHMARK(BM_SquishableStepVsSameBytes10k)->Arg(1)->Arg(static_cast<int>(std::thread::hardware_concurrency()))->UseRealTime();

}  // namespace
