/*
 * Drives bodies through whole app frames and compares the result with values worked out from the
 * integration formulas. Each frame is meant to run one physics step, so Steps(n) means n calls of
 * Integrate for an enabled body. Tests that look at one effect switch the others off first,
 * usually gravity, sometimes angular drag or the collider-based inertia. Expected numbers follow
 * the discrete scheme, not the exact motion, so a change to the order of operations in Integrate
 * shows up here.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// Frame time in seconds. The expected values assume it equals the dt that Integrate receives.
constexpr float kStep = 0.02f;

// One fixed step per frame.
class RigidbodyTest : public ::testing::Test {
protected:
    // Apart from its position the body keeps its defaults: mass 1, gravity on, no linear drag and
    // an angular drag of 0.05.
    Rigidbody* MakeBody(Vector3 position = {}) {
        GameObject* go = GameObject::Create("body");
        go->GetTransform()->SetPosition(position);
        return go->AddComponent<Rigidbody>();
    }
    void Steps(int n) { app_.Frames(n, kStep); }
    testing::TestApp app_;
};

// Velocity is updated before position, so n steps fall g * dt * dt * n * (n + 1) / 2. For 50 steps
// that is 9.81 * 0.0004 * 1275, about 5.003, against the exact 4.905.
TEST_F(RigidbodyTest, FallsHalfGTimesTSquaredWithinTheIntegratorsError) {
    Rigidbody* body = MakeBody({0, 10, 0});
    Steps(50);  // one second
    const float g = 9.81f;
    const float fallen = 10.0f - body->GetPosition().y;
    // Semi-implicit Euler overshoots the exact g t^2 / 2 by g dt t / 2.
    EXPECT_NEAR(fallen, g / 2, g * kStep / 2 + 1e-3f);
    EXPECT_GT(fallen, g / 2);
    EXPECT_NEAR(body->GetVelocity().y, -g, 1e-3f);
    EXPECT_FLOAT_EQ(body->GetPosition().x, 0.0f);

    // With neither gravity nor drag, the speed gained so far has to stay as it is.
    body->SetUseGravity(false);
    const Vector3 v = body->GetVelocity();
    Steps(5);
    EXPECT_NEAR(body->GetVelocity().y, v.y, 1e-5f);
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAndStepAndActOnce) {
    Physics::SetGravity(Vector3::Zero());
    struct Case {
        ForceMode mode;
        float expectedVelocity;  // after one step of a 2 kg body pushed with 10 along x
    };
    // The expected speeds are 0.1, 0.2, 5 and 10: only Force and Acceleration depend on the step,
    // and only Force and Impulse on the mass.
    const std::vector<Case> cases = {
        {ForceMode::Force, 10.0f / 2 * kStep},
        {ForceMode::Acceleration, 10.0f * kStep},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const auto& c : cases) {
        Rigidbody* body = MakeBody();
        body->SetMass(2);
        body->AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(body->GetVelocity(), Vector3::Zero()) << "forces wait for the step";
        Steps(1);
        EXPECT_NEAR(body->GetVelocity().x, c.expectedVelocity, 1e-5f) << static_cast<int>(c.mode);
        // The position already uses the new velocity, so Force moves the body 0.1 * 0.02 = 0.002
        // in its first step.
        EXPECT_NEAR(body->GetPosition().x, c.expectedVelocity * kStep, 1e-6f) << static_cast<int>(c.mode);
        // A second step without a new push must leave the speed unchanged, which shows that the
        // sums were cleared.
        Steps(1);
        EXPECT_NEAR(body->GetVelocity().x, c.expectedVelocity, 1e-5f) << "applied once";
        GameObject::DestroyImmediate(body->GetGameObject());
    }
}

TEST_F(RigidbodyTest, DragDampsVelocityEachStep) {
    Physics::SetGravity(Vector3::Zero());
    Rigidbody* body = MakeBody();
    body->SetDrag(1.0f);
    body->SetAngularDrag(2.0f);
    body->SetVelocity({10, 0, 0});
    body->SetAngularVelocity({0, 1, 0});
    Steps(10);
    // Each step divides by 1 + drag * dt, so ten steps leave 10 / 1.02^10, about 8.20, and a spin
    // of 1 / 1.04^10, about 0.676.
    EXPECT_NEAR(body->GetVelocity().x, 10.0f / std::pow(1.0f + kStep, 10.0f), 1e-4f);
    EXPECT_NEAR(body->GetAngularVelocity().y, 1.0f / std::pow(1.0f + 2 * kStep, 10.0f), 1e-5f);
}

TEST_F(RigidbodyTest, ConstraintsFreezeWorldAxes) {
    using C = RigidbodyConstraints;
    struct Case {
        std::string name;
        C constraints;
        bool movesX, movesY, turnsAboutZ, turnsAboutX;
    };
    const std::vector<Case> cases = {
        {"none", C::None, true, true, true, true},
        {"position y", C::FreezePositionY, true, false, true, true},
        {"position", C::FreezePosition, false, false, true, true},
        {"rotation z", C::FreezeRotationZ, true, true, false, true},
        {"rotation", C::FreezeRotation, true, true, false, false},
        {"all", C::FreezeAll, false, false, false, false},
        {"x position and x rotation", C::FreezePositionX | C::FreezeRotationX, false, true, true, false},
    };
    for (const auto& c : cases) {
        Rigidbody* body = MakeBody();
        body->SetConstraints(c.constraints);
        body->SetInertiaTensor({1, 1, 1});
        // Motion along x comes from this velocity and motion along y from gravity, so each
        // position axis has its own cause.
        body->SetVelocity({1, 0, 0});
        // VelocityChange is added without dividing by inertia: 1 rad/s about x and about z, less a
        // little damping, unless frozen.
        body->AddTorque({1, 0, 1}, ForceMode::VelocityChange);
        Steps(5);
        const Vector3 p = body->GetPosition();
        const Vector3 w = body->GetAngularVelocity();
        // A frozen axis has its velocity set to exactly zero before the position moves, so
        // comparing with 0 needs no tolerance.
        EXPECT_EQ(p.x != 0, c.movesX) << c.name;
        EXPECT_EQ(p.y != 0, c.movesY) << c.name;  // gravity
        EXPECT_EQ(w.z != 0, c.turnsAboutZ) << c.name;
        EXPECT_EQ(w.x != 0, c.turnsAboutX) << c.name;
        // An unfrozen spin covers about 0.1 rad in five steps, nearly 6 degrees, far above the
        // threshold.
        EXPECT_EQ(Quaternion::Angle(body->GetRotation(), Quaternion::Identity()) > 0.01f,
                  c.turnsAboutZ || c.turnsAboutX)
            << c.name;
        GameObject::DestroyImmediate(body->GetGameObject());
    }
}

TEST_F(RigidbodyTest, ForceAtAPointSpinsTheBodyTheLeftHandedWay) {
    Physics::SetGravity(Vector3::Zero());
    Rigidbody* body = MakeBody({0, 0, 0});
    body->SetInertiaTensor({1, 1, 1});
    // The default of 0.05 would bring the spin down to about 9.99, outside the tolerance below.
    body->SetAngularDrag(0);
    // Pushing up on the right-hand side turns Right towards Up: about +z.
    body->AddForceAtPosition({0, 10, 0}, {1, 0, 0}, ForceMode::Impulse);
    // The offset (1, 0, 0) crossed with (0, 10, 0) is (0, 0, 10); with unit inertia that is a spin
    // of 10 about z.
    Steps(1);
    EXPECT_NEAR(body->GetVelocity().y, 10.0f, 1e-5f);
    EXPECT_NEAR(body->GetAngularVelocity().z, 10.0f, 1e-4f);
    EXPECT_NEAR(body->GetAngularVelocity().x, 0.0f, 1e-6f);
    EXPECT_GT(body->GetTransform()->Right().y, 0.0f);
    // Turned by |w| dt = 0.2 rad.
    EXPECT_NEAR(Quaternion::Angle(body->GetRotation(), Quaternion::Identity()), 0.2f * Mathf::Rad2Deg, 1e-2f);
    // The centre has risen to y 0.2, so the offset is (1, -0.2, 0) and the spin adds (2, 10, 0).
    // Its y part joins the body's own 10.
    EXPECT_NEAR(body->GetPointVelocity({1, 0, 0}).y, 10.0f + 10.0f, 1e-3f);
}

TEST_F(RigidbodyTest, InertiaComesFromTheAttachedColliders) {
    Rigidbody* body = MakeBody();
    body->SetMass(3);
    // 1 m cube without colliders: m (1 + 1) / 12 on each axis.
    EXPECT_NEAR(body->GetInertiaTensor().x, 0.5f, 1e-6f);
    auto* box = body->GetGameObject()->AddComponent<BoxCollider>();
    box->SetSize({2, 4, 6});
    // The tensor is worked out on each call unless set, so the new box counts without a step in
    // between.
    const Vector3 i = body->GetInertiaTensor();
    EXPECT_NEAR(i.x, 3.0f / 12 * (16 + 36), 1e-4f);
    EXPECT_NEAR(i.y, 3.0f / 12 * (4 + 36), 1e-4f);
    EXPECT_NEAR(i.z, 3.0f / 12 * (4 + 16), 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodiesMoveOnlyWhenMoved) {
    Rigidbody* body = MakeBody({0, 5, 0});
    body->SetIsKinematic(true);
    body->AddForce({100, 0, 0}, ForceMode::Impulse);
    Steps(10);
    // Exact equality holds because Integrate does not write the Transform when nothing moved.
    EXPECT_EQ(body->GetPosition(), Vector3(0, 5, 0));

    body->MovePosition({1, 2, 3});
    body->MoveRotation(Quaternion::Euler(0, 90, 0));
    // The move calls only store targets; the pose changes inside Integrate.
    EXPECT_EQ(body->GetPosition(), Vector3(0, 5, 0)) << "applied at the next step";
    Steps(1);
    EXPECT_EQ(body->GetPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(Quaternion::Angle(body->GetRotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 1e-3f);

    // Back to dynamic: it falls from where it was put, and the Transform is its pose.
    body->SetIsKinematic(false);
    body->GetTransform()->SetPosition({0, 100, 0});
    // The velocity is still zero, since a kinematic step leaves it alone. One step falls 9.81 *
    // 0.02 * 0.02, about 0.004, which lies between the two bounds.
    Steps(1);
    EXPECT_LT(body->GetPosition().y, 100.0f);
    EXPECT_GT(body->GetPosition().y, 99.9f);
}

TEST_F(RigidbodyTest, DisabledOrInactiveBodiesAreNotIntegrated) {
    Rigidbody* off = MakeBody();
    off->SetEnabled(false);
    Rigidbody* hidden = MakeBody();
    hidden->GetGameObject()->SetActive(false);
    Steps(5);
    EXPECT_EQ(off->GetPosition(), Vector3::Zero());
    EXPECT_EQ(hidden->GetTransform()->GetPosition(), Vector3::Zero());
    // Enabling registers the body again, and one step is enough for gravity to move it.
    off->SetEnabled(true);
    Steps(1);
    EXPECT_LT(off->GetPosition().y, 0.0f);
}

TEST_F(RigidbodyTest, BadValuesAreRefusedWithAWarning) {
    Log::Capture log;
    Rigidbody* body = MakeBody();
    body->SetMass(0);
    body->SetMass(-1);
    body->AddForce({NAN, 0, 0});
    // One moment that is not positive refuses the whole tensor.
    body->SetInertiaTensor({1, 0, 1});
    EXPECT_EQ(body->GetMass(), 1.0f);
    // Two masses, one force and one tensor: each refused call logs exactly one warning.
    EXPECT_EQ(log.Count("warning"), 4);
    // The NaN force never reached the sums, so a real step must leave a finite position.
    Steps(1);
    EXPECT_TRUE(std::isfinite(body->GetPosition().x));
}

TEST_F(RigidbodyTest, TwoDimensionalBodyFallsInXYOnly) {
    GameObject* go = GameObject::Create("balloon");
    go->GetTransform()->SetPosition({100, 200, 7});
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetVelocity({50, 0});
    body->SetGravityScale(100);  // pixels
    Steps(50);
    const Vector3 p = go->GetTransform()->GetPosition();
    EXPECT_NEAR(p.x, 150.0f, 1e-2f);
    // Gravity is 981 units here, so the discrete fall exceeds the exact 490.5 by about 9.81; the
    // extra 0.1 allows for rounding.
    EXPECT_NEAR(200.0f - p.y, 981.0f / 2, 981.0f * kStep / 2 + 0.1f);
    EXPECT_EQ(p.z, 7.0f);

    body->SetIsKinematic(true);
    Steps(5);
    // The body still has its falling speed, but a kinematic step does not apply it.
    EXPECT_EQ(go->GetTransform()->GetPosition(), p);

    body->SetIsKinematic(false);
    body->SetGravityScale(1);
    // The speed kept from the fall must be cleared, or it would add to the impulse checked below.
    body->SetVelocity({});
    Physics2D::SetGravity({0, 0});
    body->AddForce({0, 10}, ForceMode2D::Impulse);
    body->SetAngularVelocity(90);
    Steps(1);
    EXPECT_NEAR(body->GetVelocity().y, 10.0f, 1e-5f);
    // The 2D spin is in degrees, so one step turns 90 * 0.02 = 1.8 without conversion.
    EXPECT_NEAR(go->GetTransform()->GetEulerAngles().z, 90 * kStep, 1e-3f);
}

}  // namespace
}  // namespace engine
