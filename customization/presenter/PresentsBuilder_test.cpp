/*
 * Checks the card plan as text, without a container, templates or a screen. Small factories build
 * the rewards, a table pairs free and premium lists with the expected cards, and Describe turns
 * each Planned entry into one line. Comparing lines keeps the table readable and makes a failure
 * show which type, kind, amount or count differs.
 */
#include "customization/presenter/PresentsBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "contracts/progression/levelrewards/ExperienceLevelReward.h"
#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "contracts/progression/levelrewards/GardenActionReward.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter {
namespace {

using namespace Game::Progression::LevelRewards;
using Configs::RemoteConfig::Data::Foods::FoodType;
using Configs::RemoteConfig::Data::Soaps::SoapType;
using RewardPtr = PresentsBuilder::RewardPtr;

// The factories return the base pointer, so rewards of different classes can sit in one braced
// list in the table.
RewardPtr Coins(int amount) {
    auto reward = std::make_shared<CoinsLevelReward>();
    reward->amount = amount;
    return reward;
}
RewardPtr Food(FoodType type) {
    auto reward = std::make_shared<FoodLevelReward>();
    reward->foodType = type;
    return reward;
}
RewardPtr Soap(SoapType type) {
    auto reward = std::make_shared<SoapLevelReward>();
    reward->soapType = type;
    return reward;
}
RewardPtr Item(std::string id) {
    auto reward = std::make_shared<CustomizationLevelReward>();
    reward->itemId = std::move(id);
    return reward;
}
RewardPtr Experience(int amount) {
    auto reward = std::make_shared<ExperienceLevelReward>();
    reward->experience = amount;
    return reward;
}
// This amount belongs to the reward and is not the card's amount: Garden(3) gives "3energy" but a
// card amount of 1.
RewardPtr Garden(int amount) {
    auto reward = std::make_shared<GardenActionReward>();
    reward->amount = amount;
    return reward;
}
// A kind a newer table might name.
class LaterReward final : public LevelReward {
public:
    // Must stay outside the range that IsKnown accepts, since the unknown type case depends on it.
    RewardType type() const override { return static_cast<RewardType>(42); }
    void Fill(const LevelRewardConfig&) override {}
};

// A type missing from the name table gives "?", so a card planned for it would show up as a
// mismatch and not crash the test.
std::string TypeName(RewardType type) {
    for (const auto& [member, name] : Configs::RemoteConfig::Data::LevelsRewards::kRewardTypeNames)
        if (member == type) return std::string(name);
    return "?";
}

// "<type> <what> <amount> for <rewards it stands for>"
std::string Describe(const PresentsBuilder::Planned& card) {
    std::string what;
    // Tested first because a pack carries no reward; the casts below would all fail and it would
    // be described as a sum.
    if (card.pack) {
        what = "pack";
    } else if (const auto* food = dynamic_cast<const FoodLevelReward*>(card.reward.get())) {
        what = std::string(Configs::RemoteConfig::Data::Foods::ToString(food->foodType));
    } else if (const auto* soap = dynamic_cast<const SoapLevelReward*>(card.reward.get())) {
        what = std::string(Configs::RemoteConfig::Data::Soaps::ToString(soap->soapType));
    } else if (const auto* item = dynamic_cast<const CustomizationLevelReward*>(card.reward.get())) {
        what = item->itemId;
    } else if (const auto* experience = dynamic_cast<const ExperienceLevelReward*>(card.reward.get())) {
        what = std::to_string(experience->experience) + "xp";
    } else if (const auto* garden = dynamic_cast<const GardenActionReward*>(card.reward.get())) {
        what = std::to_string(garden->amount) + "energy";
    } else {
        // Coins end here: their reward is null, and a dynamic_cast of a null pointer gives null in
        // each branch above.
        what = "sum";
    }
    // Amount and count are both printed because they differ for coins: 100 and 50 read "Coins sum
    // 150 for 2".
    return TypeName(card.type) + " " + what + " " + std::to_string(card.amount) + " for " +
           std::to_string(card.count);
}

// Covers both sides of the grouping limit, the order of the groups, the summing of coins, and the
// joining of free and premium rewards.
TEST(PresentsBuilderTest, GroupsOrdersAndCountsTheCards) {
    // The cards are listed in the order they are shown, so each case fixes the order as well as
    // the contents.
    struct Case {
        const char* name;
        std::vector<RewardPtr> free;
        std::vector<RewardPtr> premium;
        std::vector<std::string> cards;
    };
    // Take the case with two items and two types. The groups first appear as Customization, Food,
    // Coins, and the count is 2 + 2 = 4, so the apple becomes a pack. Customization then swaps
    // with Coins, giving Coins, Food, Customization, with cat_hat still ahead of body_pink. In the
    // unknown type case the count is 3; if LaterReward counted it would be 4, and Apple and Cake
    // would merge into one pack.
    const std::vector<Case> cases{
        {"a large set: one item and three other types make four, so the foods come as one pack",
         {Coins(100), Coins(50), Food(FoodType::Apple), Food(FoodType::Apple), Food(FoodType::Cake), Experience(20)},
         {Item("cat_hat")},
         {"Coins sum 150 for 2", "Food pack 3 for 3", "Experience 20xp 1 for 1",
          "Customization cat_hat 1 for 1"}},
        {"the same without the second food and the item: three types, one card per food kind",
         {Coins(100), Coins(50), Food(FoodType::Apple), Food(FoodType::Apple), Experience(20)},
         {},
         {"Coins sum 150 for 2", "Food Apple 2 for 2", "Experience 20xp 1 for 1"}},
        {"coins only are summed on one card",
         {Coins(10), Coins(20), Coins(40)},
         {},
         {"Coins sum 70 for 3"}},
        {"three types stay ungrouped",
         {Soap(SoapType::Snowflake), Food(FoodType::Apple), Soap(SoapType::Snowflake), Soap(SoapType::Blue),
          Garden(3)},
         {},
         {"Soap Snowflake 2 for 2", "Soap Blue 1 for 1", "Food Apple 1 for 1", "GardenAction 3energy 1 for 1"}},
        {"and one item more groups them",
         {Soap(SoapType::Snowflake), Food(FoodType::Apple), Soap(SoapType::Snowflake), Soap(SoapType::Blue),
          Garden(3), Item("cat_hat")},
         {},
         {"Soap pack 3 for 3", "Food pack 1 for 1", "GardenAction 3energy 1 for 1",
          "Customization cat_hat 1 for 1"}},
        {"two items and two types group, each item keeping its card",
         {Item("cat_hat"), Food(FoodType::Apple), Item("body_pink"), Coins(5)},
         {},
         {"Coins sum 5 for 1", "Food pack 1 for 1", "Customization cat_hat 1 for 1",
          "Customization body_pink 1 for 1"}},
        {"the items swap places with the last group, the others stay",
         {Coins(5), Item("cat_hat"), Experience(7), Soap(SoapType::Blue)},
         {},
         {"Coins sum 5 for 1", "Soap pack 1 for 1", "Experience 7xp 1 for 1", "Customization cat_hat 1 for 1"}},
        {"premium rewards alone are shown like free ones",
         {},
         {Coins(5), Food(FoodType::Apple)},
         {"Coins sum 5 for 1", "Food Apple 1 for 1"}},
        {"premium rewards come after the free ones",
         {Food(FoodType::Cake)},
         {Coins(5), Food(FoodType::Apple)},
         {"Food Cake 1 for 1", "Food Apple 1 for 1", "Coins sum 5 for 1"}},
        {"a reward of an unknown type makes no card and does not count towards grouping",
         {Coins(5), std::make_shared<LaterReward>(), Food(FoodType::Apple), Food(FoodType::Cake), Experience(1)},
         {},
         {"Coins sum 5 for 1", "Food Apple 1 for 1", "Food Cake 1 for 1", "Experience 1xp 1 for 1"}},
        {"nothing makes nothing", {}, {}, {}},
    };
    for (const Case& c : cases) {
        // Adds the case name to a failure message, as all the cases share one expectation.
        SCOPED_TRACE(c.name);
        LevelRewards rewards;
        rewards.freeRewards = c.free;
        rewards.premiumRewards = c.premium;
        std::vector<std::string> cards;
        for (const auto& card : PresentsBuilder::Plan(rewards)) cards.push_back(Describe(card));
        // Compares whole vectors, so a missing, extra or misplaced card fails too. EXPECT lets the
        // remaining cases run after a failure.
        EXPECT_EQ(cards, c.cards);
    }
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::Presenter
