/*
 * Runs the presenter and the modal together in a simulated app, with remote values, analytics and
 * the link opener under the test's control. A test fills the bed's values, calls Start, makes
 * requests, and then looks at the modal, the answer and the recorded events. Requests run detached
 * and leave their result in a shared Answer, so a test can see that one is still waiting. Time
 * moves only when a test advances frames or seconds, which is why the waits between steps matter.
 */
#include "ads/crosspromo/CrossPromoPresenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/crosspromo/testing/CrossPromoTestBed.h"
#include "engine/core/Log.h"

namespace Game::Services::CrossPromo {
namespace {

using nlohmann::ordered_json;
using Testing::CrossPromoBed;

struct Answer {
    std::optional<bool> shown;  // none while the modal is up
};

// A coroutine that outlives its caller: its parameters are taken by value so that the presenter,
// the placement and the answer stay alive in its frame until the modal has closed.
engine::Task<> Ask(std::shared_ptr<ICrossPromoPresenter> presenter, std::string placement, std::shared_ptr<Answer> out) {
    out->shown = co_await presenter->TryShowPromoInsteadInter(std::move(placement));
}

class PresenterBed : public CrossPromoBed {
public:
    // The key-value store lives in memory, so nothing saved by one test reaches the next.
    PresenterBed() : CrossPromoBed(std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()),
                                   std::filesystem::temp_directory_path()) {
        // Replaces the whole set of values: the switch is on and the modal has a title and a link
        // but no picture. Tests change single keys afterwards and before Start.
        values = {{"showCrossPromoInter", true},
                  {"crossPromoPopupData",
                   {{"CrossPromoData", {{"Title", "Farm"}, {"PromoUrl", "https://promo.example/farm"}}}}}};
    }
    void Start() {
        Begin();
        presenter = project.GetContainer()->Resolve<ICrossPromoPresenter>();
    }
    // Starts a request without waiting for it, then runs two frames so that a modal has the chance
    // to appear. The answer is still empty on return if the modal is up, and filled if the request
    // was turned down.
    std::shared_ptr<Answer> Request(std::string placement) {
        auto answer = std::make_shared<Answer>();
        Ask(presenter, std::move(placement), answer).Forget();
        app.Frames(2);
        return answer;
    }
    // Counts the show events in analytics, which are recorded as the two event names joined by a
    // slash.
    int Shows() const {
        return static_cast<int>(std::count(analytics->events.begin(), analytics->events.end(),
                                           "cross_promo_popup/promo_modal_show"));
    }
    // The modal's close button once it can be pressed; the frames for the modal to leave.
    void CloseTheModal() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        CrossPromoModal* modal = Modal();
        ASSERT_NE(modal, nullptr);
        Tap(modal->GetGameObject(), "Popup/Card/CloseButton");
        app.Seconds(0.6);
    }

    std::shared_ptr<ICrossPromoPresenter> presenter;
};

// One row of the table test: the remote values laid over the bed's own, the session number, and
// the placements asked for in turn.
struct RequestCase {
    const char* name;
    CrossPromoBed::Values values;
    int session;
    std::vector<const char*> placements;
    std::vector<int> shownAt;  // the requests, from 1, that showed the modal
};

class CrossPromoInsteadOfInterTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(CrossPromoInsteadOfInterTest, ShowsTheModalAtEveryTargetRequest) {
    const RequestCase& c = GetParam();
    PresenterBed bed;
    // Must come before Start, since the presenter reads its values once, when the app has
    // bootstrapped.
    for (const auto& [key, value] : c.values) bed.values[key] = value;
    bed.session->number = c.session;
    bed.Start();
    std::vector<int> shownAt;
    for (std::size_t i = 0; i < c.placements.size(); ++i) {
        const auto answer = bed.Request(c.placements[i]);
        // An open modal marks this request as a hit. It is closed before the next request, so each
        // one starts with an empty queue.
        if (bed.Modal()) {
            shownAt.push_back(static_cast<int>(i) + 1);
            EXPECT_FALSE(answer->shown.has_value()) << "the request waits for the modal";
            bed.CloseTheModal();
            EXPECT_EQ(bed.modals->GetQueueSize(), 0);
        }
        ASSERT_TRUE(answer->shown.has_value()) << "request " << i + 1;
        // The last entry of shownAt equals this request's number only if it was added in this
        // round, so the answer has to be true for exactly the requests that showed the modal.
        EXPECT_EQ(*answer->shown, !shownAt.empty() && shownAt.back() == static_cast<int>(i) + 1);
    }
    EXPECT_EQ(shownAt, c.shownAt);
    EXPECT_EQ(bed.Shows(), static_cast<int>(c.shownAt.size()));
}

