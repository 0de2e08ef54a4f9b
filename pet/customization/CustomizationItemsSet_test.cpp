/*
 * Checks the shipped item file against a real asset catalog, and small inline JSON texts against
 * the errors they should raise. Further tests cover the category found for a config class, letter
 * case in UTF-8 text, and names that come from localization. The tests share no state; those that
 * need an app, JSON or a localization make their own.
 */
#include "pet/customization/CustomizationItemsSet.h"

#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "contracts/customization/service/CustomizationExtensions.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/async/TaskStatus.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TestApp.h"
#include "pet/customization/CustomizationItemArt.h"
#include "contracts/pet/customization/configs/CustomizationNames.h"

namespace Game::Quorbeline::View::Customization {
namespace {

namespace Generic = Configs::Generic;
using Configs::CustomizationNames;
using Game::Services::Customization::CustomizationExtensions;
using Game::Services::Customization::CustomizationType;

// Runs against the real assets, so it also fails when the item file is edited wrongly, for
// instance when a hat has no shape or an item has no icon.
TEST(CustomizationItemsSetTest, TheShippedItemsLoadWithTheirTemplatesAndTheDefaultBody) {
    engine::testing::TestApp t;
    auto& catalog = t.app().Extension<engine::AssetCatalog>();
    const auto set = CustomizationItemsSet::Load(PET_ASSETS_DIR, nullptr, &catalog);
    // ASSERT stops the test here, since the next line dereferences the body.
    ASSERT_NE(set->DefaultProfile().body, nullptr);
    EXPECT_EQ(set->DefaultProfile().body->Id(), "body_blue");
    // Gathers the categories met in the loop. Comparing whole sets afterwards demands at least one
    // item of each of the seven listed and none of any other.
    std::set<CustomizationType> kinds;
    for (const auto& item : set->Items()) {
        SCOPED_TRACE(item->Id());
        kinds.insert(CustomizationExtensions::GetCustomizationTypeByType(item.get()));
        // The cast gives null for other classes, so each block applies to its own kind of item.
        if (auto hat = std::dynamic_pointer_cast<const Generic::HatConfig>(item)) {
            ASSERT_NE(hat->GetPrefabReference(), nullptr);
            EXPECT_EQ(hat->GetPrefabReference()->Address(), "customization/" + item->Id());
        }
        if (auto brows = std::dynamic_pointer_cast<const Generic::BrowsConfig>(item)) {
            ASSERT_NE(brows->LeftBrowReference(), nullptr);
            ASSERT_NE(brows->RightBrowReference(), nullptr);
        }
        // Hats, bodies and all other kinds alike must have an icon reference.
        ASSERT_NE(item->PreviewSpriteReference(), nullptr);
        EXPECT_EQ(item->PreviewSpriteReference()->Address(), "customization/icons/" + item->Id());
        if (auto body = std::dynamic_pointer_cast<const Generic::BodyConfig>(item)) {
            ASSERT_NE(body->BodyMaterial(), nullptr);
            EXPECT_TRUE(body->BodyMaterial()->HasProperty("_RimColor"));
        }
    }
    EXPECT_EQ(kinds, (std::set<CustomizationType>{CustomizationType::Body, CustomizationType::Eyes,
                                                  CustomizationType::Brows, CustomizationType::Nose,
                                                  CustomizationType::Hat, CustomizationType::Chin,
                                                  CustomizationType::Teeth}));
    EXPECT_GT(set->Items().size(), 12u);
    // Icons are drawn when first asked for.
    auto icon = catalog.Load<engine::Sprite>("customization/icons/hat_top");
    // Gives the load up to five frames to finish and stops as soon as it is no longer pending, so
    // a load that hangs fails the assertion below instead of blocking the run.
    for (int i = 0; i < 5 && icon.Status() == engine::TaskStatus::Pending; ++i) t.Frame();
    ASSERT_EQ(icon.Status(), engine::TaskStatus::Succeeded);
}

// Every text must be refused with a message that contains the given fragment, so the error points
// at the cause and not merely at a failure.
TEST(CustomizationItemsSetTest, BadItemsAreRefusedByName) {
    struct Case {
        const char* json;
        const char* names;
    };
    // The first three texts have an empty default list too, yet must fail on their item: this
    // holds because items are read before the profile. The crown brings one material where its
    // shape needs two, hence "needs 2".
    const Case cases[] = {
        {R"({"default": [], "items": [{"id": "h", "type": "Hat", "shape": "wig", "materials": []}]})", "wig"},
        {R"({"default": [], "items": [{"id": "h", "type": "Hat", "shape": "crown", "materials": ["#FFFFFF"]}]})",
         "needs 2"},
        {R"({"default": [], "items": [{"id": "x", "type": "Cape"}]})", "Cape"},
        {R"({"default": ["nothing"], "items": []})", "nothing"},
        {R"({"default": [], "items": []})", "no body"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            // Passing no catalog shows that shapes and materials are checked even when nothing
            // gets registered.
            CustomizationItemsSet::FromJson(nlohmann::json::parse(c.json), PET_ASSETS_DIR, nullptr, nullptr);
            // Reached only if FromJson did not throw. It records a failure without ending the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
}

TEST(CustomizationItemsSetTest, CategoriesByConfigClass) {
    // No config at all counts as a body.
    EXPECT_EQ(CustomizationExtensions::GetCustomizationTypeByType(nullptr), CustomizationType::Body);
    const Generic::TeethConfig teeth("t");
    const Generic::ChinConfig chin("c");
    const Generic::NoseConfig nose("n");
    EXPECT_EQ(CustomizationExtensions::GetCustomizationTypeByType(&teeth), CustomizationType::Teeth);
    EXPECT_EQ(CustomizationExtensions::GetCustomizationTypeByType(&chin), CustomizationType::Chin);
    EXPECT_EQ(CustomizationExtensions::GetCustomizationTypeByType(&nose), CustomizationType::Nose);
}

// Lowercasing must work on letters of several bytes, and capitalizing must touch just the first
// letter of each word: "шляпа ВОЛШЕБНИКА" becomes "Шляпа ВОЛШЕБНИКА", its second word unchanged.
// Double spaces survive, and characters without case pass through.
TEST(CustomizationNamesTest, CaseChangesPerCharacterOfUtf8Text) {
    struct Case {
        const char *text, *lower, *capitalized;
    };
    const Case cases[] = {
        {"Party Hat", "party hat", "Party Hat"},
        {"ÉTOILE Noël", "étoile noël", "ÉTOILE Noël"},
        {"шляпа ВОЛШЕБНИКА", "шляпа волшебника", "Шляпа ВОЛШЕБНИКА"},
        {"łódź  ŻÓŁW", "łódź  żółw", "Łódź  ŻÓŁW"},
        {"ΚΑΠΕΛΟ", "καπελο", "ΚΑΠΕΛΟ"},
        {"帽子 hat", "帽子 hat", "帽子 Hat"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CustomizationNames::ToLower(c.text), c.lower);
        EXPECT_EQ(CustomizationNames::CapitalizeWords(c.text), c.capitalized);
    }
    // A malformed byte is kept, never split into pieces of another character.
    EXPECT_EQ(CustomizationNames::ToLower("A\xC3"), "a\xC3");
    // The literal is split because "\xFFb" would be read as one hex escape that takes in the b.
    EXPECT_EQ(CustomizationNames::ToUpper("\xFF" "b"), "\xFF" "B");
}

// Answers "k.full" with the full name and every other key with the short one, and claims to have
// all keys, so the test below can tell localized names from stored ones.
class FixedLocalization final : public engine::ILocalization {
public:
    std::string CurrentLanguage() const override { return "pl"; }
    void SetCurrentLanguage(std::string) override {}
    std::string Get(std::string_view key) const override { return key == "k.full" ? "Czapka ŻÓŁWIA" : "Żółw"; }
    bool HasKey(std::string_view) const override { return true; }
    void AddKey(std::string) override {}
    void SetText(std::string, std::string, std::string) override {}
};

// The stored full name differs from the localized one on purpose, which shows where each getter
// takes its text from.
TEST(CustomizationNamesTest, NamesComeFromLocalizationWithThePrefix) {
    Configs::BaseCustomizationItemConfig::Names names;
    names.fullName = "turtle  cap";
    names.fullNameLocalizationKey = "k.full";
    names.shortNameLocalizationKey = "k.short";
    names.prefix = "a";
    Generic::HatConfig hat("hat", names, nullptr, std::make_shared<FixedLocalization>());
    EXPECT_EQ(hat.FullName(), "Czapka ŻÓŁWIA");
    EXPECT_EQ(hat.ShortName(), "Żółw");
    // The prefix is followed by a space and the localized name in lower case, including its Polish
    // letters.
    EXPECT_EQ(hat.FullNameWithPrefix(), "a czapka żółwia");
    // Must run before the next check: it capitalizes the stored "turtle  cap" to "Turtle  Cap",
    // keeping both spaces, and the localized text plays no part in it.
    hat.ValidateNames();
    EXPECT_EQ(hat.EditorFullName(), "Turtle  Cap");
}

}  // namespace
}  // namespace Game::Quorbeline::View::Customization
