/*
 * Tests the panel inside a home scene test bed, with two fixtures. The first lets the handler
 * bring up the food bubble of a hungry pet, then taps it or shows other types over it, and checks
 * visibility, scale, frame, reports and the order in which a tap acts. The second keeps the
 * handler quiet and holds asset loads at a gate, so a hide or another show can be placed while a
 * picture is still on its way.
 */
#include "home/bubbles/InfoBubblePanel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSprites.h"
#include "home/bubbles/BubbleAnimationHandler.h"
#include "home/bubbles/BubblesTestBed.h"
#include "engine/async/CompletionSource.h"
#include "foundation/engine/assets/IAssetsService.h"
#include "contracts/minigames/framework/IMiniGamesService.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles {
namespace {

using Testing::ContextType;

// Suggests whatever the public config field holds; a test sets it to null to have no game to
// suggest.
class FakeMiniGames final : public Game::Services::MiniGames::IMiniGamesService {
public:
    void Bootstrap() override {}
    std::shared_ptr<const Game::Services::MiniGames::MiniGameConfig> GetPriorGameConfig() const override {
        return config;
    }
    std::shared_ptr<Game::Services::MiniGames::MiniGameConfig> config =
        std::make_shared<Game::Services::MiniGames::MiniGameConfig>(Game::Services::MiniGames::MiniGameConfig{
            Game::Services::MiniGames::MiniGameType::Snake, engine::UiSprites::Emoji(U'\U0001F40D')});
};

// The home scene with a hungry pet in a good mood: the food bubble is due as soon as its screen shows.
class InfoBubblePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        bed.bed.remote->values["propertyActivationThreshold"] = 0.5;
        // Satiety is set to 0.25 below, inside this band of 0 to 0.4, which makes the food bubble
        // due.
        bed.bed.remote->values["eatingBubbleActivation"] = R"([{"Min": 0, "Max": 0.4, "Type": 1}])";
        bed.bed.remote->values["feedingRestrictions"] = "[]";
        bed.Set<Game::Properties::MoodProperty>(0.75f);
        bed.Set<Game::Properties::SatietyProperty>(0.25f);
        // Bound while the scene loads, so the mini-game content finds the fake service when it is
        // injected.
        bed.Load([this](engine::Container& c) { c.Bind<Game::Services::MiniGames::IMiniGamesService>().FromInstance(games); });
        bed.Switch(ContextType::Mood);
        Wait();
        // Added after the first wait, so hides during the set-up are not recorded.
        bed.handler->OnHide().AddListener({this, &InfoBubblePanelTest::Hidden});
    }
    // The listener points into this fixture, so it has to go before the fixture does.
    void TearDown() override { bed.handler->OnHide().RemoveListener({this, &InfoBubblePanelTest::Hidden}); }
    void Hidden() {
        // Records the context and the number of taps reported so far at the moment of the hide,
        // which lets a test check what came before it and what after.
        hides.push_back({bed.Current(), Reported("pressed").size()});
    }
    // The pictures are in and the pop has ended.
    void Wait() {
        bed.Settle();
        // One second outlasts both the pop-in of 0.25 and the pop-out of 0.2.
        bed.bed.app.Seconds(1);
    }

    bool Visible() const { return bed.panel->Body()->ActiveSelf(); }
    float Scale() const { return bed.panel->Body()->GetTransform()->GetLocalScale().x; }
    // The bubble types of the matching events, in the order they were tracked, so a comparison
    // checks order and count at once.
    std::vector<std::string> Reported(const std::string& action) const {
        std::vector<std::string> types;
        for (const auto& e : bed.bed.analytics->Events())
            if (e.category == "requirement_bubble" && e.action == action) types.push_back(e.parameters["bubble_type"]);
        return types;
    }
    // Taps the middle of the plate, halfway between two opposite corners, through simulated input.
    // The tap thus takes the whole path from the raycast to the button and the panel.
    void TapBubble(int taps = 1) {
        const auto c = bed.panel->Button()->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
        const engine::Vector2 middle = (engine::Vector2(c[0].x, c[0].y) + engine::Vector2(c[2].x, c[2].y)) * 0.5f;
        auto& input = bed.bed.app.app().Extension<engine::InputSimulator>();
        for (int i = 0; i < taps; ++i) {
            input.Tap(middle);
            // Gives each tap a few frames to be handled before the next one or the checks.
            bed.Frames(3);
        }
    }

    Testing::BubblesTestBed bed;
    std::shared_ptr<FakeMiniGames> games = std::make_shared<FakeMiniGames>();
    struct Hide {
        ContextType where;
        std::size_t pressedBefore;
    };
    std::vector<Hide> hides;
};

