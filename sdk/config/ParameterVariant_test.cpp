#include "contracts/sdk/config/ParameterVariant.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace TirvelSdk {
namespace {

using Json = nlohmann::ordered_json;

struct Conversion {
    std::string name;
    Json value;
    std::string text;
    bool flag;
    std::int64_t whole;
    double number;
};

TEST(ParameterVariantTest, ConvertsEveryKindOfValueAsTheTableSays) {
    const std::vector<Conversion> cases = {
        // Texts (a text and a JSON string are held alike).
        {"plain text", "hello", "hello", false, 0, 0},
        {"bool word in any case, blanks around", " TRUE\t", " TRUE\t", true, 0, 0},
        {"mixed-case true", "tRuE", "tRuE", true, 0, 0},
        {"False word", "False", "False", false, 0, 0},
        {"digit one is no bool word", "1", "1", false, 1, 1},
        {"signed whole number with blanks", " -42 ", " -42 ", false, -42, -42},
        {"plus sign", "+7", "+7", false, 7, 7},
        {"fraction reads as double only", "2.5", "2.5", false, 0, 2.5},
        {"whole number text", "30", "30", false, 30, 30},
        {"whole number with .0 is no long", "30.0", "30.0", false, 0, 30},
        {"exponent", "1e3", "1e3", false, 0, 1000},
        {"leading point", "-.5", "-.5", false, 0, -0.5},
        {"beyond 64 bits", "9223372036854775808", "9223372036854775808", false, 0, 9223372036854775808.0},
        {"hexadecimal", "0x10", "0x10", false, 0, 0},
        {"infinity word", "inf", "inf", false, 0, 0},
        {"double sign", "+-1", "+-1", false, 0, 0},
        {"trailing garbage", "12abc", "12abc", false, 0, 0},
        {"empty text", "", "", false, 0, 0},
        // JSON integers.
        {"integer", 5, "5", true, 5, 5},
        {"negative integer", -3, "-3", true, -3, -3},
        {"the integer 0 of an unknown key", 0, "0", false, 0, 0},
        {"unsigned beyond the signed range", std::uint64_t{18446744073709551615u}, "18446744073709551615",
         true, 0, 18446744073709551615.0},
        // JSON floating numbers: halves to the even neighbour.
        {"2.5 rounds down to even", 2.5, "2.5", true, 2, 2.5},
        {"3.5 rounds up to even", 3.5, "3.5", true, 4, 3.5},
        {"-2.5 rounds to even", -2.5, "-2.5", true, -2, -2.5},
        {"2.6 rounds to nearest", 2.6, "2.6", true, 3, 2.6},
        {"short decimal text", 0.1, "0.1", true, 0, 0.1},
        {"whole float has no fraction in text", 30.0, "30", true, 30, 30},
        {"zero float", 0.0, "0", false, 0, 0},
        {"float beyond 64 bits", 1e19, "1e+19", true, 0, 1e19},
        // Booleans.
        {"true", true, "True", true, 1, 1},
        {"false", false, "False", false, 0, 0},
        // Nothing, null, objects and arrays.
        {"null", nullptr, "", false, 0, 0},
        {"object", Json::parse(R"({"b":1,"a":[1,2]})"), R"({"b":1,"a":[1,2]})", false, 0, 0},
        {"array", Json::array({1, 2}), "[1,2]", false, 0, 0},
        {"empty array", Json::array(), "[]", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ParameterVariant variant(c.value);
        EXPECT_EQ(variant.StringValue(), c.text);
        EXPECT_EQ(variant.BoolValue(), c.flag);
        EXPECT_EQ(variant.LongValue(), c.whole);
        EXPECT_DOUBLE_EQ(variant.DoubleValue(), c.number);
    }
}

TEST(ParameterVariantTest, DefaultHoldsNothingAndTextOfAFloatReadsBackToTheSameDouble) {
    const ParameterVariant nothing;
    EXPECT_TRUE(nothing.Value.is_null());
    EXPECT_EQ(nothing.StringValue(), "");

    for (double d : {0.051, 1.45, 0.005, 1e-7, 123456.789, -0.4, 1e300}) {
        const std::string text = ParameterVariant(d).StringValue();
        EXPECT_EQ(ParameterVariant(text).DoubleValue(), d) << text;
    }
}

TEST(ParameterVariantTest, ObjectTextParsesBackToTheSameObject) {
    const Json object =
        Json::parse(R"({"sessionLengthInHours":4,"list":[{"SessionNumber":1,"Value":true}],"x":null})");
    const std::string text = ParameterVariant(object).StringValue();
    EXPECT_EQ(Json::parse(text), object);
}

}  // namespace
}  // namespace TirvelSdk
