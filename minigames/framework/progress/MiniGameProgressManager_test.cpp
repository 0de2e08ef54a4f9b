/*
 * Pins the score formulas, the change event, the fallback for unreadable records and the
 * saturation of the visit's total. The tests either call the static Coins directly or go through
 * Manager, which builds and initializes a manager over a fake remote config and a fixed experience
 * cap. Where the cases are tables, a failure prints the row's name or inputs, so a new case needs
 * only a new row.
 */
#include "minigames/framework/progress/MiniGameProgressManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "minigames/framework/progress/MiniGameExperienceAccumulator.h"
#include "pet/needs/testing/PropertiesTestRun.h"

namespace Game::Services::MiniGames {
namespace {

using Game::Properties::Testing::FakeRemoteConfig;
using Parameters = MiniGameProgressManager::MiniGameScoreParameters;

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// A mini-games service reduced to a fixed cap, the one value the manager asks it for.
class CappedGames final : public IMiniGamesService {
public:
    explicit CappedGames(std::int32_t cap) : cap_(cap) {}
    std::int32_t XpCapForSession() const override { return cap_; }
    void Bootstrap() override {}

private:
    std::int32_t cap_;
};

// A manager over the built-in records, with the given overrides and experience cap.
std::shared_ptr<MiniGameProgressManager> Manager(const std::string& key,
                                                 FakeRemoteConfig::Overrides remote = {},
                                                 std::int32_t cap = 50) {
    auto manager = std::make_shared<MiniGameProgressManager>(
        key, std::make_shared<FakeRemoteConfig>(std::move(remote)), std::make_shared<CappedGames>(cap));
    // The constructor reads nothing; the record is loaded here, so the overrides have to be in
    // place by now.
    manager->Initialize();
    return manager;
}

TEST(MiniGameProgressManagerTest, CoinsFollowEachGamesCurveAndFaultsPayNothing) {
    struct Row {
        const char* name;
        Parameters parameters;
        std::int32_t score;
        std::int32_t coins;
    };
    // The fields run scoresToExperience, coinsCap, coefA, coefB; Coins uses the last three.
    const Parameters plank{2, 1650, 1.5f, 8}, music{2, 1550, 1.5f, 7.5f}, stairs{1, 1500, 1.45f, 15},
        snake{0.5f, 1500, 1.5f, 5};
    std::vector<Row> rows;
    const std::int32_t scores[] = {1, 5, 10, 20, 50, 100};
    const struct {
        const char* name;
        Parameters parameters;
        std::int32_t coins[6];
    } curves[] = {
        {"plank", plank, {122, 423, 611, 785, 948, 1018}},
        {"music and dance", music, {121, 413, 590, 751, 898, 961}},
        {"stairs", stairs, {64, 258, 413, 591, 795, 899}},
        {"snake", snake, {166, 500, 666, 800, 909, 952}},
    };
    for (const auto& curve : curves)
        for (int i = 0; i < 6; ++i) rows.push_back({curve.name, curve.parameters, scores[i], curve.coins[i]});
    // At the largest score coefB no longer counts, leaving 1650 ÷ 1.5 = 1100. With a coinsCap of
    // 1e30 the quotient is finite but about 3.7e29, so it saturates; with 3e38 the numerator
    // itself overflows to infinity, and that pays 0.
    const std::vector<Row> faults = {
        {"score 0", plank, 0, 0},
        {"coefA 0: no denominator", {2, 1650, 0, 8}, 10, 0},
        {"coefB -5 at 3: a negative denominator", {2, 1650, 1.5f, -5}, 3, 0},
        {"coefB -5 at 5: a denominator of 0", {2, 1650, 1.5f, -5}, 5, 0},
        {"a negative score", plank, -1, 0},
        {"the largest score nears the limit", plank, kIntMax, 1100},
        {"a negative cap pays nothing, not a debt", {2, -1650, 1.5f, 8}, 10, 0},
        {"beyond the int range it saturates", {2, 1e30f, 1.5f, 8}, 10, kIntMax},
        {"a result that is not finite", {2, 3e38f, 1.5f, 8}, kIntMax, 0},
    };
    rows.insert(rows.end(), faults.begin(), faults.end());
    for (const Row& row : rows)
        EXPECT_EQ(MiniGameProgressManager::Coins(row.parameters, row.score), row.coins)
            << row.name << " at score " << row.score;
}

// Goes through SetScore and GetExp, so the record's factor and the service's cap are covered too.
// Plank's factor is 2: 10 gives 20, while 30 gives 60 and stops at 50. Snake's 0.5 turns 5 into
// 2.5, floored to 2.
TEST(MiniGameProgressManagerTest, ExperienceIsTheFlooredProductCappedPerRun) {
    struct Row {
        const char* key;
        std::int32_t score;
        std::int32_t cap;
        std::int32_t experience;
    };
    for (const Row& row :
         {Row{"plankScoreParameters", 10, 50, 20}, Row{"snakeScoreParameters", 5, 50, 2},
          Row{"plankScoreParameters", 30, 50, 50}, Row{"plankScoreParameters", 30, -1, 0},
          Row{"plankScoreParameters", -4, 50, 0}, Row{"plankScoreParameters", kIntMax, kIntMax, kIntMax}}) {
        const auto manager = Manager(row.key, {}, row.cap);
        manager->SetScore(row.score);
        EXPECT_EQ(manager->GetExp(), row.experience) << row.key << " at " << row.score << ", cap " << row.cap;
    }
    const auto plank = Manager("plankScoreParameters");
    plank->SetScore(10);
    EXPECT_EQ(plank->GetCoins(), 611);
}

TEST(MiniGameProgressManagerTest, EveryScoreChangeIsRaisedWithTheNewScore) {
    const auto manager = Manager("plankScoreParameters");
    std::vector<std::int32_t> raised;
    manager->OnScoreChange().AddListener(
        Utils::Events::Listener<std::int32_t>([&](std::int32_t score) { raised.push_back(score); }));
    // The score is already 0, yet the event must still fire.
    manager->SetScore(0);
    EXPECT_EQ(manager->AddScore(7), 7);
    EXPECT_EQ(manager->AddScore(-3), 4);
    manager->SetScore(kIntMax - 1);
    EXPECT_EQ(manager->AddScore(5), kIntMax) << "saturates";
    EXPECT_EQ(raised, (std::vector<std::int32_t>{0, 7, 4, kIntMax - 1, kIntMax}));
    EXPECT_EQ(manager->GetScore(), kIntMax);
}

// Each row supplies one record value and checks both the parameters read and whether a warning was
// logged. The two broken plank records yield plank's built-in numbers; the unknown key yields
// default parameters.
TEST(MiniGameProgressManagerTest, AnUnreadableRecordFallsBackToItsKeysBuiltInOne) {
    struct Row {
        const char* name;
        const char* key;
        nlohmann::ordered_json value;
        Parameters read;
        bool warned;
    };
    const Parameters plank{2, 1650, 1.5f, 8};
    // Only the first value is parsed JSON; the others are JSON strings, since nlohmann does not
    // parse a literal given as a value.
    for (const Row& row : {
             Row{"remote record",
                 "plankScoreParameters",
                 nlohmann::ordered_json::parse(
                     R"({"scoresToExperience": 1, "coinsCap": 100, "coefA": 1, "coefB": 1})"),
                 {1, 100, 1, 1},
                 false},
             Row{"not JSON", "plankScoreParameters", "{oops", plank, true},
             Row{"a list", "plankScoreParameters", "[1, 2]", plank, true},
             Row{"no built-in record", "unknownScoreParameters", "{oops", {}, true},
         }) {
        SCOPED_TRACE(row.name);
        // Capturing has to begin before Manager runs, because the warning is logged during
        // Initialize.
        engine::Log::Capture log;
        FakeRemoteConfig::Overrides remote;
        remote[row.key] = row.value;
        const auto manager = Manager(row.key, remote);
        EXPECT_EQ(manager->Parameters(), row.read);
        EXPECT_EQ(log.Count("warning"), row.warned ? 1 : 0) << log.All();
        if (row.warned) {
            EXPECT_TRUE(log.Contains(std::string("\"") + row.key + "\"")) << log.All();
        }
    }
}

// 40 and 100 make 140; INT32_MAX on top of that would overflow 32 bits, so the total stops at the
// limit.
TEST(MiniGameExperienceAccumulatorTest, RunsAddUpAndSaturate) {
    MiniGameExperienceAccumulator visit;
    visit.AddExperience(40);
    visit.AddExperience(100);
    EXPECT_EQ(visit.TotalExperience(), 140);
    visit.AddExperience(kIntMax);
    EXPECT_EQ(visit.TotalExperience(), kIntMax);
}

}  // namespace
}  // namespace Game::Services::MiniGames
