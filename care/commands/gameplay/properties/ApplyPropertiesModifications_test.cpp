/*
 * Runs the command against a real properties service over an in-memory store and reads the
 * resulting levels back from the needs. A test first puts a need at a known level, then builds a
 * command through the container and executes it. Between them the tests pin down scaling,
 * clamping, skipped entries and the sharing of the list with the caller.
 */
#include "care/commands/gameplay/properties/ApplyPropertiesModifications.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"
#include "pet/needs/testing/PropertiesTestRun.h"

namespace Game::Commands::Gameplay {
namespace {

using Configs::RemoteConfig::Data::Properties::PropertyModificationData;
using Configs::RemoteConfig::Data::Properties::PropertyType;
using Game::Properties::Testing::PropertiesTestRun;
using Modifications = ApplyPropertiesModifications::Modifications;

class ApplyPropertiesModificationsTest : public ::testing::Test {
protected:
    ApplyPropertiesModificationsTest() { run.service->Bootstrap(); }

    // UpdateLevelValue takes a difference, so the wanted level is reached by passing its distance
    // from the current one. After a case that ended at 1.0, a start of 0.5 sends -0.5. This lets
    // cases in one loop reuse the same need.
    template <class T>
    std::shared_ptr<T> Need(float level) {
        auto property = run.Get<T>();
        property->UpdateLevelValue(level - property->Level().Value());
        return property;
    }
    std::shared_ptr<ApplyPropertiesModifications> Create(Modifications modifications) {
        return Utils::Commands::Command::Create<ApplyPropertiesModifications>(*run.container,
                                                                              std::move(modifications));
    }

    PropertiesTestRun run{std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()),
                          PropertiesTestRun::kFirstStart};
};

TEST_F(ApplyPropertiesModificationsTest, EachEntryIsScaledAndClampedOnItsOwn) {
    struct Case {
        const char* name;
        float start;
        Modifications modifications;
        float multiplier;
        float expected;
    };
    // The fourth case tells clamping per entry from clamping the sum: 0.5 + 0.8 stops at 1.0 and
    // then loses 0.5, giving 0.5, while the sum would give 0.5 + 0.3 = 0.8. The fifth shows that
    // the loop goes on past a type without a need.
    const std::vector<Case> cases = {
        {"half of twenty percent", 0.5f, {{PropertyType::Satiety, 20}}, 0.5f, 0.6f},
        {"past the maximum", 0.5f, {{PropertyType::Satiety, 80}}, 1, 1.0f},
        {"below the minimum", 0.5f, {{PropertyType::Satiety, -80}}, 1, 0.0f},
        {"clamped before the next entry",
         0.5f,
         {{PropertyType::Satiety, 80}, {PropertyType::Satiety, -50}},
         1,
         0.5f},
        {"an unknown type is skipped",
         0.5f,
         {{static_cast<PropertyType>(9), 50}, {PropertyType::Satiety, -10}},
         1,
         0.4f},
    };
    for (const auto& c : cases) {
        const auto satiety = Need<Game::Properties::SatietyProperty>(c.start);
        auto command = Create(c.modifications);
        command->impactMultiplier = c.multiplier;
        auto task = command->Execute();
        // Checked without awaiting, because the command has to be finished by the time Execute
        // returns.
        EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded) << c.name;
        EXPECT_NEAR(satiety->Level().Value(), c.expected, 1e-6) << c.name;
    }
}

TEST_F(ApplyPropertiesModificationsTest, AHygieneEntryChangesNothing) {
    const auto washing = Need<Game::Properties::WashingProperty>(0.5f);
    const auto mood = Need<Game::Properties::MoodProperty>(0.5f);
    // The capture must exist before the command runs, or the refusal would be logged unseen.
    engine::Log::Capture log;
    // Hygiene comes first so that the mood change proves the refusal did not end the loop.
    Create({{PropertyType::Hygiene, 30}, {PropertyType::Mood, 10}})->Execute();
    EXPECT_FLOAT_EQ(washing->Level().Value(), 0.5f);
    EXPECT_FLOAT_EQ(run.Get<Game::Properties::HygieneProperty>()->Level().Value(), 0.5f);
    EXPECT_FLOAT_EQ(mood->Level().Value(), 0.6f);
    EXPECT_TRUE(log.Contains("Trying to update combined property"));
}

TEST_F(ApplyPropertiesModificationsTest, OneCommandAppliesItsSharedListAtEveryExecute) {
    const auto energy = Need<Game::Properties::EnergyProperty>(0.2f);
    auto list = std::make_shared<Modifications>(Modifications{{PropertyType::Energy, 10}});
    auto command = Utils::Commands::Command::Create<ApplyPropertiesModifications>(*run.container, list);
    command->Execute();
    command->impactMultiplier = 2;
    command->Execute();
    // 0.2 + 0.1 from the first run, then + 0.1 × 2 from the second, gives 0.5.
    EXPECT_NEAR(energy->Level().Value(), 0.5f, 1e-6);
    list->push_back({PropertyType::Energy, -5});  // the caller's list, not a copy
    command->Execute();
    // The multiplier is still 2, so this run adds 0.2 and takes 0.1 from 0.5.
    EXPECT_NEAR(energy->Level().Value(), 0.6f, 1e-6);
}

}  // namespace
}  // namespace Game::Commands::Gameplay
