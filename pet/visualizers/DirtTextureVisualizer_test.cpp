/*
 * Tests the grime in two ways: GetDirtiness alone against a table, and the visualizer in a
 * container scene with a renderer, a material and two variants of blank textures. The scene tests
 * set washing, advance frames of 1/60 second and read the material back. They compare texture
 * pointers, so the pixels do not matter.
 */
#include "pet/visualizers/DirtTextureVisualizer.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/KeyValueStore.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "pet/instance/QuorbelineInstaller.h"
#include "pet/instance/testing/PetTestRig.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "pet/visualizers/DirtTextureVisualizerInstaller.h"

namespace Game::Quorbeline::Visualizers {
namespace {

using Game::Properties::Testing::PropertiesTestRun;

TEST(DirtTextureVisualizerTest, WashingPicksTheMaskRowAndBlend) {
    struct Case {
        float washing;
        int row;
        float lerp;
    };
    // Each 0.1 of washing below 0.5 is one row, blended from 0 towards 1 across it; from 0.5 up
    // the result stays at row 0 with no blend.
    const std::vector<Case> cases = {
        {0.0f, 4, 0.0f},  {0.05f, 4, 0.5f}, {0.1f, 3, 0.0f}, {0.15f, 3, 0.5f}, {0.25f, 2, 0.5f},
        {0.35f, 1, 0.5f}, {0.45f, 0, 0.5f}, {0.5f, 0, 0.0f}, {0.6f, 0, 0.0f},  {1.0f, 0, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.washing);
        const auto d = DirtTextureVisualizer::GetDirtiness(c.washing);
        EXPECT_EQ(d.row, c.row);
        EXPECT_NEAR(d.lerp, c.lerp, 1e-4f);
        EXPECT_EQ(d.fullyClean, c.washing >= 0.5f);
    }
    const std::vector<DirtinessLevel> rows = {{1, -1, -1}, {2, 0, -1}, {3, 1, 0}, {4, 2, 1}, {5, 3, 2}};
    EXPECT_EQ(DirtTextureVisualizer::DirtinessLevels(), rows);
}

class DirtTextureSceneTest : public ::testing::Test {
protected:
    DirtTextureSceneTest() {
        engine::Random::Shared().Seed(3);
        run.testApp.app().Extension<engine::TaskScheduler>();
        run.service->Bootstrap();
        // Needs that hold still, so that only the test moves washing.
        for (const auto& modifier : run.service->GetPropertyModifiers({})) run.service->RemovePropertyModifier(modifier);
        auto* go = engine::GameObject::Create("Quorbeline");
        go->AddComponent<engine::Animator>()->SetController(
            engine::AnimatorController::Parse(Testing::kParametersOnlyGraph));
        renderer = go->AddComponent<engine::SkinnedMeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<engine::Material>(std::shared_ptr<const engine::Shader>()));
        auto* view = go->AddComponent<View::QuorbelineView>();
        view->SetRenderer(renderer);
        DirtMaskVariants variants;
        for (int v = 0; v < 2; ++v) {
            std::vector<std::shared_ptr<engine::Texture>> levels;
            for (int i = 0; i < 4; ++i) levels.push_back(std::make_shared<engine::Texture2D>(2, 2));
            textures.push_back(levels);
            variants.emplace_back(levels);
        }
        // A child of the run's container, so the visualizer works on the same washing property
        // that SetWashing changes.
        scene = run.container->CreateSubContainer();
        scene->Install(QuorbelineInstaller(view, nullptr));
        scene->Install(DirtTextureVisualizerInstaller(std::move(variants)));
    }
    ~DirtTextureSceneTest() override { scene->Dispose(); }

    // Washing is set before the scene starts, so the first level seen is the starting one and no
    // animation runs for it.
    void Start(float washing) {
        SetWashing(washing);
        scene->Start();
        visualizer = scene->Resolve<DirtTextureVisualizer>();
        Frame();
    }
    void SetWashing(float level) {
        auto& washing = *run.Get<Game::Properties::WashingProperty>();
        washing.UpdateLevelValue(level - washing.Level().Value());
    }
    void Frame() { run.testApp.Frame(1.0f / 60.0f); }
    void Seconds(float s) {
        // Rounds to whole frames: 0.65 seconds is 39 frames.
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) Frame();
    }
    engine::Material& Material() { return *renderer->GetMaterial(); }
    // Looks the texture up by the variant in use now, since the visualizer may draw another one
    // whenever it is clean.
    std::shared_ptr<engine::Texture> Mask(int index) {
        return textures[static_cast<size_t>(visualizer->CurrentDirtVariantIndex())][static_cast<size_t>(index)];
    }

