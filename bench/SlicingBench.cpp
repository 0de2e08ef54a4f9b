// A busy frame of the slicing game: sixteen items over the depth layers, eight of them cut and falling in
// pieces with their juice, a swipe whose ray collects sixteen hits, and the trail; headless, then offscreen.
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/physics/SphereCollider.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/render/TrailRenderer.h"
#include "minigames/slicing/StuffRaycastManager.h"
#include "minigames/slicing/testing/SlicingRig.h"

namespace {

using Game::MiniGames::ZuvurOvezu::PreferredLayerDepth;
using Game::MiniGames::ZuvurOvezu::SpawnPoint;
using Game::MiniGames::ZuvurOvezu::StuffItem;
using Game::MiniGames::ZuvurOvezu::StuffRaycastManager;
using Game::MiniGames::ZuvurOvezu::TargetPoint;
using Game::MiniGames::ZuvurOvezu::ZuvurOvezuArt;

// Fills a slicing game with thrown items, cuts half of them, and times frames in which a trail
// moves and a ray is cast. Offscreen graphics, when asked for, are set up before the rig is
// prepared. Each timed iteration moves the trail, casts the ray, runs one frame and then replaces
// items that have gone inactive, so the load doesn't fade however long the run lasts.
void BusyFrame(benchmark::State& state, bool offscreen) {
    Game::MiniGames::ZuvurOvezu::Testing::SlicingRig rig;
    if (offscreen) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        if (!rig.app.app().Extension<engine::Graphics>().UseOffscreen(540, 960, &error)) {
            state.SkipWithError(error.c_str());
            // Leaves before Prepare, so there is nothing yet for Finish to undo.
            return;
        }
    }
    rig.Prepare();
    rig.Start();
    const char* ids[] = {"Apple", "Orange", "Watermelon", "Lemon", "Kiwi", "Peach", "Apple", "Orange"};
    const SpawnPoint from[] = {SpawnPoint::Left, SpawnPoint::Center, SpawnPoint::Right};
    const TargetPoint to[] = {TargetPoint::TopLeft, TargetPoint::TopCenter, TargetPoint::BottomCenter};
    // The timed loop overwrites entries here: an inactive item gives way to a new Kiwi, so the mix
    // of foods below holds only at the start.
    std::vector<StuffItem*> items;
    for (int i = 0; i < 16; ++i)
        items.push_back(rig.spawningManager->Spawn(ids[i % 8], from[i % 3], to[i % 3],
                                                   i % 2 ? PreferredLayerDepth::Closest : PreferredLayerDepth::Farthest));
    // Gives the items time to get into flight before the cut.
    rig.app.Seconds(1.2);
    // Depth alternates with the index, so the first eight are four from each layer.
    for (int i = 0; i < 8; ++i) items[static_cast<std::size_t>(i)]->Slice({0, 0, 1}, {1, 0.2f, 0});
    // Posts on the ray's line make every cast collect a full buffer.
    for (int i = 0; i < 20; ++i) {
        auto* go = engine::GameObject::Create("Post");
        go->SetLayer(ZuvurOvezuArt::kItemsLayer);
        // The posts stand at z = -5 to 14, one unit apart, so with a radius of 0.2 they don't
        // overlap. There are twenty, more than the sixteen hits a cast collects.
        go->GetTransform()->SetPosition({4, -7, -5.0f + static_cast<float>(i)});
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
    }
    auto* trailGo = engine::GameObject::Create("Trail");
    auto* trail = trailGo->AddComponent<engine::TrailRenderer>();
    trail->SetTime(0.2f);
    auto raycast = rig.container->Resolve<StuffRaycastManager>();
    rig.app.Frames(2);
    float t = 0;
    for (auto _ : state) {
        // Steps the trail round an ellipse, 3 wide and 2 high from its centre, in about 63 frames.
        t += 0.1f;
        trailGo->GetTransform()->SetPosition({std::sin(t) * 3, std::cos(t) * 2, -8});
        // Cast at the same spot each frame, where the posts are, so the hit count doesn't depend
        // on where the items fly.
        raycast->Raycast({4, -7, -8});
        rig.app.Frame();
        // Keep the scene busy: items that fell are thrown again.
        for (StuffItem*& item : items)
            if (!item->IsActive()) item = rig.spawningManager->Spawn("Kiwi", SpawnPoint::Center, TargetPoint::TopCenter, PreferredLayerDepth::Closest);
    }
    rig.Finish();
}

// The same scene without an offscreen target; the gap to the offscreen figure shows what drawing
// adds.
void BM_SlicingBusyFrameHeadless(benchmark::State& state) { BusyFrame(state, false); }
void BM_SlicingBusyFrameOffscreen(benchmark::State& state) { BusyFrame(state, true); }
BENCHMARK(BM_SlicingBusyFrameHeadless);
BENCHMARK(BM_SlicingBusyFrameOffscreen);

}  // namespace
