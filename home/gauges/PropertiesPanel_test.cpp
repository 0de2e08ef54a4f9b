/*
 * Runs the header's properties row against a loaded home scene with a pet. The fixture builds the
 * row, injects it and starts from the mood context; the tests then change a need, tap gauges or
 * narrow the list, and read the result from the panel's entries and the context system.
 */
#include "ui/header/properties/PropertiesPanel.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/di/ObjectInjection.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "home/gauges/PropertiesPanelPrefab.h"
#include "home/gauges/PropertyLevelView.h"
#include "home/testing/ContextsTestBed.h"
#include "pet/needs/SatietyProperty.h"

namespace UI::Components::PropertiesPanel {
namespace {

using Game::Contexts::ContextController::ContextType;
using Game::Home::Testing::ContextsTestBed;
using Scenes::Quorbeline::Components::BottomPanel::PropertiesPanelPrefab;
using Scenes::Quorbeline::Components::PropertyLevel::PropertyLevelView;

// The header's row filled with the gauges over the home scene in mood.
class PropertiesPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        bed.app.app().Extension<engine::InputSystem>().SetScreenSize(540, 960);
        bed.LoadHome();
        // As the header's canvas holds it, at project level.
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("HeaderCanvas", 15);
        // Kept inactive while it is assembled, so that the components are filled and injected
        // before the canvas goes live.
        canvas->GetGameObject()->SetActive(false);
        engine::RectTransform* row = engine::RectTransform::Create("Layout", canvas->GetTransform());
        row->SetAnchoredPosition({-200, 700});  // clear of the bottom panel
        panel = canvas->GetGameObject()->AddComponent<PropertiesPanel>();
        // An empty list gives the panel its row but no entries, which are the two conditions Fill
        // needs to do its work.
        panel->Setup(row, {});
        PropertiesPanelPrefab::Fill(*panel);
        engine::InjectGameObject(*bed.project.GetContainer(), canvas->GetGameObject());
        canvas->GetGameObject()->SetActive(true);
        engine::UiFactory::CreateEventSystem();
        bed.Frames(2);
        // Gives the tests a known starting context; an empty result string means the activation
        // succeeded. The wait after it lets the switch settle before any tap.
        ASSERT_EQ(bed.Await(bed.system->ActivateSpecificContext(ContextType::Mood, false)), "");
        bed.app.Seconds(0.5);
    }
    // Returns null for a context without a gauge, so callers pass a type that is in the row.
    engine::GameObject* Gauge(ContextType type) const {
        for (const TypeToProperty& entry : panel->Entries())
            if (entry.type == type) return entry.view.Get();
        return nullptr;
    }
    void Tap(ContextType type) {
        const auto c = Gauge(type)->GetComponent<engine::RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the gauge's centre. Going
        // through the input simulator exercises the real hit test and button, not just the
        // handler.
        bed.app.app().Extension<engine::InputSimulator>().Tap(
            (engine::Vector2(c[0].x, c[0].y) + engine::Vector2(c[2].x, c[2].y)) * 0.5f);
        bed.app.Seconds(0.5);
    }
    ContextType Current() const {
        // None stands for no current context, so a comparison fails cleanly instead of
        // dereferencing null.
        return bed.system->CurrentContext() ? bed.system->CurrentContext()->GetContextType() : ContextType::None;
    }
    // Keeps the order of the entries, so comparing with a list checks the order of the gauges as
    // well as their visibility.
    std::vector<ContextType> Shown() const {
        std::vector<ContextType> shown;
        for (const TypeToProperty& entry : panel->Entries())
            if (entry.view->ActiveSelf()) shown.push_back(entry.type);
        return shown;
    }

    ContextsTestBed bed{{.withPet = true}};
    PropertiesPanel* panel = nullptr;
};

TEST_F(PropertiesPanelTest, TheRowHoldsAGaugePerNeedFollowingThePet) {
    ASSERT_EQ(panel->Entries().size(), 4u);
    EXPECT_EQ(Shown(), (std::vector{ContextType::Mood, ContextType::Satiety, ContextType::Hygiene, ContextType::Energy}));
    // The argument is a change, not a new level: from 0.5 it leads to 0.421, and 42.1 % is shown
    // rounded up as 43.
    bed.properties->PropertiesSet().Get<Game::Properties::SatietyProperty>()->UpdateLevelValue(0.421f - 0.5f);
    bed.Frames(2);
    EXPECT_EQ(Gauge(ContextType::Satiety)->GetComponent<PropertyLevelView>()->ShownPercent(), 43);
}

TEST_F(PropertiesPanelTest, ATapSwitchesContextOnlyOnceTheGameFlowTutorialIsOver) {
    // The same tap is made before and after the flag changes, so the flag alone accounts for the
    // different outcome.
    bed.tutorial->gameFlowCompleted = false;
    Tap(ContextType::Satiety);
    EXPECT_EQ(Current(), ContextType::Mood) << "the first-run flow leads";

    bed.tutorial->gameFlowCompleted = true;
    Tap(ContextType::Satiety);
    EXPECT_EQ(Current(), ContextType::Satiety);
    // A second switch shows that the row goes on working after a context change, not just from
    // mood.
    Tap(ContextType::Energy);
    EXPECT_EQ(Current(), ContextType::Energy);
}

TEST_F(PropertiesPanelTest, ATutorialNarrowsTheRowAndCanGiveItBack) {
    struct Row {
        std::vector<ContextType> allowed;
        std::vector<ContextType> shown;
    };
    const Row rows[] = {
        {{}, {}},
        {{ContextType::Satiety, ContextType::Energy}, {ContextType::Satiety, ContextType::Energy}},
        // No gauge of its own: the others still follow the list.
        {{ContextType::Cleaning, ContextType::Mood}, {ContextType::Mood}},
    };
    // The rows run on one panel in sequence, so the second must bring back gauges that the empty
    // first list hid.
    for (const Row& row : rows) {
        panel->SetActiveProperties(row.allowed);
        EXPECT_EQ(Shown(), row.shown);
    }
    // Starts from a row narrowed to mood alone, so three gauges have to return.
    panel->SetAllPropertiesActive();
    EXPECT_EQ(Shown().size(), 4u);
}

}  // namespace
}  // namespace UI::Components::PropertiesPanel
