/*
 * Tests the context tutorials on a home scene built by the test bed. Load marks steps as done and
 * builds the scene, Go switches the context, Complete finishes a step, and the small getters read
 * back the need row, arrow, overlay and hand. Remote values have to be set before Load, because
 * the managers read them while being injected and initialized. The helpers let time pass after a
 * change, since the managers react only in Tick.
 */
#include "tutorial/context/ContextTutorials.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/di/ObjectInjection.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "home/contexts/switchpanel/ContextSwitchPanel.h"
#include "home/gauges/PropertiesPanelPrefab.h"
#include "home/testing/ContextsTestBed.h"
#include "ui/header/Header.h"

namespace Game::Tutorial::Context {
namespace {

using Home::Testing::ContextsTestBed;
namespace HeaderNs = UI::Root::ScreensNavigator::Components::Header;
using Needs = std::vector<ContextType>;

// The home scene with the root header, its need row filled, and the context tutorials registered for it.
class ContextTutorialsTest : public ::testing::Test {
protected:
    // Steps are marked before the scene loads because the installers skip those already done. The
    // frames before Go let the first open tutorial activate, so the switch to mood is judged by a
    // running tutorial.
    void Load(std::vector<TutorialStep> done = {}) {
        for (TutorialStep step : done) bed.tutorial->completed.insert(step);
        bed.tutorial->gameFlowCompleted = false;
        bed.LoadHome([this](engine::Container& c) {
            headerObject = ContextsTestBed::InstallHeader(c);
            // The game fills the row as it makes the header, before any scene.
            UI::Scenes::Quorbeline::Components::BottomPanel::PropertiesPanelPrefab::Fill(
                *c.Resolve<HeaderNs::Header>()->PropertiesPanel());
            auto tutorials = std::make_shared<::Services::Tutorial::TutorialInstallers>();
            tutorials->AddForScene(ContextsTestBed::kHome,
                                   [](engine::Container& scene, engine::GameObject*) { InstallContextTutorials(scene); });
            c.Bind<::Services::Tutorial::TutorialInstallers>().FromInstance(tutorials);
        });
        header = bed.home->Resolve<HeaderNs::Header>();
        engine::InjectGameObject(*bed.home, headerObject);
        headerObject->SetActive(true);
        arrow = bed.home->Resolve<ContextSwitchPanel>()->RightButtonTutorial()->GetGameObject();
        bed.Frames(2);
        Go(ContextType::Mood);
    }
    void Go(ContextType type) {
        // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
        // goes on.
        ASSERT_EQ(bed.Await(bed.system->ActivateSpecificContext(type, false)), "");
        bed.app.Seconds(0.2);
    }
    void Complete(TutorialStep step) {
        bed.tutorial->completed.insert(step);
        // Two frames cover a hand-over. After Squishing, the first lets mood record its step and
        // satiety, ticking after it, activate; the second shows satiety's arrow.
        bed.Frames(2);
    }
    // Keeps the order of the row's entries, so comparisons check order as well as content.
    Needs Shown() const {
        Needs shown;
        for (const auto& entry : header->PropertiesPanel()->Entries())
            if (entry.view->ActiveSelf()) shown.push_back(entry.type);
        return shown;
    }
    // Found by name, so both names must match those used in BuildObjects. OverlayShown counts an
    // overlay that is not found as hidden.
    engine::GameObject* Overlay() const { return engine::GameObject::Find("TutorialOverlay"); }
    engine::GameObject* Hand() const { return engine::GameObject::Find("TutorialHand"); }
    bool ArrowShown() const { return arrow->ActiveSelf(); }
    bool OverlayShown() const { return Overlay() && Overlay()->ActiveSelf(); }
    template <class T>
    std::shared_ptr<T> Installed() const {
        // TryResolve gives null for a manager that was not bound, which shows the tests which
        // installers skipped theirs.
        return bed.home->TryResolve<T>();
    }

