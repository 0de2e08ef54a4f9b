/*
 * Checks ray queries and the gravity setting against scenes small enough to work out by hand. The
 * fixture holds one TestApp and one ray from the origin along +z, and each test adds its own
 * colliders. The spheres have radius 0.5, so one centred at z is met at distance z - 0.5. Several
 * tests run Raycast and RaycastAll, or one query under changing settings, and compare collider
 * pointers, so they show which object was hit and not just that something was.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// Unit spheres on the z axis, created out of order so that order of creation is not order of distance.
class PhysicsQueries : public ::testing::Test {
protected:
    // Places the object and sets its layer before the collider is added. The returned pointer is
    // the identity the tests compare with RaycastHit::collider.
    SphereCollider* AddSphere(float z, int layer = 0) {
        GameObject* go = GameObject::Create("sphere at " + std::to_string(static_cast<int>(z)));
        go->GetTransform()->SetPosition({0, 0, z});
        go->SetLayer(layer);
        return go->AddComponent<SphereCollider>();
    }
    testing::TestApp app_;
    const Ray ray_{{0, 0, 0}, {0, 0, 1}};
};

TEST_F(PhysicsQueries, NearestAndAllSortedByDistance) {
    SphereCollider* far = AddSphere(6);
    SphereCollider* near = AddSphere(2);
    SphereCollider* middle = AddSphere(4);
    AddSphere(-3);  // behind the ray
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray_, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_FLOAT_EQ(hit.distance, 1.5f);
    EXPECT_TRUE(Physics::Raycast(ray_));
    // Shifted 5 along x, this ray passes well clear of spheres of radius 0.5 centred on the z
    // axis.
    EXPECT_FALSE(Physics::Raycast(Ray({5, 0, 0}, {0, 0, 1})));

    const auto all = Physics::RaycastAll(ray_);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, near);
    EXPECT_EQ(all[1].collider, middle);
    EXPECT_EQ(all[2].collider, far);
    EXPECT_FLOAT_EQ(all[2].distance, 5.5f);
}

TEST_F(PhysicsQueries, MaxDistanceAndLayerMasks) {
    // The layers get their names before the table below is built, because GetMask looks them up by
    // name there.
    ASSERT_TRUE(LayerMask::SetLayerName(8, "Dirt"));
    ASSERT_TRUE(LayerMask::SetLayerName(9, "Pot"));
    SphereCollider* plain = AddSphere(2);
    SphereCollider* dirt = AddSphere(4, 8);
    SphereCollider* pot = AddSphere(6, 9);
    SphereCollider* ignored = AddSphere(8, LayerMask::IgnoreRaycastLayer);
    struct Case {
        std::string name;
        float maxDistance;
        int mask;
        std::vector<Collider*> expected;
    };
    // The near faces lie at 1.5, 3.5, 5.5 and 7.5. A limit of 3.49 therefore stops before the
    // second sphere while 3.5 includes it: the maximum distance is inclusive.
    const std::vector<Case> cases = {
        {"defaults skip Ignore Raycast",
         Mathf::Infinity,
         LayerMask::DefaultRaycastLayers,
         {plain, dirt, pot}},
        {"all layers", Mathf::Infinity, LayerMask::AllLayers, {plain, dirt, pot, ignored}},
        {"one named layer", Mathf::Infinity, LayerMask::GetMask("Dirt"), {dirt}},
        {"two named layers", Mathf::Infinity, LayerMask::GetMask("Dirt", "Pot"), {dirt, pot}},
        {"empty mask", Mathf::Infinity, 0, {}},
        {"short of the second sphere", 3.49f, LayerMask::AllLayers, {plain}},
        {"exactly at the second sphere", 3.5f, LayerMask::AllLayers, {plain, dirt}},
        {"zero length", 0.0f, LayerMask::AllLayers, {}},
        {"negative length", -1.0f, LayerMask::AllLayers, {}},
        {"named layer beyond reach", 3.0f, LayerMask::GetMask("Pot"), {}},
    };
    for (const auto& c : cases) {
        const auto hits = Physics::RaycastAll(ray_, c.maxDistance, c.mask);
        std::vector<Collider*> got;
        for (const auto& h : hits) got.push_back(h.collider);
        // Comparing vectors checks the order as well as the members.
        EXPECT_EQ(got, c.expected) << c.name;
        RaycastHit nearest;
        // Raycast must agree with RaycastAll: true exactly when the list is not empty, with the
        // same first collider.
        EXPECT_EQ(Physics::Raycast(ray_, nearest, c.maxDistance, c.mask), !c.expected.empty()) << c.name;
        if (!c.expected.empty()) {
            EXPECT_EQ(nearest.collider, c.expected.front()) << c.name;
        }
    }
}

TEST_F(PhysicsQueries, InactiveDisabledDestroyedAndTriggerCollidersAreSkippedAsConfigured) {
    SphereCollider* a = AddSphere(2);
    SphereCollider* b = AddSphere(4);
    // Casts afresh on each call and turns a miss into null, so each change of state below can be
    // checked in one line.
    auto nearest = [&] {
        RaycastHit hit;
        return Physics::Raycast(ray_, hit) ? hit.collider : nullptr;
    };
    EXPECT_EQ(nearest(), a);
    a->SetEnabled(false);
    EXPECT_EQ(nearest(), b);
    a->SetEnabled(true);
    a->GetGameObject()->SetActive(false);
    EXPECT_EQ(nearest(), b);
    a->GetGameObject()->SetActive(true);
    EXPECT_EQ(nearest(), a);

    a->SetIsTrigger(true);
    EXPECT_EQ(nearest(), a);  // triggers are hit by default
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(nearest(), b);
    // This must be back on before the destroy check: a is still a trigger, so with the setting off
    // b would be returned whether or not a was gone.
    Physics::SetQueriesHitTriggers(true);

    GameObject::Destroy(a->GetGameObject());
    // The query comes after a full frame; nothing is asserted about the time between Destroy and
    // that frame.
    app_.Frame();
    EXPECT_EQ(nearest(), b);
    // A collider added to an inactive object is not hit until the object is activated.
    GameObject* hidden = GameObject::Create("hidden", nullptr, false);
    // At z 1.5 the box is nearer than b, so it would win at once if inactive objects took part.
    hidden->GetTransform()->SetPosition({0, 0, 1.5f});
    auto* late = hidden->AddComponent<BoxCollider>();
    EXPECT_EQ(nearest(), b);
    hidden->SetActive(true);
    EXPECT_EQ(nearest(), late);
}

TEST_F(PhysicsQueries, NonAllocKeepsTheNearestAndNeverWritesPastCapacity) {
    // The farthest sphere is created first, so a query that kept the first hits it found would
    // fail at capacities 1 and 2.
    for (float z : {8.0f, 2.0f, 6.0f, 4.0f}) AddSphere(z);
    RaycastHit canary;
    // No hit has a negative distance, so an entry that still holds -42 was not written.
    canary.distance = -42;
    struct Case {
        int capacity;
        int expected;
    };
    for (const Case c : std::vector<Case>{{0, 0}, {1, 1}, {2, 2}, {4, 4}, {6, 4}}) {
        // Larger than the largest capacity tried, so a write past the capacity still lands inside
        // the array and is noticed.
        RaycastHit buffer[8];
        for (auto& h : buffer) h = canary;
        const int n = Physics::RaycastNonAlloc(ray_, buffer, c.capacity);
        EXPECT_EQ(n, c.expected) << "capacity " << c.capacity;
        for (int i = 0; i < n; ++i)
            EXPECT_FLOAT_EQ(buffer[i].distance, 1.5f + 2.0f * i) << "capacity " << c.capacity;
        // Starts at n, not at the capacity: with room for 6 and 4 hits, entries 4 and 5 must be
        // untouched too.
        for (int i = n; i < 8; ++i)
            EXPECT_EQ(buffer[i].distance, -42)
                << "capacity " << c.capacity << ": entry " << i << " was written";
    }
    Log::Capture log;
    EXPECT_EQ(Physics::RaycastNonAlloc(ray_, nullptr, 4), 0);
    EXPECT_EQ(log.Count("error"), 1);
}

// Uses no fixture because it needs two apps in turn. The inner scope ends the first app before the
// second starts, and the changed gravity must not carry over.
TEST(PhysicsSettings, GravityDefaultAndPerApp) {
    {
        testing::TestApp app;
        EXPECT_EQ(Physics::GetGravity(), Vector3(0, -9.81f, 0));
        Physics::SetGravity({0, -1, 0});
        EXPECT_EQ(Physics::GetGravity(), Vector3(0, -1, 0));
    }
    testing::TestApp next;
    EXPECT_EQ(Physics::GetGravity(), Vector3(0, -9.81f, 0));
}

}  // namespace
}  // namespace engine
