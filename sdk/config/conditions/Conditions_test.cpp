/*
 * Exercises the condition code from the bare operators up to the choice of parameter values. The
 * first two tests call the static comparisons directly. The others use a fixture that starts the
 * SDK, because segments and events are tested against device and user properties, and the resolver
 * fetches those from Tirvel itself. Segment builds the JSON that the segment tests and the
 * resolver test share.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/data/JsonError.h"
#include "sdk/config/conditions/BaseConditionChecker.h"
#include "sdk/config/conditions/ConditionsResolver.h"
#include "sdk/config/conditions/PerformedEventChecker.h"
#include "sdk/config/conditions/SegmentChecker.h"
#include "sdk/testing/SdkTestRun.h"

namespace TirvelSdk {
namespace {

using Json = nlohmann::ordered_json;

// Each inner pair begins with a string, so nlohmann::json turns the braces into an object. The id
// is fixed at 1 because no test here looks at it.
Json Segment(const std::string& type, const std::string& option, const std::string& condition, Json values) {
    return {{"id", 1}, {"type", type}, {"value", std::move(values)}, {"option", option}, {"condition", condition}};
}

TEST(ConditionTestsTest, NumericStringAndVersionOperators) {
    using B = BaseConditionChecker;
    // Just the first value, 4, counts for an ordering operator; against the 1 the result would be
    // false.
    EXPECT_TRUE(B::TestNumeric(3, "<", {4, 1}));
    EXPECT_FALSE(B::TestNumeric(4, "<", {4}));
    EXPECT_TRUE(B::TestNumeric(4, "<=", {4}));
    EXPECT_TRUE(B::TestNumeric(5, ">", {4}));
    EXPECT_TRUE(B::TestNumeric(4, ">=", {4}));
    EXPECT_TRUE(B::TestNumeric(2, "=", {1, 2}));
    EXPECT_TRUE(B::TestNumeric(3, "!=", {1, 2}));
    EXPECT_FALSE(B::TestNumeric(2, "!=", {1, 2}));
    EXPECT_FALSE(B::TestNumeric(2, ">", {}));
    // "set" belongs to SegmentChecker, which answers it before any comparison; the numeric test
    // does not know it.
    EXPECT_FALSE(B::TestNumeric(2, "set", {1}));
    EXPECT_FALSE(B::TestNumeric(2, "", {1}));

    EXPECT_TRUE(B::TestString("DE", "=", {"de", "at"}));
    EXPECT_FALSE(B::TestString("DE", "!=", {"de", "at"}));
    EXPECT_TRUE(B::TestString("Samsung", "contains", {"SUNG"}));
    EXPECT_TRUE(B::TestString("anything", "contains", {""}));
    EXPECT_TRUE(B::TestString("Pixel", "not_contains", {"sung", "apple"}));
    EXPECT_FALSE(B::TestString("Pixel", "like", {"pixel"}));

    // Compared as text, "1.10.0" would come before "1.9", so this passes only if the parts are
    // compared as numbers.
    EXPECT_TRUE(B::TestVersion("1.10.0", ">=", {"1.9"}));
    EXPECT_TRUE(B::TestVersion("1.10.0", ">", {"1.9.9"}));
    EXPECT_TRUE(B::TestVersion("v2.0", "=", {"1.0", "2.0.0"}));
    // "2.0" is padded to 2.0.0 and differs from 2.0.1 in the patch number.
    EXPECT_TRUE(B::TestVersion("2.0.1", "!=", {"2.0", "2.1"}));
    EXPECT_TRUE(B::TestVersion("1.2", "<", {"1.2.1"}));
    EXPECT_FALSE(B::TestVersion("99999999999.0", ">", {"1.0"}));  // beyond 32 bits: no fit, no failure
}

TEST(ConditionTestsTest, VersionTextsAreNormalisedByHand) {
    const std::pair<std::string, std::string> cases[] = {
        {"1.4", "1.4.0"},           {"v2.10.3-beta", "2.10.3"}, {"1.2.3.4", "1.2.3"}, {"no digits", "0.0.0"},
        {"", "0.0.0"},              {"7", "7.0.0"},             {"1..2", "1.0.0"},     {"1.2.", "1.2.0"},
        {"build 15 (3.1)", "15.0.0"}, {"007.08", "007.08.0"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(BaseConditionChecker::GetCorrectVersionString(text), expected) << text;
    // Server text of any length is scanned without recursion.
    const std::string longText = std::string(200000, 'x') + "3.4" + std::string(200000, '.');
    // The letters are skipped to the 3. After the 4 comes a point followed by another point, so
    // the scan ends there and the missing patch becomes 0.
    EXPECT_EQ(BaseConditionChecker::GetCorrectVersionString(longText), "3.4.0");
}

class SegmentTest : public ::testing::Test {
protected:
    SegmentTest() {
        // Must come before the two lines below, which take the properties from the started SDK.
        run.StartInitialized();
        device = &Tirvel::DeviceProps();
        user = &Tirvel::UserProps();
    }
    // This overload merges the properties on each call, so a property set later in a test is seen.
    bool Fits(const Json& segment) { return SegmentChecker(segment).IsFit(*device, *user); }

    Testing::SdkTestRun run;
    DeviceProps* device = nullptr;
    UserProps* user = nullptr;
};

TEST_F(SegmentTest, TheSegmentCaseTable) {
    user->SetUserProperty("country", "DE");
    user->SetUserProperty("level", 7);
    user->SetUserProperty("build", "1.10.0");
    user->SetUserProperty("os", "desktop");  // a user property replaces the device property of that key
    user->SetUserProperty("word", "seven");
    struct Case {
        const char* name;
        Json segment;
        bool fits;
    };
    // A braced list of plain values, such as {"de", "at"}, becomes a JSON array. The first four
    // cases separate presence from value: geo_city exists with a null value, so "set" fits, while
    // a comparison turns the null away. In the numeric cases the text "7" counts as a number, but
    // true and "seven" do not.
    const Case cases[] = {
        {"set on a null device property", Segment("string", "geo_city", "set", Json::array()), true},
        {"not_set on a device property", Segment("string", "geo_city", "not_set", Json::array()), false},
        {"not_set on an unknown property", Segment("string", "nothing", "not_set", Json::array()), true},
        {"a null value never compares", Segment("string", "geo_city", "contains", {""}), false},
        {"user over device", Segment("string", "os", "=", {"desktop"}), true},
        {"string = in any case", Segment("string", "country", "=", {"de", "at"}), true},
        {"contains an empty value", Segment("string", "country", "contains", {""}), true},
        {"version compared numerically", Segment("version", "build", ">=", {"1.9"}), true},
        {"numeric", Segment("numeric", "level", ">", {5}), true},
        {"numeric from a numeric text", Segment("numeric", "level", "=", {"7"}), true},
        {"numeric over a word", Segment("numeric", "word", "=", {7}), false},
        {"numeric against true", Segment("numeric", "level", "=", {true}), false},
        {"no values", Segment("numeric", "level", "=", Json::array()), false},
        {"no operator", Segment("numeric", "level", "", {7}), false},
        {"unknown type", Segment("date", "level", "=", {7}), false},
        {"missing property", Segment("numeric", "coins", ">", {1}), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Fits(c.segment), c.fits) << c.name;
}

TEST_F(SegmentTest, MalformedSegmentsFailToRead) {
    // "de" is a bare text where an array of values is required.
    EXPECT_THROW(SegmentChecker(Segment("string", "a", "=", "de")), engine::JsonError);
    // The braces make an array that holds one null, which a string segment does not accept.
    EXPECT_THROW(SegmentChecker(Segment("string", "a", "=", {nullptr})), engine::JsonError);
    // 4294967296 is above 2147483647, the largest int, so ParseVersion gives nullopt and the
    // constructor throws.
    EXPECT_THROW(SegmentChecker(Segment("version", "a", "=", {"4294967296.0"})), engine::JsonError);
    Json missing = Segment("string", "a", "=", {"x"});
    missing.erase("option");
    // Braces are needed: with parentheses the statement would declare a new variable called
    // missing.
    EXPECT_THROW(SegmentChecker{missing}, engine::JsonError);
    // Numeric values are not checked on reading; this segment loads, and a comparison with its
    // null value does not fit.
    EXPECT_NO_THROW(SegmentChecker(Segment("numeric", "a", "=", {nullptr})));
}

TEST_F(SegmentTest, PerformedEventsCountTheEvent) {
    // Each call builds a new checker, but the counters belong to the user and grow during the
    // test, so the order of the expectations matters.
    const auto fits = [&](const std::string& condition, int count) {
        return PerformedEventChecker(Json{{"id", 1}, {"name", "level_up"}, {"count", count}, {"condition", condition}})
            .IsFit(*user);
    };
    EXPECT_TRUE(fits("not_set", 0));
    // 0 >= 0 would hold for numbers, but an event that was not sent has no counter, and that is
    // rejected first.
    EXPECT_FALSE(fits(">=", 0));
    // Two events leave the counter at 2, one short of the 3 asked for next.
    for (int i = 0; i < 2; ++i) user->TrackEvent("level_up");
    EXPECT_FALSE(fits(">=", 3));
    EXPECT_FALSE(fits("not_set", 0));
    user->TrackEvent("level_up");
    EXPECT_EQ(user->EventCounters().at("level_up"), 3);
    EXPECT_TRUE(fits(">=", 3));
    EXPECT_TRUE(fits("=", 3));
    EXPECT_FALSE(fits("set", 3));
    EXPECT_FALSE(fits("", 3));
}

TEST_F(SegmentTest, TheHighestFittingConditionWithAValueWins) {
    const auto condition = [](int id, int priority, bool fits) {
        // A condition with no tests fits every user; the other form demands a property that is not
        // set, so it does not fit.
        const Json segments = fits ? Json::array() : Json::array({Segment("string", "nothing", "set", Json::array())});
        return Json{{"id", id},
                    {"name", "c"},
                    {"priority", priority},
                    {"segments", segments},
                    {"performed_events", Json::array()}};
    };
    const auto parameter = [](Json conditions) {
        return Parameter(Json{{"id", 1}, {"key", "k"}, {"description", ""}, {"value", "default"}, {"conditions", conditions}});
    };
    const Json both = Json::array({{{"condition_id", 5}, {"value", "five"}}, {{"condition_id", 10}, {"value", "ten"}}});
    struct Case {
        bool tenFits, fiveFits;
        Json values;
        const char* expected;
    };
    // Both flags and the parameter's values decide together. In the fourth case the value belongs
    // to condition 99, which the resolver does not have, so the default stays. In the last,
    // condition 10 fits and ranks higher, but the parameter has no value for it, so condition 5
    // supplies "five".
    const Case cases[] = {
        {true, true, both, "ten"},
        {false, true, both, "five"},
        {false, false, both, "default"},
        {true, true, Json::array({{{"condition_id", 99}, {"value", "other"}}}), "default"},
        {true, true, Json::array({{{"condition_id", 5}, {"value", "five"}}}), "five"},
    };
    for (const auto& c : cases) {
        // The lower priority is listed first, so the first case would give "five" if the resolver
        // did not reorder them.
        const ConditionsResolver resolver(Json::array({condition(5, 5, c.fiveFits), condition(10, 10, c.tenFits)}));
        std::vector<Parameter> parameters{parameter(c.values)};
        resolver.ResolveConditions(parameters);
        EXPECT_EQ(parameters[0].SelectedVariant().StringValue(), c.expected);
    }
}

}  // namespace
}  // namespace TirvelSdk
