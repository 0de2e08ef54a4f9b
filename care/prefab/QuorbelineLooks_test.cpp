// The pet as a player sees it, drawn offscreen: grime, flies and junk as its hygiene falls, and what it
// wears. Pixels are checked at chosen spots of the face, not whole pictures.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pet/keypoints/UpdateableMeshKeyPoint.h"
#include "care/prefab/QuorbelinePrefab.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/ObjectInjection.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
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

namespace Game::Care {
namespace {

using Game::Properties::Testing::PropertiesTestRun;
using Game::Quorbeline::View::KeyPointType;
namespace Customization = Game::Quorbeline::View::Customization;
namespace Visualizers = Game::Quorbeline::Visualizers;
using Wearing = Customization::Testing::FixedProfileProvider;

// The defaults are a clean blue pet without flies. Tests fill this by position, as in {washing,
// 1.0f, {"body_blue"}, true}, so the order of the fields matters.
struct Looks {
    float washing = 1, cleaning = 1;
    std::vector<std::string> wearing = {"body_blue"};
    bool flies = false;
};

// The pet with its need visualizers and customization, framed as the home scene frames it.
class LooksRig {
public:
    static constexpr int kWidth = 270, kHeight = 480;

    // Builds the scene, runs it and keeps one screenshot. It returns void because the ASSERT
    // macros leave the function with a plain return; a caller has to check for fatal failures
    // before using the rig.
    void Show(const Looks& looks) {
        // The last argument, 0, keeps a driver that the environment has already chosen.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        ASSERT_TRUE(run.testApp.app().Extension<engine::Graphics>().UseOffscreen(kWidth, kHeight, &error)) << error;
        // A fixed seed makes whatever draws from the shared generator repeat from run to run.
        engine::Random::Shared().Seed(11);
        run.testApp.app().Extension<engine::TaskScheduler>();
        run.service->Bootstrap();
        // The modifiers go before the levels are set, so that they do not shift the chosen levels
        // while the frames run.
        for (const auto& modifier : run.service->GetPropertyModifiers({})) run.service->RemovePropertyModifier(modifier);
        Set<Game::Properties::WashingProperty>(looks.washing);
        Set<Game::Properties::CleaningProperty>(looks.cleaning);

        auto* cameraObject = engine::GameObject::Create("Camera");
        // The pet stands at the origin with its face towards positive z, so the camera looks back
        // along negative z. The user target at z 30 lies between the two.
        cameraObject->GetTransform()->SetPosition({0, 3, 40});
        cameraObject->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0, 0, -1}));
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(12);
        // The hat test compares against this same colour, so a change here has to be made there as
        // well.
        camera->SetBackgroundColor(engine::Color(0.8f, 0.9f, 0.84f));
        auto* sun = engine::GameObject::Create("Sun");
        sun->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0.35f, -0.6f, -0.72f}));
        auto* light = sun->AddComponent<engine::Light>();

        // Static, so the body is loaded once and shared by the rigs of all tests in the process.
        // The customization items are loaded per rig because they take that rig's own catalog.
        static const auto body = QuorbelineBody::Load(PET_ASSETS_DIR);
        auto& catalog = run.testApp.app().Extension<engine::AssetCatalog>();
        const auto items = Customization::CustomizationItemsSet::Load(PET_ASSETS_DIR, nullptr, &catalog);
        for (const auto& id : looks.wearing) ASSERT_TRUE(wearing->profile.Set(items->Find(id))) << id;
        static const auto props = Visualizers::NeedPropsArt::Load(PET_ASSETS_DIR);

        pet = engine::Instantiate(QuorbelinePrefab::Create(body));
        ASSERT_TRUE(pet);
        view = pet->GetComponent<Game::Quorbeline::View::QuorbelineView>();
        auto* target = engine::GameObject::Create("UserTarget");
        target->GetTransform()->SetPosition({0, 1.5f, 30});
        scene = run.container->CreateSubContainer();
        scene->Install<::Services::Assets::AssetsServiceInstaller>();
        scene->Install(Game::Quorbeline::QuorbelineInstaller(view, light));
        scene->Install(Game::UserTarget::UserTargetInstaller(target->GetTransform(), 5.0f));
        scene->Install<Visualizers::DirtSpotPickerInstaller>();
        scene->Install(Visualizers::DirtTextureVisualizerInstaller(Visualizers::DirtMaskGenerator::Generate(1, 128, 7)));
        scene->Install(Visualizers::DirtVisualizerInstaller(props->Dirt()));
        // A test can resolve FliesVisualizer from the scene only when it asked for flies here.
        if (looks.flies) scene->Install(Visualizers::FliesVisualizerInstaller(props->Fly()));
        // What the home scene injects into the pet's whole tree, for what these pictures need.
        engine::InjectGameObject(*scene, view->Customization()->GetGameObject());
        // Everything is installed and the pet's customization injected before the container
        // starts.
        scene->Start();
        // The tick holds a bare pointer to the container, so it has to be removed before the
        // container goes; the destructor does so.
        tick = run.testApp.app().AddTick(engine::Phase::Update, engine::TickOrder::Tickables,
                                         [c = scene.get()] { c->Tick(); });
        started = true;
        view->Customization()->AddProvider(wearing);
        // Long enough for templates to load and grown-in pieces to settle.
        for (int i = 0; i < 150; ++i) {
            // Waiting for the catalog before each frame keeps the picture from depending on how
            // fast files load. The 150 frames of 1/60 second add up to 2.5 seconds of pet time.
            catalog.WaitIdle(1.0);
            run.testApp.Frame(1.0f / 60.0f);
        }
        // At, Mean and DarkPixels read this still. No frame runs after it, so the positions taken
        // from the live objects still match the picture.
        shot = run.testApp.app().Extension<engine::Graphics>().Screenshot();
        ASSERT_TRUE(shot);
    }
    // Show can leave early through an ASSERT, so the tick is removed only if it was added, and the
    // scene disposed only if it was made. The tick goes first because it calls into the scene.
    ~LooksRig() {
        if (started) run.testApp.app().RemoveTick(tick);
        if (scene) scene->Dispose();
    }
    template <class T>
    void Set(float level) {
        // UpdateLevelValue takes a change, not a level: going from 1 to 0.4 passes -0.6.
        auto& p = *run.Get<T>();
        p.UpdateLevelValue(level - p.Level().Value());
    }
    engine::Color At(engine::Vector3 world) const {
        // The fraction is cut off to get the pixel. There is no bounds check here, so callers pass
        // points that are on screen.
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return shot->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // The mean colour of a box of world half-size r round a point.
    engine::Color Mean(engine::Vector3 world, float r) const {
        const engine::Vector3 a = camera->WorldToScreenPoint(world - engine::Vector3(r, r, 0));
        const engine::Vector3 b = camera->WorldToScreenPoint(world + engine::Vector3(r, r, 0));
        engine::Color sum(0, 0, 0, 0);
        int n = 0;
        // Screen axes may run against the world axes, so the corners are sorted by min and max.
        // Both ends are included, so even a half-size of 0 reads one pixel.
        for (int y = static_cast<int>(std::min(a.y, b.y)); y <= static_cast<int>(std::max(a.y, b.y)); ++y)
            for (int x = static_cast<int>(std::min(a.x, b.x)); x <= static_cast<int>(std::max(a.x, b.x)); ++x) {
                const engine::Color c = shot->GetPixel(x, y);
                sum = engine::Color(sum.r + c.r, sum.g + c.g, sum.b + c.b, 1);
                ++n;
            }
        return n ? engine::Color(sum.r / n, sum.g / n, sum.b / n) : sum;
    }
    int DarkPixels() const {
        int dark = 0;
        // Each comparison adds 1 for a pixel darker than 0.3 and 0 for any other.
        for (int y = 0; y < shot->Height(); ++y)
            for (int x = 0; x < shot->Width(); ++x) dark += shot->GetPixel(x, y).Grayscale() < 0.3f;
        return dark;
    }
    engine::Vector3 KeyPoint(KeyPointType type) const { return view->GetKeyPoint(type)->GetTransform()->GetPosition(); }
    engine::Vector3 Part(const std::string& path) const {
        // The path repeats the object names that the prefab and the body's bones give, down to the
        // part's pivot, so renaming one of them means changing it here too.
        return pet->GetTransform()->Find("Rig/Root/Spine/Head/" + path)->GetPosition();
    }

    // Declared first and so destroyed last, after the scene container that was made from it. The
    // in-memory store keeps saved state from passing between rigs.
    PropertiesTestRun run{std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()),
                          PropertiesTestRun::kFirstStart, {{"hygieneMaxDirtSpots", 6}}};
    std::shared_ptr<Wearing> wearing = std::make_shared<Wearing>();
    engine::Camera* camera = nullptr;
    engine::GameObject* pet = nullptr;
    Game::Quorbeline::View::QuorbelineView* view = nullptr;
    std::shared_ptr<engine::Container> scene;
    engine::App::TickId tick{};
    bool started = false;
    std::shared_ptr<engine::Texture2D> shot;
};

