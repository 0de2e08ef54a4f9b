#include "sdk/config/DocumentMembers.h"

#include <limits>

#include "engine/data/JsonError.h"
#include "contracts/sdk/config/NumberText.h"
#include "contracts/sdk/config/ParameterVariant.h"

namespace TirvelSdk::DocumentMembers {
namespace {

[[noreturn]] void Fail(std::string_view name, std::string_view problem) {
    throw engine::JsonError("member \"" + std::string(name) + "\" " + std::string(problem));
}

int InRange(std::optional<std::int64_t> value, std::string_view name) {
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        Fail(name, "is out of the integer range");
    return static_cast<int>(*value);
}

}  // namespace

const nlohmann::ordered_json& Required(const nlohmann::ordered_json& object, std::string_view name) {
    if (!object.is_object())
        throw engine::JsonError("expected an object holding \"" + std::string(name) + "\"");
    const auto it = object.find(name);
    if (it == object.end()) Fail(name, "is missing");
    return *it;
}

int Int(const nlohmann::ordered_json& object, std::string_view name) {
    const auto& value = Required(object, name);
    switch (value.type()) {
        case nlohmann::ordered_json::value_t::number_integer:
            return InRange(value.get<std::int64_t>(), name);
        case nlohmann::ordered_json::value_t::number_unsigned: {
            const auto v = value.get<std::uint64_t>();
            return InRange(v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                               ? std::nullopt
                               : std::optional<std::int64_t>(static_cast<std::int64_t>(v)),
                           name);
        }
        case nlohmann::ordered_json::value_t::number_float:
            return InRange(NumberText::RoundHalfToEven(value.get<double>()), name);
        case nlohmann::ordered_json::value_t::boolean:
            return value.get<bool>() ? 1 : 0;
        case nlohmann::ordered_json::value_t::string: {
            const auto parsed = NumberText::ParseWhole(value.get_ref<const std::string&>());
            if (!parsed) Fail(name, "is not a whole number");
            return InRange(parsed, name);
        }
        default:
            Fail(name, "is not an integer");
    }
}

std::string Text(const nlohmann::ordered_json& object, std::string_view name) {
    const auto& value = Required(object, name);
    if (value.is_object() || value.is_array()) Fail(name, "is not a text");
    return ParameterVariant(value).StringValue();
}

bool Bool(const nlohmann::ordered_json& object, std::string_view name) {
    const auto& value = Required(object, name);
    if (!value.is_boolean()) Fail(name, "is not true or false");
    return value.get<bool>();
}

float Float(const nlohmann::ordered_json& object, std::string_view name, bool nullIsZero) {
    const auto& value = Required(object, name);
    if (value.is_null() && nullIsZero) return 0.0f;
    if (!value.is_number()) Fail(name, "is not a number");
    return static_cast<float>(value.get<double>());
}

const nlohmann::ordered_json& Array(const nlohmann::ordered_json& object, std::string_view name) {
    const auto& value = Required(object, name);
    if (!value.is_array()) Fail(name, "is not an array");
    return value;
}

nlohmann::ordered_json Optional(const nlohmann::ordered_json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(name);
    return it == object.end() ? nlohmann::ordered_json() : *it;
}

}  // namespace TirvelSdk::DocumentMembers
