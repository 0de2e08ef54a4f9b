/*
 * Checks the kit's value widgets in two ways. Pure functions, such as the bar's fill and the
 * countdown string, run through tables of inputs and expected results. Components are built on
 * real objects inside a TestApp, which advances frames or seconds so that updates, tweens and
 * delays can run between the checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/utils/timer/Timer.h"
#include "ui/kit/texts/PText.h"
#include "ui/kit/values/Counter.h"
#include "ui/kit/values/FloatingUIText.h"
#include "ui/kit/values/ProgressBar.h"
#include "ui/kit/values/TimerDisplayer.h"
#include "ui/kit/values/UICounter.h"

namespace UI::Kit::Values {
namespace {

struct BarCase {
    float current, minimum, maximum;
    bool reversed;
    float fill;
    // The sparkle sits on a circle of radius 30, starting at the top and going clockwise: x = 30
    // sin(360° x fill), y = 30 cos(360° x fill). A fill of 0.2 is 72°, which gives 28.53 and 9.27.
    float sparkleX, sparkleY;
};

TEST(ProgressBarTest, FillAndSparklePlaceFromTheRange) {
    const BarCase cases[] = {
        {0, 0, 100, false, 0, 0, 30},       // empty: the sparkle at the top
        {25, 0, 100, false, 0.25f, 30, 0},  // a quarter: clockwise to the right
        {50, 0, 100, false, 0.5f, 0, -30},
        {100, 0, 100, true, 0, 0, 30},                // reversed at the maximum: empty, at the top
        {5.0002f, 5, 5, false, 0.2f, 28.53f, 9.27f},  // an empty range: (current - min) x 1000
        {7, 5, 5, false, 1, 0, 30},                   // ... clamped by the image
    };
    for (const BarCase& c : cases) {
        const float fill =
            ProgressBar::FillAmount(ProgressBar::Progress(c.current, c.minimum, c.maximum), c.reversed);
        // The tolerance leaves room for the empty-range row: 5.0002f can be off by about
        // 0.00000024, which the factor of 1000 turns into 0.00024 of fill.
        EXPECT_NEAR(fill, c.fill, 1e-3f) << c.current << " in " << c.minimum << ".." << c.maximum;
        const engine::Vector3 at = ProgressBar::SparklePosition(fill);
        EXPECT_NEAR(at.x, c.sparkleX, 0.05f) << c.current;
        EXPECT_NEAR(at.y, c.sparkleY, 0.05f) << c.current;
    }
}

TEST(ProgressBarTest, AnimatedChangesMoveTheFillAndSparkleUntilTheLastOneEnds) {
    engine::testing::TestApp t;
    engine::GameObject* go = engine::GameObject::Create("Bar");
    auto* fill = go->AddComponent<engine::Image>();
    auto* sparkles =
        engine::GameObject::Create("Sparkles", go->GetTransform())->AddComponent<engine::ParticleSystem>();
    auto* bar = go->AddComponent<ProgressBar>();
    bar->Setup(fill, sparkles);
    t.Frame();
    // Setting the bar up and drawing a frame must not start the sparkles; only an animated change
    // does.
    EXPECT_FALSE(sparkles->IsPlaying());
    bar->ChangeAnimated(40);
    t.Seconds(0.1f);
    EXPECT_TRUE(sparkles->IsPlaying());
    // The second and third arguments replace the range, so 80 in 0..200 should settle at a fill of
    // 0.4.
    bar->ChangeAnimated(80, 0, 200);  // completes the first at once
    t.Seconds(0.3f);
    EXPECT_NEAR(fill->GetFillAmount(), 0.4f, 1e-3f);
    // This is 0.4 s after the first change but only 0.3 s after the second, so the sparkles' end
    // must be counted from the later one.
    EXPECT_TRUE(sparkles->IsPlaying()) << "the second change restarted the sparkle timer";
    t.Seconds(0.2f);
    EXPECT_FALSE(sparkles->IsPlaying());
    // The range of the last change still holds, so 200 is the maximum and fills the bar without
    // any animation call.
    bar->Current = 200;
    t.Frame();
    EXPECT_NEAR(fill->GetFillAmount(), 1, 1e-3f) << "set directly, shown within the frame";
}

TEST(TimerDisplayerTest, CountdownStringsPerFormat) {
    struct Case {
        std::int64_t ms;
        const char* format;
        const char* shown;
    };
    const Case cases[] = {
        {0, TimerDisplayerFormat::Default, "0:00"},
        {61'000, TimerDisplayerFormat::Default, "1:01"},
        {60'001, TimerDisplayerFormat::Default, "1:01"},  // rounded up
        {5'400'000, TimerDisplayerFormat::Default, "90:00"},
        {61'000, TimerDisplayerFormat::AdditionalZeroForMinutes, "01:01"},
        {3'599'500, TimerDisplayerFormat::WithHours, "01:00:00"},
        {3'725'000, TimerDisplayerFormat::WithHours, "01:02:05"},
        {-4'000, TimerDisplayerFormat::Default, "0:00"},  // past the end
        {-4'000, TimerDisplayerFormat::WithHours, "00:00:00"},
    };
    // The string depends only on the two arguments, so the table needs neither a component nor a
    // running app.
    for (const Case& c : cases) EXPECT_EQ(TimerDisplayer::TimeString(c.ms, c.format), c.shown) << c.ms;

    // The capture starts after the table, so the count of one covers just the unknown format
    // below.
    engine::Log::Capture log;
    EXPECT_EQ(TimerDisplayer::TimeString(61'000, "{0}m"), "");
    EXPECT_EQ(log.Count("error"), 1);
    EXPECT_NE(log.All().find("TimerDisplayerFormat not implemented!"), std::string::npos);
}

TEST(TimerDisplayerTest, FollowsItsTimerAndLeavesTheTextAloneWithoutOne) {
    engine::testing::TestApp t;
    engine::GameObject* go = engine::GameObject::Create("Countdown");
    auto* text = go->AddComponent<engine::Text>();
    text->SetText("--:--");
    auto* display = go->AddComponent<TimerDisplayer>();
    // Several frames without a timer prove that Update leaves the placeholder alone instead of
    // writing 0:00 over it.
    t.Frames(3);
    EXPECT_EQ(text->GetText(), "--:--");
    // The timer takes seconds: 75 is one minute and fifteen. If the frame below uses up some
    // milliseconds, rounding up still gives 1:15.
    auto timer = std::make_shared<Utils::Timers::Timer>(75);
    display->SetTimer(timer);
    t.Frame();
    EXPECT_EQ(text->GetText(), "1:15");
}

TEST(CountersTest, BadgeVisibilityAndCounterText) {
    engine::testing::TestApp t;
    struct Case {
        int count;
        bool single;
        bool shown;
    };
    // The badge shows from a count of 2, or from 1 when the single flag is set; zero hides it in
    // both modes.
    const Case cases[] = {{0, false, false}, {1, false, false}, {2, false, true},
                          {0, true, false},  {1, true, true},   {5, true, true}};
    engine::GameObject* go = engine::GameObject::Create("Badge");
    auto* image = go->AddComponent<engine::Image>();
    auto* text = engine::GameObject::Create("Count", go->GetTransform())->AddComponent<engine::Text>();
    auto* badge = go->AddComponent<Counter>();
    for (const Case& c : cases) {
        // The same image and text serve all the rows, so each call has to undo the visibility left
        // by the row before.
        badge->Setup(image, text, c.single);
        badge->SetCountText(c.count);
        EXPECT_EQ(image->IsEnabled(), c.shown) << c.count << (c.single ? " single" : "");
        EXPECT_EQ(text->IsEnabled(), c.shown) << c.count;
        // The number is written even while the badge is hidden.
        EXPECT_EQ(text->GetText(), std::to_string(c.count));
    }

    // The counter writes through a proxy that forwards to the same text the badge used, so the
    // result can be read there.
    auto* proxy = go->AddComponent<Texts::PText>();
    proxy->AddText(text);
    auto* counter = go->AddComponent<UICounter>();
    counter->SetText(proxy);
    counter->SetCounterText(2);
    EXPECT_EQ(text->GetText(), "2/3");
    counter->SetMaxValue(10);
    // The new maximum shows up in the returned string at once; no text is written by this call.
    EXPECT_EQ(counter->GetStringForCurrentText(7), "7/10");
}

TEST(FloatingUITextTest, FlashesThenFadesAndANewShowReplacesTheFade) {
    engine::testing::TestApp t;
    engine::GameObject* go = engine::GameObject::Create("Floating");
    auto* text = go->AddComponent<engine::Text>();
    auto* floating = go->AddComponent<FloatingUIText>();
    // The times checked below fit a wait of 300 ms followed by a fade of 0.2 s, so one showing
    // lasts 0.5 s.
    floating->Setup(300, 0.2f, engine::Ease::Linear);
    EXPECT_EQ(text->GetAlpha(), 0);
    floating->Show("+5");
    EXPECT_EQ(text->GetText(), "+5");
    EXPECT_EQ(text->GetAlpha(), 1);
    // At 0.4 s the wait is over and about half of the linear fade has run.
    t.Seconds(0.4f);
    EXPECT_LT(text->GetAlpha(), 1);
    floating->Show();
    EXPECT_EQ(text->GetAlpha(), 1) << "shown again at once";
    // The first fade would have ended 0.1 s into this stretch, so full alpha here means it was
    // dropped.
    t.Seconds(0.25f);
    EXPECT_EQ(text->GetAlpha(), 1) << "the old fade is gone; the new one waits its delay";
    // That makes 0.65 s since the second Show, past its whole 0.5 s.
    t.Seconds(0.4f);
    EXPECT_NEAR(text->GetAlpha(), 0, 1e-3f);
}

}  // namespace
}  // namespace UI::Kit::Values
