/*
 * Runs the bottom panel in a loaded home scene with a pet, from the pointer and the signal bus
 * through to the state of the gauges. SetUp leaves the scene in the mood context with its gauge
 * enlarged. From there one test taps gauges and follows the switch back to their sizes, and the
 * other fires need signals and looks at which gauge jumps.
 */
#include "home/gauges/BottomPanel.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "home/testing/ContextsTestBed.h"
#include "pet/instance/PropertyLevelRequireSignal.h"
#include "pet/needs/CleaningProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"

namespace UI::Scenes::Quorbeline::Components::BottomPanel {
namespace {

using Game::Contexts::ContextController::ContextType;
using Game::Home::Testing::ContextsTestBed;
using PropertyLevel::PropertyLevelView;

// The home scene with its pet, a pointer device and its panel; mood is the context shown.
class BottomPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        bed.app.app().Extension<engine::InputSystem>().SetScreenSize(540, 960);
        bed.LoadHome();
        engine::UiFactory::CreateEventSystem();
        panel = bed.home->Resolve<BottomPanel>();
        bed.Frames(2);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without mood as its starting point.
        ASSERT_EQ(bed.Await(bed.system->ActivateSpecificContext(ContextType::Mood, false)), "");
        bed.app.Seconds(0.5);
    }
    void Tap(ContextType type) {
        const auto c = panel->GetViewByType(type)->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
        bed.app.app().Extension<engine::InputSimulator>().Tap(
            (engine::Vector2(c[0].x, c[0].y) + engine::Vector2(c[2].x, c[2].y)) * 0.5f);
        // Covers both the switch, which runs as a task after the click, and the change of size
        // that follows from it.
        bed.app.Seconds(0.5);
    }
    ContextType Current() const {
        return bed.system->CurrentContext() ? bed.system->CurrentContext()->GetContextType() : ContextType::None;
    }
    void Require(std::shared_ptr<Game::Properties::AbstractProperty> property) {
        // Fires on the home scene's bus. The property may be null, which the second test uses on
        // purpose.
        bed.home->Resolve<engine::SignalBus>()->Fire(Game::Quorbeline::Signals::Generic::PropertyLevelRequireSignal{property});
    }

    // The pet is needed for the jump: without it the panel's subscription can fail with a warning
    // and the gauges never react. Declared before the panel, so that the panel's reference is
    // released first on teardown.
    ContextsTestBed bed{{.withPet = true}};
    std::shared_ptr<BottomPanel> panel;
};

TEST_F(BottomPanelTest, ATapOnAGaugeSwitchesThereAndMovesTheEnlargement) {
    PropertyLevelView* mood = panel->GetViewByType(ContextType::Mood);
    PropertyLevelView* satiety = panel->GetViewByType(ContextType::Satiety);
    ASSERT_TRUE(mood && satiety);
    EXPECT_TRUE(mood->IsActive());

    Tap(ContextType::Satiety);
    EXPECT_EQ(Current(), ContextType::Satiety);
    EXPECT_TRUE(satiety->IsActive());
    EXPECT_FALSE(mood->IsActive());
    auto size = [](PropertyLevelView* v) { return v->GetGameObject()->GetComponent<engine::RectTransform>()->GetSizeDelta(); };
    // Reads the real rectangle and not just the active flag, so a gauge that changed state without
    // being resized would fail.
    EXPECT_EQ(size(satiety), PropertyLevelView::ACTIVE_SIZE);
    EXPECT_EQ(size(mood), PropertyLevelView::NOT_ACTIVE_SIZE);

    // Tapping the current gauge must not count as a switch, and must not shrink the gauge either.
    const int switches = bed.stats->count;
    Tap(ContextType::Satiety);
    EXPECT_EQ(bed.stats->count, switches) << "already there";
    EXPECT_TRUE(satiety->IsActive());
}

TEST_F(BottomPanelTest, ARefusedNeedMakesOnlyAnInactiveGaugeJump) {
    PropertyLevelView* mood = panel->GetViewByType(ContextType::Mood);
    PropertyLevelView* satiety = panel->GetViewByType(ContextType::Satiety);
    // Mood is a need with a gauge, so the only reason for it to stay still is that its gauge is
    // active.
    Require(std::make_shared<Game::Properties::MoodProperty>(0.1f));
    EXPECT_FALSE(mood->IsHighlighted()) << "the player is in mood already";
    for (auto need : {std::shared_ptr<Game::Properties::AbstractProperty>(std::make_shared<Game::Properties::CleaningProperty>(0.1f)),
                      std::shared_ptr<Game::Properties::AbstractProperty>(std::make_shared<Game::Properties::WashingProperty>(0.1f)),
                      std::shared_ptr<Game::Properties::AbstractProperty>()})
        Require(need);
    // Checks the whole row after cleaning, washing and a null property, since a wrong match could
    // move any of the gauges.
    for (ContextType type : {ContextType::Mood, ContextType::Satiety, ContextType::Hygiene, ContextType::Energy})
        EXPECT_FALSE(panel->GetViewByType(type)->IsHighlighted()) << static_cast<int>(type);
    // Comes last for two reasons: it proves that signals do reach the panel, without which the
    // checks above would pass on a dead subscription, and an earlier jump could have left satiety
    // highlighted during them.
    Require(std::make_shared<Game::Properties::SatietyProperty>(0.1f));
    EXPECT_TRUE(satiety->IsHighlighted());
}

}  // namespace
}  // namespace UI::Scenes::Quorbeline::Components::BottomPanel