// The sum of the differences in red, green and blue, from 0 for equal colours to 3 for black
// against white. Alpha is ignored. Colours (0.8, 0.9, 0.84) and (0.7, 0.9, 0.8) are 0.14 apart.
float Distance(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Draws a pet with the given looks and hands it to check; one pet at a time.
template <class F>
void Draw(const Looks& looks, F&& check) {
    // The rig is gone when Draw returns, so check has to copy out whatever the test compares
    // later. If Show fails, check is not called.
    LooksRig rig;
    ASSERT_NO_FATAL_FAILURE(rig.Show(looks));
    check(rig);
}

TEST(QuorbelineLooksTest, GrimeCoversTheBodyAtWashingZeroAndNotAtOne) {
    std::vector<engine::Color> forehead;
    for (float washing : {1.0f, 0.0f})
        Draw({washing, 1.0f}, [&](LooksRig& r) {
            forehead.push_back(r.Mean(r.KeyPoint(KeyPointType::ForeheadCenter) + engine::Vector3(0, 1.5f, 0), 1.5f));
        });
    // A failed Draw leaves the list short, and this stops the test before it indexes a missing
    // colour.
    ASSERT_EQ(forehead.size(), 2u);
    EXPECT_GT(forehead[0].b, forehead[0].r + 0.15f) << "a clean blue body";
    EXPECT_LT(forehead[1].Grayscale(), forehead[0].Grayscale() - 0.04f) << "grime darkens it";
}

TEST(QuorbelineLooksTest, FliesBuzzInFrontOfAFilthyPetOnly) {
    std::vector<int> dark;
    // Flies are installed in both runs, so the washing level is the only difference between the
    // two pictures.
    for (float washing : {1.0f, 0.0f})
        Draw({washing, 1.0f, {"body_blue"}, true}, [&](LooksRig& r) {
            dark.push_back(r.DarkPixels());
            // This leaves only the callback; the loop goes on to the filthy pet.
            if (washing > 0) return;
            int seen = 0;
            for (const auto& ref : r.scene->Resolve<Visualizers::FliesVisualizer>()->Flies()) {
                Visualizers::Fly* fly = ref.Get();
                if (!fly) continue;
                const engine::Vector3 s = r.camera->WorldToScreenPoint(fly->GetTransform()->GetPosition());
                // A fly may be outside the picture, where there is no pixel to read. It is neither
                // checked nor counted.
                if (s.x < 0 || s.y < 0 || s.x >= LooksRig::kWidth || s.y >= LooksRig::kHeight) continue;
                ++seen;
                EXPECT_LT(r.At(fly->GetTransform()->GetPosition()).Grayscale(), 0.45f) << "a dark fly where it is";
            }
            EXPECT_GE(seen, 2) << "flies near the pet, on screen";
        });
    ASSERT_EQ(dark.size(), 2u);
    // The clean pet has dark pixels of its own, such as its brows, so its count serves as the
    // baseline.
    EXPECT_GT(dark[1], dark[0] + 40);
}

TEST(QuorbelineLooksTest, JunkSitsOnTheCheeksOfAPetThatNeedsCleaning) {
    std::vector<engine::Color> left, right;
    for (float cleaning : {1.0f, 0.0f})
        Draw({1.0f, cleaning}, [&](LooksRig& r) {
            // The piece stands out of the skin towards the player.
            left.push_back(r.Mean(r.KeyPoint(KeyPointType::CheekLeft), 0.35f));
            right.push_back(r.Mean(r.KeyPoint(KeyPointType::CheekRight), 0.35f));
        });
    ASSERT_EQ(left.size(), 2u);
    // Only the size of the change counts, not its direction, so junk of another colour passes too.
    // A shift of 0.09 in each channel gives 0.27, which is enough.
    EXPECT_GT(Distance(left[0], left[1]), 0.25f);
    EXPECT_GT(Distance(right[0], right[1]), 0.25f);
}

TEST(QuorbelineLooksTest, AWornHatShowsAboveTheHeadAndABodyItemColoursTheBody) {
    std::vector<engine::Color> above, body;
    for (const auto& wearing : std::vector<std::vector<std::string>>{{"body_blue"}, {"body_pink", "hat_top"}})
        Draw({1.0f, 1.0f, wearing}, [&](LooksRig& r) {
            // A fixed world point, not one relative to the head: it has to stay clear of the bare
            // head and inside the hat's crown.
            above.push_back(r.Mean({0, 9.0f, 0}, 0.4f));
            body.push_back(r.Mean(r.KeyPoint(KeyPointType::ForeheadCenter) + engine::Vector3(0, 1.5f, 0), 1.0f));
        });
    ASSERT_EQ(above.size(), 2u);
    const engine::Color background(0.8f, 0.9f, 0.84f);
    EXPECT_LT(Distance(above[0], background), 0.06f) << "nothing above a bare head";
    EXPECT_LT(above[1].Grayscale(), 0.35f) << "the top hat's dark crown";
    EXPECT_GT(body[0].b, body[0].r + 0.15f) << "blue";
    EXPECT_GT(body[1].r, body[1].g + 0.15f) << "pink";
}

TEST(QuorbelineLooksTest, WornBrowsReplaceTheBuiltInOnes) {
    std::vector<engine::Color> brow;
    for (const auto& wearing : std::vector<std::vector<std::string>>{{"body_blue"}, {"body_blue", "brows_bushy"}})
        Draw({1.0f, 1.0f, wearing}, [&](LooksRig& r) {
            brow.push_back(r.At(r.Part("BrowL")));
            auto* builtIn = r.pet->GetTransform()->Find("Rig/Root/Spine/Head/BrowL/Lift/Tilt/Mesh");
            ASSERT_NE(builtIn, nullptr);
            // An outfit of one item is the body colour alone, where the built-in brow shows; with
            // two items the worn brows must have switched it off.
            EXPECT_EQ(builtIn->GetGameObject()->GetComponent<engine::Renderer>()->IsEnabled(), wearing.size() == 1);
        });
    ASSERT_EQ(brow.size(), 2u);
    // Both are dark; the built-in ones are a cool purple, the bushy ones a warm brown.
    EXPECT_GT(brow[0].b, brow[0].r);
    EXPECT_GT(brow[1].r, brow[1].b);
}

}  // namespace
}  // namespace Game::Care
