/*
 * Drives the games-screen tutorial through a real screen built on the shared test bed and checks
 * it from outside: where the hand stands, which tiles take a press, which scene loads and which
 * tutorial steps get recorded. The fixture fills the tutorial service and remote config before
 * Begin and registers the installer under the screen's type name, so the tutorial arrives with the
 * screen instead of being built by a test. Tests change those values before pushing the screen,
 * then step time with app.Seconds, because the hand's delay and the screen's going take time to
 * play out.
 */
#include "tutorial/minigames/MiniGamesScreenTutorial.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "minigames/gamestab/testing/GamesTabTestBed.h"
#include "ui/header/Header.h"

namespace Game::Tutorial::MiniGames {
namespace {

using Game::Services::MiniGames::MiniGameType;
using UI::Root::ScreensNavigator::Screens::MiniGames::MiniGameItem;
using UI::Root::ScreensNavigator::Screens::MiniGames::MiniGamesScreen;
namespace HeaderNs = UI::Root::ScreensNavigator::Components::Header;

// Corners 0 and 2 lie diagonally opposite, so their mean is the centre: x of 100 and 300 gives
// 200.
engine::Vector2 Centre(engine::RectTransform* rect) {
    rect->SyncChain();
    const auto c = rect->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// The games screen as a new player meets it, the screen's tutorial registered for it, and a header whose
// close button is all the tutorial needs of it.
class MiniGamesScreenTutorialTest
    : public UI::Root::ScreensNavigator::Screens::MiniGames::Testing::GamesTabTestBed {
protected:
    // An unfinished game flow without MiniGameOpening is the state in which the hand gets
    // installed. MiniGameScreenOpening is already there so that no first-opening interstitial
    // holds the tiles back; the interstitial test erases it to get one.
    void SetUp() override {
        tutorial->gameFlowCompleted = false;
        tutorial->completed = {TutorialStep::MoodContext, TutorialStep::MiniGameScreenOpening};
        remoteConfig->values["miniGameNameForTutorial"] = "Plank";
        Begin();
    }
    void BindExtras(engine::Container& c) override {
        engine::RectTransform* root = engine::RectTransform::Create("Header");
        root->GetGameObject()->SetActive(false);
        header = root->GetGameObject()->AddComponent<HeaderNs::Header>();
        engine::RectTransform* close = engine::RectTransform::Create("Close", root->GetTransform());
        header->_closeButton =
            engine::Ref<engine::Button>(close->GetGameObject()->AddComponent<engine::Button>());
        // Bound weakly: the component belongs to its game object, not to the container. The raw
        // pointer in the fixture lets a test press the close button.
        c.Bind<HeaderNs::Header>().FromWeak(engine::Ref<HeaderNs::Header>(header).Weak());
        auto tutorials = std::make_shared<::Services::Tutorial::TutorialInstallers>();
        // The entry is keyed by the screen's type name, so the object handed to the callback
        // carries a MiniGamesScreen component.
        tutorials->AddForScreen(std::string(MiniGamesScreen::TypeName.fullName),
                                [](engine::Container& container, engine::GameObject* screen) {
                                    InstallMiniGamesScreenTutorial(container,
                                                                   *screen->GetComponent<MiniGamesScreen>());
                                });
        c.Bind<::Services::Tutorial::TutorialInstallers>().FromInstance(tutorials);
    }
    engine::Image* Hand() const {
        engine::GameObject* hand = engine::GameObject::Find("MiniGamesTutorialHand");
        return hand ? hand->GetComponent<engine::Image>() : nullptr;
    }
    // False both when there is no hand and when the hand or a parent is switched off. A test that
    // must prove nothing was installed asks Hand() instead.
    bool HandShown() const { return Hand() && Hand()->GetGameObject()->ActiveInHierarchy(); }
    bool Done(TutorialStep step) const { return tutorial->completed.contains(step); }
    bool Takes(MiniGameItem* tile) const { return tile->ButtonComponent()->IsInteractable(); }

    HeaderNs::Header* header = nullptr;
};

TEST_F(MiniGamesScreenTutorialTest, TheHandPulsesOnTheTutorialTileAndOnlyThatTileStartsAGame) {
    MiniGamesScreen* screen = PushScreen();  // 0.6 s: past the wait
    MiniGameItem* plank = Tile(screen, MiniGameType::Plank);
    ASSERT_NE(plank, nullptr);
    ASSERT_TRUE(HandShown());
    engine::Transform* hand = Hand()->GetTransform();
    EXPECT_EQ(hand->GetParent(), plank->GetTransform()) << "the hand scrolls with its tile";
    EXPECT_EQ(hand->GetSiblingIndex(), plank->GetTransform()->GetChildCount() - 1)
        << "drawn over the whole tile";
    const engine::Vector2 button =
        Centre(plank->ButtonComponent()->GetGameObject()->GetComponent<engine::RectTransform>());
    // The offset is (60, -40) in canvas units, while these positions are in world units, so only
    // its direction is checked: larger x, smaller y.
    const engine::Vector3 at = hand->GetPosition();
    EXPECT_GT(at.x, button.x) << "right of the button's centre";
    EXPECT_LT(at.y, button.y) << "and below it";
    const float before = hand->GetLocalScale().x;
    app.Seconds(0.15);
    EXPECT_NE(hand->GetLocalScale().x, before) << "it pulses";

    for (MiniGameItem* tile : screen->Items()) {
        SCOPED_TRACE(tile->MiniGameId());
        EXPECT_EQ(Takes(tile), tile == plank);
    }
    // A real tap on a locked-out tile starts nothing.
    Tap(Centre(
        Tile(screen, MiniGameType::MusicAndDance)->GetGameObject()->GetComponent<engine::RectTransform>()));
    // Gives a wrongly started game time to load; without the wait an empty list would prove
    // little.
    app.Seconds(0.6);
    EXPECT_TRUE(scenes->loads.empty());
    EXPECT_FALSE(Done(TutorialStep::MiniGameOpening));

    Tap(Centre(plank->GetGameObject()->GetComponent<engine::RectTransform>()));
    app.Seconds(0.6);
    EXPECT_EQ(scenes->loads, std::vector<std::string>{"Plank"});
    EXPECT_TRUE(Done(TutorialStep::MiniGameOpening));
    EXPECT_FALSE(Done(TutorialStep::MiniGameScreenClosing))
        << "a game started; the screen's going is no leaving";
}

TEST_F(MiniGamesScreenTutorialTest, TheHandWaitsAMomentBeforeItPoints) {
    // The screen is pushed by hand because PushScreen runs 0.6 s, already past the 300 ms delay.
    // Here the checks fall at 0.25 s, before it, and at 0.35 s, after it.
    main = screens->ResetTo<UI::Root::ScreensNavigator::Screens::Main::MainScreen>();
    app.Seconds(0.6);
    auto* screen = screens->Push<MiniGamesScreen>(MiniGamesScreen::GetContextDecorator(false, false));
    app.Seconds(0.25);
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(Takes(Tile(screen, MiniGameType::MusicAndDance))) << "nothing is locked before it points";
    app.Seconds(0.1);
    EXPECT_TRUE(HandShown());
    EXPECT_FALSE(Takes(Tile(screen, MiniGameType::MusicAndDance)));
}

TEST_F(MiniGamesScreenTutorialTest,
       LeavingFirstRecordsTheClosingByTheHeaderAtOnceOtherwiseWhenTheScreenGoes) {
    for (const bool byHeader : {true, false}) {
        SCOPED_TRACE(byHeader ? "header close" : "popped");
        // The header round records this step, so it is erased or the second round would start with
        // it already done.
        tutorial->completed.erase(TutorialStep::MiniGameScreenClosing);
        PushScreen();
        if (byHeader) {
            header->CloseButton()->OnClick().Invoke();
            EXPECT_TRUE(Done(TutorialStep::MiniGameScreenClosing)) << "at the press";
        }
        screens->Pop();
        // No time has passed since the pop. The header round has its record from the press, while
        // the popped round gets one only as the screen goes, within the next 0.6 s.
        EXPECT_EQ(Done(TutorialStep::MiniGameScreenClosing), byHeader);
        app.Seconds(0.6);
        EXPECT_TRUE(Done(TutorialStep::MiniGameScreenClosing));
        EXPECT_FALSE(Done(TutorialStep::MiniGameOpening));
    }
}

TEST_F(MiniGamesScreenTutorialTest, AFirstOpeningsInterstitialHoldsTheHandUntilTheTilesCome) {
    // Without this step the push counts as the first opening, and with the config value below it
    // shows an interstitial, which holdInterstitials keeps open until the test closes it.
    tutorial->completed.erase(TutorialStep::MiniGameScreenOpening);
    remoteConfig->values["showInterDuringLeftPanelButtonsTutorial"] = true;
    main = screens->ResetTo<UI::Root::ScreensNavigator::Screens::Main::MainScreen>();
    app.Seconds(0.6);
    rewarded->holdInterstitials = true;
    MiniGamesScreen* screen = PushScreen();
    // One second is well past the 300 ms delay, so it is the missing tiles that keep the hand
    // away.
    app.Seconds(1);
    ASSERT_EQ(GamesInterstitials(), 1);
    EXPECT_TRUE(screen->Items().empty());
    EXPECT_FALSE(HandShown());
    rewarded->CloseInterstitial();
    // Shorter than the 300 ms delay on purpose: the hand must come with the tiles, without a fresh
    // wait counted from their arrival.
    app.Seconds(0.2);
    ASSERT_FALSE(screen->Items().empty());
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(Hand()->GetTransform()->GetParent(), Tile(screen, MiniGameType::Plank)->GetTransform());
    EXPECT_FALSE(Takes(Tile(screen, MiniGameType::MusicAndDance)));
}

TEST_F(MiniGamesScreenTutorialTest, WithoutTheLockEveryOpenTileStartsTheTutorial) {
    remoteConfig->values["lockOnTutorialMiniGame"] = false;
    MiniGamesScreen* screen = PushScreen();
    EXPECT_TRUE(Takes(Tile(screen, MiniGameType::MusicAndDance)));
    EXPECT_TRUE(Takes(Tile(screen, MiniGameType::DuzevIdarav)));
    EXPECT_FALSE(Takes(Tile(screen, MiniGameType::Teaser5))) << "a closed tile stays out";
    // Starting a game other than the configured one still counts as the first opening.
    Press(Tile(screen, MiniGameType::MusicAndDance));
    app.Seconds(0.6);
    EXPECT_EQ(scenes->loads, std::vector<std::string>{"MusicAndDance"});
    EXPECT_TRUE(Done(TutorialStep::MiniGameOpening));
}

TEST_F(MiniGamesScreenTutorialTest, AGameNoTileShowsGetsNoHandAndTheOthersStayLocked) {
    // The lock spares only the tile whose name matches. With no match there is no tile to spare
    // and none to carry the hand, so every tile is shut.
    remoteConfig->values["miniGameNameForTutorial"] = "Nothing";
    MiniGamesScreen* screen = PushScreen();
    EXPECT_FALSE(HandShown());
    for (MiniGameItem* tile : screen->Items()) EXPECT_FALSE(Takes(tile)) << tile->MiniGameId();
}

TEST_F(MiniGamesScreenTutorialTest, TheGatesRecordTheScreenShownAfterTheGameOrInstallNothing) {
    struct Case {
        const char* name;
        bool gameOpened;
        bool gameFlow;
        bool shownAfter;  // recorded
    };
    // With the flow unfinished, an opened game means the screen is recorded as shown afterwards. A
    // finished flow records nothing, whether or not a game was opened.
    for (const Case& c : {Case{"game opened", true, false, true}, Case{"flow complete", true, true, false},
                          Case{"flow complete without the game", false, true, false}}) {
        SCOPED_TRACE(c.name);
        // Replaces the whole set, so steps recorded in one case do not leak into the next.
        tutorial->completed = {TutorialStep::MiniGameScreenOpening};
        if (c.gameOpened) tutorial->completed.insert(TutorialStep::MiniGameOpening);
        tutorial->gameFlowCompleted = c.gameFlow;
        MiniGamesScreen* screen = PushScreen();
        EXPECT_EQ(Done(TutorialStep::MiniGameScreenShownAfterGameOpening), c.shownAfter);
        EXPECT_EQ(Hand(), nullptr);
        // A running tutorial would lock this tile, so its taking a press confirms that no manager
        // is at work.
        EXPECT_TRUE(Takes(Tile(screen, MiniGameType::MusicAndDance)));
        screens->Pop();
        app.Seconds(0.6);
        EXPECT_FALSE(Done(TutorialStep::MiniGameScreenClosing))
            << "no tutorial, nothing recorded at the going";
    }
}

}  // namespace
}  // namespace Game::Tutorial::MiniGames
