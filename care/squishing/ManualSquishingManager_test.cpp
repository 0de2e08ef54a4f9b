// Squeezing the pet through the real input path: the engine's input simulator, the input service, and
// the scene's installers.
#include "care/squishing/ManualSquishingManager.h"

#include <gtest/gtest.h>

#include "care/mesh/UpdatableMeshExtensions.h"
#include "care/squishing/testing/SqueezeScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/statemachine/states/IdleState.h"

namespace Game::Care {
namespace {

using engine::Vector2;
using Game::Quorbeline::View::KeyPointType;
using Testing::SqueezeScene;

bool IsIdle(const SqueezeScene& s) {
    return dynamic_cast<Game::Quorbeline::StateMachine::States::IdleState*>(s.instance->StateMachine()->CurrentState().get());
}

TEST(ManualSquishingTest, TwoFingersPullBothCheeksAndTheBodyRestsThreeSecondsAfterTheLastLifts) {
    SqueezeScene s;
    const Vector2 left = s.ScreenOf(KeyPointType::CheekLeft), right = s.ScreenOf(KeyPointType::CheekRight);
    const Vector2 apart = (left - right) * (60 / (left - right).Magnitude());
    s.Down(0, left);
    s.Down(1, right);
    s.Drag(0, left, apart, 5);
    s.Drag(1, right, apart * -1, 5);
    ASSERT_EQ(s.squishing->HeldPointers(), 2);
    const int g0 = s.squishing->GroupOf(0), g1 = s.squishing->GroupOf(1);
    EXPECT_NE(g0, g1);
    EXPECT_TRUE(s.controller->IsHeld(g0) && s.controller->IsHeld(g1));
    EXPECT_EQ(s.controller->GetVerticesGroup(g0).front(), s.KeyVertex(KeyPointType::CheekLeft));
    EXPECT_EQ(s.Touches(), 2);
    s.Frames(20);
    const int leftCheek = s.KeyVertex(KeyPointType::CheekLeft), rightCheek = s.KeyVertex(KeyPointType::CheekRight);
    EXPECT_LT(s.Now(leftCheek).x, s.Rest(leftCheek).x - 1) << "pulled out to the left";
    EXPECT_GT(s.Now(rightCheek).x, s.Rest(rightCheek).x + 1) << "and to the right";

    s.Up(1);
    EXPECT_FALSE(s.controller->IsHeld(g1));
    EXPECT_EQ(s.Touches(), 1);
    s.Seconds(4);
    EXPECT_TRUE(s.mesh->IsUpdating()) << "one finger still holds";
    s.Up(0);
    EXPECT_EQ(s.squishing->HeldPointers(), 0);
    EXPECT_EQ(s.Touches(), 0);
    s.Seconds(2.5);
    EXPECT_TRUE(IsIdle(s));
    EXPECT_TRUE(s.mesh->IsUpdating()) << "settling";
    // A new touch within the settling keeps the body going past the first stop.
    s.Down(2, s.ScreenOf(KeyPointType::Nose));
    s.Up(2);
    s.Seconds(1);
    EXPECT_TRUE(s.mesh->IsUpdating()) << "the new touch's own 3 s run";
    s.Seconds(2.2);
    EXPECT_FALSE(s.mesh->IsUpdating());
}

TEST(ManualSquishingTest, TouchesOnUiOnEmptySpaceOrOnAStaticVertexGrabNothing) {
    SqueezeScene s;
    // The bottom of the body is held fixed by the updater.
    int fixed = -1;
    for (int v = 0; v < s.mesh->VerticesCount() && fixed < 0; ++v)
        if (UpdatableMeshExtensions::IsVertexStatic(*s.mesh, v) && s.Rest(v).z > 1) fixed = v;
    // A panel over the pet's mouth, as a screen's button would be.
    engine::UiFactory::CreateEventSystem();
    auto* canvas = engine::UiFactory::CreateCanvas("Screen", 0, {540, 960}, 0);
    auto* panel = engine::UiFactory::CreateImage("Panel", canvas->GetTransform(), engine::Color::Clear())->GetRectTransform();
    const Vector2 mouth = s.ScreenOf(KeyPointType::Mouth);
    panel->SetAnchors({0, 0}, {0, 0});
    panel->SetPivot({0.5f, 0.5f});
    panel->SetAnchoredPosition(mouth);
    panel->SetSizeDelta({60, 60});
    s.Frames(1);
    struct Case {
        const char* name;
        Vector2 at;
    };
    const Case cases[] = {
        {"empty space", s.Screen({SqueezeScene::kCameraSize * 0.5f, SqueezeScene::kCameraSize * 0.9f, 0})},
        {"a screen over the pet", mouth},
    };
    for (const Case& c : cases) {
        s.Down(0, c.at);
        s.Drag(0, c.at, {30, 30}, 3);
        EXPECT_EQ(s.squishing->HeldPointers(), 0) << c.name;
        EXPECT_EQ(s.Touches(), 0) << c.name;
        s.Up(0);
        EXPECT_FALSE(s.mesh->IsUpdating()) << c.name;
    }
    ASSERT_GE(fixed, 0);
    s.Down(0, s.Screen(s.World(fixed)));
    EXPECT_EQ(s.squishing->HeldPointers(), 0) << "a static vertex";
    s.Up(0);
    s.Down(0, s.ScreenOf(KeyPointType::Nose));
    EXPECT_EQ(s.squishing->HeldPointers(), 1) << "the same scene does squeeze";
}

}  // namespace
}  // namespace Game::Care
