/*
 * Turns the one held JSON value into whichever type a reader asks for. The four reads switch on
 * the type the JSON library stored, hand texts to NumberText for parsing where needed, and fall
 * back to an empty value of their own type when nothing fits. They share no state beyond Value and
 * leave it unchanged, so the order of calls does not matter.
 */
#include "contracts/sdk/config/ParameterVariant.h"

#include <limits>

#include "contracts/sdk/config/NumberText.h"

namespace TirvelSdk {

// In a text only the words true and false count: the text "1" reads as false, while the number 1
// reads as true.
bool ParameterVariant::BoolValue() const {
    switch (Value.type()) {
        case nlohmann::ordered_json::value_t::string:
            return NumberText::ParseBool(Value.get_ref<const std::string&>()).value_or(false);
        case nlohmann::ordered_json::value_t::boolean:
            return Value.get<bool>();
        case nlohmann::ordered_json::value_t::number_integer:
            return Value.get<std::int64_t>() != 0;
        case nlohmann::ordered_json::value_t::number_unsigned:
            return Value.get<std::uint64_t>() != 0;
        case nlohmann::ordered_json::value_t::number_float:
            return Value.get<double>() != 0.0;
        default:
            return false;
    }
}

std::string ParameterVariant::StringValue() const {
    switch (Value.type()) {
        case nlohmann::ordered_json::value_t::string:
            return Value.get<std::string>();
        case nlohmann::ordered_json::value_t::boolean:
            // Capitalised, yet ParseBool still reads it back because it ignores letter case.
            return Value.get<bool>() ? "True" : "False";
        case nlohmann::ordered_json::value_t::number_integer:
            return std::to_string(Value.get<std::int64_t>());
        case nlohmann::ordered_json::value_t::number_unsigned:
            return std::to_string(Value.get<std::uint64_t>());
        case nlohmann::ordered_json::value_t::number_float:
            return NumberText::Format(Value.get<double>());
        case nlohmann::ordered_json::value_t::object:
        case nlohmann::ordered_json::value_t::array:
            return Value.dump();
        default:
            return {};
    }
}

double ParameterVariant::DoubleValue() const {
    switch (Value.type()) {
        case nlohmann::ordered_json::value_t::string:
            return NumberText::ParseDecimal(Value.get_ref<const std::string&>()).value_or(0.0);
        case nlohmann::ordered_json::value_t::boolean:
            return Value.get<bool>() ? 1.0 : 0.0;
        case nlohmann::ordered_json::value_t::number_integer:
            // Integers beyond 2^53 may lose their last digits here; StringValue keeps them exact.
            return static_cast<double>(Value.get<std::int64_t>());
        case nlohmann::ordered_json::value_t::number_unsigned:
            return static_cast<double>(Value.get<std::uint64_t>());
        case nlohmann::ordered_json::value_t::number_float:
            return Value.get<double>();
        default:
            return 0.0;
    }
}

std::int64_t ParameterVariant::LongValue() const {
    switch (Value.type()) {
        case nlohmann::ordered_json::value_t::string:
            // A text with a fraction is no whole number: "2.5" gives 0, while the float 2.5 below
            // rounds to 2.
            return NumberText::ParseWhole(Value.get_ref<const std::string&>()).value_or(0);
        case nlohmann::ordered_json::value_t::boolean:
            return Value.get<bool>() ? 1 : 0;
        case nlohmann::ordered_json::value_t::number_integer:
            return Value.get<std::int64_t>();
        // The JSON parser stores non-negative integers as unsigned, so ordinary amounts such as
        // 300 arrive here. A plain cast above the signed maximum would turn negative; such values
        // give 0 instead.
        case nlohmann::ordered_json::value_t::number_unsigned: {
            const auto v = Value.get<std::uint64_t>();
            return v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                       ? 0
                       : static_cast<std::int64_t>(v);
        }
        case nlohmann::ordered_json::value_t::number_float:
            return NumberText::RoundHalfToEven(Value.get<double>()).value_or(0);
        default:
            return 0;
    }
}

}  // namespace TirvelSdk
