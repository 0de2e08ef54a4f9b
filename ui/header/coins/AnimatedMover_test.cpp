/*
 * Runs one panel through a chain of moves on the test app's clock and checks its position, scale
 * and task completion. The two table cases share the panel, so the second starts where the first
 * ended. The last part interrupts a long move with a return to the start.
 */
#include "ui/header/coins/AnimatedMover.h"

#include <gtest/gtest.h>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/RectTransform.h"

namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel {
namespace {

TEST(AnimatedMoverTest, AMoveStretchesAlongItsMainAxisAndSettlesAtTheTarget) {
    engine::testing::TestApp app;
    engine::RectTransform* rect = engine::RectTransform::Create("Panel", nullptr);
    // Set before the mover is added; the return at the end is expected to come back to this point.
    rect->SetAnchoredPosition({10, 20});
    auto* mover = rect->GetGameObject()->AddComponent<AnimatedMover>();
    mover->SetAnimationDuration(0.4f);
    struct Case {
        const char* what;
        engine::Vector2 to;
        bool vertical;
    };
    // From {10, 20} to {40, 300} is 30 across and 280 up, so y stretches; from there to {-200,
    // 250} is 240 across and 50 down, so x does.
    for (const Case& c : {Case{"mostly up", {40, 300}, true}, Case{"mostly sideways", {-200, 250}, false}}) {
        SCOPED_TRACE(c.what);
        engine::Task<> move = mover->MoveAnimated(c.to);
        app.Seconds(0.2);
        const engine::Vector3 mid = rect->GetTransform()->GetLocalScale();
        EXPECT_GT(c.vertical ? mid.y : mid.x, 1.2f) << "stretched at the half";
        EXPECT_FLOAT_EQ(c.vertical ? mid.x : mid.y, 1) << "the other axis untouched";
        EXPECT_FALSE(move.IsCompleted());
        // 0.2 s and 0.25 s together pass the 0.4 s duration.
        app.Seconds(0.25);
        EXPECT_TRUE(move.IsCompleted());
        EXPECT_NEAR(rect->GetAnchoredPosition().x, c.to.x, 1e-3f);
        EXPECT_NEAR(rect->GetAnchoredPosition().y, c.to.y, 1e-3f);
        EXPECT_NEAR(rect->GetTransform()->GetLocalScale().x, 1, 1e-3f);
        EXPECT_NEAR(rect->GetTransform()->GetLocalScale().y, 1, 1e-3f);
    }

    // A later move takes over from where the earlier one stands, along its own axis; the earlier one still
    // completes, and the panel ends unstretched.
    engine::Task<> first = mover->MoveAnimated({600, 250}, 1.0f);
    // Leaves the one-second move unfinished when the return starts.
    app.Seconds(0.3);
    engine::Task<> back = mover->ReturnToInitialPosition();
    app.Frames(1);
    EXPECT_TRUE(first.IsCompleted());
    app.Seconds(0.5);
    EXPECT_TRUE(back.IsCompleted());
    EXPECT_NEAR(rect->GetAnchoredPosition().x, 10, 1e-3f);
    EXPECT_NEAR(rect->GetAnchoredPosition().y, 20, 1e-3f);
    EXPECT_NEAR(rect->GetTransform()->GetLocalScale().x, 1, 1e-3f);
    EXPECT_NEAR(rect->GetTransform()->GetLocalScale().y, 1, 1e-3f);
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel
