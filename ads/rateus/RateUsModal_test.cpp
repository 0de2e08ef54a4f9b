/*
 * Runs the real modal, prefab and modals queue in an offscreen app, with recording fakes in place
 * of the review service, the analytics and the URL opener. RateUsBed binds these, queues the modal
 * and waits for it to appear; the tests then tap by object name and check the fakes, the store and
 * the queue. The remote values and the support address are given to the bed's constructor, since
 * they have to be bound before the modal is made.
 */
#include "ads/rateus/RateUsModal.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/crosspromo/testing/CrossPromoTestBed.h"
#include "ads/rateus/RateUsModalPrefab.h"
#include "ads/rateus/StarGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Settings.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"
#include "foundation/app/rateus/IRateUsService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "ui/kit/style/Palette.h"
#include "ui/root/RootNavigatorsLayout.h"

namespace Ads::RateUs {
namespace {

using namespace engine;
using Game::Services::CrossPromo::Testing::RecordingAnalytics;
using Game::Services::CrossPromo::Testing::RecordingUrlOpener;
using UI::Kit::Style::Palette;

// Counts the review requests, so a test can tell one request from two or none.
class CountingRateUs final : public ::Services::RateUs::IRateUsService {
public:
    void RequestReview() override { ++requests; }
    int requests = 0;
};

// The rate-us modal queued on the game's root modals queue, drawn offscreen on a phone-sized screen, with
// the remote values and the support address the test gives.
class RateUsBed {
public:
    // The order counts: the screen is set up first, then all bindings and templates, then the
    // container starts, and only then is the navigator resolved and the modal queued. A binding
    // added after the enqueue would come too late for the modal's injection.
    explicit RateUsBed(Game::Properties::Testing::FakeRemoteConfig::Overrides values = {},
                       std::string supportMail = {}) {
        // The last argument 0 keeps a video driver that the environment already names.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        EXPECT_TRUE(graphics().UseOffscreen(540, 960, &error)) << error;
        app.app().Extension<InputSystem>().SetScreenSize(540, 960);
        auto& c = *project.GetContainer();
        c.Install<SignalBusInstaller>();
        c.Bind<KeyValueStore>().FromInstance(store);
        c.Bind<Settings>().FromInstance(std::make_shared<Settings>(
            nlohmann::json{{std::string(RateUsModal::kSupportMailSetting), supportMail}}));
        c.Bind<::Services::RateUs::IRateUsService>().FromInstance(
            std::static_pointer_cast<::Services::RateUs::IRateUsService>(rateUs));
        c.Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(
                std::make_shared<Game::Properties::Testing::FakeRemoteConfig>(std::move(values))));
        c.Bind<::Services::Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<::Services::Analytics::IAnalyticsService>(analytics));
        c.Bind<IUrlOpener>().FromInstance(std::static_pointer_cast<IUrlOpener>(urlOpener));
        Navigation::RootNavigatorsSettings templates = UI::Root::RootNavigatorsTemplates();
        // The queue makes its screens from templates, so the modal's own must be added before the
        // list is moved into the installer.
        templates.modals.templates.push_back(Navigation::ScreenTemplate::Of<RateUsModal>(RateUsModalPrefab()));
        c.Install<Navigation::RootNavigatorsInstaller>(std::move(templates));
        UiFactory::CreateEventSystem();
        // What the modal covers: a pale home screen.
        UiFactory::CreateImage("Home", UiFactory::CreateCanvas("HomeCanvas")->GetTransform(), Palette::SurfaceTint)
            ->GetRectTransform()
            ->Stretch();
        project.Start();
        modals = c.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootModals);
        modal = modals->Enqueue<RateUsModal>();
        // Gives the modal time to appear before a test taps it. These 0.6 seconds also count
        // towards the close button's timeout.
        app.Seconds(0.6);
    }
    // Runs before any member is destroyed, so the container is disposed of while the app, the
    // store and the fakes still exist.
    ~RateUsBed() { project.GetContainer()->Dispose(); }

    Graphics& graphics() { return app.app().Extension<Graphics>(); }
    // Finds an object by its path below the modal and returns the middle of its rectangle. A
    // missing modal or path gives (0, 0) and no failure, so a caller that needs the object has to
    // check the result.
    static Vector2 CentreOf(const std::string& name) {
        GameObject* go = GameObject::Find("RateUsModal");
        Transform* t = go ? go->GetTransform()->Find(name) : nullptr;
        if (!t) return {};
        const auto c = t->GetGameObject()->GetComponent<RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        return (Vector2(c[0].x, c[0].y) + Vector2(c[2].x, c[2].y)) * 0.5f;
    }
    void Tap(const std::string& name) {
        app.app().Extension<InputSimulator>().Tap(CentreOf("Popup/Card/" + name));
        // A few frames let the input system handle the tap before the test looks at its effect.
        app.Frames(3);
    }
    // Star numbers count from 1 here, as in the names the prefab gives them.
    void TapStar(int number) { Tap("Stars/Star" + std::to_string(number)); }
    CanvasGroup* RateButtonGroup() {
        return GameObject::Find("RateUsModal")->GetTransform()->Find("Popup/Card/RateButton")->GetGameObject()
            ->GetComponent<CanvasGroup>();
    }
    // The number of lit stars. The group's value counts from 0 and is -1 with no star chosen, so
    // adding 1 gives 0 for an empty row and 5 for a full one.
    int Lit() {
        StarGroup* group = GameObject::Find("RateUsModal")->GetTransform()->Find("Popup/Card/Stars")->GetGameObject()
                               ->GetComponent<StarGroup>();
        return group->CurrentValue() + 1;
    }

    engine::testing::TestApp app;
    // Declared after the app, so it is destroyed before it.
    ProjectContext project;
    std::shared_ptr<KeyValueStore> store = std::make_shared<KeyValueStore>(KeyValueStore::OpenInMemory());
    std::shared_ptr<CountingRateUs> rateUs = std::make_shared<CountingRateUs>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingUrlOpener> urlOpener = std::make_shared<RecordingUrlOpener>();
    std::shared_ptr<Navigation::QueueNavigator> modals;
    RateUsModal* modal = nullptr;
};

