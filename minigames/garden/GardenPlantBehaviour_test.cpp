/*
 * Drives a pot through its presses, restores and frame checks on a test bed whose wall clock the
 * tests set by hand. A test moves the clock and then runs a frame, because a due stage change is
 * made by the per-frame check, not by the clock itself. The expectations read the state's order,
 * the shown mesh, the timer, the icon and the reports and videos collected by the bed's services.
 * The last tests take on the parts a pot leans on: the mesh range, the configuration fallback, the
 * countdown text and the rounding of the shares.
 */
#include "minigames/garden/GardenPlantBehaviour.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "minigames/garden/GardenPlantTimer.h"
#include "minigames/garden/PlantAnimator.h"
#include "minigames/garden/State/PlantStates.h"
#include "minigames/garden/testing/GardenTestBed.h"

namespace Game::MiniGames::Garden {
namespace {

using Memento::DefaultPlantMemento;
using Memento::PlantStateType;
using Testing::GardenTestBed;

// One second expressed in hours, the unit of the time steps, so that a boundary can be probed just
// before and just after it.
constexpr double Second = 1.0 / 3600;

// The numbers GetOrderState is expected to give. On an unfertilised plant the mesh index is two
// lower from the sprout on: Sprout (2) shows mesh 0 and Dead (6) shows mesh 4.
enum Order { Empty = 0, Seed, Sprout, Flowering, Growth, Harvest, Dead };

// Gives a test a fresh bed whose first pot is empty and has already been through one frame.
struct PotTest : ::testing::Test {
    GardenTestBed bed;
    GardenPlantBehaviour* pot = nullptr;
    void SetUp() override {
        pot = bed.Pot();
        bed.app.Frame();
    }
    // The index of the visible stage mesh, or -1 when none is visible.
    int Shown() const { return pot->GetPlantAnimator()->ShownStage(); }
    // Moves the wall clock to `hours` after `from` and runs a frame's check.
    void At(std::int64_t fromMs, double hours) {
        // The time is set from a fixed start instead of being added to the present one, so the
        // steps of a table do not pile up.
        bed.app.clock().SetUtcNowUnixMs(fromMs + static_cast<std::int64_t>(hours * 3600'000.0));
        bed.app.Frame();
    }
    // Hands the pot a record whose span is given relative to now. A negative endHoursAhead puts
    // the end in the past: 30 and -6 describe a 24 h span that ran out six hours ago.
    void Restore(PlantStateType type, double startHoursAgo, double endHoursAhead, bool fertilised = false) {
        DefaultPlantMemento memento;
        const engine::DateTime now = GardenPlantBehaviour::Now();
        memento.state = {type, now.AddSeconds(-startHoursAgo * 3600), now.AddSeconds(endHoursAhead * 3600), fertilised,
                         true};
        pot->Restore(memento);
    }
};

TEST_F(PotTest, APlantedSeedGrowsOnTheWallClockThroughEveryStage) {
    const std::int64_t planted = bed.app.clock().UtcNowUnixMs();
    ASSERT_TRUE(pot->HandlePlantSelection(true)) << "planting acts";
    EXPECT_EQ(pot->GetOrderState(), Seed);
    EXPECT_EQ(Shown(), -1) << "nothing shows before the frame's check";
    bed.app.Frame();
    EXPECT_EQ(pot->GetOrderState(), Sprout) << "the seed lasts one check";
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(pot->GetPlantAnimator()->GrowParticleSystem()->IsPlaying()) << "the sprout appears without effects";
    EXPECT_EQ(bed.Reports("seed_plant"), 1);
    EXPECT_TRUE(pot->GetPlantTimer()->IsShown());

    struct Step {
        double hours;
        int order, shown;
        bool ready, dead;
    };
    // With 24 h to grow, the flower is due at 0.3 x 24 = 7.2 h and the growth stage at 0.6 x 24 =
    // 14.4 h; the plant is ripe at 24 h and dead at 28 h. A row crosses one boundary at most, so
    // the single frame run by At is enough for the switch.
    const Step steps[] = {
        {7.2 - Second, Sprout, 0, false, false},     {7.2 + Second, Flowering, 1, false, false},
        {14.4 - Second, Flowering, 1, false, false}, {14.4 + Second, Growth, 2, false, false},
        {24 - Second, Growth, 2, false, false},      {24 + Second, Harvest, 3, true, false},
        {28 - Second, Harvest, 3, true, false},      {28 + Second, Dead, 4, false, true},
    };
    for (const Step& s : steps) {
        At(planted, s.hours);
        EXPECT_EQ(pot->GetOrderState(), s.order) << s.hours << " h";
        EXPECT_EQ(Shown(), s.shown) << s.hours << " h";
        EXPECT_EQ(pot->ReadyIcon()->ActiveSelf(), s.ready) << s.hours << " h";
        EXPECT_EQ(pot->GetPlantAnimator()->IsDead(), s.dead) << s.hours << " h";
    }
    EXPECT_FALSE(pot->GetPlantTimer()->IsShown()) << "no countdown past ripeness";

    ASSERT_TRUE(pot->HandlePlantSelection(true)) << "clearing the dead plant acts";
    EXPECT_EQ(pot->GetOrderState(), Empty);
    EXPECT_FALSE(pot->GetPlantAnimator()->IsDead());
    EXPECT_EQ(Shown(), -1);
    EXPECT_EQ(bed.Reports("pod_cleared"), 1);
}

TEST_F(PotTest, FertilisingDividesTheTimeLeftOnceInASproutAndTwiceInAFlower) {
    const std::int64_t planted = bed.app.clock().UtcNowUnixMs();
    pot->HandlePlantSelection(true);
    // Two hours in is still before 7.2 h, so the press meets a sprout with 22 h left.
    At(planted, 2);
    const std::int64_t pressed = bed.app.clock().UtcNowUnixMs();
    ASSERT_TRUE(pot->HandlePlantSelection(true));
    EXPECT_EQ(pot->GetOrderState(), Flowering) << "a fertilised sprout flowers at once";
    EXPECT_NEAR(pot->StateEndDate().TotalSecondsSince(GardenPlantBehaviour::Now()), 5.5 * 3600, 1) << "22 h / 4";
    EXPECT_EQ(bed.Reports("seed_boost"), 1);
    EXPECT_TRUE(pot->IsAdsBadge());
    // The span starts anew at the press, so the next stage is due 0.6 x 5.5 = 3.3 h after the
    // press and no longer 14.4 h after planting.
    At(pressed, 3.3 - Second);
    EXPECT_EQ(pot->GetOrderState(), Flowering);
    At(pressed, 3.3 + Second);
    EXPECT_EQ(pot->GetOrderState(), Growth) << "0.6 of the new 5.5 h span";

    // A second pot, flowering with 12 h left.
    GardenPlantBehaviour* other = bed.Pot(1);
    bed.app.Frame();
    const std::int64_t second = bed.app.clock().UtcNowUnixMs();
    other->HandlePlantSelection(true);
    bed.app.Frame();
    // Twelve hours lie between 7.2 h and 14.4 h, hence the flower. The clock is shared, so the
    // first pot ages along with this one.
    At(second, 12);
    ASSERT_EQ(other->GetOrderState(), Flowering);
    ASSERT_TRUE(other->HandlePlantSelection(true));
    EXPECT_NEAR(other->StateEndDate().TotalSecondsSince(GardenPlantBehaviour::Now()), 0.75 * 3600, 1) << "12 h / 16";
    // The count spans both pots: one report from the sprout and two from the flower.
    EXPECT_EQ(bed.Reports("seed_boost"), 3) << "two reports for the flower";
    EXPECT_EQ(other->GetOrderState(), Flowering) << "it stays a flower";
    // The state stays behind the look here: mesh 2 is what an unfertilised plant shows in the
    // growth stage.
    EXPECT_EQ(other->GetPlantAnimator()->ShownStage(), 2);
}

TEST_F(PotTest, ASecondFertilisingPressIsFreeAndPlaysTheBadgeVideoOnceForItsOwnCycle) {
    pot->HandlePlantSelection(true);
    bed.app.Frame();
    ASSERT_TRUE(pot->HandlePlantSelection(true));
    const engine::DateTime end = pot->StateEndDate();
    // Holding the answer keeps the video pending, so the second of the next two presses finds one
    // already running.
    bed.ads->hold = true;
    EXPECT_FALSE(pot->HandlePlantSelection(true)) << "nothing more to fertilise";
    EXPECT_FALSE(pot->HandlePlantSelection(false)) << "the badge also answers a press with no energy";
    EXPECT_EQ(pot->StateEndDate(), end);
    EXPECT_EQ(bed.ads->rewarded, std::vector<std::string>{"gardenGetBadge"}) << "one video at a time";
    EXPECT_EQ(bed.Reports("seed_boost_reward_completed"), 1);
    bed.ads->Answer(true);
    bed.app.Frame();
    EXPECT_EQ(pot->GetOrderState(), Harvest) << "the video ripens the plant";
    EXPECT_TRUE(pot->ReadyIcon()->ActiveSelf());
    EXPECT_FALSE(pot->IsAdsBadge());

    // A video that ends after the harvest pays nothing: the empty pot must not turn ripe.
    GardenPlantBehaviour* other = bed.Pot(1);
    bed.app.Frame();
    other->HandlePlantSelection(true);
    bed.app.Frame();
    // The first of these two presses fertilises the sprout, the second starts the video that is
    // left unanswered.
    other->HandlePlantSelection(true);
    other->HandlePlantSelection(true);
    bed.ads->hold = false;
    other->HandlePlantSelection(false);  // pending still: ignored
    bed.app.clock().SetUtcNowUnixMs(bed.app.clock().UtcNowUnixMs() + 24 * 3600'000LL);
    // The jump passes more than one boundary, so several frames give the check room to go from the
    // flower through growth to ripeness.
    for (int i = 0; i < 3; ++i) bed.app.Frame();
    ASSERT_EQ(other->GetOrderState(), Harvest);
    ASSERT_TRUE(other->HandlePlantSelection(true));
    ASSERT_EQ(other->GetOrderState(), Empty);
    bed.ads->Answer(true);
    bed.app.Frame();
    EXPECT_EQ(other->GetOrderState(), Empty);
    EXPECT_FALSE(other->IsStartedGrowth());
}

TEST_F(PotTest, ARestoreFastForwardsWithoutEffectsOrReports) {
    // Ten hours into a 24 h span lies between 7.2 h and 14.4 h, so the stored sprout is out of
    // date and has to be moved on.
    Restore(PlantStateType::SproutState, 10, 14);
    EXPECT_EQ(pot->GetOrderState(), Flowering) << "seed, sprout, flowering; growth starts at 14.4 h";
    EXPECT_EQ(Shown(), 1);
    EXPECT_NEAR(pot->GetPlantTimer()->LeftSeconds(), 14 * 3600, 1);
    EXPECT_FALSE(pot->GetPlantAnimator()->GrowParticleSystem()->IsPlaying());
    EXPECT_TRUE(bed.analytics->Events().empty());

    // Thirty hours after the start is beyond the 28 h of life. No frame runs before the
    // expectations, so Restore itself has to go from the seed to the dead plant.
    Restore(PlantStateType::SeedState, 30, -6);
    EXPECT_EQ(pot->GetOrderState(), Dead);
    EXPECT_EQ(Shown(), 4);
    EXPECT_TRUE(pot->GetPlantAnimator()->IsDead());
    EXPECT_FALSE(pot->ReadyIcon()->ActiveSelf());

    Restore(PlantStateType::GrowthState, 20, 4, true);
    EXPECT_TRUE(pot->IsAdsBadge()) << "a fertilised plant shows its badge again";
    EXPECT_TRUE(pot->GetPlantAnimator()->FertiliseParticleSystem()->IsPlaying());
}

TEST(PlantAnimatorTest, AStageAboveTheMeshCountFailsNamingTheCount) {
    GardenTestBed bed;
    GardenPlantBehaviour* pot = bed.Pot();
    PlantAnimator* look = pot->GetPlantAnimator();
    look->SetStage(2, false, false);
    try {
        // There are five meshes. Index 5 is accepted and hides them, while 6 throws, and the
        // message names the count, 5, not the stage asked for.
        look->SetStage(6, true, false);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Mesh stage :5");
    }
    EXPECT_EQ(look->ShownStage(), 2) << "the meshes stay as they were";
    EXPECT_TRUE(look->GrowParticleSystem()->IsPlaying()) << "the effect had started";
    look->SetStage(5, false, false);
    EXPECT_EQ(look->ShownStage(), -1) << "the count itself hides them all";
}

TEST(GardenPlantBehaviourTest, AFertiliserCoefficientBelowOneFallsBackToFour) {
    GardenTestBed bed;
    // The values have to be in place before the pot is created, because it reads its timings when
    // it is injected.
    bed.config->values["plantFertilizeCoef"] = 0;
    bed.config->values["plantGrowTime"] = 10;
    engine::Log::Capture log;
    GardenPlantBehaviour* pot = bed.Pot();
    EXPECT_EQ(pot->PlantFertilizeCoef(), 4);
    EXPECT_EQ(pot->PlantGrowTime(), 10);
    EXPECT_TRUE(log.Contains("plantFertilizeCoef 0 is below 1"));
}

TEST(GardenPlantTimerTest, TheCountdownReadsHoursMinutesAndSeconds) {
    // Fractions are cut, not rounded, so 59.9 stays at 59 seconds; 100 h and 61 s shows that the
    // hours may grow past two digits.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00:00"}, {-5, "00:00:00"}, {59.9, "00:00:59"}, {3661, "01:01:01"}, {14 * 3600, "14:00:00"},
        {100 * 3600 + 61, "100:01:01"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GardenPlantTimer::Format(seconds), text) << seconds;
}

TEST(PlantStatesTest, TheSharesOfTheSpanAreTakenInSinglePrecisionAndTruncated) {
    const engine::DateTime start{0, engine::DateTimeKind::Utc};
    const engine::DateTime end{7, engine::DateTimeKind::Utc};
    EXPECT_EQ(State::SharePoint(start, end, 0.3f).ticks, 2) << "2.1 ticks";
    const engine::DateTime day{24LL * 3600 * engine::DateTime::TicksPerSecond, engine::DateTimeKind::Utc};
    // A float carries 24 significant bits, so on a span this long the product can differ from one
    // taken in double. The expected value therefore repeats the float steps instead of naming an
    // exact 0.3 of a day.
    EXPECT_EQ(State::SharePoint(start, day, 0.3f).ticks,
              static_cast<std::int64_t>(static_cast<float>(day.ticks) * 0.3f));
}

}  // namespace
}  // namespace Game::MiniGames::Garden
