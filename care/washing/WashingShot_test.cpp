// The wash as the player sees it, rendered offscreen on the real pet. PET_TEST_SHOTS=DIR keeps the pictures.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "care/prefab/testing/ShotProbe.h"
#include "care/washing/testing/RinseRig.h"

namespace Game::Care::Washing {
namespace {

using engine::Vector2;
using engine::Vector3;
using Game::Care::Testing::ShotProbe;

// A disc of bubbles over the face, in front of it, as the foam rides the nose.
std::vector<Vector3> FaceFoam() {
    std::vector<Vector3> points;
    for (float y = -2.8f; y <= 2.81f; y += 0.7f)
        for (float x = -2.8f; x <= 2.81f; x += 0.7f)
            if (x * x + y * y <= 9.2f) points.push_back({x, y, 1.2f});
    return points;
}

float Distance(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

void Keep(const engine::Texture2D& shot, const char* name) {
    if (const char* dir = std::getenv("PET_TEST_SHOTS")) shot.SavePNG(std::string(dir) + "/" + name);
}

TEST(WashingShotTest, TheLatherHidesTheNoseInTheSoapsColourAndAfterTheRinseTheSkinShowsAgain) {
    Testing::RinseRig rig(FaceFoam(), 0.3f, "", 360);
    ASSERT_TRUE(rig.offscreen);
    rig.Frames(3);
    const Vector3 nose = rig.Nose();
    const auto clean = rig.Shoot();
    const engine::Color skin = ShotProbe::At(*rig.camera, *clean, nose);

    const engine::Color lather{0.3f, 0.8f, 1.0f, 1};
    rig.Lather(lather);
    const auto soaped = rig.Shoot();
    Keep(*soaped, "washing-lathered.png");
    const engine::Color covered = ShotProbe::At(*rig.camera, *soaped, nose);
    EXPECT_GT(Distance(covered, skin), 0.3f) << "the foam hides the nose";
    EXPECT_LT(Distance(covered, lather), Distance(skin, lather)) << "in the soap's colour";

    // The shower held over the face, water running; rows across the foam until it is gone.
    rig.GrabAndTrack();
    bool shown = false;
    for (float y = nose.y + 4; y >= nose.y - 2 && rig.Lathered() > 0; y -= 1.0f) {
        for (float x : {-3.5f, 3.5f}) {
            rig.DragTo({x, y, 0}, 20, 5);
            if (!shown && rig.Lathered() < static_cast<int>(FaceFoam().size()) / 2) {
                Keep(*rig.Shoot(), "washing-shower.png");
                shown = true;
            }
        }
    }
    rig.Up();
    // What the water missed, the finger pops.
    for (int i = 0; i < static_cast<int>(FaceFoam().size()); ++i)
        if (rig.Bubble(i)->IsActive()) {
            rig.Tap(rig.Screen(rig.Bubble(i)->GetTransform()->GetPosition()));
            rig.Frames(2);
        }
    rig.Seconds(1.2);
    ASSERT_EQ(rig.Lathered(), 0);
    EXPECT_EQ(rig.finished, 1);
    const auto rinsed = rig.Shoot();
    Keep(*rinsed, "washing-rinsed.png");
    EXPECT_LT(Distance(ShotProbe::At(*rig.camera, *rinsed, nose), skin), 0.12f) << "skin again";
}

}  // namespace
}  // namespace Game::Care::Washing