    // Declared before the scene, so it is destroyed after it.
    PropertiesTestRun run{std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()),
                          PropertiesTestRun::kFirstStart};
    std::shared_ptr<engine::Container> scene;
    engine::SkinnedMeshRenderer* renderer = nullptr;
    std::vector<std::vector<std::shared_ptr<engine::Texture>>> textures;
    std::shared_ptr<DirtTextureVisualizer> visualizer;
};

TEST_F(DirtTextureSceneTest, AFilthyPetShowsTheHeaviestMasksAndACleanOneNone) {
    Start(0.0f);
    EXPECT_EQ(Material().GetTexture("_DirtMaskFrom"), Mask(3));
    EXPECT_EQ(Material().GetTexture("_DirtMaskTo"), Mask(2));
    EXPECT_NEAR(Material().GetFloat("_DirtMaskLerp"), 0.0f, 1e-3f);
    // Small steps up, each applied at once.
    for (float w = 0.05f; w <= 0.651f; w += 0.05f) {
        // Steps of 0.05 stay under the change of 0.1 that starts an animation; the loop's bound of
        // 0.651 leaves room for summed rounding.
        SetWashing(w);
        EXPECT_FALSE(visualizer->IsAnimating()) << w;
    }
    EXPECT_EQ(Material().GetTexture("_DirtMaskFrom"), nullptr);
    EXPECT_EQ(Material().GetTexture("_DirtMaskTo"), nullptr);
}

TEST_F(DirtTextureSceneTest, ABigDropAnimatesForAsManySecondsAsItMovesAndASmallOneLandsAtOnce) {
    Start(0.9f);
    SetWashing(0.2f);
    EXPECT_TRUE(visualizer->IsAnimating());
    // The tween starts from 0.9, still in the clean range, so no mask shows yet.
    EXPECT_EQ(Material().GetTexture("_DirtMaskFrom"), nullptr);
    Seconds(0.65f);
    EXPECT_TRUE(visualizer->IsAnimating());
    // After this 0.75 seconds have passed, more than the 0.7 that the change takes.
    Seconds(0.1f);
    EXPECT_FALSE(visualizer->IsAnimating());
    // Washing 0.2 doubles to 0.4, which is band 2, so row 2 with textures 1 and 0.
    EXPECT_EQ(Material().GetTexture("_DirtMaskFrom"), Mask(1));
    EXPECT_EQ(Material().GetTexture("_DirtMaskTo"), Mask(0));

    SetWashing(0.15f);
    EXPECT_FALSE(visualizer->IsAnimating());
    EXPECT_EQ(Material().GetTexture("_DirtMaskFrom"), Mask(2));
    EXPECT_NEAR(Material().GetFloat("_DirtMaskLerp"), 0.5f, 1e-2f);
}

TEST_F(DirtTextureSceneTest, ARinseDuringTheAnimationIsShownWhenItEnds) {
    Start(0.9f);
    SetWashing(0.2f);
    Seconds(0.2f);
    // Comes 0.2 seconds into a tween of 0.7, so it is dropped for the moment.
    SetWashing(1.0f);
    EXPECT_TRUE(visualizer->IsAnimating());
    // The first tween ends in this stretch and a second, 0.8 seconds long from 0.2 to 1, begins.
    Seconds(0.6f);
    // The rinse is caught up with an animation of its own, ending clean.
    Seconds(1.0f);
    EXPECT_FALSE(visualizer->IsAnimating());
    EXPECT_EQ(Material().GetTexture("_DirtMaskFrom"), nullptr);
    EXPECT_EQ(Material().GetTexture("_DirtMaskTo"), nullptr);
}

TEST_F(DirtTextureSceneTest, DisposingMidAnimationStopsIt) {
    Start(0.9f);
    SetWashing(0.0f);
    scene->Dispose();
    Seconds(1.0f);
    // The tween was killed before it reached a masked value, so the material still shows the clean
    // start.
    EXPECT_EQ(Material().GetTexture("_DirtMaskFrom"), nullptr);
    // Only OnAnimationEnd clears this flag, so the check needs the finish callback to run when the
    // tween is killed.
    EXPECT_FALSE(visualizer->IsAnimating());
}

}  // namespace
}  // namespace Game::Quorbeline::Visualizers
