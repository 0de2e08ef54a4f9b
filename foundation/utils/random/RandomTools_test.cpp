/*
 * Checks the shuffles, the proc with growing chances and the picker by odds, mostly by predicting
 * their draws. The fixture seeds the shared source and a twin alike, so a draw from the twin tells
 * what the proc draws next, as long as both stay in step. The picker tests pass in a source of
 * their own and predict it with a second one of equal seed. The shuffle tests predict nothing and
 * check properties that hold whatever is drawn.
 */
#include "foundation/utils/random/RandomTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/utils/random/PseudoRandomProc.h"
#include "foundation/utils/random/RandomObjectGenerator.h"

namespace Utils::Random {
namespace {

constexpr std::uint64_t kSeed = 77;

// Each test seeds the shared source; a twin source with the same seed predicts its draws.
class RandomToolsTest : public ::testing::Test {
protected:
    RandomToolsTest() { engine::Random::Shared().Seed(kSeed); }
    engine::Random twin{kSeed};
};

TEST_F(RandomToolsTest, ProcThresholdGrowsAfterEveryMissAndResetsOnSuccess) {
    // For chance 0.25: the thresholds after 0, 1, 2, ... misses in a row; the sixth attempt always succeeds.
    const std::vector<float> thresholds = {
        0.25f, 0.25f / 0.75f, 0.25f / 0.5625f, 0.25f / 0.421875f, 0.25f / 0.31640625f, 0.25f / 0.2373046875f};
    PseudoRandomProc proc(0.25f);
    int misses = 0, successes = 0;
    for (int attempt = 0; attempt < 400; ++attempt) {
        // One twin draw is taken per attempt; a Proc that used none or two would fall out of step
        // and fail here.
        const float r = twin.Value();
        const bool expected = r <= thresholds[static_cast<std::size_t>(misses)];
        ASSERT_EQ(proc.Proc(), expected) << "attempt " << attempt << ", misses " << misses << ", draw " << r;
        misses = expected ? 0 : misses + 1;
        successes += expected ? 1 : 0;
        // Also keeps misses a valid index into the six thresholds on the next turn.
        ASSERT_LT(misses, 6) << "no run of six misses";
    }
    // A flat 0.25 would average 100 hits in 400. The growing thresholds cut the average wait to
    // about 2.7 attempts, so about 150 are expected.
    EXPECT_GT(successes, 100);
}

TEST_F(RandomToolsTest, ProcEdgeChances) {
    PseudoRandomProc proc(0.0f);
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(proc.Proc(1.0f)) << "chance 1 always succeeds";

    // Chance 0.5: a miss raises the next threshold to 1, so no two misses in a row.
    bool lastMissed = false;
    for (int i = 0; i < 200; ++i) {
        const bool hit = proc.Proc(0.5f);
        EXPECT_FALSE(lastMissed && !hit) << "attempt " << i;
        lastMissed = !hit;
    }

    // A reset forgets the misses: with chance 0 nothing but a draw of exactly 0 succeeds.
    proc.Reset(0.0f);
    int hits = 0;
    for (int i = 0; i < 200; ++i) hits += proc.Proc() ? 1 : 0;
    EXPECT_EQ(hits, 0);
}

TEST_F(RandomToolsTest, ShuffleLeavesNoElementInPlace) {
    std::vector<std::string> two = {"a", "b"};
    // With two elements the only draw is from [0, 1), so the swap is certain whatever the seed.
    RandomTools::Shuffle(two);
    EXPECT_EQ(two, (std::vector<std::string>{"b", "a"}));

    for (int run = 0; run < 50; ++run) {
        std::vector<int> values = {0, 1, 2, 3, 4, 5, 6};
        RandomTools::Shuffle(values);
        for (int i = 0; i < 7; ++i) EXPECT_NE(values[static_cast<std::size_t>(i)], i) << "run " << run;
        // One cycle through all seven: following the moves from 0 visits everyone before coming back.
        int at = 0, steps = 0;
        // Cycles of 3 and 4 would also leave nothing in place, but would lead back to 0 after 3 or
        // 4 steps.
        do {
            at = values[static_cast<std::size_t>(at)];
            ++steps;
        } while (at != 0);
        EXPECT_EQ(steps, 7);
    }
    // For sizes 0 and 1 the loop would start at -1 and 0, below its bound of 1, so nothing is
    // drawn or swapped.
    std::vector<int> empty, one = {9};
    RandomTools::Shuffle(empty);
    RandomTools::Shuffle(one);
    EXPECT_EQ(one, (std::vector<int>{9}));
}

TEST_F(RandomToolsTest, GenerateUniqueInArrayDrawsDistinctElementsByAPartialShuffle) {
    std::vector<char> all = {'x', 'y', 'z'};
    const auto picked = RandomTools::GenerateUniqueInArray(all, 3);
    EXPECT_EQ(std::set<char>(picked.begin(), picked.end()), (std::set<char>{'x', 'y', 'z'}));
    EXPECT_EQ(picked, all) << "the collection is reordered to start with the result";

    std::vector<int> values = {10, 20, 30, 40, 50};
    const auto two = RandomTools::GenerateUniqueInArray(values, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    EXPECT_EQ(std::vector<int>(values.begin(), values.begin() + 2), two);
    EXPECT_TRUE(RandomTools::GenerateUniqueInArray(values, 0).empty());

    EXPECT_THROW(RandomTools::GenerateUniqueInArray(values, 6), std::out_of_range);
    // The sign is tested before the size: -1 cast to an unsigned size would be huge and raise
    // out_of_range instead.
    EXPECT_THROW(RandomTools::GenerateUniqueInArray(values, -1), std::invalid_argument);
}

TEST_F(RandomToolsTest, ObjectGeneratorMapsDrawsToObjectsByOdds) {
    RandomObjectGenerator<std::string> generator;
    generator.AddRandomObject("first", 30);
    generator.AddRandomObject("second", 40);
    generator.AddRandomObject("third", 30);
    engine::Random source(5), predictor(5);
    for (int i = 0; i < 300; ++i) {
        // The upper bound is exclusive, so a is 1 to 100 and the odds add up to limits at 30, 70
        // and 100: 30 gives first, 31 second, 71 third.
        const int a = predictor.Range(1, 101);
        const std::string expected = a <= 30 ? "first" : a <= 70 ? "second" : "third";
        ASSERT_EQ(generator.GetRandomObject(source), expected) << "draw " << a;
    }

    // Odds below 100 leave the remainder to the first object.
    RandomObjectGenerator<int> partial;
    partial.AddRandomObject(1, 10);
    partial.AddRandomObject(2, 10);
    engine::Random s2(9), p2(9);
    for (int i = 0; i < 100; ++i) {
        const int a = p2.Range(1, 101);
        // Draws 1 to 10 and 21 to 100 give 1, so it has 90 chances in 100 in spite of its odds of
        // 10.
        ASSERT_EQ(partial.GetRandomObject(s2), a > 10 && a <= 20 ? 2 : 1) << "draw " << a;
    }
    const int fresh = partial.GetRandomObject();
    EXPECT_TRUE(fresh == 1 || fresh == 2);
}

TEST_F(RandomToolsTest, ObjectGeneratorArgumentErrors) {
    RandomObjectGenerator<int> generator;
    EXPECT_THROW(generator.GetRandomObject(), std::logic_error) << "an empty generator has nothing to give";
    EXPECT_THROW(generator.AddRandomObject(1, -5), std::invalid_argument);
    generator.AddRandomObject(1, 60);
    try {
        generator.AddRandomObject(2, 50);
        FAIL() << "odds of 110 accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "the sum of the odds must be less than 100");
    }
    RandomObjectGenerator<int> exact;
    exact.AddRandomObject(1, 60);
    EXPECT_NO_THROW(exact.AddRandomObject(2, 40)) << "a total of exactly 100 is accepted";
}

}  // namespace
}  // namespace Utils::Random
