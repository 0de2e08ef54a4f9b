/*
 * Loads the shipped food, soap and wearable sets against the English phrase table and checks that
 * the name keys they carry are in it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/platform/Localization.h"
#include "pet/customization/CustomizationItemsSet.h"
#include "pet/food/FoodConfigSet.h"
#include "pet/washing/SoapConfigSet.h"

namespace {

// PET_ASSETS_DIR is a macro that the build must define as the assets folder.
const std::filesystem::path kAssets = PET_ASSETS_DIR;

// A name the phrase table lacks is shown to the player as its raw key.
TEST(ShippedNamesTest, EveryShippedFoodSoapAndWearableHasAnEnglishName) {
    const auto english = std::make_shared<engine::Localization>(kAssets / "localization", "en");
    const auto foods = Game::Services::Food::FoodConfigSet::Load(
        kAssets / std::string(Game::Services::Food::FoodConfigSet::kAssetPath), english);
    // An empty set would let the loop below pass without checking a single key, so it ends the
    // test here.
    ASSERT_FALSE(foods.FoodConfigs().empty());
    // EXPECT, unlike ASSERT, goes on after a miss, so one run can report several missing keys,
    // each printed by the stream.
    for (const auto& food : foods.FoodConfigs())
        EXPECT_TRUE(english->HasKey(food->FoodNameLocalizationKey())) << food->FoodNameLocalizationKey();
    const auto soaps = Game::Services::Washing::SoapConfigSet::Load(
        kAssets / std::string(Game::Services::Washing::SoapConfigSet::kAssetPath), english);
    ASSERT_FALSE(soaps.SoapConfigs().empty());
    for (const auto& soap : soaps.SoapConfigs())
        EXPECT_TRUE(english->HasKey(soap->SoapNameLocalizationKey())) << soap->SoapNameLocalizationKey();
    const auto wearables = Game::Quorbeline::View::Customization::CustomizationItemsSet::Load(kAssets, english, nullptr);
    ASSERT_FALSE(wearables->Items().empty());
    // A wearable has a full and a short name, and both are looked up.
    for (const auto& item : wearables->Items()) {
        EXPECT_TRUE(english->HasKey(item->FullNameLocalizationKey())) << item->FullNameLocalizationKey();
        EXPECT_TRUE(english->HasKey(item->ShortNameLocalizationKey())) << item->ShortNameLocalizationKey();
    }
}

}  // namespace
