// The access table and the chests as shipped and as their loaders refuse them, and the item set's lookups.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "contracts/customization/service/CustomizationExtensions.h"
#include "pet/customization/CustomizationItemsAccessSetConfig.h"
#include "pet/customization/CustomizationItemsSet.h"
#include "pet/customization/CustomizationsChestsSetConfig.h"
#include "pet/customization/configs/generic/ChestConfig.h"

namespace Game::Quorbeline::View::Customization {
namespace {

namespace Generic = Configs::Generic;
using Game::Services::Customization::CustomizationAccessType;
using Game::Services::Customization::CustomizationExtensions;
using Game::Services::Customization::CustomizationType;
using Record = CustomizationItemsAccessSetConfig::Record;

// Checks the shipped data as a whole, so an item added without an access record, or a chest naming
// a wrong item, fails here.
TEST(ShippedCustomizationDataTest, EveryItemHasOneAccessRecordAndEveryChestExistingItems) {
    const auto items = CustomizationItemsSet::Load(PET_ASSETS_DIR, nullptr, nullptr);
    EXPECT_TRUE(items->NoDuplicates());
    auto access = CustomizationItemsAccessSetConfig::Load(PET_ASSETS_DIR, *items);
    EXPECT_TRUE(access.NoDuplicates());
    // A copy, not a reference, as the next call may append to the live list and the comparison
    // would then prove nothing.
    const auto before = access.Items();
    FillFromConfig(access, *items);
    EXPECT_EQ(access.Items(), before) << "every item has its record already";
    // Together with the unique ids and the fill that added nothing, equal sizes mean that no
    // record is left over without an item.
    EXPECT_EQ(access.Items().size(), items->Items().size());

    std::set<CustomizationAccessType> kinds;
    int coinsForTheFirst150 = 0;
    for (const Record& record : access.Items()) {
        kinds.insert(record.accessType);
        // Counts coin items that cost 150 or less, 150 included; the data must offer at least two.
        if (record.accessType == CustomizationAccessType::Coins && record.amount <= 150) ++coinsForTheFirst150;
    }
    EXPECT_EQ(kinds.size(), 4u) << "free, advert, coin and premium items";
    EXPECT_GE(coinsForTheFirst150, 2);
    Record catHat;
    // ASSERT rather than EXPECT, because the following check reads a record that is only
    // meaningful when the lookup succeeded.
    ASSERT_TRUE(access.TryGetItemById("cat_hat", catHat));
    EXPECT_EQ(catHat.accessType, CustomizationAccessType::Premium);
    Record body;
    ASSERT_TRUE(access.TryGetItemById("body_blue", body));
    EXPECT_EQ(body.accessType, CustomizationAccessType::Free) << "every player starts in it";

    const auto chests = CustomizationsChestsSetConfig::Load(PET_ASSETS_DIR, *items, nullptr, nullptr);
    EXPECT_GE(chests.Chests().size(), 3u);
    for (const auto& chest : chests.Chests()) {
        SCOPED_TRACE(chest->Id());
        // The chest list holds a base type; the cast shows that the loader built the generic chest
        // and gives access to its profile.
        const auto* config = dynamic_cast<const Generic::ChestConfig*>(chest.get());
        ASSERT_NE(config, nullptr);
        const auto inside = config->ChestProfile().CreateCurrentItemsList();
        EXPECT_GE(inside.size(), 2u);
        // Compares pointers, so a chest must share the item objects of the set and not hold copies
        // with equal ids.
        for (const auto& item : inside) EXPECT_EQ(items->Find(item->Id()), item);
    }
}

// Every entry is well-formed JSON, so the refusal comes from the loaders' own checks and not from
// the parser.
TEST(CustomizationConfigsTest, LoadersRefuseABadEntryByName) {
    const auto items = CustomizationItemsSet::Load(PET_ASSETS_DIR, nullptr, nullptr);
    struct Case {
        const char* json;
        // Text the exception message must contain, so that a refusal for another reason does not
        // pass.
        const char* names;
    };
    // In the last case each record would be valid alone; only the repeated id makes the table
    // wrong.
    const Case access[] = {
        {R"({"items": [{"id": "hat_top", "accessType": "Gift"}]})", "hat_top"},
        {R"({"items": [{"id": "hat_top", "accessType": 7}]})", "unknown access type"},
        {R"({"items": [{"id": "hat_top", "accessType": "Coins", "amount": -1}]})", "negative"},
        {R"({"items": [{"id": "hat_wig", "accessType": "Free"}]})", "hat_wig"},
        {R"({"items": [{"id": "hat_top", "accessType": "Free"}, {"id": "hat_top", "accessType": "Ads"}]})",
         "second record"},
    };
    for (const Case& c : access) {
        SCOPED_TRACE(c.json);
        try {
            CustomizationItemsAccessSetConfig::FromJson(nlohmann::json::parse(c.json), *items);
            // Reached only when the loader did not throw. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
    // hat_wig is not in the item set, while hat_crown is known but competes with hat_top for one
    // slot. The last case shows that chests and items share one id space: a chest may not take an
    // item's id.
    const Case chests[] = {
        {R"({"chests": [{"id": "c", "items": ["hat_top", "hat_wig"]}]})", "hat_wig"},
        {R"({"chests": [{"id": "c", "items": ["hat_top", "hat_crown"]}]})", "slot already filled"},
        {R"({"chests": [{"id": "c", "items": []}]})", "nothing"},
        {R"({"chests": [{"id": "c", "items": ["hat_top"]}, {"id": "c", "items": ["nose_pig"]}]})", "twice"},
        {R"({"chests": [{"id": "hat_top", "items": ["nose_pig"]}]})", "an item's"},
    };
    for (const Case& c : chests) {
        SCOPED_TRACE(c.json);
        try {
            CustomizationsChestsSetConfig::FromJson(nlohmann::json::parse(c.json), *items, nullptr, nullptr);
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
}

TEST(CustomizationConfigsTest, AccessLookupsSeeTheLiveListAndAuthoringHelpersRewriteIt) {
    CustomizationItemsAccessSetConfig access({{"a", CustomizationAccessType::Coins, 40},
                                              {"b", CustomizationAccessType::Ads, 0}});
    Record found;
    // This miss comes first on purpose: a lookup table built here and kept would not know the
    // record appended next.
    EXPECT_FALSE(access.TryGetItemById("c", found));
    access.Items().push_back({"c", CustomizationAccessType::Premium, 0});
    ASSERT_TRUE(access.TryGetItemById("c", found)) << "appended after a lookup";
    access.ChangeAccessType(0, CustomizationAccessType::Free);
    // Index 9 lies past the three records, and the call must leave the list alone.
    access.ChangeAccessType(9, CustomizationAccessType::Free);
    ASSERT_TRUE(access.TryGetItemById("a", found));
    EXPECT_EQ(found, (Record{"a", CustomizationAccessType::Free, 40})) << "the price is kept";
    // Adds a second "a" with another access type, which lets the lookup below show which of the
    // two answers.
    access.Items().push_back({"a", CustomizationAccessType::Ads, 0});
    EXPECT_FALSE(access.NoDuplicates());
    ASSERT_TRUE(access.TryGetItemById("a", found));
    EXPECT_EQ(found.accessType, CustomizationAccessType::Free) << "the first of an id answers";

    // Unlike ChangeAccessType, which kept the price of 40, this also sets every amount to 0.
    SetAllFree(access);
    for (const Record& record : access.Items()) EXPECT_EQ(record, (Record{record.id, CustomizationAccessType::Free, 0}));
    CustomizationItemsSet set({std::make_shared<Generic::HatConfig>("a"), std::make_shared<Generic::HatConfig>("z")}, {});
    // The set holds "a" and "z". "a" has records already, so only "z" is appended, free and with
    // amount 0: the four records a, b, c, a become five.
    FillFromConfig(access, set);
    EXPECT_EQ(access.Items().back(), (Record{"z", CustomizationAccessType::Free, 0}));
    EXPECT_EQ(access.Items().size(), 5u);
}

// Fixes which lookups follow a removal and which keep their first answer: Find sees the current
// items, while TryGetItemById and the list per type answer from what they built on first use.
TEST(CustomizationConfigsTest, ItemLookupsAreBuiltOnFirstUseAndKept) {
    const auto hat = std::make_shared<Generic::HatConfig>("hat");
    const auto other = std::make_shared<Generic::HatConfig>("other");
    const auto teeth = std::make_shared<Generic::TeethConfig>("teeth");
    CustomizationItemsSet set({hat, teeth, other}, {});
    // Builds the hat list before anything is removed. It keeps the order of the set and leaves out
    // the teeth between the two hats.
    const auto hats = CustomizationExtensions::GetConfigsByCustomizationType(set, CustomizationType::Hat);
    EXPECT_EQ(hats, (std::vector<CustomizationItemsSet::Item>{hat, other}));
    CustomizationItemsSet::Item found;
    // This lookup has to precede the removal, as it builds the map that is expected to go on
    // answering for "other".
    ASSERT_TRUE(set.TryGetItemById("other", found));
    EXPECT_TRUE(set.RemoveItem("other"));
    // Removing an absent id reports false and does not throw.
    EXPECT_FALSE(set.RemoveItem("other"));
    EXPECT_EQ(set.Find("other"), nullptr);
    EXPECT_TRUE(set.TryGetItemById("other", found)) << "the map is never rebuilt";
    EXPECT_EQ(CustomizationExtensions::GetConfigsByCustomizationType(set, CustomizationType::Hat), hats)
        << "the list per class is kept too";
    // A type without items gives an empty list, not an error.
    EXPECT_TRUE(CustomizationExtensions::GetConfigsByCustomizationType(set, CustomizationType::Stickers).empty());
    EXPECT_EQ(CustomizationExtensions::GetConfigsByCustomizationType(set, CustomizationType::Teeth).size(), 1u);
    // A chest has no type of its own here; it counts as a body.
    EXPECT_EQ(CustomizationExtensions::GetCustomizationTypeByType(std::make_shared<Generic::ChestConfig>("c").get()),
              CustomizationType::Body);

    // Both items have the id "hat", so only comparing the pointer with the first object tells
    // which one was returned.
    CustomizationItemsSet twice({hat, std::make_shared<Generic::HatConfig>("hat")}, {});
    EXPECT_FALSE(twice.NoDuplicates());
    ASSERT_TRUE(twice.TryGetItemById("hat", found));
    EXPECT_EQ(found, hat) << "the first of an id";
}

}  // namespace
}  // namespace Game::Quorbeline::View::Customization