// Checks pixels of a real screenshot, which is also saved to the test's temporary directory for a
// person to look at.
TEST(RateUsModalTest, LooksLikeACardWithFiveLitStarsOverADimmedScreen) {
    RateUsBed bed;
    // Capture starts once the bed is up, so the error count covers the two frames below and not
    // the setup.
    Log::Capture log;
    bed.app.Frames(2);
    EXPECT_EQ(log.Count("error"), 0) << log.All();
    auto shot = bed.graphics().Screenshot();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->SavePNG((std::filesystem::path(::testing::TempDir()) / "rate_us_modal.png").string()));

    // A point near the screen's corner, outside the card, where only the backdrop lies over the
    // pale home image.
    const Color corner = shot->GetPixel(20, 20);
    EXPECT_LT(corner.r, Palette::SurfaceTint.r - 0.2f) << "the home screen is dimmed";
    for (int star = 1; star <= 5; ++star) {
        const Vector2 at = RateUsBed::CentreOf("Popup/Card/Stars/Star" + std::to_string(star));
        // A star that is not found would come back as (0, 0); this stops the test before it
        // samples the wrong pixel.
        ASSERT_GT(at.x, 0);
        const Color lit = shot->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_GT(lit.r, 0.8f) << "star " << star;
        EXPECT_GT(lit.g, 0.6f) << "star " << star;
        EXPECT_LT(lit.b, 0.45f) << "a lit star is gold: " << star;
    }
    const Vector2 rate = RateUsBed::CentreOf("Popup/Card/RateButton");
    // Taken 120 pixels left of the centre, so that the sample is the button's fill and not the
    // middle of its label.
    const Color button = shot->GetPixel(static_cast<int>(rate.x) - 120, static_cast<int>(rate.y));
    EXPECT_NEAR(button.r, Palette::Accent.r, 0.05f);
    EXPECT_NEAR(button.g, Palette::Accent.g, 0.05f) << "the enabled rate button in the accent colour";
    EXPECT_EQ(bed.analytics->events, std::vector<std::string>{"rate_us/shown"});
}

// One rating and what should come of it: whether a review is requested, which URLs are opened and
// which rate is reported.
struct SubmitCase {
    const char* name;
    Game::Properties::Testing::FakeRemoteConfig::Overrides values;
    std::string supportMail;
    int star;  // the star tapped before rating, from 1; 0 leaves the default
    bool review;
    std::vector<std::string> opened;
    int rate;
};

class RateUsSubmitTest : public ::testing::TestWithParam<SubmitCase> {};

// Every case ends alike, whatever the rating: the answer is stored, the queue is empty, and there
// is one submitted event between shown and closed.
TEST_P(RateUsSubmitTest, RatesOnceThenStoresTheAnswerAndCloses) {
    const SubmitCase& c = GetParam();
    RateUsBed bed(c.values, c.supportMail);
    if (c.star) bed.TapStar(c.star);
    bed.Tap("RateButton");
    // The second press comes while the modal is closing and must add no request, URL or event.
    bed.Tap("RateButton");
    // Lets the modal finish disappearing, so that the queue size and the closed event can be
    // checked.
    bed.app.Seconds(0.6);
    EXPECT_EQ(bed.rateUs->requests, c.review ? 1 : 0);
    EXPECT_EQ(bed.urlOpener->opened, c.opened);
    EXPECT_EQ(bed.store->GetInt("rateUs"), 1);
    EXPECT_EQ(bed.modals->GetQueueSize(), 0);
    EXPECT_EQ(bed.analytics->events,
              (std::vector<std::string>{"rate_us/shown", "rate_us/submitted {\"rate\":" + std::to_string(c.rate) + "}",
                                        "rate_us/closed"}));
}

