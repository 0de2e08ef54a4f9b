/*
 * Checks that the override reaches only the renderer's own material, that removing the component
 * undoes it, and that an object without particles does no harm. A frame has to run after each
 * change, since that is when Start and the destruction take effect.
 */
#include "foundation/engine/rendering/ParticleSystemRenderQueueOverrider.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/testing/TestApp.h"

namespace Services::Rendering {
namespace {

TEST(ParticleSystemRenderQueueOverriderTest, SetsTheQueueOnTheRenderersOwnMaterialAndRestoresIt) {
    engine::testing::TestApp t;
    auto shared = std::make_shared<engine::Material>("Particles");
    // Differs from both the default 3000 and the 3100 set below, so each check shows which value
    // won.
    shared->SetRenderQueue(2500);
    engine::GameObject* sparks = engine::GameObject::Create("Sparks");
    sparks->AddComponent<engine::ParticleSystem>();  // brings its renderer
    auto* renderer = sparks->GetComponent<engine::ParticleSystemRenderer>();
    renderer->SetSharedMaterial(shared);
    auto* overrider = sparks->AddComponent<ParticleSystemRenderQueueOverrider>(3100);
    t.Frame();
    EXPECT_EQ(renderer->GetMaterial()->GetRenderQueue(), 3100);
    EXPECT_NE(renderer->GetMaterial(), shared);
    EXPECT_EQ(shared->GetRenderQueue(), 2500);

    // Held from before the destruction, so the check below reads the very material that was
    // changed. It returns to 2500, the queue it took over from the shared one.
    auto own = renderer->GetMaterial();
    engine::GameObject::Destroy(overrider);
    t.Frame();
    EXPECT_EQ(own->GetRenderQueue(), 2500);
}

TEST(ParticleSystemRenderQueueOverriderTest, DefaultsTo3000AndToleratesAnObjectWithoutParticles) {
    engine::testing::TestApp t;
    engine::GameObject* sparks = engine::GameObject::Create("Sparks");
    auto* renderer = sparks->AddComponent<engine::ParticleSystemRenderer>();
    sparks->AddComponent<ParticleSystemRenderQueueOverrider>();
    // Has no renderer, so Start only logs a warning; the test passes if the frame gets through.
    engine::GameObject::Create("Empty")->AddComponent<ParticleSystemRenderQueueOverrider>();
    t.Frame();
    EXPECT_EQ(renderer->GetMaterial()->GetRenderQueue(), 3000);
}

}  // namespace
}  // namespace Services::Rendering
