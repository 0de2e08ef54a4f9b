// The pet's soft-body step on a 10,000-vertex sheet (four neighbours per vertex, eight slots, a
// pinned group of 25) beside a streaming pass over the same buffers on the same threads, batch 64:
// the squishable step should cost within 1.5x of simply reading and writing every vertex once.
// Counters: "ratio" (step / stream), "main_us" (the main thread's share: pins and scheduling),
// "step_us" and "stream_us". Run it on a quiet machine: other load skews the ratio both ways.
#include <chrono>
#include <thread>
#include <utility>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <tbb/global_control.h>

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

void BM_SquishableStepVsStream10k(benchmark::State& state) {
    tbb::global_control threads(tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(state.range(0)));
    engine::testing::TestApp app;
    Body body;
    Game::Care::SquishableMeshUpdater updater(kSide * kSide, 0.1f, 0.5f, 60, 0.9f, 1);
    updater.GetUpdateJobHandle(body.Data()).Complete();
    std::swap(body.cache, body.next);
    updater.PinVertices(body.group, {0, 0, 0.3f});
    double step = 0, stream = 0, main = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto handle = updater.GetUpdateJobHandle(body.Data());
        const auto t1 = Clock::now();
        handle.Complete();
        const auto t2 = Clock::now();
        std::swap(body.cache, body.next);
        const Vector3* p = body.cache.data();
        Vector3* q = body.next.data();
        Vector3* v = body.velocity.data();
        engine::Jobs::ParallelFor(kSide * kSide, 64, [p, q, v](int begin, int end) {
            for (int i = begin; i < end; ++i) {
                v[i] = v[i] * 0.9f;
                q[i] = p[i] + v[i] * 0.02f;
            }
        }).Complete();
        const auto t3 = Clock::now();
        main += Micros(t1 - t0);
        step += Micros(t2 - t0);
        stream += Micros(t3 - t2);
        benchmark::DoNotOptimize(body.next.data());
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["step_us"] = step / n;
    state.counters["stream_us"] = stream / n;
    state.counters["main_us"] = main / n;
    state.counters["ratio"] = stream > 0 ? step / stream : 0;
}
BENCHMARK(BM_SquishableStepVsStream10k)->Arg(1)->Arg(static_cast<int>(std::thread::hardware_concurrency()))->UseRealTime();

}  // namespace
