/*
 * Checks the managers through real containers and the scaled components through simulated frames.
 * The fixture builds a root container with a fake session registry, a scene container below it
 * and, on request, a child below the scene, so that two managers form a chain. Scales are set on
 * the managers, and pauses come either from a manager directly or from the registry. The component
 * tests then step frames, because a scale change shows on a body only after a fixed step.
 */
#include "foundation/utils/timescale/TimeScaleManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestApp.h"
#include "contracts/foundation/utils/events/Listener.h"
#include "foundation/utils/timescale/TimeScalableParticleSystem.h"
#include "foundation/utils/timescale/TimeScalableRigidbody.h"
#include "foundation/utils/timescale/TimeScaleInstaller.h"

namespace Utils::TimeScale {
namespace {

using Game::Services::MiniGames::IMiniGameHandler;
using Game::Services::MiniGames::IMiniGamesEventsProvider;
using Game::Services::MiniGames::IPauseHandler;
using Game::Services::MiniGames::IResumeHandler;

// The session's handler registry, as far as pause and resume go.
class FakeEventsProvider final : public IMiniGamesEventsProvider {
public:
    // The registry keeps plain pointers and owns nothing, so a handler must remove itself before
    // it is destroyed.
    void AddHandler(IMiniGameHandler& handler) override { handlers.push_back(&handler); }
    // Drops every entry for the handler; one that was not registered changes nothing.
    void RemoveHandler(IMiniGameHandler& handler) override {
        handlers.erase(std::remove(handlers.begin(), handlers.end(), &handler), handlers.end());
    }
    // Handlers without the pause interface are skipped. The list must not change during the loop,
    // since adding or removing would invalidate its iterators.
    void Pause() {
        for (auto* h : handlers)
            if (auto* p = dynamic_cast<IPauseHandler*>(h)) p->Pause().Forget();
    }
    void Resume() {
        for (auto* h : handlers)
            if (auto* r = dynamic_cast<IResumeHandler*>(h)) r->Resume().Forget();
    }
    std::vector<IMiniGameHandler*> handlers;
};

// Each test gets fresh containers. StartScene must run before StartChild, which creates its
// container from the scene.
class TimeScaleTest : public ::testing::Test {
protected:
    TimeScaleTest() {
        // Bound under the interface for the managers and under its own type for the tests, as a
        // single instance, so both sides work with the same handler list.
        root->Bind<IMiniGamesEventsProvider, FakeEventsProvider>().To<FakeEventsProvider>().AsSingle();
        provider = root->Resolve<FakeEventsProvider>();
    }
    ~TimeScaleTest() override {
        // The child goes first: its manager listens to the scene's manager and detaches from it on
        // disposal. Tests that dispose a container themselves also reset its pointer, which makes
        // this step skip it.
        if (child) child->Dispose();
        if (scene) scene->Dispose();
    }
    std::shared_ptr<TimeScaleManager> StartScene() {
        scene = root->CreateSubContainer();
        // The fixture's own installer is used, so that a test can call UpdateTimeScale on the one
        // that knows this scene.
        scene->Install(*installer);
        scene->Start();
        return scene->Resolve<TimeScaleManager>();
    }
    // The child gets an installer of its own, and therefore a second manager whose parent is the
    // scene's.
    std::shared_ptr<TimeScaleManager> StartChild() {
        child = scene->CreateSubContainer();
        child->Install<TimeScaleInstaller>();
        child->Start();
        return child->Resolve<TimeScaleManager>();
    }

