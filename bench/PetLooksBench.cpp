// The pet's looks, headless (the CPU work alone): one frame of a filthy pet with three flies, five pieces of
// junk and its grime mask animating; and one second of a player flicking through hats and colours, a new
// profile every frame.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "care/prefab/QuorbelineBody.h"
#include "care/prefab/QuorbelinePrefab.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/ObjectInjection.h"
#include "foundation/engine/assets/AssetsServiceInstaller.h"
#include "pet/customization/CustomizationItemsSet.h"
#include "pet/customization/testing/FixedProfileProvider.h"
#include "pet/instance/QuorbelineInstaller.h"
#include "pet/needs/CleaningProperty.h"
#include "pet/needs/WashingProperty.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "pet/usertarget/UserTargetInstaller.h"
#include "pet/view/QuorbelineView.h"
#include "pet/visualizers/DirtMaskGenerator.h"
#include "pet/visualizers/DirtSpotPickerInstaller.h"
#include "pet/visualizers/DirtTextureVisualizerInstaller.h"
#include "pet/visualizers/DirtVisualizerInstaller.h"
#include "pet/visualizers/FliesVisualizerInstaller.h"
#include "pet/visualizers/NeedPropsArt.h"

namespace {

using Game::Properties::Testing::PropertiesTestRun;
namespace Customization = Game::Quorbeline::View::Customization;
namespace Visualizers = Game::Quorbeline::Visualizers;
using Wearing = Customization::Testing::FixedProfileProvider;

// Builds a pet that wears customization items and shows dirt and flies, then runs it frame by
// frame for two benchmarks. The constructor boots the needs, installs the visualizers in a
// sub-container and hooks that container's tick into the app's Update phase. After that, control
// stays with the benchmark: it changes a need level through Set, or the profile held by wearing,
// and calls Frame to let the scene react. Both benchmarks run untimed frames first, so that
// start-up work stays out of the figures.
struct LooksScene {
    LooksScene() {
        run.testApp.app().Extension<engine::TaskScheduler>();
        // Bootstrap comes first, as it may put modifiers in place; removing them leaves the levels
        // to Set, so the pet stays as dirty as the benchmark made it.
        run.service->Bootstrap();
        for (const auto& modifier : run.service->GetPropertyModifiers({})) run.service->RemovePropertyModifier(modifier);
        // Static, so the body and the props are loaded once per process although the library may
        // call a benchmark function several times. The items below can't be shared like this: they
        // are loaded with the asset catalog of this scene's own app.
        static const auto body = Game::Care::QuorbelineBody::Load(PET_ASSETS_DIR);
        static const auto props = Visualizers::NeedPropsArt::Load(PET_ASSETS_DIR);
        items = Customization::CustomizationItemsSet::Load(PET_ASSETS_DIR, nullptr,
                                                           &run.testApp.app().Extension<engine::AssetCatalog>());
        wearing->profile = items->DefaultProfile();
        pet = engine::Instantiate(Game::Care::QuorbelinePrefab::Create(body));
        auto* view = pet->GetComponent<Game::Quorbeline::View::QuorbelineView>();
        auto* target = engine::GameObject::Create("UserTarget");
        scene = run.container->CreateSubContainer();
        scene->Install<::Services::Assets::AssetsServiceInstaller>();
        scene->Install(Game::Quorbeline::QuorbelineInstaller(view, nullptr));
        scene->Install(Game::UserTarget::UserTargetInstaller(target->GetTransform(), 5.0f));
        scene->Install<Visualizers::DirtSpotPickerInstaller>();
        scene->Install(Visualizers::DirtTextureVisualizerInstaller(Visualizers::DirtMaskGenerator::Generate(3, 128, 7)));
        scene->Install(Visualizers::DirtVisualizerInstaller(props->Dirt()));
        scene->Install(Visualizers::FliesVisualizerInstaller(props->Fly()));
        // Injection follows the installs because the components under the customization object get
        // their dependencies from this sub-container.
        engine::InjectGameObject(*scene, view->Customization()->GetGameObject());
        scene->Start();
        // The lambda holds a raw pointer to the container, so the tick must be removed before the
        // container goes.
        tick = run.testApp.app().AddTick(engine::Phase::Update, engine::TickOrder::Tickables,
                                         [c = scene.get()] { c->Tick(); });
        view->Customization()->AddProvider(wearing);
    }
    ~LooksScene() {
        // Unhook the tick before disposing, or a later frame could tick a disposed container.
        run.testApp.app().RemoveTick(tick);
        scene->Dispose();
    }
    template <class T>
    void Set(float level) {
        // UpdateLevelValue takes a change, not a target, hence the subtraction: going from 0.12 to
        // 0 passes -0.12.
        auto& p = *run.Get<T>();
        p.UpdateLevelValue(level - p.Level().Value());
    }
    void Frame() {
        // This wait falls inside the timed loops, so time spent on asset loads counts towards the
        // frame.
        run.testApp.app().Extension<engine::AssetCatalog>().WaitIdle(1.0);
        run.testApp.Frame(1.0f / 60.0f);
    }

    // Declared first, so it is built before the other members and destroyed after them; the scene
    // container depends on it. The in-memory store gives each scene a fresh start.
    PropertiesTestRun run{std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()),
                          PropertiesTestRun::kFirstStart};
    std::shared_ptr<Customization::CustomizationItemsSet> items;
    std::shared_ptr<Wearing> wearing = std::make_shared<Wearing>();
    engine::GameObject* pet = nullptr;
    std::shared_ptr<engine::Container> scene;
    engine::App::TickId tick{};
};

void BM_FilthyPetFrame(benchmark::State& state) {
    LooksScene s;
    s.Set<Game::Properties::CleaningProperty>(0.0f);
    s.Set<Game::Properties::WashingProperty>(0.0f);
    // 120 frames of 1/60 s let two seconds pass with both needs at zero before timing starts.
    for (int i = 0; i < 120; ++i) s.Frame();
    // Incremented before the test, so washing goes to 0.12 at frame 45, back to 0 at 90 and to
    // 0.12 again at 135.
    int frame = 0;
    for (auto _ : state) {
        // A jump of more than a tenth animates the mask; the third fly leaves and comes back.
        if (++frame % 45 == 0) s.Set<Game::Properties::WashingProperty>(frame % 90 == 0 ? 0.0f : 0.12f);
        s.Frame();
    }
}
BENCHMARK(BM_FilthyPetFrame)->Unit(benchmark::kMicrosecond);

// One iteration is 60 frames, so the reported time is for a whole second of play, not for one
// frame.
void BM_ProfileBurstSecond(benchmark::State& state) {
    LooksScene s;
    // Three hats and five bodies share no factor, so the pairs repeat only after 15 changes:
    // change 7 gives hat_top with body_green.
    std::vector<std::string> hats = {"hat_party", "hat_top", "hat_crown"};
    std::vector<std::string> bodies = {"body_blue", "body_pink", "body_green", "body_yellow", "body_purple"};
    for (int i = 0; i < 30; ++i) s.Frame();
    // Kept outside the timed loop, so the sequence runs on from one iteration to the next.
    int change = 0;
    for (auto _ : state) {
        for (int f = 0; f < 60; ++f, ++change) {
            s.wearing->profile.Set(s.items->Find(hats[static_cast<size_t>(change) % hats.size()]));
            s.wearing->profile.Set(s.items->Find(bodies[static_cast<size_t>(change) % bodies.size()]));
            s.Frame();
        }
    }
}
BENCHMARK(BM_ProfileBurstSecond)->Unit(benchmark::kMillisecond);

}  // namespace
