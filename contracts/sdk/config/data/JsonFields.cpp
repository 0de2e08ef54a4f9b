/*
 * Converts single JSON values into C++ fields and turns a mismatch into a JsonError. The readers
 * check the stored type first, convert through WholeNumber, NumberText or ParameterVariant where
 * needed, and assign the output only after the checks pass, so a field keeps its earlier value
 * when a read throws.
 */
#include "contracts/sdk/config/data/JsonFields.h"

#include <cmath>
#include <limits>

#include "contracts/sdk/config/NumberText.h"
#include "contracts/sdk/config/ParameterVariant.h"

namespace Configs::RemoteConfig::Data::JsonFields {
namespace {

namespace NumberText = TirvelSdk::NumberText;

[[noreturn]] void Expected(std::string_view what, const Json& json) {
    throw engine::JsonError("expected " + std::string(what) + ", got " + json.type_name());
}

// Takes a double so that one test serves wide integers and floats; a double holds both int limits
// exactly.
bool FitsInt(double value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

int WholeNumber(const Json& json, std::string_view what) {
    if (json.is_number_integer()) {
        // Both signed and unsigned storage; compare through double to catch either overflow.
        const double value = json.is_number_unsigned() ? static_cast<double>(json.get<std::uint64_t>())
                                                       : static_cast<double>(json.get<std::int64_t>());
        if (!FitsInt(value)) throw engine::JsonError("number out of the integer range");
        return static_cast<int>(value);
    }
    if (json.is_number_float()) {
        const double value = json.get<double>();
        // 3.0 passes and gives 3; 3.5 differs from its floor and is refused. The range is tested
        // before the cast, since casting a double outside the int range is undefined.
        if (value != std::floor(value) || !FitsInt(value)) Expected(what, json);
        return static_cast<int>(value);
    }
    if (json.is_string()) {
        const auto parsed = NumberText::ParseWhole(json.get_ref<const std::string&>());
        if (!parsed || !FitsInt(static_cast<double>(*parsed))) Expected(what, json);
        return static_cast<int>(*parsed);
    }
    Expected(what, json);
}

}  // namespace

void Read(const Json& json, bool& out) {
    if (json.is_boolean()) {
        out = json.get<bool>();
    } else if (json.is_number_integer()) {
        // Non-zero is true, as in ParameterVariant, but a floating-point number, even 1.0, is
        // refused below.
        out = json.get<std::int64_t>() != 0;
    } else if (json.is_string()) {
        const auto parsed = NumberText::ParseBool(json.get_ref<const std::string&>());
        if (!parsed) Expected("a boolean", json);
        out = *parsed;
    } else {
        Expected("a boolean", json);
    }
}

void Read(const Json& json, int& out) {
    out = WholeNumber(json, "a whole number");
}

void Read(const Json& json, float& out) {
    double value = 0;
    if (json.is_number()) {
        value = json.get<double>();
    } else if (json.is_string()) {
        const auto parsed = NumberText::ParseDecimal(json.get_ref<const std::string&>());
        if (!parsed) Expected("a number", json);
        value = *parsed;
    } else {
        Expected("a number", json);
    }
    // Tested on the double, because narrowing a value outside the float range is undefined.
    if (std::fabs(value) > std::numeric_limits<float>::max())
        throw engine::JsonError("number out of the float range");
    out = static_cast<float>(value);
}

void Read(const Json& json, std::string& out) {
    // StringValue would dump these as JSON text, so they are refused first. Other values take its
    // forms: 30.0 becomes "30" and true becomes "True".
    if (json.is_object() || json.is_array()) Expected("a text", json);
    out = TirvelSdk::ParameterVariant(json).StringValue();
}

int ReadEnumNumber(const Json& json) {
    if (!json.is_number()) Expected("an enumeration number", json);
    return WholeNumber(json, "an enumeration number");
}

void RequireObject(const Json& json) {
    if (!json.is_object()) Expected("an object", json);
}

// Each level adds its own prefix while the error travels outwards, so the innermost name ends up
// nearest the message.
void Rethrow(std::string_view where, const engine::JsonError& error) {
    throw engine::JsonError(std::string(where) + ": " + error.what());
}

}  // namespace Configs::RemoteConfig::Data::JsonFields
