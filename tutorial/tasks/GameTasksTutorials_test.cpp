/*
 * Drives two tutorial hands through simulated time: one under the tasks button, the other on the
 * cards of the tasks screen. Each fixture's Open starts the bed, gets its tutorial installed and
 * then looks up the hand, so tests set the tutorial progress or the task list before calling it.
 * Afterwards they advance time, fire signals on the bus or press buttons, and read where the hand
 * is and whether it shows. The button fixture installs its tutorial directly into a sub-container,
 * while the list fixture registers an installer that runs for the pushed screen.
 */
#include "tutorial/tasks/GameTasksTutorials.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "contracts/progression/gametasks/tasks/ITutorialGameTask.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/tutorial/GameFlowTutorialCompleted.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "progression/experience/GameTasksButton.h"
#include "progression/experience/GameTasksButtonPrefab.h"
#include "progression/gametasks/TasksScreen.h"
#include "progression/gametasks/views/DailyGameTaskView.h"
#include "progression/gametasks/views/GameTaskView.h"
#include "progression/gametasks/views/TasksView.h"
#include "progression/tasksscreen/TasksScreenPrefab.h"
#include "progression/testing/ProgressionScreensBed.h"

namespace Game::Tutorial::Tasks {
namespace {

using Game::Progression::Testing::CountedTask;
using Game::Progression::Testing::ProgressionScreensBed;
using ::Services::Tutorial::GameFlowTutorialCompleted;
using ::Services::Tutorial::TutorialStep;
using ::Services::Tutorial::TutorialStepCompleted;
using UI::Root::ScreensNavigator::Components::Experience::GameTasksButton;
using UI::Root::ScreensNavigator::Components::Experience::GameTasksButtonPrefab;
using UI::Root::ScreensNavigator::Screens::Tasks::TasksScreen;
using UI::Root::ScreensNavigator::Screens::Tasks::TasksScreenPrefab;
using UI::Root::ScreensNavigator::Screens::Tasks::Views::GameTaskView;
using UI::Root::ScreensNavigator::Screens::Tasks::Views::TasksView;
namespace Signals = Game::GameTasks::Signals;

// A task of the fixed first set.
class TutorialTask final : public Game::GameTasks::GameTask, public Game::GameTasks::ITutorialGameTask {
public:
    // Completion is the only state of this task; its text and its progress both follow from it.
    explicit TutorialTask(bool done) { SetCompleted(done); }
    std::string ProgressText() const override { return IsCompleted() ? "1/1" : "0/1"; }
    float Progress() const override { return IsCompleted() ? 1 : 0; }
    void ResolveDeps(engine::Container&) override {}
    bool TryInitializeProperties() override { return true; }
    void Start() override {}
    void Dispose() override {}
    // Changes the flag without firing a signal, so a test decides whether the tutorial hears of
    // it.
    void Finish() { SetCompleted(true); }
};

// Hands wait inactive, out of reach of a search by name.
engine::Image* FindHand(const engine::Transform* under, const char* name) {
    // A null parent or a missing child gives null, which the tests take to mean that no tutorial
    // was installed.
    engine::Transform* found = under ? under->Find(name) : nullptr;
    return found ? found->GetGameObject()->GetComponent<engine::Image>() : nullptr;
}

bool Shown(const engine::Image* hand) {
    // The object must be active together with its parents and more than half opaque, so an active
    // hand that has faded to an alpha of 0.3 counts as hidden.
    return hand && hand->GetGameObject()->ActiveInHierarchy() && hand->GetColor().a > 0.5f;
}

// The middle of what shows, whatever the pivot.
engine::Vector3 Centre(const engine::Component& c) {
    const auto corners = c.GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite, so their mean is the middle: (0, 0) and (100, 40)
    // give (50, 20).
    return (corners[0] + corners[2]) * 0.5f;
}

// The tasks button on a canvas, with its tutorial in a container of its own as the pet tab would give it.
class GameTasksButtonTutorialTest : public ProgressionScreensBed {
protected:
    void Open() {
        StartBed({Navigation::ScreenTemplate::Of<TasksScreen>(TasksScreenPrefab())});
        // Declared before the install, so the signal is known by the time the tutorial can listen
        // for it or a test fires it.
        project.GetContainer()->DeclareSignal<GameFlowTutorialCompleted>().OptionalSubscriber();
        stack->Push<Game::Progression::Testing::PlainScreen>();
        button = GameTasksButtonPrefab::Build(Canvas());
        tutorialContainer = project.GetContainer()->CreateSubContainer();
        InstallGameTasksButtonTutorial(*tutorialContainer, *button);
        Wake();
        tutorialContainer->Start();
        app.Frames(2);
        // The hand is a sibling of the button, hence the search under the button's parent. It
        // stays null when the install made no hand.
        hand = FindHand(button->GetTransform()->GetParent(), "TasksButtonHand");
    }
    void TearDown() override {
        // The fixture created this container and so disposes it; the check covers a test that ends
        // before Open got that far.
        if (tutorialContainer) tutorialContainer->Dispose();
    }
    void FinishGameFlow() {
        // The flag is set before the signal goes out, so a handler that reads it sees the finished
        // state.
        tutorial->gameFlowCompleted = true;
        bus->Fire<GameFlowTutorialCompleted>();
    }
    float ButtonScale() const { return button->GetTransform()->GetLocalScale().x; }
    float HandY() const { return hand->GetRectTransform()->GetAnchoredPosition().y; }
    // RewardsOpening is the step that a press of the revealed button records.
    bool Done() const { return tutorial->completed.contains(TutorialStep::RewardsOpening); }

