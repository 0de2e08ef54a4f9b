// One frame of the pet: its animator's layers, the face blends, skinning of the body, eyes and parts,
// and the ten key points, headless (the CPU work alone) and offscreen on GL ES (with the draw).
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "care/prefab/QuorbelineBody.h"
#include "care/prefab/QuorbelinePrefab.h"
#include "engine/anim/Animator.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Render.h"
#include "engine/testing/TestApp.h"

namespace {

void BM_PetFrame(benchmark::State& state) {
    const bool offscreen = state.range(0) != 0;
    engine::testing::TestApp t;
    t.app().Extension<engine::TaskScheduler>();
    if (offscreen) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        if (!t.app().Extension<engine::Graphics>().UseOffscreen(540, 960, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition({0, 3, 40});
    cameraObject->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0, 0, -1}));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(19);
    engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    auto* pet = engine::Instantiate(Game::Care::QuorbelinePrefab::Create(Game::Care::QuorbelineBody::Load(PET_ASSETS_DIR)));
    auto* animator = pet->GetComponent<engine::Animator>();
    animator->SetTrigger("Start");
    // Every face layer at work.
    for (const char* blend : {"Happy", "Sad", "Hungry", "Tiered", "OpenMouth", "CloseMouth"}) animator->SetFloat(blend, 0.4f);
    t.Frames(10);
    for (auto _ : state) t.Frame();
}
BENCHMARK(BM_PetFrame)->Arg(0)->Arg(1)->ArgNames({"offscreen"})->Unit(benchmark::kMicrosecond);

}  // namespace
