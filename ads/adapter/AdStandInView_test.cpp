#include "ads/adapter/AdStandInView.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ads/adapter/IAdsAdapter.h"
#include "ads/testing/AdsTestBed.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "ui/kit/style/Palette.h"

namespace Services::Ads {
namespace {

using engine::AdFormat;
using UI::Kit::Style::Palette;

// Averages two opposite corners: (400, 800) and (440, 840) give (420, 820). An unknown path gives
// a default vector, which the closing test rules out by requiring x above 0.
engine::Vector2 CentreOf(const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find(AdStandInView::ROOT_NAME);
    engine::Transform* t = root ? root->GetTransform()->Find(path) : nullptr;
    if (!t) return {};
    const auto c = t->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return (engine::Vector2(c[0].x, c[0].y) + engine::Vector2(c[2].x, c[2].y)) * 0.5f;
}

// The stand-in over a screen whose one big button counts taps, drawn offscreen on a phone-sized screen.
class StandInAdvert : public ::testing::Test, public Testing::AdsRig {
protected:
    void SetUp() override {
        // The final 0 leaves a video driver already set in the environment untouched. This has to
        // come before the graphics go offscreen.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        ASSERT_TRUE(app.app().Extension<engine::Graphics>().UseOffscreen(540, 960, &error)) << error;
        // Matches the offscreen size, so tap coordinates and drawn pixels agree.
        app.app().Extension<engine::InputSystem>().SetScreenSize(540, 960);
        engine::UiFactory::CreateEventSystem();
        // Order 10 lies under the view's 60, so an advert's backdrop comes between the taps and
        // this button.
        engine::Canvas* below = engine::UiFactory::CreateCanvas("Below", 10);
        engine::Button* button =
            engine::UiFactory::CreateButton("Everything", below->GetTransform(), "Tap", Palette::Accent, Palette::OnAccent);
        button->GetGameObject()->GetComponent<engine::RectTransform>()->Stretch();
        button->OnClick().Add([this] { ++tapsBelow; });
        Start();
        view = AdStandInView::Create(mediation, kBanner);
        adapter = project.GetContainer()->Resolve<IAdsAdapter>();
        // The rewarded advert is requested 10 s after the interstitial, so a shorter wait would
        // leave it unloaded; this leaves 2 s for the load itself.
        app.Seconds(12);  // both full-screen kinds are loaded
    }
    // Starts the advert without waiting for it to end. The shared optional stays empty until the
    // show task finishes, so a test can tell "no answer yet" from false.
    std::shared_ptr<std::optional<bool>> Show(AdFormat format) {
        auto answer = std::make_shared<std::optional<bool>>();
        Keep(format == AdFormat::Rewarded ? adapter->TryShowRewarded("foodBox") : adapter->TryShowInterstitial("cleaningEnd"),
             answer)
            .Forget();
        // Gives the view's LateUpdate time to pick up the new advert.
        app.Frames(2);
        return answer;
    }

    AdStandInView* view = nullptr;
    std::shared_ptr<IAdsAdapter> adapter;
    int tapsBelow = 0;
};

TEST_F(StandInAdvert, TheCardTakesATapMeantForTheScreenBelow) {
    auto& sim = app.app().Extension<engine::InputSimulator>();
    // This first tap proves the button can be reached, so the unchanged count later on is the
    // card's doing.
    sim.Tap({270, 300});
    app.Frames(3);
    ASSERT_EQ(tapsBelow, 1) << "without an advert the screen takes the tap";

    auto answer = Show(AdFormat::Interstitial);
    ASSERT_TRUE(view->IsCardShown());
    EXPECT_EQ(view->CountdownText(), "2");
    sim.Tap({270, 300});
    app.Frames(3);
    EXPECT_EQ(tapsBelow, 1);
    AwaitAnswer(answer);
    EXPECT_EQ(*answer, true);
    // The view polls, so it needs one more frame after the answer to hide the card.
    app.Frame();
    EXPECT_FALSE(view->IsCardShown());
}

TEST_F(StandInAdvert, ClosingARewardedVideoEarlyPaysNothing) {
    auto answer = Show(AdFormat::Rewarded);
    ASSERT_TRUE(view->IsCardShown());
    const engine::Vector2 close = CentreOf("FullScreen/Card/CloseButton");
    ASSERT_GT(close.x, 0);
    app.app().Extension<engine::InputSimulator>().Tap(close);
    // Frames for the tap to be handled, the show task to answer and the view to hide its card.
    app.Frames(4);
    ASSERT_TRUE(answer->has_value());
    EXPECT_EQ(*answer, false);
    EXPECT_FALSE(view->IsCardShown());
    EXPECT_EQ(tapsBelow, 0);
}

TEST_F(StandInAdvert, ARewardedVideoWatchedToTheEndPaysAndItsCountdownRunsInWholeSeconds) {
    auto answer = Show(AdFormat::Rewarded);
    EXPECT_EQ(view->CountdownText(), "2");
    // Crosses a whole second: with just under 2 s left the text rounds up to "2", and about 0.9 s
    // left rounds up to "1".
    app.Seconds(1.1);
    EXPECT_EQ(view->CountdownText(), "1");
    AwaitAnswer(answer, 2);
    EXPECT_EQ(*answer, true);
}

TEST_F(StandInAdvert, ABannerHoldingAnAdvertIsAStripAtItsLayout) {
    EXPECT_FALSE(view->IsBannerShown()) << "shown, but holding no advert yet";
    // SetUp loads no banner advert, so the strip stays hidden until this load fills.
    mediation->LoadAd(AdFormat::Banner, kBanner);
    app.Seconds(0.6);
    ASSERT_TRUE(view->IsBannerShown());
    auto shot = app.app().Extension<engine::Graphics>().Screenshot();
    ASSERT_TRUE(shot);
    const engine::Rect layout = mediation->BannerLayout(kBanner);
    EXPECT_FLOAT_EQ(layout.width, 540);
    EXPECT_GT(layout.height, 0);
    // Screenshot rows count up from the bottom, as the layout does; the banner sits at the top.
    EXPECT_FLOAT_EQ(layout.y + layout.height, 960);
    const engine::Color strip = shot->GetPixel(40, static_cast<int>(layout.y + layout.height / 2));
    EXPECT_NEAR(strip.r, Palette::Ink.r, 0.05f);
    // layout.y is the strip's bottom edge. For a strip 50 px high it is 910, so the two samples
    // are taken at rows 935 and 890.
    const engine::Color under = shot->GetPixel(40, static_cast<int>(layout.y - 20));
    EXPECT_NEAR(under.r, Palette::Accent.r, 0.05f) << "the screen below shows under the strip";
}

}  // namespace
}  // namespace Services::Ads
