/*
 * Checks the accumulator through its public calls, with a recording command in place of the one
 * that changes the pet's needs. A table drives whole visits and compares two results: the commands
 * executed during the runs and the total left after the last run is closed. A second test covers
 * how records are read from remote config, including broken text, missing fields and missing keys.
 */
#include "minigames/framework/impact/MiniGameImpactAccumulator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "pet/needs/testing/PropertiesTestRun.h"

namespace Game::Services::MiniGames {
namespace {

using Configs::RemoteConfig::Data::Properties::PropertyType;
using Modifications = MiniGameImpactAccumulator::Modifications;
using Record = MiniGameImpactAccumulator::Record;
using Journal = std::vector<std::string>;

// Gives each change as the type's number and its amount, joined by commas, so a whole list
// compares as one string. Energy shows as 3, mood as 0 and satiety as 1; an empty list gives an
// empty string.
std::string Describe(const Modifications& modifications) {
    std::string out;
    for (const auto& m : modifications)
        out += fmt::format("{}{} {}", out.empty() ? "" : ", ", static_cast<int>(m.type), m.impact);
    return out;
}

// Writes the changes it was made with to the journal when executed.
class RecordingCommand final : public Utils::Commands::Command {
public:
    // Keeps a reference to the journal, which therefore has to outlive the command.
    RecordingCommand(Journal& journal, std::shared_ptr<Modifications> modifications)
        : journal_(journal), modifications_(std::move(modifications)) {}
    engine::Task<> Execute() override {
        // The text is made on execution, not on construction, so a command that is created but
        // never run leaves no entry.
        journal_.push_back(Describe(*modifications_));
        co_return;
    }

private:
    Journal& journal_;
    std::shared_ptr<Modifications> modifications_;
};

MiniGameImpactAccumulator::CommandFactory Recording(Journal& journal) {
    return [&journal](std::shared_ptr<Modifications> modifications) {
        return std::make_shared<RecordingCommand>(journal, std::move(modifications));
    };
}

// Costs 10 energy at the third action, then gives 5 mood on every further action, up to 40 per
// run.
const Record kPlank{10, 3, 1, {{PropertyType::Mood, 5}}, Modifications{{PropertyType::Mood, 40}}};

// Takes the record by value, so each row alters its own copy and kPlank stays as it is.
Record With(Record record, auto change) {
    change(record);
    return record;
}

TEST(MiniGameImpactAccumulatorTest, PositiveActionsCostEnergyOncePerRunAndGainCappedSteps) {
    struct Row {
        const char* name;
        Record record;
        float multiplier;
        std::vector<int> runs;  // positive actions of each run before the quit
        Journal energy;         // the commands executed at once
        std::string total;      // what goes home
    };
    // Twelve actions on kPlank leave 12 - 3 = 9 steps, worth 45 mood, or 90 at x2; both end at the
    // cap of 40. Two actions stop short of the threshold, so nothing is charged or gained. With
    // activation 0 and step 3, actions 3, 6, 9 and 12 give 20; with step -3 after activation at 3,
    // actions 6, 9 and 12 give 15.
    const std::vector<Row> rows = {
        {"twelve planks: 9 steps of 5, capped", kPlank, 1, {12}, {"3 -10"}, "0 40"},
        {"twelve planks at x2: steps of 10, capped", kPlank, 2, {12}, {"3 -10"}, "0 40"},
        {"two runs and a quit: one entry per run", kPlank, 1, {12, 12}, {"3 -10", "3 -10"}, "0 40, 0 40"},
        {"before the activating action nothing", kPlank, 1, {2}, {}, ""},
        {"a cap only for mood holds satiety at 0",
         With(kPlank,
              [](Record& r) {
                  // Satiety has no cap of its own while a cap list exists, so its limit is 0, yet
                  // its entry still appears in the total.
                  r.impact = {{PropertyType::Mood, 5}, {PropertyType::Satiety, 5}};
              }),
         1,
         {12},
         {"3 -10"},
         "0 40, 1 0"},
        {"no cap: gains grow",
         With(kPlank, [](Record& r) { r.maxImpact.reset(); }),
         1,
         {12},
         {"3 -10"},
         "0 45"},
        {"an empty cap list holds every need at 0",
         With(kPlank, [](Record& r) { r.maxImpact = Modifications{}; }),
         1,
         {12},
         {"3 -10"},
         "0 0"},
        {"a negative gain is capped by magnitude",
         With(kPlank,
              [](Record& r) {
                  // Nine steps of -5 make -45, which the cap of 40 turns into -40 with the sign
                  // kept.
                  r.impact = {{PropertyType::Mood, -5}};
              }),
         1,
         {12},
         {"3 -10"},
         "0 -40"},
        {"activation 0: never costs, steps at multiples of k",
         With(kPlank, [](Record& r) { r.positiveActionsToActivate = 0, r.positiveActionsToApplyImpact = 3; }),
         1,
         {12},
         {},
         "0 20"},
        {"step 0: costs, never steps",
         With(kPlank, [](Record& r) { r.positiveActionsToApplyImpact = 0; }),
         1,
         {12},
         {"3 -10"},
         ""},
        {"step -3 counts as 3",
         With(kPlank, [](Record& r) { r.positiveActionsToApplyImpact = -3; }),
         1,
         {12},
         {"3 -10"},
         "0 15"},
        {"the smallest step",
         With(kPlank, [](Record& r) { r.positiveActionsToApplyImpact = INT32_MIN; }),
         1,
         {12},
         {"3 -10"},
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Journal executed;
        // A new accumulator and journal per row keep counts and gains from leaking into the next
        // one.
        MiniGameImpactAccumulator accumulator(Recording(executed), row.record);
        for (const int actions : row.runs) {
            // Opening a run also closes the one before it, which is how two runs yield two
            // separate entries.
            accumulator.StartNewSession();
            for (int i = 0; i < actions; ++i) accumulator.TriggerPositiveAction(row.multiplier);
        }
        // The last run has no successor to close it, so without this call its gains would be
        // missing from the total.
        accumulator.CollectTotalImpact();
        EXPECT_EQ(executed, row.energy);
        EXPECT_EQ(Describe(accumulator.TotalImpact()), row.total);
    }
}

TEST(MiniGameImpactAccumulatorTest, AnUnreadableRecordIsItsKeysBuiltInOneAndAnAbsentCapIsNoCap) {
    using Game::Properties::Testing::FakeRemoteConfig;
    {
        // The inner block limits the capture to the broken record, so only that read counts toward
        // the single expected warning.
        engine::Log::Capture log;
        const FakeRemoteConfig remote(FakeRemoteConfig::Overrides{{"plankImpact", "{oops"}});
        EXPECT_EQ(MiniGameImpactAccumulator::ReadRecord(remote, "plankImpact"), kPlank);
        EXPECT_EQ(log.Count("warning"), 1);
        EXPECT_TRUE(log.Contains("\"plankImpact\"")) << log.All();
    }
    const FakeRemoteConfig remote(FakeRemoteConfig::Overrides{
        {"snakeImpact", nlohmann::ordered_json::parse(R"({"impact": [{"type": 0, "impact": 5}]})")},
        {"plankImpact", nlohmann::ordered_json::parse(R"({"maxImpact": []})")}});
    // A missing cap list and an empty one must stay distinct: the first leaves gains unlimited,
    // the second holds every need at 0.
    EXPECT_EQ(MiniGameImpactAccumulator::ReadRecord(remote, "snakeImpact").maxImpact, std::nullopt);
    EXPECT_EQ(MiniGameImpactAccumulator::ReadRecord(remote, "plankImpact").maxImpact, Modifications{});
    EXPECT_EQ(MiniGameImpactAccumulator::ReadRecord(remote, "duzevidaravImpact").positiveActionsToActivate,
              10)
        << "a key not set remotely reads its default";
}

}  // namespace
}  // namespace Game::Services::MiniGames
