/*
 * Runs the animation components under a TestApp, moving time on by set amounts and checking alpha,
 * position, scale or texture rectangle at chosen moments. Objects whose components need values
 * first are created inactive, so that SetActive(true) starts the animation with the configuration
 * already in place. Checks in mid-motion allow a wide margin, and checks of end states a narrow
 * one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/animations/AnimatedSpawn.h"
#include "ui/kit/animations/ComponentFadeAnimation.h"
#include "ui/kit/animations/ComponentOffsetAnimation.h"
#include "ui/kit/animations/ComponentScaleAnimation.h"
#include "ui/kit/animations/PatternOffsetAnimation.h"

namespace UI::Kit::Animations {
namespace {

TEST(AnimationsTest, AFadeRestartsFromItsStartOnEveryEnable) {
    engine::testing::TestApp t;
    engine::GameObject* go = engine::GameObject::Create("Fading", nullptr, false);
    auto* fade = go->AddComponent<ComponentFadeAnimation>();
    fade->duration = 0.4f;
    // Linear makes the values in between easy to work out: 0.2 s of a 0.4 s fade is alpha 0.5. The
    // default OutBack would not give that.
    fade->ease = engine::Ease::Linear;
    fade->PlayBackwards();  // nothing yet: no sequence
    go->SetActive(true);
    auto* group = go->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group->GetAlpha(), 0);
    t.Seconds(0.2f);
    EXPECT_NEAR(group->GetAlpha(), 0.5f, 0.06f);
    // Off and on again halfway through the fade. Play kills the old sequence and sets alpha to 0,
    // so 0.1 s later it is 0.1 / 0.4 = 0.25; carried on from the middle it would be near 0.75.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(group->GetAlpha(), 0) << "restarted from fromAlpha";
    t.Seconds(0.1f);
    EXPECT_NEAR(group->GetAlpha(), 0.25f, 0.06f) << "the unfinished fade is gone, not fighting the new one";
    t.Seconds(0.4f);
    EXPECT_NEAR(group->GetAlpha(), 1, 1e-3f);
    // The sequence has finished by now, but it is kept alive for this call, and 0.5 s is enough to
    // run the 0.4 s fade back.
    fade->PlayBackwards();
    t.Seconds(0.5f);
    EXPECT_NEAR(group->GetAlpha(), 0, 1e-3f) << "backwards to the start state";
}

TEST(AnimationsTest, OffsetAndScaleMembersEndWhereTheObjectWasMade) {
    engine::testing::TestApp t;
    engine::GameObject* go = engine::GameObject::Create("Moving", nullptr, false);
    // Set before activation, because Awake records this position as the resting place. The slide
    // then starts at y = 20 - 100 = -80.
    go->GetTransform()->SetLocalPosition({10, 20, 0});
    auto* offset = go->AddComponent<ComponentOffsetAnimation>();
    offset->fromOffset = {0, -100, 0};
    offset->delay = 0.2f;
    go->AddComponent<ComponentScaleAnimation>();
    go->SetActive(true);
    EXPECT_NEAR(go->GetTransform()->GetLocalPosition().y, -80, 1e-3f);
    EXPECT_NEAR(go->GetTransform()->GetLocalScale().x, 0, 1e-3f);
    t.Seconds(0.1f);
    EXPECT_NEAR(go->GetTransform()->GetLocalPosition().y, -80, 1e-3f) << "still in its delay";
    // 0.7 s have passed in all, beyond the 0.2 s delay plus the default 0.3 s duration.
    t.Seconds(0.6f);
    EXPECT_NEAR(go->GetTransform()->GetLocalPosition().y, 20, 1e-3f);
    EXPECT_NEAR(go->GetTransform()->GetLocalScale().x, 1, 1e-3f);
}

TEST(AnimationsTest, APatternScrollsByItsSpeedAndStandsStillWithoutDirection) {
    engine::testing::TestApp t;
    auto make = [](const char* name, engine::Vector2 direction) {
        engine::RectTransform* rect = engine::RectTransform::Create(name);
        // Twice as wide as high, so a pattern size of 4 must give a rectangle height of 100 / 200
        // * 4 = 2.
        rect->SetSizeDelta({200, 100});
        auto* image = rect->GetGameObject()->AddComponent<engine::RawImage>();
        rect->GetGameObject()->AddComponent<PatternOffsetAnimation>()->Setup(image, direction, 0.5f, 4);
        return image;
    };
    engine::RawImage* moving = make("Moving", {1, 0});
    engine::RawImage* still = make("Still", {0, 0});
    t.Seconds(1.0f);
    EXPECT_NEAR(moving->GetUVRect().x, 0.5f, 0.02f);
    EXPECT_NEAR(moving->GetUVRect().width, 4, 1e-3f);
    EXPECT_NEAR(moving->GetUVRect().height, 2, 1e-3f) << "the pattern keeps its aspect";
    EXPECT_EQ(still->GetUVRect().x, 0);
    EXPECT_EQ(still->GetUVRect().y, 0);
}

TEST(AnimationsTest, ASpawnSlidesToItsEndPointAfterItsDelay) {
    engine::testing::TestApp t;
    engine::GameObject* go = engine::GameObject::Create("Spawn", nullptr, false);
    go->AddComponent<AnimatedSpawn>()->Setup(AnimatedSpawn::Direction::Horizontal, 300, 0.2f, 500);
    go->SetActive(true);
    // Still inside the 500 ms delay; the next step reaches 0.9 s, past the end of the slide at 0.7
    // s.
    t.Seconds(0.4f);
    EXPECT_EQ(go->GetTransform()->GetLocalPosition().x, 0);
    t.Seconds(0.5f);
    EXPECT_NEAR(go->GetTransform()->GetLocalPosition().x, 300, 1e-3f);
}

}  // namespace
}  // namespace UI::Kit::Animations
