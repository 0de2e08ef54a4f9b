/*
 * Runs the caretaker against a test bed with a settable clock and an in-test store, and judges it
 * mostly by the text it leaves there. A test may first write records with Store, then Start makes
 * the pots and lets the caretaker restore them. After a focus change or LateDispose the records
 * are parsed again and compared with the pots. The last test needs no caretaker: it checks the
 * harvest record's text form alone.
 */
#include "minigames/garden/GardenCareTaker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/utils/persistent/PersistentStringDictionary.h"
#include "minigames/garden/GardenNotificationData.h"
#include "minigames/garden/GardenPlantBehaviour.h"
#include "minigames/garden/testing/GardenTestBed.h"

namespace Game::MiniGames::Garden {
namespace {

using Memento::DefaultPlantMemento;
using Memento::PlantStateType;
using Testing::GardenTestBed;

constexpr double Hour = 3600;

// The fixture's records use the same store and the same "GARDEN" name as the caretaker, so each
// side reads what the other writes. The plants are bound in SetUp, before any Start instantiates
// the caretaker that resolves them.
struct CareTakerTest : ::testing::Test {
    GardenTestBed bed;
    std::shared_ptr<GardenPlants> plants = std::make_shared<GardenPlants>();
    std::shared_ptr<GardenCareTaker> careTaker;
    Utils::Persistent::PersistentStringDictionary records{bed.store, "GARDEN"};

