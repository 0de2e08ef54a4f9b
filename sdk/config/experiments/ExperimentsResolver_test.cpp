/*
 * Exercises variant picking on its own, then whole activations of experiment documents with a
 * loopback server taking the reports. The Json helpers build experiments, and the fixture puts a
 * document into the store, activates it and lets the delayed saves run. The tests then compare
 * parameter values, the requests the server saw and the stored entries. Store content and the
 * request list both survive Relaunch, so a second activation shows what was remembered, and report
 * counts add up over launches.
 */
#include "sdk/config/experiments/ExperimentsResolver.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "sdk/config/varnoth/Varnoth.h"
#include "sdk/config/varnoth/VarnothStorage.h"
#include "sdk/studio/Storage.h"
#include "sdk/testing/SdkTestRun.h"
#include "sdk/testing/StudioTestServer.h"

namespace TirvelSdk {
namespace {

using Json = nlohmann::ordered_json;
using Testing::StudioTestServer;
using Reply = StudioTestServer::Reply;

constexpr const char* kReportPath = "/api/v1.0/experiment-variant";

// Builds a variant that changes one parameter. With useDefault set, the value is still written but
// the parameter goes back to its default.
Json Variant(int id, float percentage, const std::string& key, Json value, bool useDefault = false) {
    return {{"id", id},
            {"name", "v" + std::to_string(id)},
            {"percentage", percentage},
            {"parameters", Json::array({{{"key", key}, {"value", std::move(value)}, {"use_default_value", useDefault}}})}};
}

// The defaults leave the experiment open to every user: running, a participation of 100, no
// segments or events, not limited to new users. This percentage is separate from the shares of the
// variants inside.
Json ExperimentJson(int id, Json variants, float percentage = 100, const std::string& status = "running",
                    bool newUsersOnly = false) {
    return {{"id", id},           {"name", "e" + std::to_string(id)}, {"description", ""},
            {"status", status},   {"new_users_only", newUsersOnly},   {"percentage", percentage},
            {"variants", std::move(variants)}, {"segments", Json::array()}, {"performed_events", Json::array()}};
}

// Ids count from 1 in list order, so an expected id in the cases is also the variant's position.
Json Shares(std::initializer_list<float> percentages) {
    Json variants = Json::array();
    int id = 1;
    for (float p : percentages) variants.push_back(Variant(id++, p, "k", id));
    return ExperimentJson(1, std::move(variants));
}

TEST(ChooseVariantTest, SharesOfTheVariantsAtZeroAndTheLastVariantPastTheTotal) {
    struct Case {
        std::initializer_list<float> shares;
        float r;
        int variant;
    };
    // For {50, 0, 0} the two zeros split the remaining 50 into 25 each, so the running totals are
    // 50, 75 and 100: a draw of 50 still gives variant 1, 50.5 gives 2 and 75.5 gives 3. Three
    // zeros get a third of 100 each, which puts the first boundary between 33.3 and 33.4. {30, 30}
    // ends at 60, so 60.5 and 100 fall to the last variant.
    const Case cases[] = {
        {{50, 0, 0}, 0, 1},     {{50, 0, 0}, 50, 1},    {{50, 0, 0}, 50.5f, 2}, {{50, 0, 0}, 75, 2},
        {{50, 0, 0}, 75.5f, 3}, {{50, 0, 0}, 100, 3},   {{0, 0, 0}, 33.3f, 1},  {{0, 0, 0}, 33.4f, 2},
        {{0, 0, 0}, 66.6f, 2},  {{0, 0, 0}, 66.7f, 3},  {{0, 0, 0}, 100, 3},    {{30, 30}, 30, 1},
        {{30, 30}, 60, 2},      {{30, 30}, 60.5f, 2},   {{30, 30}, 100, 2},
    };
    for (const auto& c : cases) {
        const Experiment experiment(Shares(c.shares));
        EXPECT_EQ(ExperimentsResolver::PickVariant(experiment, c.r).Id, c.variant) << "r = " << c.r;
    }
    const Experiment empty(ExperimentJson(1, Json::array()));
    EXPECT_THROW(ExperimentsResolver::PickVariant(empty, 10), std::runtime_error);
}

// Experiments resolved through activations of stored documents, with the report going to a loopback server.
class ExperimentsTest : public ::testing::Test {
protected:
    // The address has to be set before Launch, because Varnoth::Initialize builds its client from
    // it at that moment. The fixed seed makes draws from the shared generator repeatable.
    ExperimentsTest() {
        engine::Random::Shared().Seed(7);
        run.options.varnothAddress = server.Address();
        server.Script("POST", kReportPath, Reply::Json(""));
        Launch();
    }
    // The SDK comes first: Varnoth::Initialize only logs and returns while it is not initialized.
    void Launch() {
        run.StartInitialized();
        Varnoth::Initialize();
    }
    // Starts the same run again, so Varnoth loads its dictionaries anew from what the earlier
    // launch left in the store.
    void Relaunch() {
        run.Stop();
        Launch();
    }
    // Parameters "color" (default "grey", "red" under an always-fitting condition) and "size" (10).
    std::shared_ptr<VarnothConfig> Activate(Json experiments) {
        const Json document = {
            {"remote_config",
             {{"parameters",
               Json::array({{{"id", 1},
                             {"key", "color"},
                             {"description", ""},
                             {"value", "grey"},
                             {"conditions", Json::array({{{"condition_id", 5}, {"value", "red"}}})}},
                            {{"id", 2}, {"key", "size"}, {"description", ""}, {"value", 10}, {"conditions", Json::array()}}})},
              {"conditions", Json::array({{{"id", 5},
                                           {"name", "everyone"},
                                           {"priority", 1},
                                           {"segments", Json::array()},
                                           {"performed_events", Json::array()}}})}}},
            {"experiments", std::move(experiments)}};
        // Puts the document where a fetch would have saved it, so Activate needs no configuration
        // request.
        run.Store().SetString(Storage::GetKey("VARNOTH/FC"), document.dump());
        auto config = run.Await(Varnoth::Activate());
        run.App().Seconds(0.6);  // the debounced saves
        return config;
    }
    std::string Stored(std::string_view key) { return run.Store().GetString(Storage::GetKey(key)); }
    // Includes reports answered with an error and those of earlier launches.
    Json Reports() {
        Json out = Json::array();
        for (const auto& seen : server.Requests())
            if (seen.path == kReportPath) out.push_back(Json::parse(seen.body));
        return out;
    }

