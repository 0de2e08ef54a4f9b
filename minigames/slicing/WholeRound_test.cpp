/*
 * Plays the slicing mini-game inside the test bed, from entering the scene to the reward screen
 * and back home. The fixture enters with the stages paused, so the tests choose each throw
 * themselves, then either fire slicing signals on the scene's bus or drive a touch across the
 * screen. Results are read back through the score, the combo signals gathered by the fixture, the
 * analytics events, the display objects and the needs of the pet. Time moves only when a test
 * advances the app, so the order of throws, cuts and waits decides what falls inside one combo
 * window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/utils/timescale/TimeScaleManager.h"
#include "minigames/framework/end/MiniGameRewardScreen.h"
#include "minigames/slicing/SlicingSignals.h"
#include "minigames/slicing/scores/ComboEventQualifier.h"
#include "minigames/slicing/testing/SlicingTestBed.h"
#include "minigames/slicing/tutorial/TutorialPointerWrapper.h"
#include "minigames/slicing/tutorial/TutorialSlicingManager.h"
#include "minigames/slicing/ui/Scores.h"
#include "pet/needs/EnergyProperty.h"
#include "ui/modals/QuitModal.h"

namespace Game::MiniGames::ZuvurOvezu {
namespace {

using engine::Vector3;

class WholeRoundTest : public Testing::SlicingTestBed {
protected:
    // Must come first in each test: bus, progress and spawning are null until it has run. The
    // remote value is set before the visit begins, so that it is in place for whatever reads it at
    // the start. The multiplier goes on to the slicing scene.
    void Enter(int hintedThrows = 0, int multiplier = 1) {
        remoteConfig->values["zuvurOvezuTutorialSteps"] = hintedThrows;
        BeginVisit();
        StartSlicing(multiplier);
        Scene<StagesManager>()->Pause();
        DismissIntro();
        bus = GameScene()->Resolve<engine::SignalBus>();
        bus->Subscribe<ComboSignal>([this](const ComboSignal& s) { combos.push_back(s); });
        progress = Scene<Services::MiniGames::IMiniGameProgressManager>();
        spawning = Scene<SpawningManager>();
    }
    StuffItem* Throw(const char* id, SpawnPoint from = SpawnPoint::Center, TargetPoint to = TargetPoint::TopCenter) {
        return spawning->Spawn(id, from, to, PreferredLayerDepth::Closest);
    }
    // Stands in for a finger: the item is sliced directly and the signal is fired by hand. The
    // position is noted before slicing, while the whole item is still the one in flight, so that a
    // combo's place can be compared with the mean of these.
    void Cut(StuffItem* item, bool manual = true) {
        cutAt.push_back(item->WholeView()->GetTransform()->GetPosition());
        item->Slice({0, 0, 1}, {1, 0, 0});
        bus->Fire(CommonItemSlicingSignal{{engine::Ref<StuffItem>(item), manual}});
    }
    // Flattens this game's events to "action item" in the order they were logged. An event without
    // an item keeps its trailing space.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->Events())
            if (e.category == "zuvur_ovezu") out.push_back(e.action + " " + e.parameters.value("item", std::string()));
        return out;
    }
    engine::Image* Bar(int i) const {
        return engine::GameObject::Find("HitPoint" + std::to_string(i) + "Fill")->GetComponent<engine::Image>();
    }
public:
    // Public, unlike the fields, because MoodAfter is a free function and reaches the fixture from
    // outside.
    std::shared_ptr<Services::MiniGames::IMiniGameProgressManager> Progress() const { return progress; }
    std::shared_ptr<Services::MiniGames::MiniGameImpactAccumulator> Accumulator() const {
        return Scene<Services::MiniGames::MiniGameImpactAccumulator>();
    }

protected:
    std::shared_ptr<engine::SignalBus> bus;
    std::shared_ptr<Services::MiniGames::IMiniGameProgressManager> progress;
    std::shared_ptr<SpawningManager> spawning;
    std::vector<ComboSignal> combos;
    std::vector<Vector3> cutAt;
};

TEST_F(WholeRoundTest, QuickManualCutsMakeOneComboWhoseWindowTheSlowMotionDoesNotStretch) {
    Enter();
    StuffItem* a = Throw("Apple", SpawnPoint::Left);
    StuffItem* b = Throw("Lemon");
    StuffItem* c = Throw("Kiwi", SpawnPoint::Right);
    // Lets the three items fly apart first, so that the cuts happen at different places and their
    // mean differs from each one.
    app.Seconds(0.8);
    int changes = 0;
    progress->OnScoreChange().AddListener(Utils::Events::Listener<std::int32_t>(this, [&](std::int32_t) { ++changes; }));
    Cut(a);
    app.Frames(3);
    Cut(b);
    app.Frames(3);
    Cut(c);
    app.Seconds(0.35);
    EXPECT_EQ(progress->GetScore(), 6) << "three points and a combo of three";
    // Three cuts and the combo bonus make four changes, although the score rises by six: a bonus
    // of three arrives as one change.
    EXPECT_EQ(changes, 4) << "four positive actions for the pet's needs";
    ASSERT_EQ(combos.size(), 1u);
    EXPECT_EQ(combos[0].count, 3);
    EXPECT_LT(Vector3::Distance(combos[0].worldPos, (cutAt[0] + cutAt[1] + cutAt[2]) / 3), 1e-3f)
        << "the mean of where the items were cut";

    // A cut 0.35 s after the first opens a window of its own: a lone cut each, no combo.
    Cut(Throw("Peach"));
    app.Seconds(0.35);
    Cut(Throw("Orange"));
    app.Seconds(0.35);
    EXPECT_EQ(combos.size(), 1u);
    // Sweep cuts score but never combo.
    Cut(Throw("Apple"), false);
    Cut(Throw("Lemon"), false);
    app.Seconds(0.35);
    EXPECT_EQ(combos.size(), 1u);
    // Six from the first combo, then Peach, Orange and the two sweep cuts at one point each: 6 + 4
    // = 10.
    EXPECT_EQ(progress->GetScore(), 10);
    // At a tenth of the speed the window still closes after 300 ms of frame time.
    Scene<Utils::TimeScale::TimeScaleManager>()->SetTimeScale(0.1f);
    Cut(Throw("Kiwi"));
    Cut(Throw("Peach"));
    // With a frame of 1/60 s, 17 frames are about 283 ms and the 20 reached below about 333 ms,
    // one on each side of the window's end. Counted in scaled time, 20 frames would be only 33 ms
    // and the window would still be open.
    app.Frames(17);
    EXPECT_TRUE(Scene<ComboEventQualifier>()->IsCollecting());
    app.Frames(3);
    EXPECT_FALSE(Scene<ComboEventQualifier>()->IsCollecting());
    ASSERT_EQ(combos.size(), 2u);
    // Two cuts and a combo of two: 10 + 2 + 2 = 14.
    EXPECT_EQ(progress->GetScore(), 14);
    // A rubbing phase adds its running hit count; a bomb nothing.
    SpecialItemSlicingSignal special;
    special.isManual = true;
    special.hitsCount = 4;
    bus->Fire(special);
    bus->Fire(DangerItemSlicedSignal{{{}, true}});
    // The special item adds its hit count of 4 and the bomb nothing: 14 + 4 = 18.
    EXPECT_EQ(progress->GetScore(), 18);
}

TEST_F(WholeRoundTest, TheDisplayCountsTheScoreShowsLostPointsAndPopsTheComboText) {
    Enter();
    // The number on the label runs after the real score, so the two are checked apart: the
    // component gives the total at once, the label only after the count has had time to finish.
    auto* scores = engine::GameObject::Find("SafeArea")->GetComponent<UI::Scenes::ZuvurOvezu::Scores>();
    auto* label = engine::GameObject::Find("Score")->GetComponent<engine::Text>();
    EXPECT_EQ(label->GetText(), "0");
    progress->AddScore(1200);
    app.Frames(3);
    progress->AddScore(300);  // during the count: from the last target on
    EXPECT_EQ(scores->CurrentScores(), 1500);
    app.Seconds(0.3);
    // The label groups thousands with a comma.
    EXPECT_EQ(label->GetText(), "1,500");

    auto hitPoints = Scene<HitPointsManager>();
    // The shake moves the parent of the fill image, so that is the transform to watch. Its resting
    // place is taken before the first loss, as a later reading could catch it in mid-shake.
    engine::Transform* track = Bar(2)->GetTransform()->GetParent();
    const Vector3 rest = track->GetLocalPosition();
    hitPoints->ReduceHitPoints(1);
    app.Frames(5);
    EXPECT_NE(track->GetLocalPosition(), rest) << "the emptied bar shakes";
    hitPoints->ReduceHitPoints(1);
    app.Seconds(0.7);
    // Bars empty from the highest index down: the first loss takes bar 2, the second bar 1, and
    // bar 0 stays full.
    EXPECT_FLOAT_EQ(Bar(0)->GetFillAmount(), 1);
    EXPECT_FLOAT_EQ(Bar(1)->GetFillAmount(), 0);
    EXPECT_FLOAT_EQ(Bar(2)->GetFillAmount(), 0);
    EXPECT_LT(Vector3::Distance(track->GetLocalPosition(), rest), 1e-3f) << "shakes end where they began";
    // One point is left, so three more would make four for three bars; each bar must still read
    // exactly full.
    hitPoints->AddHitPoints(3);
    app.Seconds(0.7);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Bar(i)->GetFillAmount(), 1);

    // The combo text stays inactive until a combo arrives, and is reached through its parent's
    // transform.
    engine::Transform* comboTransform = engine::GameObject::Find("SlicingDisplay")->GetTransform()->Find("Combo");
    ASSERT_NE(comboTransform, nullptr);
    engine::GameObject* combo = comboTransform->GetGameObject();
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->ActiveSelf());
    bus->Fire(ComboSignal{2, {-2, 2, 0}});
    app.Frames(3);
    const Vector3 first = combo->GetTransform()->GetLocalPosition();
    EXPECT_TRUE(combo->ActiveSelf());
    EXPECT_EQ(combo->GetComponent<engine::Text>()->GetText(), "Combo \u00D72");
    app.Seconds(0.5);
    // Sent half a second after the first, on the opposite side of the screen. The text has to move
    // and start its pop from a small scale again, which is why the scale is read after just two
    // frames, before it has grown back.
    bus->Fire(ComboSignal{3, {2, -2, 0}});
    app.Frames(2);
    EXPECT_NE(combo->GetTransform()->GetLocalPosition(), first) << "moved to the new combo";
    EXPECT_LT(combo->GetTransform()->GetLocalScale().x, 0.9f) << "and popping up again";
    EXPECT_EQ(combo->GetComponent<engine::Text>()->GetText(), "Combo \u00D73");
}

TEST_F(WholeRoundTest, TheExitButtonAsksOnceResumesOnCloseAndQuitsToTheRewardScreen) {
    Enter();
    auto* exit = engine::GameObject::Find("ExitButton")->GetComponent<engine::Button>();
    exit->OnClick().Invoke();
    // The second click comes before any frame has passed, so the first dialog has had no time to
    // open when it arrives.
    exit->OnClick().Invoke();
    app.Frames(3);
    auto* quit = dynamic_cast<UI::Modals::QuitModal*>(modals->GetCurrent());
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(modals->GetQueueSize(), 1) << "a double tap opens one dialog";
    EXPECT_FLOAT_EQ(Scene<Utils::TimeScale::TimeScaleManager>()->TimeScale(), 0);
    quit->HandleCloseButtonClick();
    // The app keeps advancing while the game's time scale is 0; otherwise the dialog could not
    // finish closing and the game would not resume.
    app.Seconds(0.6);
    EXPECT_FLOAT_EQ(Scene<Utils::TimeScale::TimeScaleManager>()->TimeScale(), 1) << "closing resumes";
    progress->AddScore(20);
    // Clicking again after a close also shows that the guard against double taps lets go once the
    // dialog is gone.
    exit->OnClick().Invoke();
    app.Frames(3);
    dynamic_cast<UI::Modals::QuitModal*>(modals->GetCurrent())->HandleButtonClick();
    app.Seconds(1);
    ASSERT_NE(RewardScreen(), nullptr) << "quitting ends the run on the reward screen";
}

TEST_F(WholeRoundTest, OnlyThePlayersOwnCutsAreReportedEachTwice) {
    Enter();
    StuffItem* apple = Throw("Apple");
    StuffItem* bomb = Throw("Bomb");
    StuffItem* melon = Throw("GoldenMelon");
    // The signals are fired without slicing anything, so the events checked below come from the
    // signals alone.
    bus->Fire(CommonItemSlicingSignal{{engine::Ref<StuffItem>(apple), true}});
    bus->Fire(DangerItemSlicedSignal{{engine::Ref<StuffItem>(bomb), true}});
    SpecialItemSlicingSignal special;
    special.item = melon;
    special.isManual = true;
    bus->Fire(special);
    bus->Fire(CommonItemSlicingSignal{{engine::Ref<StuffItem>(apple), false}});  // a sweep's
    // Three manual cuts give six events, a general one and then one for the kind of item, in the
    // order of the signals. The sweep's cut of the apple adds none.
    EXPECT_EQ(Events(), (std::vector<std::string>{"item_slice Apple", "common_item_slice Apple", "item_slice Bomb",
                                                  "danger_item_slice Bomb", "item_slice GoldenMelon",
                                                  "special_item_slice GoldenMelon"}));
}

// Score changes, then the mood the visit has gathered.
float MoodAfter(WholeRoundTest& bed, int changes) {
    // Each call to AddScore counts as one change whatever its amount, and changes made earlier in
    // the test count too. The total is collected before it is read, and impacts on other needs are
    // left out.
    for (int i = 0; i < changes; ++i) bed.Progress()->AddScore(1);
    auto impact = bed.Accumulator();
    impact->CollectTotalImpact();
    float mood = 0;
    for (const auto& m : impact->TotalImpact())
        mood += m.type == Configs::RemoteConfig::Data::Properties::PropertyType::Mood ? m.impact : 0;
    return mood;
}

TEST_F(WholeRoundTest, TheSecondScoreChangeCostsEnergyAndEveryThirdAfterItLiftsTheMood) {
    Enter();
    const float energy = properties->Get<Game::Properties::EnergyProperty>()->Progress();
    progress->AddScore(1);
    app.Frames(2);
    EXPECT_NEAR(properties->Get<Game::Properties::EnergyProperty>()->Progress(), energy, 1e-4f);
    progress->AddScore(1);
    app.Frames(2);
    // The first change left the energy as it was; the second takes 0.1 of it.
    EXPECT_NEAR(energy - properties->Get<Game::Properties::EnergyProperty>()->Progress(), 0.1f, 1e-3f);
    // Two changes were made above, so six more bring the count to eight, which covers the steps at
    // 5 and 8: 5 + 5 = 10.
    EXPECT_FLOAT_EQ(MoodAfter(*this, 6), 10) << "5 at the 5th and at the 8th";
}

TEST_F(WholeRoundTest, TheMoodGainIsCappedAndAMultiplierDoublesItsSteps) {
    Enter(0, 2);
    EXPECT_FLOAT_EQ(MoodAfter(*this, 5), 10) << "a step of 10 at the 5th";
}

TEST_F(WholeRoundTest, TheMoodGainStopsAtItsCap) {
    Enter();
    // Steps fall at the 5th, 8th and so on up to the 38th change, twelve in all. At 5 each they
    // would give 60, so the cap of 40 is what shows.
    EXPECT_FLOAT_EQ(MoodAfter(*this, 40), 40);
}

TEST_F(WholeRoundTest, ARoundOfSwipesEndsOnTheRewardScreenAndTheHomeSceneGetsItsNeedChanges) {
    Enter();
    engine::Transform* comboTransform = engine::GameObject::Find("SlicingDisplay")->GetTransform()->Find("Combo");
    // Three fruit thrown together, side by side, cut by one swipe along their row.
    StuffItem* fruit[] = {Throw("Apple", SpawnPoint::Left, TargetPoint::TopLeft), Throw("Lemon"),
                          Throw("Kiwi", SpawnPoint::Right, TargetPoint::TopCenter)};
    // Gives the fruit time to rise into view before their screen points are read.
    app.Seconds(1.2);
    // The finger goes to each fruit where it is now (they keep flying while it moves).
    engine::Vector2 finger = ScreenPointOf(fruit[0]) - engine::Vector2{60, 0};
    // The finger lands 60 pixels to the left of the first fruit, so the cut comes from moving
    // across it and not from the press.
    Input().TouchDown(0, finger);
    app.Frame();
    for (StuffItem* f : fruit)
        for (int step = 1; step <= 3; ++step) {
            const engine::Vector2 target = ScreenPointOf(f);
            // Covers a third of the way left, then half of the rest, then all of it, so the third
            // step ends on the fruit even though the target moves between frames.
            finger = finger + (target - finger) * (1.0f / static_cast<float>(4 - step));
            Input().TouchMove(0, finger);
            app.Frame();
        }
    // Carries the swipe out past the last fruit before the finger lifts.
    Input().TouchMove(0, finger + engine::Vector2{60, 0});
    app.Frame();
    Input().TouchUp(0);
    app.Seconds(0.4);
    for (StuffItem* f : fruit) EXPECT_TRUE(f->IsSliced());
    EXPECT_EQ(progress->GetScore(), 6);
    ASSERT_EQ(combos.size(), 1u);
    EXPECT_TRUE(comboTransform->GetGameObject()->ActiveSelf()) << "the combo text pops up";
    // One more cut makes the fifth score change: the mood gets its first step.
    StuffItem* peach = Throw("Peach");
    // The 6 points so far came in four changes, three cuts and a combo, so this lone cut is the
    // fifth.
    app.Seconds(1.2);
    SwipeAcross(ScreenPointOf(peach));
    EXPECT_EQ(progress->GetScore(), 7);
    // Three misses: the continue offer, declined.
    for (int i = 0; i < 3; ++i) Throw(i % 2 ? "Lemon" : "Orange", SpawnPoint::Center, TargetPoint::BottomCenter);
    // Waits for the offer as long as it takes, but gives up after 480 frames, so a missing offer
    // fails the check below and does not hang the test.
    for (int i = 0; i < 60 * 8 && !ContinueOffer(); ++i) app.Frame();
    ASSERT_NE(ContinueOffer(), nullptr);
    ContinueOffer()->HandleCloseButtonClick();
    app.Seconds(2.5);
    ASSERT_NE(RewardScreen(), nullptr);
    EXPECT_EQ(coins->balance, progress->GetCoins()) << "the coins of the score";
    // Without this, a run that paid nothing would pass the comparison above as 0 equal to 0.
    EXPECT_GT(coins->balance, 0);
    RewardScreen()->HandleQuitButtonClick();
    app.Seconds(1.5);
    EXPECT_EQ(home->loads, 1);
    ASSERT_EQ(home->impact.size(), 1u) << "one mood entry for the run";
    // Five score changes reach just the first mood step, which is 5 at a multiplier of 1.
    EXPECT_FLOAT_EQ(home->impact[0].impact, 5);
}

}  // namespace
}  // namespace Game::MiniGames::ZuvurOvezu