// The set-up has already waited past the pop-in, so the show event is expected without a further
// wait.
TEST_F(InfoBubblePanelTest, TheFoodBubblePopsInBesideThePetAndIsReportedOnceItIsUp) {
    EXPECT_TRUE(Visible());
    EXPECT_FALSE(bed.panel->Frame()->ActiveSelf());
    EXPECT_NE(bed.panel->Picture()->GetSprite(), nullptr);
    EXPECT_EQ(Reported("show"), std::vector<std::string>{"Satiety"});
    EXPECT_NEAR(bed.panel->Body()->GetComponent<engine::CanvasGroup>()->GetAlpha(), 1, 1e-4);
    EXPECT_TRUE(bed.panel->GetGameObject()->GetComponent<BubbleAnimationHandler>()->IsIdling());
    // The idle animation is running by now, so the check leaves room instead of asking for exactly
    // 1.
    EXPECT_GT(Scale(), 0.9f);
}

TEST_F(InfoBubblePanelTest, ATapOnTheFoodBubbleSwitchesToSatietyThenHidesThenReportsIt) {
    TapBubble();
    // The handler hides the bubble while the tap is still being handled, so this entry is a
    // snapshot from the middle of HandleBubbleClick.
    ASSERT_EQ(hides.size(), 1u);
    EXPECT_EQ(hides[0].where, ContextType::Satiety) << "the switch started first";
    EXPECT_EQ(hides[0].pressedBefore, 0u) << "the report comes last";
    EXPECT_EQ(Reported("pressed"), std::vector<std::string>{"Satiety"});
    // The body goes only when the pop-out has ended, so visibility is checked after a wait.
    Wait();
    EXPECT_EQ(bed.Current(), ContextType::Satiety);
    EXPECT_FALSE(Visible()) << "gone once the pop-out ended";
}

// The first tap closes _acceptsTap, so the second finds it false and starts no second switch, hide
// or report.
TEST_F(InfoBubblePanelTest, ADoubleTapActsOnce) {
    TapBubble(2);
    EXPECT_EQ(Reported("pressed"), std::vector<std::string>{"Satiety"});
    EXPECT_EQ(hides.size(), 1u);
    Wait();
    EXPECT_EQ(bed.bed.stats->count, 2) << "to mood at the start, then to satiety once";
}

TEST_F(InfoBubblePanelTest, AnotherShowOverTheBubbleChangesThePictureAndPopsInAgain) {
    const auto food = bed.panel->Picture()->GetSprite();
    // Calls the panel directly, past the handler, while the food bubble is still up.
    bed.panel->ShowBubble(BubbleType::Energy);
    bed.Frames(1);
    EXPECT_NE(bed.panel->Picture()->GetSprite(), food);
    EXPECT_LT(Scale(), 0.5f) << "from nothing again";
    // The Energy event follows the awaited pop-in, so after one frame only the first bubble has
    // been reported.
    EXPECT_EQ(Reported("show"), std::vector<std::string>{"Satiety"}) << "not before the pop-in ends";
    Wait();
    EXPECT_EQ(Reported("show"), (std::vector<std::string>{"Satiety", "Energy"}));
    EXPECT_TRUE(Visible());
}

TEST_F(InfoBubblePanelTest, OnlyTheMiniGameBubbleIsFramed) {
    // The mini-game stands before and after unframed types, so the frame is seen going off as well
    // as coming on again.
    for (BubbleType type : {BubbleType::MiniGame, BubbleType::Energy, BubbleType::MiniGame, BubbleType::Satiety}) {
        bed.panel->ShowBubble(type);
        Wait();
        EXPECT_EQ(bed.panel->Frame()->ActiveSelf(), type == BubbleType::MiniGame) << BubbleTypeName(type);
        EXPECT_TRUE(Visible());
    }
    // The loop ended on the food bubble, so the game is shown again before its thumbnail is
    // compared.
    bed.panel->ShowBubble(BubbleType::MiniGame);
    Wait();
    EXPECT_EQ(bed.panel->Picture()->GetSprite(), games->config->GameThumbnail);
}

