// Ray casts against a mesh collider of 10,000 triangles (a bumpy 50 x 100 quad sheet), 100 rays per
// iteration: with the mesh unchanged (its search tree built), replaced before each batch (as a
// deforming body's collider is every step), and triangle by triangle for reference; plus the cost
// of building the tree.
#include <cmath>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/testing/TestApp.h"

namespace {

constexpr int kColumns = 50, kRows = 100;  // 2 triangles per quad
constexpr int kRays = 100;

struct Sheet {
    std::vector<engine::Vector3> vertices;
    std::vector<int> indices;
};

// In the xy plane spanning [-5, 5] x [-10, 10], wound to face -z, where the rays come from.
Sheet MakeSheet() {
    Sheet s;
    for (int r = 0; r <= kRows; ++r)
        for (int c = 0; c <= kColumns; ++c) {
            const float x = -5.0f + 10.0f * c / kColumns, y = -10.0f + 20.0f * r / kRows;
            s.vertices.push_back({x, y, 0.3f * std::sin(x * 1.7f) * std::cos(y * 0.9f)});
        }
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const int a = r * (kColumns + 1) + c, up = a + kColumns + 1;
            s.indices.insert(s.indices.end(), {a, up, up + 1, a, up + 1, a + 1});
        }
    return s;
}

std::vector<engine::Ray> MakeRays() {
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> x(-5.5f, 5.5f), y(-10.5f, 10.5f);
    std::vector<engine::Ray> rays;
    for (int i = 0; i < kRays; ++i) {
        const engine::Vector3 origin(x(rng) * 0.2f, y(rng) * 0.2f, -15.0f);
        rays.emplace_back(origin, engine::Vector3(x(rng), y(rng), 0.0f) - origin);
    }
    return rays;
}

engine::MeshCollider* AddSheet(const Sheet& sheet) {
    auto* go = engine::GameObject::Create("sheet");
    go->GetTransform()->SetPosition({0, 0, 1});
    auto* mesh = go->AddComponent<engine::MeshCollider>();
    mesh->SetTriangles(sheet.vertices, sheet.indices);
    return mesh;
}

void BM_Raycast100AgainstMesh10k(benchmark::State& state) {
    engine::testing::TestApp app;
    const Sheet sheet = MakeSheet();
    AddSheet(sheet);
    const auto rays = MakeRays();
    int hits = 0;
    for (auto _ : state) {
        for (const auto& ray : rays) {
            engine::RaycastHit hit;
            hits += engine::Physics::Raycast(ray, hit);
            benchmark::DoNotOptimize(hit);
        }
    }
    state.counters["hits/batch"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_Raycast100AgainstMesh10k)->Unit(benchmark::kMicrosecond);

// SetTriangles copies the 10,000 triangles in too, as a caller handing over a fresh mesh would.
void BM_Raycast100AgainstMesh10kReplacedEachBatch(benchmark::State& state) {
    engine::testing::TestApp app;
    const Sheet sheet = MakeSheet();
    engine::MeshCollider* mesh = AddSheet(sheet);
    const auto rays = MakeRays();
    for (auto _ : state) {
        mesh->SetTriangles(sheet.vertices, sheet.indices);
        for (const auto& ray : rays) {
            engine::RaycastHit hit;
            benchmark::DoNotOptimize(engine::Physics::Raycast(ray, hit));
        }
    }
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_Raycast100AgainstMesh10kReplacedEachBatch)->Unit(benchmark::kMicrosecond);

void BM_Raycast100AgainstMesh10kTriangleByTriangle(benchmark::State& state) {
    const Sheet sheet = MakeSheet();
    engine::TriangleMesh mesh;
    mesh.Set(sheet.vertices, sheet.indices);
    const auto rays = MakeRays();
    for (auto _ : state) {
        for (const auto& ray : rays) {
            engine::TriangleMesh::Hit hit;
            benchmark::DoNotOptimize(
                mesh.RaycastBruteForce(ray.origin, ray.direction, engine::Mathf::Infinity, false, hit));
        }
    }
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_Raycast100AgainstMesh10kTriangleByTriangle)->Unit(benchmark::kMicrosecond);

// What the first cast after a change pays once the mesh has been cast often enough to get a tree.
void BM_MeshTreeBuild10k(benchmark::State& state) {
    const Sheet sheet = MakeSheet();
    engine::TriangleMesh mesh;
    for (auto _ : state) {
        state.PauseTiming();
        mesh.Set(sheet.vertices, sheet.indices);
        state.ResumeTiming();
        engine::TriangleMesh::Hit hit;
        benchmark::DoNotOptimize(
            mesh.RaycastTree({0, 0, -15}, {0, 0, 1}, engine::Mathf::Infinity, false, hit));
    }
}
BENCHMARK(BM_MeshTreeBuild10k)->Unit(benchmark::kMicrosecond);

}  // namespace
