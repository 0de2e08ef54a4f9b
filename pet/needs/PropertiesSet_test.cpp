/*
 * Checks the set against six needs, one of them combined: lookup by exact class, the list meant
 * for storage, index bounds, text and removal. The fixture keeps pointers to three of the needs so
 * that tests can compare identity and not just values.
 */
#include "pet/needs/PropertiesSet.h"

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "pet/needs/CleaningProperty.h"
#include "pet/needs/CombinedProperty.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"

namespace Game::Properties {
namespace {

class PropertiesSetTest : public ::testing::Test {
protected:
    PropertiesSetTest() {
        set.Add(mood)
            .Add(std::make_shared<SatietyProperty>(0.9f))
            .Add(std::make_shared<CleaningProperty>(1.0f));
        set.Add(std::make_shared<EnergyProperty>(0.5f)).Add(washing).Add(hygiene);
    }

    // Members are initialised in declaration order, before the constructor body: washing has to
    // precede hygiene, which is built from it, and set has to exist before the body fills it.
    std::shared_ptr<MoodProperty> mood = std::make_shared<MoodProperty>(0.0f);
    std::shared_ptr<WashingProperty> washing = std::make_shared<WashingProperty>(1.0f);
    std::shared_ptr<HygieneProperty> hygiene = std::make_shared<HygieneProperty>(washing);
    PropertiesSet set;
};

TEST_F(PropertiesSetTest, GetMatchesTheExactClassOnly) {
    EXPECT_EQ(set.Get<MoodProperty>(), mood);
    EXPECT_EQ(set.Get<HygieneProperty>(), hygiene);
    // Hygiene is a combined property, yet asking for the base gives null, because class ids are
    // compared for equality and inheritance plays no part.
    EXPECT_EQ(set.Get<CombinedProperty>(), nullptr);
    EXPECT_EQ(set.Get<AbstractProperty>(), nullptr);
    EXPECT_EQ(set.Get(engine::TypeIdOf<WashingProperty>()), washing);
}

TEST_F(PropertiesSetTest, TheSerializableListLeavesOutCombinedProperties) {
    const auto stored = set.GetSerializable();
    // Six needs less hygiene leaves five, so washing, added just before it, becomes the last.
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_EQ(stored.front(), mood);
    EXPECT_EQ(stored.back(), washing);
    EXPECT_EQ(set.Count(), 6);
}

TEST_F(PropertiesSetTest, IndexingRemovingAndText) {
    EXPECT_EQ(set[0], mood);
    // With six elements the valid indexes are 0 to 5, so 6 is the first one past the end.
    EXPECT_THROW(set[6], std::out_of_range);
    EXPECT_THROW(set[-1], std::out_of_range);
    EXPECT_EQ(set.ToString(),
              "MoodProperty: 0\nSatietyProperty: 0.9\nCleaningProperty: 1\nEnergyProperty: 0.5\n"
              "WashingProperty: 1\nHygieneProperty: 1\n");
    EXPECT_TRUE(set.Remove(mood));
    // The second removal finds no equal pointer and reports false.
    EXPECT_FALSE(set.Remove(mood));
    EXPECT_EQ(set.Get<MoodProperty>(), nullptr);
}

}  // namespace
}  // namespace Game::Properties
