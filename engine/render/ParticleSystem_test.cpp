/*
 * Drives particle systems through a TestApp, by hand with Simulate or by running frames, and
 * checks counts, states and particle values. The fixture builds each system with a rate of 10 per
 * second, a lifetime of 5 seconds and a fixed seed, so expected counts can be worked out from
 * elapsed time. Tests that call Simulate themselves turn play on awake off, so that frames do not
 * advance the system as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // The object stays inactive until the settings and seed are in place, because playOnAwake has
    // to be set before activation wakes the component.
    ParticleSystem* Make(bool playOnAwake = true, Transform* parent = nullptr) {
        auto* go = GameObject::Create("Particles", parent, false);
        auto* ps = go->AddComponent<ParticleSystem>();
        auto& main = ps->Main();
        main.playOnAwake = playOnAwake;
        main.startLifetime = 5.0f;
        ps->Emission().rateOverTime = 10;
        ps->SetRandomSeed(7);
        go->SetActive(true);
        return ps;
    }
    testing::TestApp t_;
};

TEST_F(ParticleSystemTest, RateAndBurstsEmitOnSchedule) {
    ParticleSystem* ps = Make(false);
    ps->Simulate(1.0f);
    EXPECT_EQ(ps->ParticleCount(), 10) << "rate over one second";
    EXPECT_TRUE(ps->IsPaused()) << "Simulate leaves the system paused";

    ps->Emission().rateOverTime = 0;
    ps->Main().duration = 1.0f;
    // Five particles at 0, then three at 0.5 and three more at 0.6, as the second burst has two
    // cycles 0.1 apart.
    ps->Emission().bursts = {{0.0f, 5, 1, 0.01f}, {0.5f, 3, 2, 0.1f}};
    struct Step {
        float dt;
        int total;
    };
    ps->Simulate(0.25f);  // restart: the burst at 0
    EXPECT_EQ(ps->ParticleCount(), 5);
    // Cycle time runs 0.25, 0.55 (first three), 0.65 (next three), 0.95 (nothing due), then 1.05,
    // which wraps to 0.05 and fires the burst of five again. With a lifetime of 5 seconds no
    // particle dies meanwhile, so the totals only grow.
    const std::vector<Step> steps = {{0.3f, 8}, {0.1f, 11}, {0.3f, 11}, {0.1f, 16}};
    for (const auto& s : steps) {
        ps->Simulate(s.dt, true, false);
        EXPECT_EQ(ps->ParticleCount(), s.total) << "at cycle time " << ps->GetTime();
    }
}

TEST_F(ParticleSystemTest, PlayingStoppingPausingAndFinishing) {
    ParticleSystem* ps = Make(true);
    EXPECT_TRUE(ps->IsPlaying()) << "play on awake";
    ps->Main().loop = false;
    ps->Main().duration = 1.0f;
    ps->Main().startLifetime = 0.5f;
    t_.Seconds(0.5);
    EXPECT_GT(ps->ParticleCount(), 0);

    ps->Pause();
    const auto before = ps->Particles();
    t_.Frames(10);
    ASSERT_EQ(ps->Particles().size(), before.size());
    EXPECT_EQ(ps->Particles()[0].position, before[0].position) << "paused particles stand still";
    ps->Play();
    // Play resumes at about 0.5 seconds, so this ends near 1.1, past the cycle of 1 second.
    // Particles born just before its end live until about 1.5.
    t_.Seconds(0.6);
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_FALSE(ps->IsEmitting()) << "the single cycle is over";
    EXPECT_TRUE(ps->IsPlaying()) << "still playing while particles live";
    // At about 1.7 seconds the last particle has expired, and the system stops by itself.
    t_.Seconds(0.6);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->IsStopped());

    ps->Main().loop = true;
    ps->Play();
    t_.Seconds(0.3);
    ps->Stop();
    const int left = ps->ParticleCount();
    EXPECT_GT(left, 0);
    t_.Frames(2);
    // At most, not equal: old particles may expire during the two frames.
    EXPECT_LE(ps->ParticleCount(), left) << "no new particles after Stop";
    EXPECT_TRUE(ps->IsAlive()) << "particles already out live on";
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, SimulateByHandDrivesChildrenAndNothingElseAdvances) {
    ParticleSystem* parent = Make(false);
    ParticleSystem* child = Make(false, parent->GetTransform());
    for (int i = 0; i < 10; ++i) {
        t_.Frame();
        // Only the first pass restarts; ten steps of 0.1 then add up to one second, or 10
        // particles at the default rate. The frame before each step would add more if the systems
        // also ran on their own.
        parent->Simulate(0.1f, true, i == 0);
    }
    EXPECT_EQ(parent->ParticleCount(), 10);
    EXPECT_EQ(child->ParticleCount(), 10);
    const auto positions = child->Particles();
    t_.Frames(5);
    EXPECT_EQ(child->Particles()[3].position, positions[3].position) << "frames alone do not move it";
    parent->Simulate(0.5f, false, true);
    EXPECT_EQ(parent->ParticleCount(), 5) << "restart drops the old particles";
    EXPECT_EQ(child->ParticleCount(), 10) << "children left out";
    parent->Clear();
    // Clear includes children by default, so the child loses the 10 it kept above.
    EXPECT_EQ(child->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, MotionSpacesAndScriptFedParticles) {
    ParticleSystem* ps = Make(false);
    auto& main = ps->Main();
    // No start speed and no shape: the particle starts exactly at the emitter, and gravity alone
    // moves it.
    main.startSpeed = 0.0f;
    main.gravityModifier = 1.0f;
    main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->Shape().enabled = false;
    ps->GetTransform()->SetPosition({3, 0, 0});
    ps->Emit(1);
    ASSERT_EQ(ps->ParticleCount(), 1);
    EXPECT_EQ(ps->Particles()[0].position, Vector3(3, 0, 0)) << "world particles start at the emitter";
    // Keeps Simulate from adding particles, so index 0 remains the only one.
    ps->Emission().rateOverTime = 0;
    ps->Simulate(0.5f, true, false);
    EXPECT_NEAR(ps->Particles()[0].velocity.y, -9.81f * 0.5f, 1e-4f);
    ps->GetTransform()->SetPosition({-3, 0, 0});
    EXPECT_NEAR(ps->Particles()[0].position.x, 3, 1e-5f) << "world particles stay when the emitter moves";

    std::vector<Particle> buffer(4);
    for (int i = 0; i < 4; ++i) {
        buffer[static_cast<size_t>(i)].position = {static_cast<float>(i), 0, 0};
        buffer[static_cast<size_t>(i)].startColor = Color32(255, 0, 0, 255);
        buffer[static_cast<size_t>(i)].startSize3D = {0.5f, 1, 2};
        buffer[static_cast<size_t>(i)].startLifetime = 2;
        buffer[static_cast<size_t>(i)].remainingLifetime = 1;  // half way through
    }
    ps->SetParticles(buffer);
    std::vector<Particle> out(8);
    EXPECT_EQ(ps->GetParticles(out.data(), 8), 4);
    EXPECT_EQ(out[2].position, Vector3(2, 0, 0));
    ps->ColorOverLifetime().enabled = true;
    ps->SizeOverLifetime().enabled = true;
    // Half way through life the alpha multiplier is midway between 1 and 0, and the size factor
    // likewise, so z goes from 2 to 1.
    EXPECT_NEAR(ps->CurrentColor(out[0]).a, 0.5f, 1e-5f);
    EXPECT_NEAR(ps->CurrentSize(out[0]).z, 1.0f, 1e-5f);

    main.maxParticles = 6;
    // Four particles are live and the limit is 6, so only two of the ten requested fit.
    ps->Emit(10);
    EXPECT_EQ(ps->ParticleCount(), 6);
    ASSERT_NE(ps->GetComponent<ParticleSystemRenderer>(), nullptr) << "a renderer comes with the system";
}

TEST_F(ParticleSystemTest, FixedSeedsRepeat) {
    ParticleSystem* a = Make(false);
    ParticleSystem* b = Make(false);
    // Both systems already share seed 7 from Make, so equal settings must give equal positions.
    a->Shape().shapeType = b->Shape().shapeType = ParticleSystemShapeType::Sphere;
    a->Simulate(1.0f);
    b->Simulate(1.0f);
    ASSERT_EQ(a->ParticleCount(), b->ParticleCount());
    for (int i = 0; i < a->ParticleCount(); ++i)
        EXPECT_EQ(a->Particles()[i].position, b->Particles()[i].position);
    // Upper bound: a start within radius 1, plus speed 5 for at most one second, plus rounding
    // slack.
    for (const auto& p : a->Particles()) EXPECT_LE(p.position.Magnitude(), 1.0f + 5.0f * 1.0f + 1e-4f);
}

}  // namespace
}  // namespace engine