// Nine requests hold three full rounds of a target of 3, and four rounds of a target of 2 with one
// request left over that must not show.
const std::vector<const char*> kNine(9, "context_switch");

// In the restricted case only a, b and c count, as 1, 2 and 3, so the modal comes at c, the sixth
// request. The unreadable case has an array without its closing bracket: parsing throws, the list
// stays empty and level_end shows the modal. The last case fills the list of another key, which
// the presenter does not read.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrossPromoInsteadOfInterTest,
    ::testing::Values(
        RequestCase{"FirstSessionEveryThird", {}, 1, kNine, {3, 6, 9}},
        RequestCase{"LaterSessionsEverySecond", {}, 2, kNine, {2, 4, 6, 8}},
        RequestCase{"OffShowsNone", {{"showCrossPromoInter", false}}, 1, kNine, {}},
        RequestCase{"TargetZeroNeverMatches", {{"firstSessionPromoShownInsteadInter", 0}}, 1, kNine, {}},
        RequestCase{"TargetOneMatchesEvery", {{"followSessionPromoShownInsteadInter", 1}}, 3, {"a", "b", "c"}, {1, 2, 3}},
        RequestCase{"TargetMinusOneMatchesEvery", {{"firstSessionPromoShownInsteadInter", -1}}, 1, {"a", "b"}, {1, 2}},
        RequestCase{"ARestrictedPlacementNeitherShowsNorCounts",
                    {{"restrictedCrossPromoPlacements", ordered_json::array({"level_end"})}},
                    1,
                    {"a", "level_end", "b", "level_end", "level_end", "c", "level_end"},
                    {6}},
        RequestCase{"AnUnreadableRestrictionRestrictsNothing",
                    {{"restrictedCrossPromoPlacements", "[\"level_end\""}, {"firstSessionPromoShownInsteadInter", 1}},
                    1,
                    {"level_end"},
                    {1}},
        RequestCase{"ARestrictedAdvertPlacementCanStillShowIt",
                    {{"restrictedAdsPlacements", ordered_json::array({"level_end"})},
                     {"firstSessionPromoShownInsteadInter", 1}},
                    1,
                    {"level_end"},
                    {1}}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

TEST(CrossPromoPresenterTest, ATargetOfZeroNeverMatchesAndOneOrMinusOneAlways) {
    for (std::int64_t count : {1, 2, 3, 7, 1000000}) {
        EXPECT_FALSE(CrossPromoPresenter::IsTargetRequest(count, 0));
        EXPECT_TRUE(CrossPromoPresenter::IsTargetRequest(count, 1));
        EXPECT_TRUE(CrossPromoPresenter::IsTargetRequest(count, -1));
    }
    // The remainder of 6 by -3 is 0, so a negative target works like its positive twin; 5 by 3
    // leaves 2.
    EXPECT_TRUE(CrossPromoPresenter::IsTargetRequest(6, -3));
    EXPECT_FALSE(CrossPromoPresenter::IsTargetRequest(5, 3));
}

// With a delay of 3 seconds the tap falls at about 1 second and must be ignored. Waits of 0.6 and
// 1.5 seconds then bring the clock to about 3.1, just past the delay, where the same button has to
// work.
TEST(CrossPromoModalTest, TheCloseButtonIgnoresTapsBeforeTheDelayAndClosesAfterIt) {
    PresenterBed bed;
    bed.values["firstSessionPromoShownInsteadInter"] = 1;
    bed.values["crossPromoCloseButtonDelay"] = 3;
    bed.Start();
    const auto answer = bed.Request("a");
    CrossPromoModal* modal = bed.Modal();
    ASSERT_NE(modal, nullptr);
    bed.app.Seconds(1);
    EXPECT_FALSE(modal->AreCloseButtonsShown());
    bed.Tap(modal->GetGameObject(), "Popup/Card/CloseButton");
    bed.app.Seconds(0.6);
    // The same pointer shows that the first modal is still up, not merely that some modal is.
    EXPECT_EQ(bed.Modal(), modal) << "a tap before the delay does nothing";
    EXPECT_FALSE(answer->shown.has_value());
    bed.app.Seconds(1.5);
    EXPECT_TRUE(modal->AreCloseButtonsShown());
    bed.CloseTheModal();
    ASSERT_TRUE(answer->shown.has_value());
    EXPECT_TRUE(*answer->shown);
    EXPECT_EQ(bed.modals->GetQueueSize(), 0);
    // Compares the whole list, so an extra event, such as one from the ignored tap, would fail as
    // well as a wrong order.
    EXPECT_EQ(bed.analytics->events, (std::vector<std::string>{"cross_promo_popup/promo_modal_show",
                                                               "cross_promo_popup/promo_modal_close"}));
    EXPECT_TRUE(bed.urlOpener->opened.empty());
}

TEST(CrossPromoModalTest, ThePromoButtonOpensTheLinkOnceAndEndsTheRequest) {
    struct Case {
        const char* link;
        int warnings;  // a refused link is logged and the modal still closes
    };
    for (const Case& c : {Case{"https://promo.example/farm", 0}, Case{"http://promo.example/farm", 1},
                          Case{"mailto:games@studio.example", 0}}) {
        SCOPED_TRACE(c.link);
        // A fresh bed for each link, so the events and opened links of one case do not add to the
        // next.
        PresenterBed bed;
        bed.values["firstSessionPromoShownInsteadInter"] = 1;
        bed.values["crossPromoPopupData"] = {{"CrossPromoData", {{"Title", "Farm"}, {"PromoUrl", c.link}}}};
        bed.Start();
        const auto answer = bed.Request("a");
        CrossPromoModal* modal = bed.Modal();
        ASSERT_NE(modal, nullptr);
        bed.app.Seconds(0.6);
        // Captures from here on, so that warnings logged while the modal was being set up are not
        // counted.
        engine::Log::Capture log;
        auto& input = bed.app.app().Extension<engine::InputSimulator>();
        const engine::Vector2 promo = CrossPromoBed::CentreOf(modal->GetTransform()->Find("Popup/Card/PromoButton"));
        input.Tap(promo);
        bed.app.Frames(2);
        // The second tap lands two frames after the first, while the modal may still be leaving.
        // One opened link and one click event below prove that it had no effect.
        input.Tap(promo);
        bed.app.Seconds(0.6);
        EXPECT_EQ(bed.urlOpener->opened, std::vector<std::string>{c.link});
        EXPECT_EQ(log.Count("warning"), c.warnings) << log.All();
        ASSERT_TRUE(answer->shown.has_value());
        EXPECT_TRUE(*answer->shown);
        EXPECT_EQ(bed.modals->GetQueueSize(), 0);
        // Leaving through the promotion button records a click and no close event.
        EXPECT_EQ(bed.analytics->events, (std::vector<std::string>{"cross_promo_popup/promo_modal_show",
                                                                   "cross_promo_popup/promo_click"}));
    }
}

// Destroys the modal's object directly, without a button. The request must still end, with true,
// or whoever awaits it would wait for ever.
TEST(CrossPromoModalTest, AModalThatGoesUnclosedStillEndsTheRequest) {
    PresenterBed bed;
    bed.values["firstSessionPromoShownInsteadInter"] = 1;
    bed.Start();
    const auto answer = bed.Request("a");
    CrossPromoModal* modal = bed.Modal();
    ASSERT_NE(modal, nullptr);
    engine::GameObject::Destroy(modal->GetGameObject());
    bed.app.Frames(2);
    ASSERT_TRUE(answer->shown.has_value());
    EXPECT_TRUE(*answer->shown);
}

}  // namespace
}  // namespace Game::Services::CrossPromo
