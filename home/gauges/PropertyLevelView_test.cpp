/*
 * Exercises a single gauge without a scene or a pet: mood properties are made by hand, and
 * simulated time drives the tweens. Where a test must know whether a tween was started, it calls
 * Tweens::Kill and reads the number stopped, which also ends that tween. The cases cover rounding
 * and colour bounds, redraws per whole percent, size changes, and the jump with its claim on the
 * gaze.
 */
#include "home/gauges/PropertyLevelView.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "home/gauges/BottomPanelPrefab.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/usertarget/UserTargetManager.h"

namespace UI::Scenes::Quorbeline::Components::PropertyLevel {
namespace {

using Game::Contexts::ContextController::ContextType;

// A mood gauge as the home scene builds it: fills from 35 % and 65 % up over a fill from 0 %.
class PropertyLevelViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* parent = engine::RectTransform::Create("Row");
        view = BottomPanel::BottomPanelPrefab::Gauge(parent->GetTransform(), ContextType::Mood);
        rect = view->GetGameObject()->GetComponent<engine::RectTransform>();
        app.Frame();
    }
    engine::Image* FillImage(const char* name) const {
        return view->GetTransform()->Find(name)->GetGameObject()->GetComponent<engine::Image>();
    }

    engine::testing::TestApp app;
    PropertyLevelView* view = nullptr;
    engine::RectTransform* rect = nullptr;
};

TEST_F(PropertyLevelViewTest, TheWholePercentRoundedUpPicksTheColoursAndOneFillTarget) {
    struct Case {
        float progress;
        int percent;
        bool middle, full;
    };
    // 0.641 rounds up to 65 and lands exactly on the upper bound, which counts as reached; 0.421
    // becomes 43, between the bounds 35 and 65.
    for (const Case& c : {Case{0.421f, 43, true, false}, Case{0.f, 0, false, false}, Case{1.f, 100, true, true},
                          Case{0.641f, 65, true, true}}) {
        SCOPED_TRACE(c.progress);
        auto* parent = engine::RectTransform::Create("Row");
        // A fresh gauge per case is needed because a view keeps the first property it is given.
        auto* gauge = BottomPanel::BottomPanelPrefab::Gauge(parent->GetTransform(), ContextType::Mood);
        app.Frame();
        gauge->SetProperty(std::make_shared<Game::Properties::MoodProperty>(c.progress));
        // Longer than the 0.2 s fill tween, so the amounts read below are final.
        app.Seconds(0.3);
        EXPECT_EQ(gauge->ShownPercent(), c.percent);
        auto image = [&](const char* name) {
            return gauge->GetTransform()->Find(name)->GetGameObject()->GetComponent<engine::Image>();
        };
        EXPECT_TRUE(image("FillLow")->GetGameObject()->ActiveSelf()) << "its bound is 0";
        EXPECT_EQ(image("FillMiddle")->GetGameObject()->ActiveSelf(), c.middle);
        EXPECT_EQ(image("FillFull")->GetGameObject()->ActiveSelf(), c.full);
        // Shown from a 6 % sliver up to full.
        const float fill = 0.06f + 0.94f * static_cast<float>(c.percent) / 100.0f;
        // Hidden fills are checked too, since all three are tweened to the same amount.
        for (const char* name : {"FillLow", "FillMiddle", "FillFull"}) EXPECT_NEAR(image(name)->GetFillAmount(), fill, 1e-4f) << name;
        engine::GameObject::Destroy(parent->GetGameObject());
    }
}

