#pragma once
// Strict member reads for the configuration document: a missing member or a wrong JSON type throws
// engine::JsonError naming the member, which fails the activation as a whole.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace TirvelSdk::DocumentMembers {

const nlohmann::ordered_json& Required(const nlohmann::ordered_json& object, std::string_view name);
// Whole numbers, integral or half-to-even rounded floats, whole-number texts and booleans; never null.
int Int(const nlohmann::ordered_json& object, std::string_view name);
// Texts as they are, null as "", numbers and booleans in their text form; objects and arrays fail.
std::string Text(const nlohmann::ordered_json& object, std::string_view name);
// JSON booleans only.
bool Bool(const nlohmann::ordered_json& object, std::string_view name);
// Any JSON number as a 32-bit float; null gives 0 only where nullIsZero.
float Float(const nlohmann::ordered_json& object, std::string_view name, bool nullIsZero = false);
// The member, which must be an array.
const nlohmann::ordered_json& Array(const nlohmann::ordered_json& object, std::string_view name);
// An absent member holds nothing (null).
nlohmann::ordered_json Optional(const nlohmann::ordered_json& object, std::string_view name);

}  // namespace TirvelSdk::DocumentMembers