    // Declared before run, so it is destroyed after it and can answer for as long as the run may
    // send requests.
    StudioTestServer server;
    Testing::SdkTestRun run;
};

TEST_F(ExperimentsTest, ANewAssignmentIsReportedThenSavedAndKeptAfterARestart) {
    const Json experiments = Json::array({ExperimentJson(3, Json::array({Variant(31, 100, "color", "blue")}))});
    EXPECT_EQ(Activate(experiments)->GetValue("color").StringValue(), "blue");
    const Json reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    const auto& report = reports[0];
    // An identifier the device lacks is sent as null, so there are four members either way: three
    // identifiers and the variants.
    EXPECT_EQ(report.size(), 4u);
    EXPECT_EQ(report.begin().key(), "idfa");
    EXPECT_EQ(report["idft"], Tirvel::DeviceProps().GetIDFT().value());
    EXPECT_EQ(report["variants"], Json::parse(R"([{"experiment_id": 3, "variant_id": 31}])"));
    EXPECT_EQ(server.Requests().back().authorization, "Bearer studio-test-token");
    EXPECT_EQ(Json::parse(Stored("VARNOTH/SV")), Json::parse(R"({"3": 31})"));

    // Kept: applied without a new report, also once the experiment only collects.
    Relaunch();
    const Json collecting =
        Json::array({ExperimentJson(3, Json::array({Variant(31, 100, "color", "blue")}), 100, "collecting")});
    EXPECT_EQ(Activate(collecting)->GetValue("color").StringValue(), "blue");
    EXPECT_EQ(Reports().size(), 1u);
    // A stopped experiment is passed over, and its saved variant stays stored.
    const Json skipped =
        Json::array({ExperimentJson(3, Json::array({Variant(31, 100, "color", "blue")}), 100, "skipped")});
    EXPECT_EQ(Activate(skipped)->GetValue("color").StringValue(), "red");
    EXPECT_EQ(Json::parse(Stored("VARNOTH/SV")), Json::parse(R"({"3": 31})"));
}

TEST_F(ExperimentsTest, AFailedReportLeavesTheSavedVariantsUnchanged) {
    // Replaces the constructor's reply. ActivateDocument catches the failed report after the
    // variant was applied to the parameters, which is why the value is blue although nothing gets
    // saved.
    server.Script("POST", kReportPath, Reply::Status(500));
    const Json experiments = Json::array({ExperimentJson(3, Json::array({Variant(31, 100, "color", "blue")}))});
    EXPECT_EQ(Activate(experiments)->GetValue("color").StringValue(), "blue");  // in force for this run
    EXPECT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Stored("VARNOTH/SV"), "");
    Relaunch();
    Activate(experiments);
    EXPECT_EQ(Reports().size(), 2u);  // decided again
}

TEST_F(ExperimentsTest, PercentageZeroMarksEveryEligibleUserSkippedForGood) {
    const Json zero = Json::array({ExperimentJson(4, Json::array({Variant(41, 100, "size", 20)}), 0)});
    EXPECT_EQ(Activate(zero)->GetValue("size").LongValue(), 10);
    EXPECT_EQ(Json::parse(Stored("VARNOTH/SE")), Json::parse(R"({"4": true})"));
    EXPECT_EQ(Reports().size(), 0u);
    Relaunch();
    // The skip was stored under the experiment's id, so raising the percentage to 100 brings no
    // new draw for this user.
    const Json full = Json::array({ExperimentJson(4, Json::array({Variant(41, 100, "size", 20)}), 100)});
    EXPECT_EQ(Activate(full)->GetValue("size").LongValue(), 10);
    EXPECT_EQ(Reports().size(), 0u);
}

// The first experiment to be assigned takes the key. At 0 percent experiment 1 is skipped instead,
// which leaves the key to experiment 2.
TEST_F(ExperimentsTest, TwoNewExperimentsOnOneKeyTakeTheFirstThatIsAssigned) {
    const auto two = [](float firstPercentage) {
        return Json::array({ExperimentJson(1, Json::array({Variant(11, 100, "size", 20)}), firstPercentage),
                            ExperimentJson(2, Json::array({Variant(21, 100, "size", 30)}), 100)});
    };
    EXPECT_EQ(Activate(two(100))->GetValue("size").LongValue(), 20);
    EXPECT_EQ(Reports().back()["variants"], Json::parse(R"([{"experiment_id": 1, "variant_id": 11}])"));
    EXPECT_EQ(Stored("VARNOTH/SE"), "");  // the second is neither assigned nor skipped

    // A second run with a store of its own, so the variant saved for experiment 1 does not decide
    // the outcome.
    Testing::SdkTestRun other;
    other.options.varnothAddress = server.Address();
    other.StartInitialized();
    Varnoth::Initialize();
    const Json document = {{"remote_config",
                            {{"parameters", Json::array({{{"id", 1},
                                                          {"key", "size"},
                                                          {"description", ""},
                                                          {"value", 10},
                                                          {"conditions", Json::array()}}})},
                             {"conditions", Json::array()}}},
                           {"experiments", two(0)}};
    other.Store().SetString(Storage::GetKey("VARNOTH/FC"), document.dump());
    EXPECT_EQ(other.Await(Varnoth::Activate())->GetValue("size").LongValue(), 30);  // the first lost its draw
    EXPECT_EQ(Reports().back()["variants"], Json::parse(R"([{"experiment_id": 2, "variant_id": 21}])"));
}

TEST_F(ExperimentsTest, ASavedVariantThatIsGoneAppliesNothingAndReportsNothing) {
    // Written before Relaunch because saved variants are read from the store only during
    // Varnoth::Initialize.
    run.Store().SetString(Storage::GetKey("VARNOTH/SV"), R"({"7": 99})");
    Relaunch();
    // Variant 99 is not among the variants of experiment 7, yet the saved id still counts as a
    // decision: no other variant is drawn and the entry stays.
    const Json experiments = Json::array({ExperimentJson(7, Json::array({Variant(71, 100, "color", "blue")}))});
    EXPECT_EQ(Activate(experiments)->GetValue("color").StringValue(), "red");
    EXPECT_EQ(Reports().size(), 0u);
    EXPECT_EQ(Json::parse(Stored("VARNOTH/SV")), Json::parse(R"({"7": 99})"));
}

TEST_F(ExperimentsTest, UseDefaultValueRestoresTheDefaultOverAConditionsValue) {
    // The condition alone would give red; the variant goes past it to the default grey.
    const Json experiments =
        Json::array({ExperimentJson(8, Json::array({Variant(81, 100, "color", "ignored", true)}))});
    EXPECT_EQ(Activate(experiments)->GetValue("color").StringValue(), "grey");
}

TEST_F(ExperimentsTest, NewUsersOnlyExperimentsTakeUsersOnlyInTheirFirstLaunch) {
    const Json experiments =
        Json::array({ExperimentJson(9, Json::array({Variant(91, 100, "size", 99)}), 100, "running", true)});
    server.Script("POST", kReportPath, Reply::Status(503));  // so it is decided again next launch
    EXPECT_EQ(Activate(experiments)->GetValue("size").LongValue(), 99);
    // Nothing was saved and this launch is no longer the first, so the experiment is closed to the
    // user and size stays at 10.
    Relaunch();
    EXPECT_EQ(Activate(experiments)->GetValue("size").LongValue(), 10);
}

}  // namespace
}  // namespace TirvelSdk
