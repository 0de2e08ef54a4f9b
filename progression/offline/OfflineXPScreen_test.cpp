#include "progression/offline/OfflineXPScreen.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "progression/offline/OfflineExperienceBar.h"
#include "progression/offline/OfflineXPPresenter.h"
#include "progression/offline/OfflineXPScreenPrefab.h"
#include "engine/signals/SignalSubscription.h"
#include "progression/testing/ProgressionScreensBed.h"

namespace UI::Root::ScreensNavigator::Screens::OfflineXP {
namespace {

using Game::Progression::Testing::ProgressionScreensBed;
using ::Services::StartScreens::OfflineXPClosedSignal;

// Counts end signals in closed. The subscription is made before the presenter exists, so even a
// signal sent at once is counted.
class OfflineXPTest : public ProgressionScreensBed {
protected:
    void Open() {
        StartBed({Navigation::ScreenTemplate::Of<OfflineXPScreen>(OfflineXPScreenPrefab())});
        closedSubscription = bus->Subscribe<OfflineXPClosedSignal>([this] { ++closed; });
        // A plain screen goes underneath, so the stack still has a current screen before the offer
        // opens and after it closes.
        stack->Push<Game::Progression::Testing::PlainScreen>();
        presenter = project.GetContainer()->Instantiate<Game::Services::OfflineExperience::OfflineXPPresenter>();
    }
    // Gives null when the presenter opened no offer. The second it waits counts toward the bar's
    // animation.
    OfflineXPScreen* Present() {
        presenter->Present();
        app.Seconds(1);
        return Current<OfflineXPScreen>();
    }
    float FillOf(const char* path) const {
        return Current<OfflineXPScreen>()->GetTransform()->Find(path)->GetGameObject()->GetComponent<engine::Image>()
            ->GetFillAmount();
    }
    std::string Level() const { return TextOf(Current<OfflineXPScreen>()->GetGameObject(), "Card/OfflineExperienceBar/Content/Star/Level"); }

    // The bed outlives this part of the fixture and may still announce a close as it goes.
    ~OfflineXPTest() override {
        // The handler captures this fixture and writes to closed, so it must be gone before the
        // fixture's members are.
        if (bus) bus->TryUnsubscribe<OfflineXPClosedSignal>(closedSubscription);
    }

    std::shared_ptr<Game::Services::OfflineExperience::OfflineXPPresenter> presenter;
    engine::SignalSubscription closedSubscription;
    int closed = 0;
};

constexpr const char* kTrack = "Card/OfflineExperienceBar/Content/Track/";

TEST_F(OfflineXPTest, NoOfflineExperienceShowsNothingAndEndsTheSequenceAtOnce) {
    // Half a point is too little to offer, yet the end must still be signalled for whoever waits
    // on it.
    offline->offline = 0.5f;
    Open();
    EXPECT_EQ(Present(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(OfflineXPTest, AtTheTopLevelNoAdvertIsOffered) {
    offline->offline = 40;
    experience->level = 25;
    Open();
    EXPECT_EQ(Present(), nullptr);
    EXPECT_EQ(closed, 1);
}

// Level 3 stands at 60 and 50 more are on offer. The fill of 0.6 puts the target at 100, so 110
// passes it and the star ends on 4.
TEST_F(OfflineXPTest, AnOfflineAmountThatWouldCompleteTheLevelFillsToTheEndAndShowsTheNextLevel) {
    experience->level = 3;
    experience->current = 60;
    offline->offline = 50;
    Open();
    ASSERT_NE(Present(), nullptr);
    // Over 1.2 s from the start; Present waited a second of it.
    EXPECT_FLOAT_EQ(FillOf((std::string(kTrack) + "Fill").c_str()), 0.6f);
    app.Seconds(0.5);
    EXPECT_EQ(Level(), "4");
    auto* background = Current<OfflineXPScreen>()->GetTransform()->Find((std::string(kTrack) + "Background").c_str())
                           ->GetGameObject()->GetComponent<engine::Image>();
    auto* offlineFill = Current<OfflineXPScreen>()->GetTransform()->Find((std::string(kTrack) + "OfflineFill").c_str())
                            ->GetGameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(background->GetColor(), offlineFill->GetColor()) << "the background takes the offline colour";
    EXPECT_FLOAT_EQ(offlineFill->GetFillAmount(), 1) << "emptied and refilled";

    rewarded->interstitialShown = false;
    Current<OfflineXPScreen>()->TakeButton()->Press();
    app.Frames(2);
    rewarded->Finish(true);
    app.Seconds(1);
    // The full 50 is granted in one go, not just the 40 that the level still lacked.
    EXPECT_EQ(experience->added, std::vector<float>{50});
    EXPECT_EQ(Actions("offline_xp"), std::vector<std::string>{"reward_completed"});
    EXPECT_EQ(Current<OfflineXPScreen>(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(OfflineXPTest, AtLevelZeroTheBarStaysStill) {
    experience->level = 0;
    experience->current = 0;
    offline->offline = 30;
    Open();
    ASSERT_NE(Present(), nullptr);
    // Together with the second in Present this is 2.5 s, well past the 1.2 s animation, so a fill
    // that was going to move would have.
    app.Seconds(1.5);
    EXPECT_EQ(Level(), "0");
    EXPECT_FLOAT_EQ(FillOf((std::string(kTrack) + "OfflineFill").c_str()), 0);
}

TEST_F(OfflineXPTest, AFailedAdvertLeavesTheScreenOpenAndClosingGrantsNothingOnce) {
    experience->current = 10;
    offline->offline = 20;
    Open();
    OfflineXPScreen* screen = Present();
    ASSERT_NE(screen, nullptr);
    TapOn(screen->TakeButton()->GetGameObject());
    app.Frames(2);
    // The first advert is still running, so this press must be ignored rather than ask for a
    // second one.
    screen->TakeButton()->Press();
    app.Frames(2);
    EXPECT_EQ(rewarded->placements, std::vector<std::string>{"offlineXpApply"}) << "one advert at a time";
    rewarded->Finish(false);
    app.Seconds(0.5);
    EXPECT_EQ(Current<OfflineXPScreen>(), screen);
    EXPECT_TRUE(experience->added.empty());
    EXPECT_EQ(closed, 0);

    screen->Close();
    screen->Close();
    app.Seconds(1);
    EXPECT_EQ(Current<OfflineXPScreen>(), nullptr);
    EXPECT_TRUE(experience->added.empty());
    EXPECT_EQ(closed, 1);
}

TEST(OfflineProgressBarTest, AMaximumOfZeroDrawsAFullBar) {
    // The share a fill shows: a level without a target counts as full, never as NaN.
    engine::testing::TestApp app;
    auto* root = engine::GameObject::Create("Bar");
    auto* fill = engine::UiFactory::CreateImage("Fill", root->GetTransform(), engine::Color::White());
    auto* offlineFill = engine::UiFactory::CreateImage("OfflineFill", root->GetTransform(), engine::Color::White());
    auto* background = engine::UiFactory::CreateImage("Background", root->GetTransform(), engine::Color::White());
    auto* bar = root->AddComponent<OfflineProgressBar>();
    bar->SetParts(fill, offlineFill, background);
    bar->ChangeAnimated(0, 0, 0, 0).Forget();
    // ChangeAnimated was started without being awaited, so only simulated time lets it finish.
    app.Seconds(2);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 1);
    EXPECT_FLOAT_EQ(offlineFill->GetFillAmount(), 1);
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::OfflineXP