// Covers two different ways out of Show. Mood has no content, so it returns early and the food
// bubble stays up; the mini-game has content but no picture without a config, so the body is
// switched off.
TEST_F(InfoBubblePanelTest, ABubbleWithoutContentOrPictureLeavesNothingUp) {
    bed.panel->ShowBubble(BubbleType::Mood);
    Wait();
    EXPECT_TRUE(Visible()) << "no content: the panel stays as it was";
    games->config = nullptr;
    bed.panel->ShowBubble(BubbleType::MiniGame);
    Wait();
    EXPECT_FALSE(Visible()) << "no game to suggest";
    const auto taps = Reported("pressed").size();
    // A tap where the bubble used to be must not add a report.
    TapBubble();
    EXPECT_EQ(Reported("pressed").size(), taps);
}

// Every picture comes when the test lets it.
class GatedAssets final : public ::Services::Assets::IAssetsService {
public:
    // Opened once and not closed again, so a load that starts after the release does not have to
    // wait.
    engine::CompletionSource<> gate;
    std::shared_ptr<engine::Sprite> sprite = engine::UiSprites::Emoji(U'\U0001F3A9');

protected:
    engine::Task<std::shared_ptr<::Services::Assets::AssetContainerBase>> GetContainerOf(
        std::shared_ptr<::Services::Assets::AssetReference> reference, const ::Services::Assets::AssetKind& kind) override {
        auto opened = gate.GetTask();
        co_await opened;
        // Any reference gets the same sprite; the key a test gives its item is not looked up.
        co_return kind.makeContainer({}, std::move(reference), sprite);
    }
    // The fake holds its one sprite for as long as it lives, so there is nothing to give back.
    void ReleaseContainerOf(const std::shared_ptr<::Services::Assets::AssetReference>&) override {}
};

// The handler kept quiet, and a customization item whose preview is still loading when the panel is told.
class InfoBubblePanelLateTest : public ::testing::Test {
protected:
    void SetUp() override {
        using Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig;
        customization->item = std::make_shared<BaseCustomizationItemConfig>(
            "hat", BaseCustomizationItemConfig::Names{},
            std::make_shared<BaseCustomizationItemConfig::SpriteReference>("test/hat-preview"), nullptr);
        // The unfinished game flow is what keeps the handler quiet, so shows and hides come from
        // the test alone.
        bed.bed.tutorial->gameFlowCompleted = false;
        bed.Load(
            [this](engine::Container& c) {
                c.Bind<Game::Services::Customization::ICustomizationService>().FromInstance(customization);
                c.Bind<::Services::Assets::IAssetsService>().FromInstance(assets);
            },
            true);
    }
    // Lets the loads waiting at the gate go on.
    void Release() { assets->gate.TrySetResult(); }
    void Wait() {
        // A few frames for the released load to resume, then a second that outlasts the pop-in.
        bed.Frames(3);
        bed.bed.app.Seconds(1);
    }
    bool Visible() const { return bed.panel->Body()->ActiveSelf(); }

    Testing::BubblesTestBed bed;
    std::shared_ptr<Testing::FakeCustomization> customization = std::make_shared<Testing::FakeCustomization>();
    std::shared_ptr<GatedAssets> assets = std::make_shared<GatedAssets>();
};

// The show takes number 1 and the hide 2. When the gate opens, the show finds 2 and stops before
// it touches the body, so nothing appears and no event is tracked.
TEST_F(InfoBubblePanelLateTest, AHideWhileThePictureLoadsEndsHidden) {
    bed.panel->ShowBubble(BubbleType::Customization);
    bed.panel->HideBubble();
    bed.bed.app.Seconds(1);
    EXPECT_FALSE(Visible()) << "the preview is on its way";
    Release();
    Wait();
    EXPECT_FALSE(Visible());
    EXPECT_TRUE(bed.bed.analytics->Events().empty());
    // With the gate open, this show meets no newer event and comes up, which proves that the
    // earlier hide does not block later ones.
    bed.panel->ShowBubble(BubbleType::Customization);
    Wait();
    EXPECT_TRUE(Visible()) << "loaded now";
}

// The calls take numbers 1, 2 and 3. After the release the first show finds 3 and stops, while the
// last one still matches and puts the picture up.
TEST_F(InfoBubblePanelLateTest, AShowAfterTheHideWins) {
    bed.panel->ShowBubble(BubbleType::Customization);
    bed.panel->HideBubble();
    bed.panel->ShowBubble(BubbleType::Customization);
    // Long enough for the hide's pop-out to end before the picture arrives. The hide finds a newer
    // number too, so it leaves the body alone.
    bed.bed.app.Seconds(1);
    Release();
    Wait();
    EXPECT_TRUE(Visible());
    EXPECT_NE(bed.panel->Picture()->GetSprite(), nullptr);
}

}  // namespace
}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles
