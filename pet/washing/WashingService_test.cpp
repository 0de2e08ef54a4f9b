/*
 * Checks the washing service through whole test runs: a run gets remote configuration overrides,
 * is bootstrapped and acted upon, and its soap list is then compared as short text. The table
 * covers the initial list and the adding and removing of bars, while separate tests cover index
 * bounds, the saved form across a restart and the soap configs. Cases without overrides rely on
 * the run starting with no soap.
 */
#include "pet/washing/WashingService.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "pet/testing/StockTestRun.h"

namespace Game::Services::Washing {
namespace {

using Economy::Testing::StockTestRun;
using Overrides = Economy::Testing::FakeRemoteConfig::Overrides;

// Records are joined in list order as type:count/resource, so a comparison checks the order too.
// Cyan with two bars and three uses left reads "1:2/3", and an empty list gives an empty string.
std::string Text(const IWashingService::Records& records) {
    std::string out;
    for (const auto& r : records)
        out += fmt::format("{}{}:{}/{}", out.empty() ? "" : " ", static_cast<int>(r->type), r->count, r->resource);
    return out;
}

struct SoapCase {
    // Also used as the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    Overrides remote;
    std::function<void(IWashingService&)> act;
    std::string soaps;
};

class WashingServiceTest : public ::testing::TestWithParam<SoapCase> {};

TEST_P(WashingServiceTest, StockAfterTheFirstRunAndTheCalls) {
    const auto& c = GetParam();
    StockTestRun run(nullptr, c.remote);
    run.Bootstrapped();
    // A null act checks the initial list alone.
    if (c.act) c.act(*run.washing);
    EXPECT_EQ(Text(run.washing->SoapRecords()), c.soaps);
}

const auto Cyan = SoapType::Cyan;

INSTANTIATE_TEST_SUITE_P(
    Cases, WashingServiceTest,
    ::testing::Values(
        SoapCase{"InitialSoapIsKeptEvenWithNoBars",
                 {{"initialSoaps", nlohmann::ordered_json::parse(
                                       R"([{"type":0,"count":0,"resource":3},{"type":5,"count":2,"resource":1}])")}},
                 nullptr, "0:0/3 5:2/1"},
        SoapCase{"NegativeInitialBarsAreDropped",
                 {{"initialSoaps", nlohmann::ordered_json::parse(R"([{"type":0,"count":-1,"resource":3}])")}},
                 nullptr, ""},
        SoapCase{"AnUnreadableListStartsEmpty", {{"initialSoaps", "[{"}}, nullptr, ""},
        SoapCase{"ANewBarIsFull", {}, [](IWashingService& w) { w.AddSoap(Cyan); }, "1:1/3"},
        SoapCase{"AnotherBarRefillsTheOneInHand", {},
                 [](IWashingService& w) {
                     w.AddSoap(Cyan);
                     // The first bar stands at 1:1/3 and two strokes leave 1:1/1. The next bar
                     // makes it 1:2/3, because uses are reset and not added up to four.
                     w.GetSoapRecordByType(Cyan)->DecrementResource();
                     w.GetSoapRecordByType(Cyan)->DecrementResource();
                     w.AddSoap(Cyan);
                 },
                 "1:2/3"},
        SoapCase{"UsesPerBarComeFromTheRemoteConfiguration", {{"soapResource", 5}},
                 [](IWashingService& w) { w.AddSoap(Cyan); }, "1:1/5"},
        SoapCase{"NoUsesPerBarReadsAsTheDefault", {{"soapResource", 0}},
                 [](IWashingService& w) {
                     w.AddSoap(Cyan);
                     EXPECT_EQ(w.GetSoapRecordByType(SoapType::Potion)->resource, 3);
                 },
                 "1:1/3"},
        SoapCase{"NegativeUsesPerBarReadAsTheDefault", {{"soapResource", -4}},
                 [](IWashingService& w) { w.AddSoap(Cyan); }, "1:1/3"},
        SoapCase{"TheLastBarTakesTheRecordAway", {},
                 [](IWashingService& w) {
                     w.AddSoap(Cyan);
                     w.RemoveSoap(Cyan);
                     // No bar is left here, and Turtle was never owned; both calls must pass
                     // quietly and leave the list empty.
                     w.RemoveSoap(Cyan);
                     w.RemoveSoap(SoapType::Turtle);
                     const auto detached = w.GetSoapRecordByType(Cyan);
                     EXPECT_EQ(detached->count, 0);
                     EXPECT_EQ(detached->resource, 3);
                 },
                 ""}),
    [](const auto& info) { return info.param.name; });

TEST(WashingServiceIndexTest, AnIndexOutsideTheListIsAClearError) {
    StockTestRun run;
    run.Bootstrapped();
    run.washing->AddSoap(Cyan);
    EXPECT_EQ(run.washing->GetSoapRecordByIndex(0)->type, Cyan);
    // With one record, 1 is the first index past the end, and -1 must be refused as well.
    EXPECT_THROW(run.washing->GetSoapRecordByIndex(1), std::out_of_range);
    EXPECT_THROW(run.washing->GetSoapRecordByIndex(-1), std::out_of_range);
}

TEST(WashingServiceSavingTest, ARestartKeepsTheBarsUnderTheSingularKey) {
    auto store = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    {
        StockTestRun run(store);
        run.Bootstrapped();
        run.washing->AddSoap(SoapType::Rainbow);
        run.washing->AddSoap(Cyan);
        run.washing->GetSoapRecordByType(Cyan)->DecrementResource();
        // The service writes nothing by itself, so the run loses focus before the store is read.
        run.LoseFocus();
    }
    // Rainbow (6) comes first because it was added first, and Cyan (1) keeps the 2 uses left after
    // one stroke.
    EXPECT_EQ(store->GetString("savedKeys/WASHING_SERVICE/SOAP_RECORD"),
              R"({"$type":"SaveContainer<List<SoapRecord>>","Item":{"$type":"List<SoapRecord>","$values":[)"
              R"({"$type":"SoapRecord","count":1,"resource":3,"type":6},)"
              R"({"$type":"SoapRecord","count":1,"resource":2,"type":1}]}})");
    // The saved list must win over the initial one: type 2 is offered here and must not appear.
    StockTestRun next(store, {{"initialSoaps", nlohmann::ordered_json::parse(R"([{"type":2,"count":4,"resource":3}])")}});
    next.Bootstrapped();
    EXPECT_EQ(Text(next.washing->SoapRecords()), "6:1/3 1:1/2");
}

TEST(WashingServiceConfigTest, EveryKindHasItsFoamColourPictureAndBar) {
    StockTestRun run;
    // Relies on the kinds being numbered from 0 to Potion without gaps; a kind added after Potion
    // needs a new bound.
    for (int kind = 0; kind <= static_cast<int>(SoapType::Potion); ++kind) {
        const auto config = run.washing->GetSoapConfigByType(static_cast<SoapType>(kind));
        ASSERT_NE(config, nullptr) << kind;
        EXPECT_EQ(static_cast<int>(config->Type()), kind);
        EXPECT_GT(config->BubblesColor().a, 0.0f);
        ASSERT_NE(config->SoapSprite(), nullptr);
        ASSERT_NE(config->SoapPrefab(), nullptr);
        EXPECT_NE(config->SoapSprite()->Address(), config->SoapPrefab()->Address());
    }
    EXPECT_EQ(run.washing->GetSoapConfigByType(static_cast<SoapType>(10)), nullptr);
}

}  // namespace
}  // namespace Game::Services::Washing
