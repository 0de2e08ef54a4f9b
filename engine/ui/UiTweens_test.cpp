/*
 * Starts several tweens on one image, its group and a label, then moves the test clock and checks
 * the values midway and after the end. A second part destroys one target while another keeps
 * tweening, and finishes with a null target. The 400 by 400 null graphics must be set up before
 * the canvas is made.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

TEST(UiTweensTest, DriveUiPropertiesOfTheirTargets) {
    testing::TestApp t;
    t.app().Extension<Graphics>().UseNull(400, 400);
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0, {400, 400}, 0);
    Image* bar = UiFactory::CreateImage("Bar", canvas->GetTransform(), Color::White());
    bar->SetType(ImageType::Filled);
    bar->SetFillAmount(0);
    Text* label = UiFactory::CreateText("Label", canvas->GetTransform(), "", 20, Color::Black());
    RectTransform* rt = bar->GetRectTransform();
    auto* group = bar->GetGameObject()->AddComponent<CanvasGroup>();

    Tweens::FillAmount(bar, 0.75f, 0.2f).SetEase(Ease::Linear);
    Tweens::Counter(label, 0, 2500, 0.2f, true, "%").SetEase(Ease::Linear);
    Tweens::AnchorPos(rt, {40, -20}, 0.2f);
    Tweens::SizeDelta(rt, {300, 10}, 0.2f);
    Tweens::Fade(group, 0, 0.2f);
    Tweens::GraphicColor(bar, Color::Red(), 0.2f);
    EXPECT_EQ(label->GetText(), "0%") << "the counter shows its start at once";
    // Half of the 0.2 seconds, so linear fill is near 0.75 / 2 = 0.375; the tolerance allows for
    // frame steps.
    t.Seconds(0.1);
    EXPECT_NEAR(bar->GetFillAmount(), 0.375f, 0.05f);
    // Now 0.3 seconds in, past every duration, so the end values must match exactly.
    t.Seconds(0.2);
    EXPECT_EQ(bar->GetFillAmount(), 0.75f);
    EXPECT_EQ(label->GetText(), "2,500%");
    EXPECT_EQ(rt->GetAnchoredPosition(), Vector2(40, -20));
    EXPECT_EQ(rt->GetSizeDelta(), Vector2(300, 10));
    EXPECT_EQ(group->GetAlpha(), 0);
    EXPECT_EQ(bar->GetColor(), Color::Red());

    Tweens::Fade(static_cast<Graphic*>(label), 0.25f, 1);
    Tweens::AnchorPosY(rt, 100, 1);
    EXPECT_TRUE(Tweens::IsTweening(rt));
    GameObject::Destroy(bar->GetGameObject());  // its tween dies with it; the label's runs on
    // Outlasts the label's one-second fade, which must finish although the bar is gone.
    t.Seconds(1.5);
    EXPECT_EQ(label->GetAlpha(), 0.25f);
    // Starts capturing here so that the single error counted comes from the null image.
    Log::Capture log;
    EXPECT_FALSE(Tweens::FillAmount(nullptr, 1, 1).IsActive()) << "no image, no tween";
    EXPECT_EQ(log.Count("error"), 1);
}

}  // namespace
}  // namespace engine
