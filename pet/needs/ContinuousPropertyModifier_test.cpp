/*
 * Checks the constant-rate modifier through its mood and energy forms, with a test app supplying
 * the real-time clock. The tests cover the two ways time is applied, by frame and by interval, and
 * how the two share one time mark. The rest deal with binding to a property and with the stored
 * form.
 */
#include "pet/needs/ContinuousPropertyModifier.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/TypeRegistry.h"
#include "engine/testing/TestApp.h"
#include "pet/needs/ContinuousEnergyModifier.h"
#include "pet/needs/ContinuousMoodModifier.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/PropertiesServicesInstaller.h"

namespace Game::Properties {
namespace {

using namespace std::chrono_literals;

// A time mark of 0 means "not started", so a frame runs before the first Modify to move the clock
// off 0.
TEST(ContinuousPropertyModifierTest, TheFirstFrameOnlyStartsTheCountThenRateTimesElapsedApplies) {
    engine::testing::TestApp app;
    auto mood = std::make_shared<MoodProperty>(1.0f);
    ContinuousMoodModifier drain(-0.1f);
    drain.SetProperty(mood);

    app.Frame(0.5f);
    drain.Modify();
    EXPECT_FLOAT_EQ(mood->Level().Value(), 1.0f);
    app.Frame(0.5f);
    drain.Modify();
    // 0.5 s at -0.1 per second takes 0.05 from the full level.
    EXPECT_FLOAT_EQ(mood->Level().Value(), 0.95f);
    // Time in the background counts too: the real-time clock kept running.
    app.clock().Advance(2.0);
    app.Frame(0.5f);
    drain.Modify();
    // 2.0 s in the background plus the 0.5 s frame make 2.5 s, so 0.95 loses 0.25.
    EXPECT_FLOAT_EQ(mood->Level().Value(), 0.70f);
}

// The rate of -1/3600 empties a full need in one hour. An interval of -30 minutes is -1800 s, and
// two negatives give +0.5: 0.2 rises to 0.7, while 0.9 is cut to 1.0.
TEST(ContinuousPropertyModifierTest, IntervalsApplyAtOnceAndRestartTheFrameCount) {
    engine::testing::TestApp app;
    struct Case {
        const char* name;
        float start;
        std::chrono::duration<double> interval;
        float expected;
    };
    const std::vector<Case> cases = {
        {"90 minutes of a one-hour drain clamp at 0", 1.0f, 90min, 0.0f},
        {"30 minutes halve it", 1.0f, 30min, 0.5f},
        {"a clock set back raises the level", 0.2f, -30min, 0.7f},
        {"and still stops at full", 0.9f, -30min, 1.0f},
    };
    for (const auto& c : cases) {
        auto mood = std::make_shared<MoodProperty>(c.start);
        ContinuousMoodModifier drain(-1.0f / 3600);
        drain.SetProperty(mood);
        app.Frame(1.0f);
        drain.ModifyByTimeInterval(c.interval);
        EXPECT_NEAR(mood->Level().Value(), c.expected, 1e-5) << c.name;
        // The next frame applies only the time since the interval, not the interval again.
        app.Frame(1.0f);
        drain.Modify();
        // One second of drain is about 0.00028, well above the tolerance of 0.00001, so a skipped
        // frame would show as clearly as a repeated interval. The outer clamp serves the case that
        // is already at 0.
        EXPECT_NEAR(mood->Level().Value(), std::max(0.0f, std::min(1.0f, c.expected - 1.0f / 3600)), 1e-5)
            << c.name;
    }
}

TEST(ContinuousPropertyModifierTest, BindsOnlyToItsOwnPropertyClass) {
    ContinuousMoodModifier drain(-1.0f, {"MT/MOOD_BASE"});
    EXPECT_EQ(drain.PropertyType(), engine::TypeIdOf<MoodProperty>());
    // Passing the base pointer uses the overload that casts to MoodProperty; the cast fails for
    // energy and leaves null.
    drain.SetProperty(std::shared_ptr<AbstractProperty>(std::make_shared<EnergyProperty>(0.5f)));
    EXPECT_EQ(drain.Property(), nullptr);
    PropertiesSet set;
    auto mood = std::make_shared<MoodProperty>(0.5f);
    // Energy is added first, so the lookup has to go by class and not by position.
    set.Add(std::make_shared<EnergyProperty>(0.5f)).Add(mood);
    drain.SetFromPropertySet(set);
    EXPECT_EQ(drain.Property(), mood);
    // Without a property a frame changes nothing and does not fail.
    ContinuousEnergyModifier unbound(-1.0f);
    unbound.Modify();
    unbound.ModifyByTimeInterval(10s);
}

TEST(ContinuousPropertyModifierTest, StoredFormRoundTripsThroughTheRegistry) {
    engine::testing::TestApp app;
    engine::TypeRegistry types;
    // The registry needs the concrete types before it can write a "$type" or create an object from
    // one.
    Game::Services::Properties::PropertiesServicesInstaller::RegisterSaveTypes(types);
    auto energy = std::make_shared<EnergyProperty>(0.5f);
    ContinuousEnergyModifier sleep(0.00051f, {"MT/SLEEPING", "MT/DESTROY_ON_RESTART"});
    sleep.SetProperty(energy);
    app.Frame(2.0f);
    // This first Modify only records the time, 2.0 s, so energy is still exactly 0.5 when it is
    // written.
    sleep.Modify();

    const auto json = types.Write<IPropertyModifier>(sleep);
    EXPECT_EQ(json["$type"], "ContinuousEnergyModifier");
    EXPECT_EQ(json["property"]["level"]["Value"], 0.5f);
    EXPECT_EQ(json["_tags"], nlohmann::json::parse(R"(["MT/SLEEPING","MT/DESTROY_ON_RESTART"])"));
    EXPECT_FLOAT_EQ(json["_diffBySecond"].get<float>(), 0.00051f);
    EXPECT_FLOAT_EQ(json["_prevModifyTime"].get<float>(), 2.0f);

    const auto loaded = types.Read<IPropertyModifier>(json);
    // The read returns the interface type; the cast proves that "$type" brought back the concrete
    // class.
    auto* back = dynamic_cast<ContinuousEnergyModifier*>(loaded.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Tags(), sleep.Tags());
    EXPECT_FLOAT_EQ(back->DiffBySecond(), 0.00051f);
    EXPECT_FLOAT_EQ(back->PrevModifyTime(), 2.0f);
    EXPECT_EQ(back->Property(), nullptr);  // bound to the live property by the loader, never to the copy
}

}  // namespace
}  // namespace Game::Properties
