/*
 * Runs the tasks screen on a test bed and checks what a player would see: card states, claim
 * timing, the level bar's queue and the reward preview. A test first fills the bed's services and
 * then calls Open, because the screen shows what they hold at that moment. Later changes are made
 * in the services and announced by a signal on the bus. Tests advance time themselves through app
 * and often stop in the middle of an animation, so a changed duration shows up as a failure here.
 */
#include "progression/gametasks/TasksScreen.h"

#include <gtest/gtest.h>

#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "progression/gametasks/views/DailyGameTaskView.h"
#include "progression/gametasks/views/GameTaskView.h"
#include "progression/gametasks/views/TasksView.h"
#include "progression/levelscreen/LevelScreen.h"
#include "progression/levelscreen/LevelScreenPrefab.h"
#include "progression/tasksscreen/LevelProgressBar.h"
#include "progression/tasksscreen/LevelRewardsPreview.h"
#include "progression/tasksscreen/TasksScreenPrefab.h"
#include "progression/testing/ProgressionScreensBed.h"

namespace UI::Root::ScreensNavigator::Screens::Tasks {
namespace {

using Game::Progression::Testing::Coins;
using Game::Progression::Testing::CountedTask;
using Game::Progression::Testing::Food;
using Game::Progression::Testing::Item;
using Game::Progression::Testing::ProgressionScreensBed;
using Game::Services::Experience::LevelUpSignal;
using Game::Services::Experience::XPGainedSignal;
using Views::GameTaskView;
namespace Rewards = Game::Progression::LevelRewards;
namespace Signals = Game::GameTasks::Signals;

// Opens the screen and reads it back for the tests. screen and view are null until Open has run,
// so the reading helpers can only be used after it.
class TasksScreenTest : public ProgressionScreensBed {
protected:
    // The tasks screen goes on top of a plain one, and the level screen is registered too so that
    // a tap on the preview has somewhere to go. The second that passes lets the opening finish
    // before anything is measured.
    TasksScreen* Open() {
        StartBed({Navigation::ScreenTemplate::Of<TasksScreen>(TasksScreenPrefab()),
                  Navigation::ScreenTemplate::Of<Level::LevelScreen>(Level::LevelScreenPrefab::Screen())});
        stack->Push<Game::Progression::Testing::PlainScreen>();
        screen = stack->Push<TasksScreen>();
        app.Seconds(1);
        view = screen->GetGameObject()->GetComponentInChildren<Views::TasksView>(true);
        return screen;
    }
    GameTaskView* Card(int i) const { return view->Cards()[i].Get(); }
    static bool Shown(engine::Button* button) { return button->GetGameObject()->ActiveSelf(); }
    // One letter per card, in order: - hidden, P play, C claim, V checked off, ? none of these.
    // The hidden check comes first because a hidden card's children can still be active in
    // themselves. Tasks at 0/3, 3/3 and 1/5 give PCP.
    std::string States() const {
        std::string out;
        for (const auto& ref : view->Cards()) {
            GameTaskView* card = ref.Get();
            if (!card->GetGameObject()->ActiveSelf()) out += "-";
            else if (Shown(card->PlayButton())) out += "P";
            else if (Shown(card->ClaimButton())) out += "C";
            else if (card->Checkmark()->ActiveSelf()) out += "V";
            else out += "?";
        }
        return out;
    }
    LevelProgressBar* Bar() const { return screen->ProgressBar(); }
    std::string Amount() const { return TextOf(Bar()->GetGameObject(), "Amount"); }
    std::string LevelLabel() const { return TextOf(Bar()->GetGameObject(), "Star/Level"); }