    void SetUp() override { bed.container->Bind<GardenPlants>().FromInstance(plants); }
    // The pots must be in the list before Initialize, which loads one record per pot. A test that
    // wants stored plants calls Store before this.
    void Start(int pots = 8) {
        for (int i = 0; i < pots; ++i) plants->pots.emplace_back(bed.Pot(i));
        careTaker = bed.container->Instantiate<GardenCareTaker>();
        careTaker->Initialize();
    }
    // Both times are hours relative to now, and a negative endHoursAhead puts the end in the past:
    // -1 means the state ended an hour ago.
    void Store(int pot, PlantStateType type, double startHoursAgo, double endHoursAhead, bool started = true) {
        DefaultPlantMemento memento;
        const engine::DateTime now = GardenPlantBehaviour::Now();
        memento.state = {type, now.AddSeconds(-startHoursAgo * Hour), now.AddSeconds(endHoursAhead * Hour), false,
                         started};
        records.Set(std::to_string(pot), memento.ToJson(bed.app.clock()));
    }
    GardenNotificationData HarvestTime() { return GardenNotificationData::Parse(records.Get("HARVEST_TIME")); }
    GardenPlantBehaviour* PotAt(int i) { return plants->pots[static_cast<std::size_t>(i)].Get(); }
};

TEST_F(CareTakerTest, AFirstVisitRestoresEmptyPotsAndWritesThemWithNoHarvestComing) {
    Start();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(PotAt(i)->GetOrderState(), 0);
    careTaker->LateDispose();
    for (int i = 0; i < 8; ++i) {
        const auto state = DefaultPlantMemento::Parse(records.Get(std::to_string(i))).GetState();
        EXPECT_EQ(state.plantState, PlantStateType::EmptyState) << i;
        EXPECT_FALSE(state.startedGrowth);
    }
    const auto text = records.Get("0");
    // Position 1 is right after the opening brace, so this also proves that plantState is the
    // first member.
    EXPECT_EQ(text.find("\"plantState\":\"Game.MiniGames.Garden.State.EmptyState\",\"stateStartDate\":"), 1u)
        << "members in their stored order: " << text;
    const GardenNotificationData harvest = HarvestTime();
    EXPECT_FALSE(harvest.isWillNotificate);
    // With nothing growing the stored time is the unmoved limit of five days, 120 hours from now.
    EXPECT_NEAR(harvest.targetTime.TotalSecondsSince(GardenPlantBehaviour::Now()), 5 * 24 * Hour, 1);
}

TEST_F(CareTakerTest, TheHarvestTimeIsTheEarliestFutureRipeningOfAGrowingPlant) {
    // 18:00 and 20:00 from 12:00, one ripe, one dead, one more than five days off.
    Store(0, PlantStateType::GrowthState, 18, 8);
    Store(1, PlantStateType::SproutState, 16, 6);
    Store(2, PlantStateType::HarvestState, 25, -1);
    Store(3, PlantStateType::GrowthState, 40, -12);
    // Six days is 144 hours, past the 120-hour limit, so this growing plant cannot be chosen.
    Store(4, PlantStateType::SproutState, 1, 6 * 24);
    Start();
    EXPECT_EQ(PotAt(2)->GetOrderState(), 5);
    EXPECT_EQ(PotAt(3)->GetOrderState(), 6);
    careTaker->HandleAppStateChanged({});
    const GardenNotificationData harvest = HarvestTime();
    EXPECT_TRUE(harvest.isWillNotificate);
    // Pot 1 ends in 6 hours and pot 0 in 8; the earlier one wins although pot 0 comes first.
    EXPECT_NEAR(harvest.targetTime.TotalSecondsSince(GardenPlantBehaviour::Now()), 6 * Hour, 1);
}

TEST_F(CareTakerTest, AFarHarvestAloneGivesNoNotification) {
    Store(0, PlantStateType::SproutState, 1, 6 * 24);
    Start();
    careTaker->HandleAppStateChanged({});
    EXPECT_FALSE(HarvestTime().isWillNotificate);
}

TEST_F(CareTakerTest, EveryFocusChangeWritesEveryPotAndTheBadgeReadsIt) {
    Start();
    PotAt(3)->HandlePlantSelection(true);
    // The press alone leaves a pot in SeedState and the frame takes it on to SproutState. Pot 5
    // below gets no frame, so its record still says SeedState.
    bed.app.Frame();
    bed.Signals()->Fire(::Services::AppState::AppStateChangeSignal{false});
    auto state = DefaultPlantMemento::Parse(records.Get("3")).GetState();
    EXPECT_EQ(state.plantState, PlantStateType::SproutState);
    EXPECT_TRUE(state.startedGrowth);
    EXPECT_EQ(state.stateEndDate, PotAt(3)->StateEndDate()) << "to the tick";
    PotAt(5)->HandlePlantSelection(true);
    bed.Signals()->Fire(::Services::AppState::AppStateChangeSignal{true});
    EXPECT_EQ(DefaultPlantMemento::Parse(records.Get("5")).GetState().plantState, PlantStateType::SeedState);
}

TEST_F(CareTakerTest, ThePotsGoneBeforeTheSceneEndsAreStillWritten) {
    Start(2);
    PotAt(1)->HandlePlantSelection(true);
    bed.app.Frame();
    // Destroying a pot raises its OnDestroyed event, and the state taken at that moment is what
    // LateDispose has left to write.
    engine::GameObject::DestroyImmediate(PotAt(0)->GetGameObject());
    engine::GameObject::DestroyImmediate(PotAt(1)->GetGameObject());
    careTaker->LateDispose();
    EXPECT_EQ(DefaultPlantMemento::Parse(records.Get("1")).GetState().plantState, PlantStateType::SproutState);
}

TEST_F(CareTakerTest, ADamagedRecordIsLoggedAndThatPotStartsEmpty) {
    // The first record is cut off in the middle; the second is complete JSON but names an unknown
    // state. Both must end in the same warning and an empty pot.
    records.Set("0", "{\"plantState\":");
    records.Set("1", "{\"plantState\":\"Game.MiniGames.Garden.State.Blossom\",\"stateStartDate\":\"x\"}");
    Store(2, PlantStateType::SproutState, 1, 23);
    // The capture has to exist before Start, because the warnings are logged while the records
    // load.
    engine::Log::Capture log;
    Start();
    EXPECT_EQ(PotAt(0)->GetOrderState(), 0);
    EXPECT_EQ(PotAt(1)->GetOrderState(), 0);
    EXPECT_EQ(PotAt(2)->GetOrderState(), 2) << "the others are not affected";
    EXPECT_TRUE(log.Contains("pot 0 has a damaged record"));
    EXPECT_TRUE(log.Contains("pot 1 has a damaged record"));
}

TEST_F(CareTakerTest, ASummerTimeChangeNeitherRipensNorDelaysAPlant) {
    bed.app.clock().SetLocalOffsetMinutes(60);
    Start(1);
    PotAt(0)->HandlePlantSelection(true);
    bed.app.Frame();
    const engine::DateTime end = PotAt(0)->StateEndDate();
    careTaker->LateDispose();
    EXPECT_NE(records.Get("0").find("+01:00\""), std::string::npos) << records.Get("0");
    // The clocks go forward an hour; a new visit, 23.5 hours later.
    bed.app.clock().SetLocalOffsetMinutes(120);
    // In UTC 23.5 hours pass, but the local clock moves by 24.5. A comparison of local readings
    // would count the plant as ripe; the stored offset keeps the end at the same instant.
    bed.app.clock().SetUtcNowUnixMs(bed.app.clock().UtcNowUnixMs() + static_cast<std::int64_t>(23.5 * 3600'000));
    plants->pots.clear();
    Start(1);
    EXPECT_EQ(PotAt(0)->StateEndDate(), end);
    EXPECT_EQ(PotAt(0)->GetOrderState(), 4) << "still half an hour from ripe";
}

TEST(GardenNotificationDataTest, ItsTextReadsBack) {
    // The clock stands at midnight UTC on 1 January 2026 and the offset is minus five hours, so
    // 90.5 seconds later the local text reads 19:01:30.5 on 31 December.
    engine::FakeClock clock(1767225600000, -300);
    GardenNotificationData data{engine::DateTime::UtcNow(clock).AddSeconds(90.5), true};
    const std::string text = data.ToJson(clock);
    EXPECT_EQ(text, "{\"targetTime\":\"2025-12-31T19:01:30.5000000-05:00\",\"isWillNotificate\":true}");
    const GardenNotificationData back = GardenNotificationData::Parse(text);
    EXPECT_EQ(back.targetTime, data.targetTime);
    EXPECT_TRUE(back.isWillNotificate);
    EXPECT_THROW(GardenNotificationData::Parse("{\"targetTime\":3}"), std::invalid_argument);
}

}  // namespace
}  // namespace Game::MiniGames::Garden
