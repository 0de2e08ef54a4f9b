/*
 * Tests the random order and the choice of pictures from the bottom up: the no-repeat generator
 * alone, then the picker of lacking kinds with empty sprites, then the provider and the food
 * content inside a loaded home scene. Pictures are compared by identity, as each kind has a sprite
 * object of its own. The generator and picker tests need no scene, while the provider tests load
 * one in their set-up.
 */
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "home/bubbles/BubbleContentProvider.h"
#include "home/bubbles/BubblesTestBed.h"
#include "home/bubbles/CleaningBubbleContent.h"
#include "home/bubbles/HygieneBubbleContent.h"
#include "home/bubbles/LackingItemsPictures.h"
#include "home/bubbles/NoRepeatRandom.h"
#include "home/bubbles/SatietyBubbleContent.h"
#include "home/bubbles/WashingBubbleContent.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {
namespace {

using Helpers::NoRepeatRandom;

// Six draws from three values are two full cycles, so each value must come twice. The delicate
// draw is the fourth, where the second cycle begins: after 0, 2, 1 it may give 0 or 2 but not 1.
TEST(NoRepeatRandomTest, SixDrawsOfThreeGiveEachTwiceAndNeverOneTwiceInARow) {
    for (std::uint64_t seed : {1u, 2u, 3u, 17u, 99u, 12345u}) {
        engine::Random source(seed);
        NoRepeatRandom random(0, 3, &source);
        std::map<int, int> counts;
        // Lies outside the range 0 to 2, so the first draw cannot clash with it.
        int previous = -1;
        for (int i = 0; i < 6; ++i) {
            const int value = random.GetRandom();
            EXPECT_NE(value, previous) << "seed " << seed << ", draw " << i;
            previous = value;
            ++counts[value];
        }
        EXPECT_EQ(counts, (std::map<int, int>{{0, 2}, {1, 2}, {2, 2}})) << "seed " << seed;
    }
}

TEST(NoRepeatRandomTest, DrawsFromTheMinimumUpToButExcludingTheMaximum) {
    EXPECT_EQ(NoRepeatRandom(0, 3).Values(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(NoRepeatRandom(2, 5).Values(), (std::vector<int>{2, 3, 4}));
    // With one value in the range a repeat cannot be avoided, so 4 comes each time.
    NoRepeatRandom single(4, 5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(single.GetRandom(), 4);
    EXPECT_EQ(NoRepeatRandom(0, 0).GetRandom(), 0) << "an empty range gives its minimum";
}

// Twelve draws from five values run through two cycles and into a third, so the order of the later
// cycles is compared as well as that of the first.
TEST(NoRepeatRandomTest, TheSameSeedDrawsTheSameValues) {
    engine::Random a(7), b(7);
    NoRepeatRandom first(0, 5, &a), second(0, 5, &b);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(first.GetRandom(), second.GetRandom());
}

// Kinds 0..3, each with a picture of its own.
class LackingItemsPicturesTest : public ::testing::Test {
protected:
    LackingItemsPicturesTest() {
        // Draws from the shared source then come out the same in each run.
        engine::Random::Shared().Seed(42);
        for (int kind = 0; kind < 4; ++kind) {
            sprites.push_back(std::make_shared<engine::Sprite>());
            pictures.Store(kind, sprites.back());
        }
        pictures.SetAvailable({0, 1, 2, 3});
    }
    // Compares pointers, not contents; -1 stands for null or for a sprite that is not one of the
    // four.
    int KindOf(const std::shared_ptr<engine::Sprite>& sprite) const {
        for (int kind = 0; kind < 4; ++kind)
            if (sprites[kind] == sprite) return kind;
        return -1;
    }
    // The picker keeps its place in the cycle between calls, so n picks with the same owned list
    // continue one sequence.
    std::vector<int> Draw(const std::vector<int>& owned, int n) {
        std::vector<int> kinds;
        for (int i = 0; i < n; ++i) kinds.push_back(KindOf(pictures.Pick(owned)));
        return kinds;
    }

    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    LackingItemsPictures<int> pictures;
};

TEST_F(LackingItemsPicturesTest, OwningEveryKindCyclesThroughThemAll) {
    const std::vector<int> kinds = Draw({0, 1, 2, 3}, 4);
    // Four draws that form a set of four kinds cannot hold a repeat, so this also proves that one
    // cycle shows each kind once.
    EXPECT_EQ(std::set<int>(kinds.begin(), kinds.end()), (std::set<int>{0, 1, 2, 3}));
}

TEST_F(LackingItemsPicturesTest, OwningAllButOneAlwaysShowsThatOne) {
    EXPECT_EQ(Draw({0, 1, 3}, 5), (std::vector<int>(5, 2)));
}

// If kind 2 is shown first and then bought, 1 and 3 are left, and the next two draws must give
// both.
TEST_F(LackingItemsPicturesTest, BuyingACandidateStartsACycleOverTheRest) {
    const std::vector<int> before = Draw({0}, 1);
    ASSERT_NE(before[0], 0);
    // The one just shown is bought: the next two show both others, each once.
    std::vector<int> owned{0, before[0]};
    const std::vector<int> after = Draw(owned, 2);
    EXPECT_EQ(std::set<int>(after.begin(), after.end()).size(), 2u);
    for (int kind : after) EXPECT_TRUE(kind != 0 && kind != before[0]) << kind;
}

TEST_F(LackingItemsPicturesTest, NothingConfiguredGivesNoPicture) {
    LackingItemsPictures<int> empty;
    EXPECT_EQ(empty.Pick({}), nullptr);
}

class BubbleContentProviderTest : public ::testing::Test {
protected:
    void SetUp() override { bed.Load(); }
    Testing::BubblesTestBed bed;
};

TEST_F(BubbleContentProviderTest, EachTypeHasItsContentAndMoodNone) {
    auto provider = bed.bed.home->Resolve<BubbleContentProvider>();
    EXPECT_EQ(provider->GetContent(BubbleType::Mood), nullptr);
    EXPECT_EQ(provider->GetContent(static_cast<BubbleType>(9)), nullptr);
    auto hygiene = provider->GetContent(BubbleType::Cleaning);
    EXPECT_EQ(hygiene, bed.bed.home->Resolve<HygieneBubbleContent>());
    EXPECT_NE(hygiene, std::static_pointer_cast<IBubbleContent>(bed.bed.home->Resolve<CleaningBubbleContent>()));
    EXPECT_NE(hygiene, std::static_pointer_cast<IBubbleContent>(bed.bed.home->Resolve<WashingBubbleContent>()));
    EXPECT_EQ(provider->GetContent(BubbleType::Satiety), bed.bed.home->Resolve<SatietyBubbleContent>());
    for (BubbleType type : {BubbleType::Energy, BubbleType::MiniGame, BubbleType::Customization})
        EXPECT_NE(provider->GetContent(type), nullptr) << BubbleTypeName(type);
    EXPECT_TRUE(provider->GetContent(BubbleType::MiniGame)->IsFramed());
    EXPECT_FALSE(provider->GetContent(BubbleType::Satiety)->IsFramed());
}

// The food bubble's picture is the shipped picture of a food the player lacks.
TEST_F(BubbleContentProviderTest, TheFoodPictureIsOneTheFridgeLacks) {
    using Configs::RemoteConfig::Data::Foods::FoodType;
    const auto& configs = bed.foodConfigs->FoodConfigs();
    ASSERT_GE(configs.size(), 2u);
    // Starts at 1, so the food at index 0 is the one the fridge lacks.
    for (std::size_t i = 1; i < configs.size(); ++i) bed.foods->AddFood(configs[i]->Type(), 1);
    bed.Settle();
    auto content = bed.bed.home->Resolve<SatietyBubbleContent>();
    auto sprite = std::make_shared<std::shared_ptr<engine::Sprite>>();
    // The lambda captures nothing and takes its shared pointers by value, so they live in the
    // coroutine's own frame. Captures would live in the lambda object and be lost if the coroutine
    // outlived it.
    auto fetch = [](std::shared_ptr<SatietyBubbleContent> c, std::shared_ptr<std::shared_ptr<engine::Sprite>> out) -> engine::Task<> {
        *out = co_await c->GetContentSprite();
    };
    EXPECT_EQ(bed.bed.Await(fetch(content, sprite)), "");
    ASSERT_NE(*sprite, nullptr);
    auto& catalog = bed.bed.app.app().Extension<engine::AssetCatalog>();
    auto expected = std::make_shared<std::shared_ptr<engine::Sprite>>();
    auto load = [](engine::AssetCatalog& c, std::string address,
                   std::shared_ptr<std::shared_ptr<engine::Sprite>> out) -> engine::Task<> {
        *out = co_await c.Load<engine::Sprite>(address);
    };
    EXPECT_EQ(bed.bed.Await(load(catalog, configs[0]->FoodSprite()->Address(), expected)), "");
    // Compares pointers: loading the same address again is expected to give the same sprite
    // object.
    EXPECT_EQ(*sprite, *expected) << "the only food not held";
}

}  // namespace
}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