TEST_F(PropertyLevelViewTest, DrainWithinOnePercentStartsNoNewTweenAndTheFirstNeedStaysBound) {
    auto mood = std::make_shared<Game::Properties::MoodProperty>(0.5f);
    view->SetProperty(mood);
    // Lets the tween from the first binding finish, so that the count below can come from the
    // drains alone.
    app.Seconds(0.3);
    mood->UpdateLevelValue(-0.002f);  // 49.8 -> 50
    mood->UpdateLevelValue(-0.003f);  // 49.5 -> 50
    EXPECT_EQ(engine::Tweens::Kill(FillImage("FillFull")), 0) << "still 50 %";
    mood->UpdateLevelValue(-0.004f);  // 49.1 -> 50
    mood->UpdateLevelValue(-0.002f);  // 48.9 -> 49
    mood->UpdateLevelValue(-0.001f);  // 48.8 -> 49
    // Crossing to 49 started one tween; the further drain to 48.8 still rounds to 49 and added
    // none.
    EXPECT_EQ(engine::Tweens::Kill(FillImage("FillFull")), 1);
    EXPECT_EQ(view->ShownPercent(), 49);

    auto other = std::make_shared<Game::Properties::MoodProperty>(0.1f);
    view->SetProperty(other);
    // Takes the second property from 10 % to 60 %, which would show at once if the view listened
    // to it.
    other->UpdateLevelValue(0.5f);
    EXPECT_EQ(view->ShownPercent(), 49) << "a second need is ignored";
    // The first property is still followed: 48.8 - 20 = 28.8, shown as 29.
    mood->UpdateLevelValue(-0.2f);
    EXPECT_EQ(view->ShownPercent(), 29);
}

TEST_F(PropertyLevelViewTest, SetActiveTweensTheSizeOnlyOnAChange) {
    view->SetActive(true);
    view->SetActive(true);
    // One tween for two calls, as the second found the state unchanged. Killing it leaves the size
    // where it was.
    EXPECT_EQ(engine::Tweens::Kill(rect), 1);
    view->SetActive(false);
    app.Seconds(0.4);
    EXPECT_EQ(rect->GetSizeDelta(), PropertyLevelView::NOT_ACTIVE_SIZE);
    view->SetActive(true);
    // Half of the 0.3 s size tween.
    app.Seconds(0.15);
    view->SetActive(false);  // halfway: shrinks back from where it was
    app.Seconds(0.4);
    EXPECT_EQ(rect->GetSizeDelta(), PropertyLevelView::NOT_ACTIVE_SIZE);
    view->SetActive(true);
    app.Seconds(0.4);
    EXPECT_EQ(rect->GetSizeDelta(), PropertyLevelView::ACTIVE_SIZE);
    EXPECT_TRUE(view->IsActive());
}

TEST_F(PropertyLevelViewTest, AHighlightJumpsThreeTimesOnceAndReleasesThePetsGaze) {
    auto* target = engine::GameObject::Create("UserTarget");
    auto manager = std::make_shared<Game::UserTarget::UserTargetManager>(engine::Ref(target->GetTransform()), 5.0f);
    auto* camera = engine::GameObject::Create("GameplayCamera")->AddComponent<engine::Camera>();
    // A gameplay camera is enough to create the gaze provider; the UI camera may be null.
    view->SetGaze(manager, nullptr, camera);
    const float y = rect->GetAnchoredPosition().y;

    view->Highlight();
    EXPECT_EQ(manager->ProviderCount(), 1u);
    // The length of the first upward leg.
    app.Seconds(0.25);
    EXPECT_NEAR(rect->GetAnchoredPosition().y, y + PropertyLevelView::kJumpHeight, 1.5f) << "at the top";
    app.Seconds(1.0);
    view->Highlight();  // neither restarts nor extends the 3.15 s jump
    // 0.25 + 1.0 + 1.8 = 3.05 s, just short of the end at 3.15 s; the next 0.2 s pass it.
    app.Seconds(1.8);
    EXPECT_TRUE(view->IsHighlighted());
    app.Seconds(0.2);
    EXPECT_FALSE(view->IsHighlighted());
    EXPECT_EQ(manager->ProviderCount(), 0u);
    // Back at the starting height, so repeated highlights do not make the gauge drift.
    EXPECT_NEAR(rect->GetAnchoredPosition().y, y, 1e-3f);

    // A new jump is accepted because the end of the first cleared the highlighted flag.
    view->Highlight();
    app.Seconds(0.5);
    ASSERT_EQ(manager->ProviderCount(), 1u);
    // Destroyed 0.5 s into the jump, so the release has to come from OnDestroy and not from the
    // sequence running out.
    engine::GameObject::Destroy(view->GetGameObject());
    app.Frame();
    EXPECT_EQ(manager->ProviderCount(), 0u) << "released with its gauge";
}

}  // namespace
}  // namespace UI::Scenes::Quorbeline::Components::PropertyLevel
