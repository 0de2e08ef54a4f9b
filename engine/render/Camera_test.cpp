/*
 * Checks the camera's conversions on a 400 by 200 screen. One test sends screen points to the
 * world and back for both projections, with several poses and sub-viewports. Another compares
 * against positions worked out by hand, and the last follows which camera counts as main while
 * tags, enabled state and active state change. The fixture owns the app the cameras live in, and
 * Make builds a posed camera on its own object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

void ExpectVec(Vector3 got, Vector3 want, float tol, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.z, want.z, tol) << what;
}

class CameraTest : public ::testing::Test {
protected:
    // The 2:1 screen is built into the expected numbers below, so another size means working them
    // out again.
    CameraTest() { t_.app().Extension<Graphics>().UseNull(400, 200); }

    Camera* Make(Vector3 pos, Quaternion rot, bool ortho) {
        auto* go = GameObject::Create("Camera");
        go->GetTransform()->SetPositionAndRotation(pos, rot);
        auto* c = go->AddComponent<Camera>();
        c->SetOrthographic(ortho);
        return c;
    }

    testing::TestApp t_;
};

TEST_F(CameraTest, ScreenAndWorldRoundTripsForBothProjections) {
    struct Case {
        const char* name;
        bool ortho;
        Vector3 position;
        Vector3 euler;
        Rect viewport;
    };
    const std::vector<Case> cases = {
        {"perspective at rest", false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        {"perspective turned and tilted", false, {3, 2, -4}, {20, -35, 10}, {0, 0, 1, 1}},
        {"perspective in a sub-viewport", false, {0, 1, -6}, {0, 15, 0}, {0.5f, 0.25f, 0.5f, 0.5f}},
        {"orthographic at rest", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        {"orthographic looking down", true, {1, 10, 0}, {90, 0, 0}, {0, 0, 1, 1}},
        {"orthographic in a sub-viewport", true, {-2, 0, -5}, {0, 30, 0}, {0.1f, 0.1f, 0.3f, 0.8f}},
    };
    const std::vector<Vector3> screenPoints = {{200, 100, 5}, {0, 0, 2}, {399, 199, 12.5f}, {37, 150, 0.7f}};
    for (const auto& c : cases) {
        Camera* cam = Make(c.position, Quaternion::Euler(c.euler), c.ortho);
        cam->SetRect(c.viewport);
        const Rect px = cam->GetPixelRect();
        for (Vector3 s : screenPoints) {
            // The samples are written for the full screen and squeezed into the camera's rect. For
            // the rect (0.5, 0.25, 0.5, 0.5) the pixel rect is (200, 50, 200, 100), so (200, 100)
            // becomes (300, 100).
            s.x = px.x + s.x / 400.0f * px.width;
            s.y = px.y + s.y / 200.0f * px.height;
            const std::string what =
                std::string(c.name) + " at (" + std::to_string(s.x) + ", " + std::to_string(s.y) + ")";
            const Vector3 world = cam->ScreenToWorldPoint(s);
            ExpectVec(cam->WorldToScreenPoint(world), s, 1e-2f, what + " world->screen");
            // z is the distance along the camera's forward axis.
            EXPECT_NEAR(Vector3::Dot(world - c.position, cam->GetTransform()->Forward()), s.z, 1e-3f) << what;
            // The ray through a screen point passes through every world point under it.
            const Ray ray = cam->ScreenPointToRay(s);
            const Vector3 along = world - ray.origin;
            // A cross product near zero means the point lies on the ray's line; the dot product
            // below then checks that it lies ahead of the origin.
            EXPECT_LT(Vector3::Cross(along, ray.direction).Magnitude(), 1e-3f) << what << " ray";
            // A point closer than the near plane would lie behind the ray's origin. The sample
            // depths run from 0.7 to 12.5, beyond the default near distance of 0.3.
            if (s.z > cam->GetNearClipPlane()) {
                EXPECT_GT(Vector3::Dot(along, ray.direction), 0) << what << " ray ahead";
            }
            ExpectVec(cam->ViewportToScreenPoint(cam->ScreenToViewportPoint(s)), s, 1e-3f,
                      what + " viewport");
        }
        if (c.ortho) {
            // Parallel rays for orthographic cameras.
            EXPECT_LT(
                (cam->ScreenPointToRay({0, 0, 0}).direction - cam->GetTransform()->Forward()).Magnitude(),
                1e-5f);
        }
        // Removed at once, so cameras from earlier cases do not pile up in the app.
        GameObject::DestroyImmediate(cam->GetGameObject());
    }
}

TEST_F(CameraTest, KnownProjections) {
    Camera* persp = Make({0, 0, -10}, Quaternion::Identity(), false);
    persp->SetFieldOfView(90);
    // At distance 10 a 90-degree vertical field spans 20 units over the 200-pixel height.
    ExpectVec(persp->WorldToScreenPoint({0, 0, 0}), {200, 100, 10}, 1e-3f, "centre");
    ExpectVec(persp->WorldToScreenPoint({0, 10, 0}), {200, 200, 10}, 1e-3f, "top edge");
    // At distance 10 the half height is 10 and the half width is 20, so x = 10 gives viewport 0.75
    // and pixel 300.
    ExpectVec(persp->WorldToScreenPoint({10, 0, 0}), {300, 100, 10}, 1e-3f, "x spans with the aspect");
    ExpectVec(persp->ScreenToWorldPoint({200, 100, 0}), {0, 0, -10}, 1e-4f, "depth 0 is the camera");
    EXPECT_FLOAT_EQ(persp->GetAspect(), 2.0f);

    Camera* ortho = Make({5, 0, -10}, Quaternion::Identity(), true);
    ortho->SetOrthographicSize(2);
    // Half height 2 and aspect 2 make a view 8 wide and 4 high around x = 5, so x runs from 1 to
    // 9. The depth is 3 - (-10) = 13.
    ExpectVec(ortho->WorldToScreenPoint({5, 2, 3}), {200, 200, 13}, 1e-3f, "ortho top");
    ExpectVec(ortho->WorldToScreenPoint({1, -2, 0}), {0, 0, 10}, 1e-3f, "ortho bottom-left");
    ExpectVec(ortho->ScreenToWorldPoint({400, 100, 0}), {9, 0, -10}, 1e-4f, "ortho right at depth 0");
    const Ray r = ortho->ScreenPointToRay({0, 200, 0});
    ExpectVec(r.origin, {1, 2, -10 + ortho->GetNearClipPlane()}, 1e-4f, "ortho ray starts on the near plane");

    auto rt = std::make_shared<RenderTexture>(64, 32);
    // The texture replaces the 400 by 200 screen as the base of the pixel rect.
    ortho->SetTargetTexture(rt);
    EXPECT_EQ(ortho->PixelWidth(), 64);
    EXPECT_EQ(ortho->PixelHeight(), 32);
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* other = Make({}, {}, false);
    Camera* main = Make({}, {}, false);
    EXPECT_EQ(Camera::Main(), nullptr) << "untagged cameras do not count";
    main->GetGameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    main->SetEnabled(true);
    main->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    main->GetGameObject()->SetActive(true);
    // other was created first, so main leading the list shows that depth 0 sorts before depth 5
    // whatever the creation order.
    other->SetDepth(5);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{main, other})) << "drawing order is by depth";
}

}  // namespace
}  // namespace engine