    GameTasksButton* button = nullptr;
    engine::Image* hand = nullptr;
    std::shared_ptr<engine::Container> tutorialContainer;
};

TEST_F(GameTasksButtonTutorialTest, TheButtonIsInvisibleUntilTheGameFlowAndItsHandComesFourSecondsLater) {
    tutorial->gameFlowCompleted = false;
    Open();
    ASSERT_NE(hand, nullptr);
    EXPECT_FLOAT_EQ(ButtonScale(), 0);
    EXPECT_TRUE(button->GetGameObject()->ActiveSelf()) << "only its scale hides it";
    button->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(Done()) << "a press before the reveal records nothing";

    FinishGameFlow();
    // At 3.9 s the wait is not over. The next 0.35 s brings the total to 4.25 s, past the
    // four-second mark with a quarter of a second left for the button and the hand to appear.
    app.Seconds(3.9);
    EXPECT_FLOAT_EQ(ButtonScale(), 0);
    EXPECT_FALSE(Shown(hand));
    app.Seconds(0.35);
    EXPECT_FLOAT_EQ(ButtonScale(), 1);
    EXPECT_TRUE(Shown(hand));
    EXPECT_NEAR(Centre(*hand).x, Centre(*button).x, 1) << "straight under the button";
    EXPECT_LT(Centre(*hand).y, Centre(*button).y);

    button->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(Done());
    app.Seconds(0.3);
    // Checks the object itself and not just Shown, so a hand that merely faded out but stayed
    // active would fail.
    EXPECT_FALSE(hand->GetGameObject()->ActiveSelf());
}

// Up 50 in 0.3, down in 0.3, rest 0.3: one cycle every 0.9 s from the same base.
TEST_F(GameTasksButtonTutorialTest, TheHandBouncesFiftyUnitsUpEveryNineTenthsOfASecond) {
    Open();
    EXPECT_FLOAT_EQ(ButtonScale(), 1) << "the game flow was done before: the button shows at once";
    app.Seconds(4.3);
    ASSERT_TRUE(Shown(hand));
    std::vector<float> ys;
    // At 60 frames a second a 0.9 s cycle is 54 frames, so this samples three whole cycles.
    for (int frame = 0; frame < 3 * 54; ++frame) {
        app.Frames(1);
        ys.push_back(HandY());
    }
    const auto [low, high] = std::minmax_element(ys.begin(), ys.end());
    EXPECT_NEAR(*high - *low, 50, 1);
    // The frames each bounce first comes within a unit of its top.
    std::vector<int> peaks;
    // A frame opens a new peak only when it is more than 20 frames after the last recorded one,
    // which merges the frames around one top: hits at 10, 11, 12 and 64 are stored as 10 and 64.
    for (int i = 0; i < static_cast<int>(ys.size()); ++i)
        if (ys[i] > *high - 1 && (peaks.empty() || i - peaks.back() > 20)) peaks.push_back(i);
    ASSERT_EQ(peaks.size(), 3u);
    EXPECT_NEAR(peaks[1] - peaks[0], 54, 2);
    EXPECT_NEAR(peaks[2] - peaks[1], 54, 2);
    // A rest of 0.3 s is 18 frames, or 54 over three cycles. The slack of 9 takes in frames at the
    // foot of a rise or fall that also lie within half a unit of the base.
    const auto resting = std::count_if(ys.begin(), ys.end(), [low = *low](float y) { return y < low + 0.5f; });
    EXPECT_NEAR(resting, 3 * 18, 9) << "a third of each cycle at rest";
}

TEST_F(GameTasksButtonTutorialTest, AButtonStillWaitingForTheTimeSkipStepHoldsTheHandBack) {
    // With no step completed, TimeSkip is still open and keeps the button hidden even after the
    // four seconds have passed.
    tutorial->completed.clear();
    Open();
    app.Seconds(4.5);
    EXPECT_FALSE(Shown(hand)) << "no hand over a hidden button";
    // The signal alone lifts the hold, as the completed set is not touched here. The four seconds
    // have already run, so 0.3 s is enough for the hand to come.
    bus->Fire(TutorialStepCompleted{TutorialStep::TimeSkip});
    app.Seconds(0.3);
    EXPECT_TRUE(Shown(hand));
}

TEST_F(GameTasksButtonTutorialTest, OnceTheButtonWasPressedNothingIsInstalled) {
    // The step must be in the set before Open, because the install happens there. The game flow is
    // left unfinished on purpose: a button at full scale then shows that nothing hid it.
    tutorial->completed.insert(TutorialStep::RewardsOpening);
    tutorial->gameFlowCompleted = false;
    Open();
    EXPECT_EQ(hand, nullptr);
    EXPECT_FLOAT_EQ(ButtonScale(), 1);
}

// The tasks screen pushed with the game's tutorial registry, so its tutorial comes the way the game's does.
class GameTasksListTutorialTest : public ProgressionScreensBed {
protected:
    void Open() {
        auto registry = std::make_shared<::Services::Tutorial::TutorialInstallers>();
        // The installer is keyed by the screen's full type name and receives the root object, from
        // which it fetches the screen component.
        registry->AddForScreen(std::string(TasksScreen::TypeName.fullName),
                               [](engine::Container& container, engine::GameObject* root) {
                                   InstallGameTasksListTutorial(container, *root->GetComponent<TasksScreen>());
                               });
        // Bound before the bed starts and before the screen is pushed, so the registry is in place
        // when the screen needs its installer.
        project.GetContainer()->Bind<::Services::Tutorial::TutorialInstallers>().FromInstance(registry);
        StartBed({Navigation::ScreenTemplate::Of<TasksScreen>(TasksScreenPrefab())});
        stack->Push<Game::Progression::Testing::PlainScreen>();
        screen = stack->Push<TasksScreen>();
        app.Frames(2);
        view = screen->GetGameObject()->GetComponentInChildren<TasksView>(true);
        hand = FindHand(view->GetTransform(), "TasksListHand");
    }
    GameTaskView* Card(int i) const { return view->Cards()[i].Get(); }
    // Where the hand rests on a button: left of and below its centre (the cards' buttons hang from their
    // right edge).
    bool On(engine::Button* button) const {
        if (!Shown(hand)) return false;
        const engine::Vector2 at = hand->GetRectTransform()->GetAnchoredPosition();
        // The hand itself is the measuring tool: it is moved onto the button's centre, its
        // anchored position is read there, and then it is put back. Both points are thus in the
        // same anchored space. With the centre at (200, 100) the hand must rest within one unit of
        // (175, 85). Without the move back, the check would displace the hand it is checking.
        hand->GetTransform()->SetPosition(Centre(*button));
        const engine::Vector2 centre = hand->GetRectTransform()->GetAnchoredPosition();
        hand->GetRectTransform()->SetAnchoredPosition(at);
        return engine::Vector2::Distance(at, centre + engine::Vector2(-25, -15)) < 1;
    }
    void Claim(int i) {
        // Relies on card i showing task i. The press alone is not enough for the tests: the
        // claimed signal is fired here by hand, one frame later.
        Card(i)->ClaimButton()->Press();
        app.Frames(1);
        bus->Fire(Signals::GameTaskRewardClaimedSignal{tasks->tasks[static_cast<std::size_t>(i)]});
    }

