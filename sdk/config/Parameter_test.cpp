#include "sdk/config/Parameter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/JsonError.h"

namespace TirvelSdk {
namespace {

using Json = nlohmann::ordered_json;

TEST(ParameterTest, ReadsItsMembersAndSelectsTheDefaultValue) {
    const Parameter parameter(Json::parse(R"({
        "id": 7, "key": "interTimeoutInSeconds", "value": 20, "description": null,
        "conditions": [{"condition_id": 3, "value": 30}, {"condition_id": 4}], "extra": "ignored"})"));
    EXPECT_EQ(parameter.Id(), 7);
    EXPECT_EQ(parameter.Key(), "interTimeoutInSeconds");
    EXPECT_EQ(parameter.DefaultValue(), 20);
    EXPECT_EQ(parameter.Description(), "");
    EXPECT_EQ(parameter.SelectedVariant().LongValue(), 20);
    ASSERT_EQ(parameter.ValuesByConditions().size(), 2u);
    EXPECT_EQ(parameter.ValuesByConditions().at(3).Value, 30);
    EXPECT_TRUE(parameter.ValuesByConditions().at(4).Value.is_null());
}

TEST(ParameterTest, AbsentValueHoldsNothingAndSelectingReplacesTheVariant) {
    Parameter parameter(Json::parse(R"({"id": 1, "key": "k", "description": "d", "conditions": []})"));
    EXPECT_TRUE(parameter.DefaultValue().is_null());
    EXPECT_EQ(parameter.SelectedVariant().StringValue(), "");

    parameter.SelectValueVariant(Json::array({1, 2}));
    EXPECT_EQ(parameter.SelectedVariant().StringValue(), "[1,2]");
    EXPECT_TRUE(parameter.DefaultValue().is_null());
}

TEST(ParameterTest, MalformedParametersFailWithAReadingError) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"missing id", R"({"key": "k", "description": "", "conditions": []})"},
        {"null id", R"({"id": null, "key": "k", "description": "", "conditions": []})"},
        {"text id that is no number", R"({"id": "seven", "key": "k", "description": "", "conditions": []})"},
        {"missing key", R"({"id": 1, "description": "", "conditions": []})"},
        {"object key", R"({"id": 1, "key": {}, "description": "", "conditions": []})"},
        {"missing description", R"({"id": 1, "key": "k", "conditions": []})"},
        {"missing conditions", R"({"id": 1, "key": "k", "description": ""})"},
        {"conditions not an array", R"({"id": 1, "key": "k", "description": "", "conditions": {}})"},
        {"condition without id", R"({"id": 1, "key": "k", "description": "", "conditions": [{"value": 1}]})"},
        {"duplicate condition id",
         R"({"id": 1, "key": "k", "description": "", "conditions": [{"condition_id": 2}, {"condition_id": 2}]})"},
        {"not an object", R"([1, 2])"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Parameter{Json::parse(text)}, engine::JsonError);
    }
}

TEST(ParameterTest, IntegerMembersGoThroughTheReadersConversions) {
    const Parameter parameter(
        Json::parse(R"({"id": "12", "key": 5, "description": true, "conditions": [{"condition_id": 2.0}]})"));
    EXPECT_EQ(parameter.Id(), 12);
    EXPECT_EQ(parameter.Key(), "5");
    EXPECT_EQ(parameter.Description(), "True");
    EXPECT_EQ(parameter.ValuesByConditions().count(2), 1u);
}

}  // namespace
}  // namespace TirvelSdk
