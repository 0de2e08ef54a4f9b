/*
 * Runs whole scenes in a test App and checks which trigger events reach which object, and when.
 * The fixture builds a trigger box and a moving sphere, each with a Recorder that writes what it
 * hears into one shared log, and the tests count or compare the entries. Most tests go through a
 * table of cases and destroy the scene's objects after each, so that no collider carries over into
 * the next.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// Frame length in seconds; a body at speed 5 moves 5 * 0.02 = 0.1 per frame.
constexpr float kStep = 0.02f;

// Writes "Enter other", "Stay other", "Exit other" into a shared log, prefixed with its object's name.
class Recorder : public Component, public ITriggerListener {
public:
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnTriggerEnter(Collider* other) override { Write("Enter", other); }
    void OnTriggerStay(Collider* other) override { Write("Stay", other); }
    void OnTriggerExit(Collider* other) override { Write("Exit", other); }

private:
    void Write(const char* what, Collider* other) {
        log_->push_back(GetGameObject()->GetName() + ": " + what + " " + other->GetGameObject()->GetName());
    }
    std::vector<std::string>* log_;
};

class Triggers : public ::testing::Test {
protected:
    // Without gravity the balls keep the velocity they are given and those at rest stay put. The
    // App member already exists when this body runs, so the static call has a world to act on.
    Triggers() { Physics::SetGravity(Vector3::Zero()); }

    // Created before the ball in the tests, so its collider is registered first and its listeners
    // hear each event first.
    BoxCollider* AddGate(Vector3 position = {}) {
        GameObject* go = GameObject::Create("gate");
        go->GetTransform()->SetPosition(position);
        go->AddComponent<Recorder>(&log_);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        return box;
    }
    // The sphere is solid and the body is on the same object, so the ball counts as a moving,
    // non-trigger partner for the gate.
    Rigidbody* AddBall(Vector3 position, Vector3 velocity) {
        GameObject* go = GameObject::Create("ball");
        go->GetTransform()->SetPosition(position);
        go->AddComponent<Recorder>(&log_);
        go->AddComponent<SphereCollider>()->SetRadius(0.1f);
        auto* body = go->AddComponent<Rigidbody>();
        body->SetVelocity(velocity);
        return body;
    }
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : log_) n += e == entry;
        return n;
    }
    // The expected counts rely on each frame of this length running exactly one physics step.
    void Steps(int n) { app_.Frames(n, kStep); }

    testing::TestApp app_;
    std::vector<std::string> log_;
};

TEST_F(Triggers, EnterStayExitAsABodyCrossesABoxAtSeveralSpeeds) {
    // The ball (radius 0.1) overlaps the unit gate while |x| <= 0.6. Only the positions after each
    // step count: there is no continuous detection, so a fast ball can step over the gate.
    struct Case {
        float speed;
        int overlappingSteps;
    };
    // All start at x = -3.05, which keeps the positions off the limits at -0.6 and 0.6. At speed
    // 5, step 25 gives -0.55 and step 36 gives 0.55, the first and last inside, so 36 - 25 + 1 =
    // 12 steps overlap.
    const std::vector<Case> cases = {
        {2.0f, 30},   // 0.04 per step: 1.2 / 0.04 steps inside
        {5.0f, 12},   // 0.1 per step
        {50.0f, 1},   // 1 per step: one position, x = -0.05, inside
        {100.0f, 0},  // 2 per step: from x = -1.05 straight to 0.95, skipping the gate
    };
    for (const auto& c : cases) {
        log_.clear();
        AddGate();
        Rigidbody* ball = AddBall({-3.05f, 0, 0}, {c.speed, 0, 0});
        // Enough steps to travel about 8 units, well past the gate; the extra one makes up for the
        // cast rounding down. At speed 100 that is 4 + 1 steps, ending at x = 6.95.
        for (int step = 1; step <= static_cast<int>(8.0f / (c.speed * kStep)) + 1; ++step) Steps(1);
        const int entered = c.overlappingSteps > 0 ? 1 : 0;
        EXPECT_EQ(Count("ball: Enter gate"), entered) << c.speed;
        EXPECT_EQ(Count("gate: Enter ball"), entered) << c.speed;
        // The first overlapping step reports Enter, so 12 steps give 11 Stays. The max keeps the
        // case that skips the gate at 0 instead of -1.
        EXPECT_EQ(Count("ball: Stay gate"), std::max(c.overlappingSteps - 1, 0)) << c.speed;
        EXPECT_EQ(Count("gate: Stay ball"), std::max(c.overlappingSteps - 1, 0)) << c.speed;
        EXPECT_EQ(Count("ball: Exit gate"), entered) << c.speed;
        EXPECT_EQ(Count("gate: Exit ball"), entered) << c.speed;
        if (entered) {
            EXPECT_NE(log_.front().find("Enter"), std::string::npos) << c.speed;
            EXPECT_NE(log_.back().find("Exit"), std::string::npos) << c.speed;
        }
        EXPECT_GT(ball->GetPosition().x, 1.0f);
        for (GameObject* root : app_.app().GetWorld().GetActiveScene().GetRootGameObjects())
            GameObject::DestroyImmediate(root);
    }
}

TEST_F(Triggers, ExitIsReportedAtOnceWhenEitherSideIsDisabledDeactivatedOrDestroyed) {
    struct Case {
        std::string name;
        void (*end)(BoxCollider* gate, Rigidbody* ball);
    };
    const std::vector<Case> cases = {
        {"gate collider disabled", [](BoxCollider* gate, Rigidbody*) { gate->SetEnabled(false); }},
        {"ball object deactivated",
         [](BoxCollider*, Rigidbody* ball) { ball->GetGameObject()->SetActive(false); }},
        {"gate destroyed now",
         [](BoxCollider* gate, Rigidbody*) { GameObject::DestroyImmediate(gate->GetGameObject()); }},
        {"ball collider destroyed now",
         [](BoxCollider*, Rigidbody* ball) {
             GameObject::DestroyImmediate(ball->GetGameObject()->GetComponent<SphereCollider>());
         }},
    };
    for (const auto& c : cases) {
        BoxCollider* gate = AddGate();
        Rigidbody* ball = AddBall({0, 0, 0}, {});
        // One step for Enter and one for Stay, so the pair is well established before it is ended.
        Steps(2);
        ASSERT_EQ(Count("ball: Enter gate"), 1) << c.name;
        log_.clear();
        // No step runs between this and the check, so the exits must come from the call itself.
        c.end(gate, ball);
        // Compared as a whole list, which also fixes the order: the gate's side first. Both sides
        // must hear it, including the one that was disabled or destroyed.
        EXPECT_EQ(log_, (std::vector<std::string>{"gate: Exit ball", "ball: Exit gate"})) << c.name;
        log_.clear();
        // The pair was removed along with the report, so later steps must not send a second Exit.
        Steps(2);
        EXPECT_TRUE(log_.empty()) << c.name;
        for (GameObject* root : app_.app().GetWorld().GetActiveScene().GetRootGameObjects())
            GameObject::DestroyImmediate(root);
        log_.clear();
    }
}

TEST_F(Triggers, DeferredDestroyFromACallbackReportsExitAtCleanup) {
    // A pickup that removes itself when touched.
    struct Pickup : Component, ITriggerListener {
        // Destroy is deferred, so the gate still exists while the rest of this event is delivered.
        void OnTriggerEnter(Collider*) override { GameObject::Destroy(GetGameObject()); }
    };
    BoxCollider* gate = AddGate();
    gate->GetGameObject()->AddComponent<Pickup>();
    AddBall({0, 0, 0}, {});
    // The gate's listeners run before the ball's, so the ball's Enter shows that the delivery goes
    // on after the Destroy call. Its Exit comes from the cleanup within the same frame.
    Steps(1);
    EXPECT_EQ(Count("ball: Enter gate"), 1);
    EXPECT_EQ(Count("ball: Exit gate"), 1);
    Steps(3);
    EXPECT_EQ(Count("ball: Stay gate"), 0);
}

TEST_F(Triggers, WhoTakesPart) {
    struct Case {
        std::string name;
        bool gateIsTrigger, gateHasBody, ballIsTrigger, ballHasBody;
        bool reports;
    };
    // A report needs a trigger on either side and a body on either side; it doesn't matter whether
    // one object has both.
    const std::vector<Case> cases = {
        {"trigger and body", true, false, false, true, true},
        {"trigger body and static collider", true, true, false, false, true},
        {"two triggers, one with a body", true, false, true, true, true},
        {"two solid bodies (no collision events)", false, true, false, true, false},
        {"trigger and static collider", true, false, false, false, false},
    };
    for (const auto& c : cases) {
        log_.clear();
        BoxCollider* gate = AddGate();
        gate->SetIsTrigger(c.gateIsTrigger);
        if (c.gateHasBody) gate->GetGameObject()->AddComponent<Rigidbody>();
        // At x = 0.3 the ball lies inside the gate's half width of 0.5, so each case overlaps and
        // only the flags decide.
        Rigidbody* ball = AddBall({0.3f, 0, 0}, {});
        ball->GetGameObject()->GetComponent<SphereCollider>()->SetIsTrigger(c.ballIsTrigger);
        // AddBall gives every ball a body, so the cases without one remove it before the first
        // step.
        if (!c.ballHasBody) GameObject::DestroyImmediate(ball);
        Steps(1);
        // Two when reported, one entry from each side.
        EXPECT_EQ(Count("ball: Enter gate") + Count("gate: Enter ball"), c.reports ? 2 : 0) << c.name;
        for (GameObject* root : app_.app().GetWorld().GetActiveScene().GetRootGameObjects())
            GameObject::DestroyImmediate(root);
    }
}

// The cart has the body but no collider, and the wheel has the collider but no body of its own, so
// events have to reach two objects.
TEST_F(Triggers, ChildCollidersReportToTheirBodysObjectAndTurnedShapesCount) {
    GameObject* cart = GameObject::Create("cart");
    cart->AddComponent<Recorder>(&log_);
    cart->AddComponent<Rigidbody>();
    GameObject* wheel = GameObject::Create("wheel", cart->GetTransform());
    wheel->GetTransform()->SetLocalPosition({2, 0, 0});
    wheel->AddComponent<Recorder>(&log_);
    auto* capsule = wheel->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.1f);
    capsule->SetHeight(1.0f);
    capsule->SetDirection(0);

    // A thin gate turned 45 degrees about y, at the wheel's position: it crosses the capsule's middle.
    BoxCollider* gate = AddGate({2, 0, 0});
    gate->SetSize({1, 1, 0.05f});
    gate->GetTransform()->SetRotation(Quaternion::Euler(0, 45, 0));
    Steps(1);
    EXPECT_EQ(Count("wheel: Enter gate"), 1);
    // The cart hears of it through its body. Exactly one entry each shows that neither object is
    // told twice.
    EXPECT_EQ(Count("cart: Enter gate"), 1);
    // The gate is given the collider that touched it, so it logs the wheel and not the cart.
    EXPECT_EQ(Count("gate: Enter wheel"), 1);

    // Moved up by the body's Transform: the capsule clears the gate.
    cart->GetTransform()->SetPosition({0, 0.7f, 0});
    // The wheel moves with its parent to y = 0.7. The capsule lies flat with radius 0.1, so its
    // underside is at 0.6, above the gate's top at 0.5.
    Steps(1);
    EXPECT_EQ(Count("cart: Exit gate"), 1);
    EXPECT_EQ(Count("gate: Exit wheel"), 1);
}

}  // namespace
}  // namespace engine
