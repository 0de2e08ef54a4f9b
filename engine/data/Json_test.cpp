/*
 * Checks that the parse helpers report failure without throwing, and that enum-keyed maps go
 * through an explicit name table and fail with JsonError.
 */
#include "engine/data/Json.h"

#include <map>

#include <gtest/gtest.h>

namespace engine::Json {
namespace {

TEST(JsonTest, TryParseGivesValueOrReason) {
    std::string error;
    const auto good = TryParse(R"({"Min": 1, "Max": [2, 3]})", &error);
    ASSERT_TRUE(good);
    EXPECT_EQ((*good)["Max"][1], 3);
    EXPECT_TRUE(error.empty());

    for (const char* bad : {"", "{", "{\"a\":}", "[1,]", "nul"}) {
        // Cleared for each input, so that a reason left by the previous one cannot satisfy the
        // check below.
        error.clear();
        EXPECT_EQ(TryParse(bad, &error), std::nullopt) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_EQ(TryParse("{"), std::nullopt);  // the reason is optional
}

TEST(JsonTest, TryParseOrderedKeepsMemberOrder) {
    // The members are deliberately not in alphabetical order: plain nlohmann::json sorts its keys
    // and would dump "a" before "b".
    const std::string text = R"({"rarity":{"Legendary":1,"Common":2,"Rare":3},"b":0,"a":1})";
    const auto json = TryParseOrdered(text);
    ASSERT_TRUE(json);
    EXPECT_EQ(json->dump(), text);
}

// The gap between 1 and 5 makes a value differ from its row in the table, so a lookup by position
// would fail here.
enum class Need { Hunger = 0, Hygiene = 1, Fun = 5 };
constexpr std::pair<Need, std::string_view> kNeedNames[] = {
    {Need::Hunger, "Hunger"}, {Need::Hygiene, "Hygiene"}, {Need::Fun, "Fun"}};

TEST(JsonTest, EnumKeyedMapsUseNamesAndEnumValuesUseNumbers) {
    const std::map<Need, int> levels = {{Need::Hunger, 3}, {Need::Fun, 9}};
    const auto json = WriteEnumMap(levels, kNeedNames);
    EXPECT_EQ(json, nlohmann::json::parse(R"({"Hunger": 3, "Fun": 9})"));
    EXPECT_EQ((ReadEnumMap<std::map<Need, int>>(json, kNeedNames)), levels);

    EXPECT_EQ(nlohmann::json(Need::Fun), 5);
    EXPECT_EQ(nlohmann::json(42).get<Need>(), static_cast<Need>(42));  // unnamed numbers are kept
}

TEST(JsonTest, EnumKeyedMapsRejectUnknownNamesAndValues) {
    try {
        ReadEnumMap<std::map<Need, int>>(nlohmann::json::parse(R"({"Hunger": 1, "hunger": 2})"), kNeedNames);
        FAIL() << "names are case-sensitive";
    } catch (const JsonError& e) {
        EXPECT_NE(std::string(e.what()).find("\"hunger\""), std::string::npos) << e.what();
    }
    using Levels = std::map<Need, int>;
    // Three different causes, a value of the wrong type, a document that is no object and an enum
    // value without a name, must all surface as JsonError.
    EXPECT_THROW(ReadEnumMap<Levels>(nlohmann::json::parse(R"({"Fun": "lots"})"), kNeedNames), JsonError);
    EXPECT_THROW(ReadEnumMap<Levels>(nlohmann::json::array(), kNeedNames), JsonError);
    EXPECT_THROW(WriteEnumMap(Levels{{static_cast<Need>(42), 1}}, kNeedNames), JsonError);
}

}  // namespace
}  // namespace engine::Json