// With no override, four stars ask for the review and three do not, so the bound in force is 4.
// Three stars open the mail only when the flag is on and an address is set. With the bound at 2,
// two stars are enough for the review.
INSTANTIATE_TEST_SUITE_P(
    Cases, RateUsSubmitTest,
    ::testing::Values(SubmitCase{"FiveStarsAsShown", {}, "", 0, true, {}, 5},
                      SubmitCase{"FourStarsAskForTheReview", {}, "", 4, true, {}, 4},
                      SubmitCase{"ThreeStarsWithoutMailOnlyStore", {}, "help@studio.example", 3, false, {}, 3},
                      SubmitCase{"ThreeStarsWithMail",
                                 {{"rateUsUseMail", true}},
                                 "help@studio.example",
                                 3,
                                 false,
                                 {"mailto:help@studio.example"},
                                 3},
                      SubmitCase{"MailWithoutAnAddressOpensNothing", {{"rateUsUseMail", true}}, "", 1, false, {}, 1},
                      SubmitCase{"TheLowestRatingForTheReviewIsRemote", {{"rateUsMinRate", 2}}, "", 2, true, {}, 2}),
    [](const ::testing::TestParamInfo<SubmitCase>& info) { return std::string(info.param.name); });

// With no star lit the press must leave no trace: the modal stays queued and the store has no key.
// Choosing a star brings the button to full alpha and makes it work.
TEST(RateUsModalTest, AnEmptyStartKeepsTheRateButtonFaintAndDeadUntilAStarIsChosen) {
    RateUsBed bed({{"rateUsEmptyRate", true}});
    EXPECT_EQ(bed.Lit(), 0);
    EXPECT_FLOAT_EQ(bed.RateButtonGroup()->GetAlpha(), 0.5f);
    bed.Tap("RateButton");
    EXPECT_EQ(bed.modals->GetQueueSize(), 1) << "no star, no rating";
    EXPECT_FALSE(bed.store->HasKey("rateUs"));
    bed.TapStar(2);
    EXPECT_EQ(bed.Lit(), 2);
    EXPECT_FLOAT_EQ(bed.RateButtonGroup()->GetAlpha(), 1.0f);
    bed.Tap("RateButton");
    EXPECT_EQ(bed.store->GetInt("rateUs"), 1);
    // Event 0 is the shown event. Finding the rating at 1 also proves that the earlier dead press
    // reported nothing.
    EXPECT_EQ(bed.analytics->events[1], R"(rate_us/submitted {"rate":2})");
}

// The timeout of 1.5 seconds is chosen to fall between the two checks: about 0.6 seconds have
// passed at the first, and more than 1.6 at the second.
TEST(RateUsModalTest, TheCloseButtonAppearsAfterTheTimeoutAndStoresNothing) {
    RateUsBed bed({{"rateUsCloseBtnTimeout", 1.5}});
    EXPECT_FALSE(bed.modal->AreCloseButtonsShown());
    bed.Tap("CloseButton");
    EXPECT_EQ(bed.modals->GetQueueSize(), 1) << "hidden, it cannot be pressed";
    bed.app.Seconds(1.0);
    EXPECT_TRUE(bed.modal->AreCloseButtonsShown());
    bed.Tap("CloseButton");
    bed.app.Seconds(0.6);
    EXPECT_EQ(bed.modals->GetQueueSize(), 0);
    EXPECT_EQ(bed.rateUs->requests, 0);
    // Closing is not an answer, so the key stays absent and the player can be asked again in a
    // later run.
    EXPECT_FALSE(bed.store->HasKey("rateUs"));
    EXPECT_EQ(bed.analytics->events, (std::vector<std::string>{"rate_us/shown", "rate_us/closed"}));
}

// Lights fewer stars and then more, so the row is seen to follow a tap both ways. The fifth star
// has value 4 and is reported as rate 5.
TEST(RateUsModalTest, TheFifthStarRatesFiveAndAStarTapChangesTheRow) {
    RateUsBed bed;
    EXPECT_EQ(bed.Lit(), 5);
    bed.TapStar(1);
    EXPECT_EQ(bed.Lit(), 1);
    bed.TapStar(5);
    EXPECT_EQ(bed.Lit(), 5);
    bed.Tap("RateButton");
    EXPECT_EQ(bed.analytics->events[1], R"(rate_us/submitted {"rate":5})");
}

}  // namespace
}  // namespace Ads::RateUs