    // Declared first, so it is built before the containers and destroyed after them.
    engine::testing::TestApp app;
    std::shared_ptr<engine::Container> root = std::make_shared<engine::Container>();
    std::shared_ptr<engine::Container> scene, child;
    std::shared_ptr<FakeEventsProvider> provider;
    std::shared_ptr<TimeScaleInstaller> installer = std::make_shared<TimeScaleInstaller>();
};

TEST_F(TimeScaleTest, ScalesMultiplyDownTheContainers) {
    struct Case {
        float parent, own, effective;
    };
    // The third number is the product of the first two: 0.5 x 2 gives 1, and a parent at 0 freezes
    // the child even at an own scale of 3.
    const std::vector<Case> cases = {{1, 1, 1}, {0.5f, 2, 1}, {0, 3, 0}, {2, 0.25f, 0.5f}};
    auto parent = StartScene();
    auto manager = StartChild();
    std::vector<float> fired;
    manager->OnTimeScaleChange().AddListener(
        Utils::Events::Listener<float>(this, [&](float s) { fired.push_back(s); }));
    for (const auto& c : cases) {
        parent->SetTimeScale(c.parent);
        manager->SetTimeScale(c.own);
        EXPECT_FLOAT_EQ(manager->TimeScale(), c.effective) << c.parent << " x " << c.own;
    }
    // A parent change reaches the child's listeners with the child's new effective scale.
    parent->SetTimeScale(0.5f);
    manager->SetTimeScale(2);
    // The two calls above were announced as well; clearing leaves only the change under test. With
    // an own scale of 2, the parent's move from 0.5 to 1 must give a single 2.
    fired.clear();
    parent->SetTimeScale(1);
    EXPECT_EQ(fired, (std::vector<float>{2}));

    // After the child's teardown it no longer follows.
    child->Dispose();
    // The test still holds the manager itself, so the silence checked below comes from Dispose and
    // not from the manager's destruction.
    child.reset();
    fired.clear();
    parent->SetTimeScale(0.25f);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimeScaleTest, RefusesNegativeAndNaNScales) {
    auto manager = StartScene();
    manager->SetTimeScale(0.5f);
    engine::Log::Capture log;
    // Both values must leave the earlier 0.5 in place and log one warning each, hence the count of
    // two.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        manager->SetTimeScale(bad);
        EXPECT_FLOAT_EQ(manager->TimeScale(), 0.5f);
    }
    EXPECT_EQ(log.Count("warning"), 2);
}

TEST_F(TimeScaleTest, PauseAndResumeRestoreTheOwnScaleEvenWhenPausedTwice) {
    auto parent = StartScene();
    auto manager = StartChild();
    // The manager is bound under three types but must register once; a double entry would make it
    // handle each session pause twice.
    ASSERT_EQ(std::count(provider->handlers.begin(), provider->handlers.end(),
                         static_cast<IMiniGameHandler*>(manager.get())),
              1);
    // The effective scale becomes 2 x 0.5 = 1, so a restored own scale can be told apart from the
    // effective one.
    parent->SetTimeScale(2);
    manager->SetTimeScale(0.5f);

    provider->Resume();  // no pause before it: nothing to restore
    EXPECT_FLOAT_EQ(manager->TimeScale(), 1.0f);

    manager->Pause().Forget();
    // Were the scale saved again here, it would be the frozen 0, and the resume below would bring
    // back 0 instead of 0.5.
    manager->Pause().Forget();
    EXPECT_FLOAT_EQ(manager->TimeScale(), 0.0f);
    manager->Resume().Forget();
    EXPECT_FLOAT_EQ(manager->TimeScale(), 1.0f) << "own 0.5 under parent 2";

    // The installer's manager follows the session too, and leaves the registry at teardown.
    provider->Pause();
    // The registry pauses both managers; the scene's own scale of 2 must return on resume.
    EXPECT_FLOAT_EQ(parent->TimeScale(), 0.0f);
    provider->Resume();
    EXPECT_FLOAT_EQ(parent->TimeScale(), 2.0f);
    // Resolves from the scene container, so it reaches the same manager that the test holds as
    // parent.
    installer->UpdateTimeScale(0.25f);
    EXPECT_FLOAT_EQ(parent->TimeScale(), 0.25f);
    child->Dispose();
    child.reset();
    scene->Dispose();
    scene.reset();
    // Both managers have to leave: an entry left behind would be a dangling pointer at the next
    // session pause.
    EXPECT_TRUE(provider->handlers.empty());
}

TEST_F(TimeScaleTest, AScaleSetWhilePausedWaitsForTheResume) {
    auto manager = StartScene();
    manager->SetTimeScale(0.1f);
    std::vector<float> fired;
    manager->OnTimeScaleChange().AddListener(Utils::Events::Listener<float>(this, [&](float s) { fired.push_back(s); }));
    manager->Pause().Forget();
    manager->SetTimeScale(1);  // a slow motion ending behind the quit dialog
    EXPECT_FLOAT_EQ(manager->TimeScale(), 0.0f) << "the game stays frozen";
    manager->Resume().Forget();
    EXPECT_FLOAT_EQ(manager->TimeScale(), 1.0f) << "the resume brings the scale set meanwhile";
    // The pause announces 0 and the resume 1. The scale set in between is only stored, so it adds
    // no entry.
    EXPECT_EQ(fired, (std::vector<float>{0, 1}));
}

// Adds game objects whose components receive the scene's manager; StartScene must run first, since
// injection uses the scene container.
class TimeScalableComponentsTest : public TimeScaleTest {
protected:
    template <class... C>
    engine::GameObject* Make() {
        // Created inactive and activated only after injection, because the body component
        // subscribes in OnEnable and skips that without a manager.
        auto* go = engine::GameObject::Create("scaled", nullptr, false);
        (go->AddComponent<C>(), ...);
        engine::InjectGameObject(*scene, go);
        go->SetActive(true);
        return go;
    }
    struct Body {
        engine::GameObject* go;
        engine::Rigidbody* body;
        TimeScalableRigidbody* scaled;
    };
    Body MakeBody() {
        auto* go = Make<engine::Rigidbody, TimeScalableRigidbody>();
        return {go, go->GetComponent<engine::Rigidbody>(), go->GetComponent<TimeScalableRigidbody>()};
    }
    static constexpr float kStep = 0.02f;  // one fixed step per frame
};

TEST_F(TimeScalableComponentsTest, BodyMovesAtTheScaledSpeedAndReadsUnscaled) {
    // Without gravity the body's speed changes only through the scale and the forces applied here.
    engine::Physics::SetGravity(engine::Vector3::Zero());
    auto manager = StartScene();
    auto [go, body, scaled] = MakeBody();
    body->SetMass(1);
    body->SetAngularDrag(0.1f);
    // Written through the component at scale 1, so the body holds the same 4.
    scaled->SetVelocity({4, 0, 0});
    app.Frame(kStep);
    EXPECT_FLOAT_EQ(body->GetVelocity().x, 4.0f);

    manager->SetTimeScale(0.5f);
    // The new scale waits for a fixed step. Then the body holds 4 x 0.5 = 2 and mass 1 / 0.5 = 2,
    // while the component still reads 4 and 1.
    app.Frame(kStep);
    EXPECT_FLOAT_EQ(body->GetVelocity().x, 2.0f);
    EXPECT_FLOAT_EQ(body->GetAngularDrag(), 0.05f);
    EXPECT_FLOAT_EQ(body->GetMass(), 2.0f);
    EXPECT_FLOAT_EQ(scaled->Velocity().x, 4.0f);
    EXPECT_FLOAT_EQ(scaled->Mass(), 1.0f);
    // Taken after the scale has been applied, so the next step should cover 2 x 0.02 = 0.04.
    const float x = go->GetTransform()->GetPosition().x;
    app.Frame(kStep);
    EXPECT_NEAR(go->GetTransform()->GetPosition().x - x, 2.0f * kStep, 1e-5f);

    // Forces are scaled by the newest scale.
    scaled->AddForce({10, 0, 0}, engine::ForceMode::VelocityChange);
    app.Frame(kStep);
    // The push of 10 is scaled to 5 and added to 2. VelocityChange ignores mass, so the doubled
    // mass plays no part.
    EXPECT_FLOAT_EQ(body->GetVelocity().x, 7.0f);
}

TEST_F(TimeScalableComponentsTest, FreezeCachesCancelsGravityAndThawRestoresExactly) {
    auto manager = StartScene();
    auto [go, body, scaled] = MakeBody();
    body->SetMass(2);
    body->SetDrag(0.3f);
    body->SetVelocity({4, 1, 0});
    body->SetAngularVelocity({0, 1, 0});
    app.Frame(kStep);
    // Read after a frame, because gravity and drag have already altered the starting values by
    // then.
    const engine::Vector3 before = body->GetVelocity();
    const engine::Vector3 spinBefore = body->GetAngularVelocity();

    manager->SetTimeScale(0);
    // This step moves the unscaled values into the cache and stops the body, so the component
    // still reports the old velocity and mass.
    app.Frame(kStep);
    EXPECT_TRUE(scaled->IsTimeScaleZero());
    EXPECT_EQ(body->GetVelocity(), engine::Vector3::Zero());
    EXPECT_EQ(body->GetAngularVelocity(), engine::Vector3::Zero());
    EXPECT_EQ(body->GetMass(), std::numeric_limits<float>::max());
    EXPECT_EQ(scaled->Velocity(), before);
    EXPECT_FLOAT_EQ(scaled->Mass(), 2.0f);
    const engine::Vector3 frozenAt = go->GetTransform()->GetPosition();
    // Ten steps let even a small leftover of gravity show up as movement.
    app.Frames(10, kStep);
    EXPECT_EQ(go->GetTransform()->GetPosition(), frozenAt) << "gravity is cancelled";

    manager->SetTimeScale(1);
    app.Frame(kStep);
    EXPECT_EQ(body->GetMass(), 2.0f);
    EXPECT_EQ(body->GetDrag(), 0.3f);
    // The spin is restored before the physics step of the same frame, which then damps it once by
    // angular drag; the expected value includes that damping.
    EXPECT_NEAR(body->GetAngularVelocity().y, spinBefore.y / (1 + body->GetAngularDrag() * kStep), 1e-6f);

    // A write while frozen is applied, times the new scale, when the scale returns.
    manager->SetTimeScale(0);
    app.Frame(kStep);
    scaled->SetVelocity({1, 0, 0});
    // Without drag the restored velocity is not damped in the step, so exactly 1 x 0.5 is left
    // along x.
    scaled->SetDrag(0);
    EXPECT_EQ(body->GetVelocity(), engine::Vector3::Zero());
    manager->SetTimeScale(0.5f);
    app.Frame(kStep);
    EXPECT_FLOAT_EQ(body->GetVelocity().x, 0.5f);
    // The unscaled mass is still 2, and 2 / 0.5 gives 4.
    EXPECT_FLOAT_EQ(body->GetMass(), 4.0f);
    // Gravity under scale 0.5 acts at a quarter of its strength.
    EXPECT_NEAR(body->GetVelocity().y, -9.81f * 0.25f * kStep, 1e-5f);
}

TEST_F(TimeScalableComponentsTest, ParticlesAdvanceByScaledTimeAndRestartAfterAStop) {
    auto manager = StartScene();
    auto* go = engine::GameObject::Create("particles", nullptr, false);
    auto* system = go->AddComponent<engine::ParticleSystem>();
    system->Emission().rateOverTime = 30;
    // A fixed seed keeps the emitted particles the same from run to run.
    system->SetRandomSeed(3);
    auto* scaled = go->AddComponent<TimeScalableParticleSystem>();
    engine::InjectGameObject(*scene, go);
    go->SetActive(true);
    EXPECT_FALSE(system->Main().playOnAwake) << "the engine never plays it by itself";

    const float dt = 1.0f / 60;
    // Six frames of 1/60 s at scale 1 advance the system by 6 dt, although it does not count as
    // playing.
    app.Frames(6);
    EXPECT_NEAR(system->GetTime(), 6 * dt, 1e-4f);
    EXPECT_FALSE(system->IsPlaying());

    manager->SetTimeScale(0.5f);
    // At half scale six more frames add only 3 dt, which makes 9 dt in all.
    app.Frames(6);
    EXPECT_NEAR(system->GetTime(), 9 * dt, 1e-4f);

    manager->SetTimeScale(0);
    // Counted before the frozen frames, so both emission and expiry would show as a difference.
    const int count = system->ParticleCount();
    app.Frames(6);
    EXPECT_NEAR(system->GetTime(), 9 * dt, 1e-4f) << "still at scale 0";
    EXPECT_EQ(system->ParticleCount(), count);

    manager->SetTimeScale(1);
    // The scale is back at 1 here, so it is the stop alone that holds the time at 9 dt.
    scaled->Stop();
    app.Frames(3);
    EXPECT_NEAR(system->GetTime(), 9 * dt, 1e-4f) << "frozen as it was";
    EXPECT_EQ(system->ParticleCount(), count);
    scaled->Play();
    // One frame after the play the time is a single dt and not 10 dt, which shows that it started
    // from zero.
    app.Frame();
    EXPECT_NEAR(system->GetTime(), dt, 1e-4f) << "a play after a stop starts over";
}

}  // namespace
}  // namespace Utils::TimeScale
