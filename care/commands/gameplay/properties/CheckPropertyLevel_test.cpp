/*
 * Exercises the check against a real properties service while a subscriber records the need
 * carried by each signal. A helper coroutine turns the command's exception into a string, so a
 * test can compare the failure text and the recorded needs side by side.
 */
#include "care/commands/gameplay/properties/CheckPropertyLevel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/KeyValueStore.h"
#include "pet/instance/PropertyLevelRequireSignal.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/testing/PropertiesTestRun.h"

namespace Game::Commands::Gameplay {
namespace {

using Configs::RemoteConfig::Data::Properties::PropertyRestriction;
using Configs::RemoteConfig::Data::Properties::PropertyType;
using Game::Properties::Testing::PropertiesTestRun;
using Game::Quorbeline::Signals::Generic::PropertyLevelRequireSignal;

// What the command's task failed with; empty when it passed.
engine::Task<> FailureOf(Utils::Commands::Command& command, std::string& failure) {
    // Both parameters are references, so the command and the string must outlive the task.
    failure.clear();
    try {
        co_await command.Execute();
    } catch (const std::exception& e) {
        failure = e.what();
    }
}

class CheckPropertyLevelTest : public ::testing::Test {
protected:
    CheckPropertyLevelTest() {
        run.container->DeclareSignal<PropertyLevelRequireSignal>();
        run.bus->Subscribe<PropertyLevelRequireSignal>(
            [this](const PropertyLevelRequireSignal& signal) { required.push_back(signal.property); });
        run.service->Bootstrap();
    }

    // The command and the failure string are locals that the coroutine refers to. That holds
    // because the check finishes without suspending, which the IsCompleted expectation confirms
    // before the text is returned.
    std::string Check(PropertyRestriction restriction) {
        auto command = Utils::Commands::Command::Create<CheckPropertyLevel>(*run.container, restriction);
        std::string failure;
        auto task = FailureOf(*command, failure);
        EXPECT_TRUE(task.IsCompleted());
        return failure;
    }

    PropertiesTestRun run{std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()),
                          PropertiesTestRun::kFirstStart};
    std::vector<std::shared_ptr<Game::Properties::AbstractProperty>> required;
};

TEST_F(CheckPropertyLevelTest, PassesAtTheRequiredLevelAndFailsBelowItWithTheSignal) {
    struct Case {
        const char* name;
        float energy;
        float required;
        bool passes;
    };
    // The level is a percentage and the energy a fraction: 30 becomes 0.3, so 0.3 passes and 0.29
    // does not. With 100 required, 0.99 falls short of 1.0.
    const std::vector<Case> cases = {
        {"exactly the level", 0.3f, 30, true},
        {"just below", 0.29f, 30, false},
        {"well above", 0.9f, 30, true},
        {"level 0 at an empty need", 0.0f, 0, true},
        {"full required of an almost full need", 0.99f, 100, false},
    };
    const auto energy = run.Get<Game::Properties::EnergyProperty>();
    for (const auto& c : cases) {
        // Passes the distance to the wanted level, as the update adds to the current one.
        energy->UpdateLevelValue(c.energy - energy->Level().Value());
        // The subscriber keeps appending, so signals of the previous case have to be dropped
        // before counting.
        required.clear();
        const auto failure = Check({PropertyType::Energy, c.required});
        EXPECT_EQ(failure, c.passes ? "" : "Property level not valid") << c.name;
        // An ASSERT, because the lines below index the first element, which must exist.
        ASSERT_EQ(required.size(), c.passes ? 0u : 1u) << c.name;
        if (!c.passes) {
            EXPECT_EQ(required[0], energy) << c.name;
        }
        // The check reads the need and must leave its level alone, whether it passes or fails.
        EXPECT_FLOAT_EQ(energy->Level().Value(), c.energy) << c.name;
    }
}

TEST_F(CheckPropertyLevelTest, EveryFailedCheckFiresOnce) {
    const auto mood = run.Get<Game::Properties::MoodProperty>();  // 0 on a first run
    // Progress 0 is below 0.1 in each round, and a repeated refusal is signalled again, not merged
    // with the one before.
    for (int i = 0; i < 3; ++i) Check({PropertyType::Mood, 10});
    EXPECT_EQ(required.size(), 3u);
    EXPECT_EQ(required.back(), mood);
}

TEST_F(CheckPropertyLevelTest, ARestrictionOfNoNeedFailsWithoutTheSignal) {
    // The thrown text also holds the type number, here 7, so the test looks for the fixed part of
    // it.
    EXPECT_NE(Check({static_cast<PropertyType>(7), 10}).find("names no need"), std::string::npos);
    // The type is resolved before the level is compared, so this failure comes ahead of the
    // signal.
    EXPECT_TRUE(required.empty());
}

}  // namespace
}  // namespace Game::Commands::Gameplay