    TasksScreen* screen = nullptr;
    TasksView* view = nullptr;
    engine::Image* hand = nullptr;
};

TEST_F(GameTasksListTutorialTest, TheHandGoesToADoneTutorialTasksClaimThenToTheNextPlayAndThenNowhere) {
    auto first = std::make_shared<TutorialTask>(true);
    auto second = std::make_shared<TutorialTask>(false);
    // Card 0 is an ordinary task at 3 of 3, so a search that ignored the tutorial mark would stop
    // there. Card 1 is ready to claim and card 2 is still to be played.
    tasks->Set({std::make_shared<CountedTask>(3, 3), first, second});
    Open();
    ASSERT_NE(hand, nullptr);
    // 0.9 s lies within the two half-second waits; 1.25 s in total is past them, with time for the
    // hand to appear.
    app.Seconds(0.9);
    EXPECT_FALSE(Shown(hand)) << "half a second, then half a second more to look";
    app.Seconds(0.35);
    EXPECT_TRUE(On(Card(1)->ClaimButton())) << "a claim beats a play, and only tutorial tasks count";

    Claim(1);
    app.Seconds(0.8);
    EXPECT_TRUE(On(Card(2)->PlayButton())) << "after the claim, the next tutorial task's play";

    // The task is finished before the signal is fired, so the search that the signal sets off
    // already finds a claim to point at.
    second->Finish();
    bus->Fire(Signals::GameTaskCompletedSignal{second});
    app.Seconds(0.8);
    EXPECT_TRUE(On(Card(2)->ClaimButton())) << "a completion looks again";

    Claim(2);
    app.Seconds(0.8);
    EXPECT_FALSE(Shown(hand)) << "no tutorial button left to press";
    EXPECT_FALSE(hand->GetGameObject()->ActiveSelf());
}

TEST_F(GameTasksListTutorialTest, EachPulseStartsWhereTheButtonIsNow) {
    tasks->Set({std::make_shared<TutorialTask>(false)});
    Open();
    app.Seconds(1.3);
    ASSERT_TRUE(On(Card(0)->PlayButton()));
    auto* card = Card(0)->GetGameObject()->GetComponent<engine::RectTransform>();
    // The hand does not travel with the card. It keeps the place taken at the start of its pulse,
    // so it is left 300 units behind until the next pulse begins.
    card->SetAnchoredPosition(card->GetAnchoredPosition() + engine::Vector2(0, 300));
    EXPECT_FALSE(On(Card(0)->PlayButton()));
    app.Seconds(0.85);
    EXPECT_TRUE(On(Card(0)->PlayButton())) << "the next cycle follows the card";
}

TEST_F(GameTasksListTutorialTest, AButtonThatGoesAwayUnderTheHandIsLookedForAgainAndAGoneCardHidesIt) {
    auto task = std::make_shared<TutorialTask>(false);
    tasks->Set({task});
    Open();
    app.Seconds(1.3);
    ASSERT_TRUE(On(Card(0)->PlayButton()));
    // Completed without its signal: only the card's refill says so.
    task->Finish();
    view->UpdateViews(false);
    app.Seconds(1.5);
    EXPECT_TRUE(On(Card(0)->ClaimButton()));

    // With its only card destroyed, the tutorial has no button to find, and the hand must be
    // switched off rather than stay where the card was.
    engine::GameObject::Destroy(Card(0)->GetGameObject());
    app.Seconds(1.0);
    EXPECT_FALSE(hand->GetGameObject()->ActiveSelf());
}

TEST_F(GameTasksListTutorialTest, ASetWithoutTutorialTasksGetsNoTutorial) {
    tasks->Set({std::make_shared<CountedTask>(3, 3), std::make_shared<CountedTask>(0, 3)});
    Open();
    app.Seconds(1.5);
    // Null, and not just hidden: no hand was created for this set, although one task is at 3 of 3.
    EXPECT_EQ(hand, nullptr);
}

}  // namespace
}  // namespace Game::Tutorial::Tasks