    // gtest makes a new fixture for each test, so the bed, with its completed steps and remote
    // values, starts afresh.
    ContextsTestBed bed;
    engine::GameObject* headerObject = nullptr;
    engine::GameObject* arrow = nullptr;
    std::shared_ptr<HeaderNs::Header> header;
};

TEST_F(ContextTutorialsTest, AFirstStartOpensMoodOnlyAndTheArrowLeadsBackToItFromElsewhere) {
    // Both flags matter here: without the first the overlay would stay hidden, and without the
    // second Squishing alone would not complete mood.
    bed.remote->values["useQuorbelineTutorialOverlay"] = true;
    bed.remote->values["fullQuorbelineTutorial"] = true;
    Load();
    EXPECT_EQ(Shown(), Needs{ContextType::Mood});
    EXPECT_FALSE(ArrowShown()) << "in mood the arrow has nowhere to lead";
    Go(ContextType::Satiety);
    EXPECT_TRUE(ArrowShown());
    EXPECT_TRUE(OverlayShown());
    ASSERT_NE(Hand(), nullptr);
    EXPECT_TRUE(Hand()->ActiveInHierarchy()) << "the hand pulses on the arrow";
    // Any change over one pulse phase proves that the sequence runs; the scale itself depends on
    // where in the round the sample falls.
    const float before = Hand()->GetTransform()->GetLocalScale().x;
    bed.app.Seconds(0.3);
    EXPECT_NE(Hand()->GetTransform()->GetLocalScale().x, before);
    Go(ContextType::Mood);
    EXPECT_FALSE(ArrowShown());
    EXPECT_FALSE(OverlayShown());

    // Squishing done: the mood step follows, then satiety opens and its arrow leads out of mood.
    Complete(TutorialStep::Squishing);
    EXPECT_TRUE(bed.tutorial->completed.contains(TutorialStep::MoodContext));
    EXPECT_TRUE(Installed<MoodContextTutorialManager>()->IsCompleted());
    // The row widens because satiety's manager activates with its own list of two needs. The
    // player is still in mood, which is now the wrong place, so the arrow shows.
    EXPECT_EQ(Shown(), (Needs{ContextType::Mood, ContextType::Satiety}));
    EXPECT_TRUE(ArrowShown());
    Go(ContextType::Satiety);
    EXPECT_FALSE(ArrowShown());
    // Hygiene needs both MoodContext and SatietyContext, and the second stays open until Feeding
    // is done.
    EXPECT_FALSE(Installed<HygieneContextTutorialManager>()->IsActivated()) << "hygiene waits for satiety";
}

TEST_F(ContextTutorialsTest, WithoutTheOverlayTheArrowShowsAlone) {
    bed.remote->values["useQuorbelineTutorialOverlay"] = false;
    Load();
    // Mood is the active tutorial, so any other context brings up the arrow; the flag holds back
    // only the overlay.
    Go(ContextType::Hygiene);
    EXPECT_TRUE(ArrowShown());
    EXPECT_FALSE(OverlayShown());
}

TEST_F(ContextTutorialsTest, WithoutTheFullTutorialMoodAlsoWaitsForTheFirstGame) {
    bed.remote->values["fullQuorbelineTutorial"] = false;
    Load();
    Complete(TutorialStep::Squishing);
    // Inject has added MiniGameOpening, so one of the two completion steps is still open.
    EXPECT_FALSE(bed.tutorial->completed.contains(TutorialStep::MoodContext));
    Complete(TutorialStep::MiniGameOpening);
    EXPECT_TRUE(bed.tutorial->completed.contains(TutorialStep::MoodContext));
}

TEST_F(ContextTutorialsTest, ARestartInstallsOnlyTheOpenOnesAndTheNextActivatesAtOnce) {
    Load({TutorialStep::MoodContext, TutorialStep::SatietyContext});
    EXPECT_EQ(Installed<MoodContextTutorialManager>(), nullptr);
    EXPECT_EQ(Installed<SatietyContextTutorialManager>(), nullptr);
    ASSERT_NE(Installed<HygieneContextTutorialManager>(), nullptr);
    ASSERT_NE(Installed<EnergyContextTutorialManager>(), nullptr);
    // Both of hygiene's activation steps were loaded as done, so it activates during Load. Energy
    // also needs HygieneContext and keeps waiting.
    EXPECT_TRUE(Installed<HygieneContextTutorialManager>()->IsActivated());
    EXPECT_FALSE(Installed<EnergyContextTutorialManager>()->IsActivated());
    EXPECT_EQ(Shown(), (Needs{ContextType::Mood, ContextType::Satiety, ContextType::Hygiene}));
    EXPECT_TRUE(ArrowShown());

    // Energy's care done before it opens: it completes on its first tick without showing anything new.
    Complete(TutorialStep::Sleeping);
    // The second of energy's two completion steps: its manager records EnergyContext while not
    // activated. Washing then completes hygiene, which hides the arrow, and no active tutorial is
    // left to show it again.
    Complete(TutorialStep::TimeSkip);
    Complete(TutorialStep::Washing);
    EXPECT_TRUE(bed.tutorial->completed.contains(TutorialStep::HygieneContext));
    EXPECT_TRUE(bed.tutorial->completed.contains(TutorialStep::EnergyContext));
    EXPECT_FALSE(ArrowShown());
}

TEST_F(ContextTutorialsTest, AllFourDoneInstallNothingAndTheRowKeepsEveryNeed) {
    Load({TutorialStep::MoodContext, TutorialStep::SatietyContext, TutorialStep::HygieneContext,
          TutorialStep::EnergyContext});
    EXPECT_EQ(Installed<HygieneContextTutorialManager>(), nullptr);
    EXPECT_EQ(Installed<EnergyContextTutorialManager>(), nullptr);
    // The install returns before BuildObjects, so no hand exists, and with no manager to limit it
    // the row stays as Fill left it.
    EXPECT_EQ(Hand(), nullptr);
    EXPECT_EQ(Shown(), (Needs{ContextType::Mood, ContextType::Satiety, ContextType::Hygiene, ContextType::Energy}));
}

}  // namespace
}  // namespace Game::Tutorial::Context