    TasksScreen* screen = nullptr;
    Views::TasksView* view = nullptr;
};

TEST_F(TasksScreenTest, TheScreenAsksForItsInterstitialBeforeItAppears) {
    Open();
    EXPECT_EQ(rewarded->interstitials, std::vector<std::string>{"tasksScreenShown"});
}

TEST_F(TasksScreenTest, CardsShowPlayOrClaimAndAClaimPlaysItsAnimationOnce) {
    tasks->Set({std::make_shared<CountedTask>(0, 3), std::make_shared<CountedTask>(3, 3),
                std::make_shared<CountedTask>(1, 5)});
    Open();
    EXPECT_EQ(States(), "PCP");
    EXPECT_EQ(TextOf(Card(2)->GetGameObject(), "ProgressText"), "1/5");

    TapOn(Card(1)->ClaimButton()->GetGameObject());
    app.Frames(2);
    Card(1)->ClaimButton()->Press();
    app.Seconds(0.35);
    EXPECT_EQ(tasks->claims, 1) << "a second press while the claim runs does nothing";
    const float fill = Card(1)->CompletionImage()->GetFillAmount();
    EXPECT_GT(fill, 0.5f);
    EXPECT_LT(fill, 1.0f);
    EXPECT_GT(Card(1)->GetTransform()->GetLocalScale().x, 1.0f);
    EXPECT_FALSE(Card(1)->Checkmark()->ActiveSelf()) << "the check pops after the fill";
    app.Seconds(0.4);  // 0.75 s: the fill is done, the check is popping
    EXPECT_FLOAT_EQ(Card(1)->CompletionImage()->GetFillAmount(), 1);
    EXPECT_TRUE(Card(1)->Checkmark()->ActiveSelf());
    EXPECT_LT(Card(1)->Checkmark()->GetTransform()->GetLocalScale().x, 1.0f);
    app.Seconds(0.4);
    EXPECT_FLOAT_EQ(Card(1)->Checkmark()->GetTransform()->GetLocalScale().x, 1);
    EXPECT_FLOAT_EQ(Card(1)->GetTransform()->GetLocalScale().x, 1);
    EXPECT_EQ(States(), "PVP");
}

TEST_F(TasksScreenTest, PlayTakesThePlayerToTheTask) {
    tasks->Set({std::make_shared<CountedTask>(0, 3), std::make_shared<CountedTask>(3, 3),
                std::make_shared<CountedTask>(1, 5)});
    Open();
    TapOn(Card(2)->PlayButton()->GetGameObject());
    app.Seconds(0.5);
    EXPECT_EQ(tasks->events, std::vector<std::string>{"play_pressed"});
}

// The first card's turn comes after 1.1 s and each next one 0.1 s later, with a 0.25 s fade-out
// before the task changes. That puts the changes at 1.35, 1.45 and 1.55 s, and the checks at 1.30,
// 1.40, 1.50 and 1.60 s fall halfway between them.
TEST_F(TasksScreenTest, ANewSetComesAfterASecondAndATenthCardByCard100MsApart) {
    tasks->Set({std::make_shared<CountedTask>(1, 1), std::make_shared<CountedTask>(1, 1),
                std::make_shared<CountedTask>(1, 1)});
    Open();
    const auto old = tasks->tasks;
    std::vector<std::shared_ptr<Game::GameTasks::GameTask>> next{
        std::make_shared<CountedTask>(0, 2), std::make_shared<CountedTask>(0, 2), std::make_shared<CountedTask>(0, 2)};
    tasks->Set(next);
    bus->Fire(Signals::NewGameTasksAssignedSignal{next});
    // Each card takes its task once it has faded out, 0.25 s after its turn.
    auto assigned = [&] {
        std::string out;
        for (int i = 0; i < 3; ++i) out += Card(i)->AssignedTask() == next[i] ? "N" : "o";
        return out;
    };
    app.Seconds(1.30);
    EXPECT_EQ(assigned(), "ooo");
    app.Seconds(0.10);  // 1.40
    EXPECT_EQ(assigned(), "Noo");
    app.Seconds(0.10);  // 1.50
    EXPECT_EQ(assigned(), "NNo");
    app.Seconds(0.10);  // 1.60
    EXPECT_EQ(assigned(), "NNN");
    app.Seconds(0.5);
    EXPECT_EQ(States(), "PPP");
}

// Restarts the fade at 0.15 s and again 0.1 s later, each time within the 0.25 s fade-out. A card
// that took its shifted place as the new rest would end up away from where it began.
TEST_F(TasksScreenTest, AFadeStartedAgainMidWayLeavesTheCardAtItsRest) {
    tasks->Set({std::make_shared<CountedTask>(0, 1)});
    Open();
    const engine::Vector2 rest = Card(0)->GetComponent<engine::RectTransform>()->GetAnchoredPosition();
    Card(0)->SetTask(tasks->tasks[0], true);
    app.Seconds(0.15);
    Card(0)->SetTask(tasks->tasks[0], true);
    app.Seconds(0.1);
    Card(0)->SetTask(tasks->tasks[0], true);
    app.Seconds(1.5);
    const engine::Vector2 now = Card(0)->GetComponent<engine::RectTransform>()->GetAnchoredPosition();
    EXPECT_FLOAT_EQ(now.x, rest.x);
    EXPECT_FLOAT_EQ(now.y, rest.y);
}

TEST_F(TasksScreenTest, CardsBeyondAShortSetAreHidden) {
    tasks->Set({std::make_shared<CountedTask>(0, 1), std::make_shared<CountedTask>(1, 1)});
    Open();
    EXPECT_EQ(States(), "PC-");
}

TEST_F(TasksScreenTest, TheDailyPanelOffersItsClaimOnceDoneAndChecksItOff) {
    tasks->Set({std::make_shared<CountedTask>(1, 1)});
    tasks->rewarded = {true};
    tasks->daily = std::make_shared<CountedTask>(3, 3);
    Open();
    Views::DailyGameTaskView* daily = view->DailyView();
    ASSERT_TRUE(Shown(daily->ClaimButton()));
    EXPECT_FALSE(daily->CheckIcon()->ActiveSelf());
    TapOn(daily->ClaimButton()->GetGameObject());
    app.Seconds(0.2);
    EXPECT_EQ(tasks->dailyClaims, 1);
    EXPECT_FALSE(Shown(daily->ClaimButton()));
    EXPECT_TRUE(daily->CheckIcon()->ActiveSelf());
}

// Crosses a level in three signals: 80 to 100 of 100, the step to level 2, then 10 of 150. The
// service changes before each signal because the bar keeps the values of that moment: at 1.1 s it
// still shows 100 / 100 although the service already says 10 of 150. Each action plays for about a
// second, so the queue drops from 3 to 2 after the first and is empty by 3.2 s.
TEST_F(TasksScreenTest, AGainAcrossALevelPlaysEachActionInTurn) {
    experience->current = 80;
    Open();
    EXPECT_EQ(LevelLabel(), "1");
    // The gain up to the full bar, the level, and the gain beyond it.
    experience->current = 100;
    bus->Fire(XPGainedSignal{20});
    experience->level = 2;
    experience->current = 10;
    experience->target = 150;
    bus->Fire(LevelUpSignal{2});
    bus->Fire(XPGainedSignal{10});
    EXPECT_EQ(Bar()->QueuedActions(), 3u);
    app.Seconds(0.9);
    EXPECT_EQ(LevelLabel(), "1") << "the first gain still plays";
    EXPECT_EQ(Bar()->QueuedActions(), 3u) << "an action leaves the queue only once played";
    app.Seconds(0.2);  // 1.1 s: the level pulses
    EXPECT_EQ(Amount(), "100 / 100");
    EXPECT_GT(TextOf(Bar()->GetGameObject(), "Star/Level").size(), 0u);
    EXPECT_EQ(Bar()->QueuedActions(), 2u);
    app.Seconds(1);  // 2.1 s: the level has changed, the last gain plays
    EXPECT_EQ(LevelLabel(), "2");
    EXPECT_EQ(TextOf(Bar()->GetGameObject(), "TargetLevel"), "3");
    app.Seconds(1.1);
    EXPECT_EQ(Amount(), "10 / 150");
    EXPECT_EQ(Bar()->QueuedActions(), 0u);
}

// Each gain runs evenly for a second, from 0 to 20 and then from 20 to 50. At 0.5 s that gives 10;
// at 0.98 s it gives 19.6, shown as 20; at 1.5 s it gives about 35, hence the bounds of 30 and 40.
TEST_F(TasksScreenTest, TwoGainsInOneFramePlayASecondEachOneAfterTheOther) {
    Open();
    experience->current = 20;
    bus->Fire(XPGainedSignal{20});
    experience->current = 50;
    bus->Fire(XPGainedSignal{30});
    app.Seconds(0.5);
    EXPECT_EQ(Amount(), "10 / 100") << "the first one alone, for a second";
    app.Seconds(0.48);
    EXPECT_EQ(Amount(), "20 / 100");
    app.Seconds(0.52);  // 1.5 s: half-way through the second
    const int halfway = std::stoi(Amount());
    EXPECT_GT(halfway, 30);
    EXPECT_LT(halfway, 40);
    app.Seconds(0.6);
    EXPECT_EQ(Amount(), "50 / 100");
}

TEST_F(TasksScreenTest, AmountsRoundUp) {
    // Rounding to the nearest would show 12 here.
    experience->current = 12.2f;
    Open();
    EXPECT_EQ(Amount(), "13 / 100");
}

// A target of zero or less can't be divided by in any useful way, so the fill is 1 by rule, for 5
// against -3 as well.
TEST_F(TasksScreenTest, ALevelWithoutATargetShowsAFullBar) {
    experience->target = 0;
    Open();
    EXPECT_FLOAT_EQ(Bar()->FillFor(0, 0), 1);
    EXPECT_FLOAT_EQ(Bar()->FillFor(5, -3), 1);
    EXPECT_FLOAT_EQ(
        Bar()->GetTransform()->Find("Bar/BarFill")->GetGameObject()->GetComponent<engine::Image>()->GetFillAmount(), 1);
}

// Row 0 of the table is level 1, and each row lists free rewards before premium ones. At level 1
// the preview shows level 2: two rewards, one of them pictured, so +1. Level 3 has three, so +2,
// and the hat is picked over the food before it. The check at 1.3 s falls before the bar's two
// actions, about a second each, can be over.
TEST_F(TasksScreenTest, ThePreviewShowsTheNextLevelAndSwitchesOnALevelUp) {
    rewards->table = {{{Coins(10)}, {}}, {{Coins(20), Food({})}, {}}, {{Food({}), Item("hat")}, {Coins(5)}}};
    Open();
    LevelRewardsPreview* preview = screen->RewardsPreview();
    EXPECT_EQ(preview->CurrentLevel(), 2);
    EXPECT_EQ(TextOf(preview->GetGameObject(), "MoreItems"), "+1");
    experience->level = 2;
    bus->Fire(XPGainedSignal{5});
    bus->Fire(LevelUpSignal{2});
    app.Seconds(0.1);
    EXPECT_EQ(preview->CurrentLevel(), 2) << "the old card fades out first";
    app.Seconds(1.2);
    EXPECT_EQ(preview->CurrentLevel(), 3) << "before the bar has finished its actions";
    ASSERT_NE(preview->CurrentPreview(), nullptr);
    EXPECT_EQ(preview->CurrentPreview()->Reward()->type(), Rewards::RewardType::Customization);
    EXPECT_EQ(TextOf(preview->GetGameObject(), "MoreItems"), "+2");
}

TEST_F(TasksScreenTest, ThePreviewPicksTheFirstItemFreeBeforePremiumElseTheFirstFreeReward) {
    struct Case {
        const char* what;
        Rewards::LevelRewards rewards;
        int expected;  // index into free (>= 0), premium (-1 - index), none (-100)
    };
    // Premium entries are coded as -1 - index to keep them apart from the free ones: -2 stands for
    // index 1, since -1 - (-2) = 1.
    const std::vector<Case> cases{
        {"only coins and food", {{Coins(1), Food({})}, {}}, 0},
        {"an item among the free", {{Coins(1), Item("a")}, {Item("b")}}, 1},
        {"an item only among the premium", {{Coins(1)}, {Coins(2), Item("b")}}, -2},
        {"nothing free", {{}, {Coins(2)}}, -100},
    };
    for (const auto& c : cases) {
        const auto picked = LevelRewardsPreview::PickReward(c.rewards);
        // Tested first, because -100 would otherwise be read as premium index -1 + 100 = 99.
        if (c.expected == -100)
            EXPECT_EQ(picked, nullptr) << c.what;
        else if (c.expected >= 0)
            EXPECT_EQ(picked, c.rewards.freeRewards[c.expected]) << c.what;
        else
            EXPECT_EQ(picked, c.rewards.premiumRewards[-1 - c.expected]) << c.what;
    }
}

// The second press comes two frames after the tap and must not push another level screen: the
// stack grows by exactly one.
TEST_F(TasksScreenTest, TappingThePreviewOpensItsLevelOnceAndALevelWithoutEntryOpensNothing) {
    rewards->table = {{{Coins(10)}, {}}, {{Coins(20)}, {}}};
    Open();
    LevelRewardsPreview* preview = screen->RewardsPreview();
    const int size = stack->GetStackSize();
    TapOn(preview->GetGameObject());
    app.Frames(2);
    preview->HandlePress();
    app.Seconds(1);
    ASSERT_NE(Current<Level::LevelScreen>(), nullptr);
    EXPECT_EQ(stack->GetStackSize(), size + 1);
    stack->Pop();
    app.Seconds(1);

    // The table has two rows, so level 7 has no entry. Forget lets the display run without waiting
    // for it, and the frames that follow give it time to finish before HasRewards is read.
    preview->DisplayLevelRewards(7, false).Forget();
    app.Frames(2);
    EXPECT_FALSE(preview->HasRewards());
    preview->HandlePress();
    app.Seconds(1);
    EXPECT_EQ(Current<Level::LevelScreen>(), nullptr);
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::Tasks
