#pragma once
// Strict readers for the animation JSON formats: a wrong type, a missing member or an unknown member
// (a typo such as "hasExitTim") throws JsonError naming where it is, e.g. `layers[0].states[1]: ...`.
// Members whose names start with an underscore are notes and are skipped.
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/data/JsonError.h"

namespace engine::GraphJson {

[[noreturn]] void Fail(const std::string& where, const std::string& message);

void ExpectObject(const nlohmann::json& j, const std::string& where);
void ExpectArray(const nlohmann::json& j, const std::string& where);
void AllowMembers(const nlohmann::json& j, std::initializer_list<std::string_view> allowed,
                  const std::string& where);

bool Has(const nlohmann::json& j, std::string_view key);
std::string String(const nlohmann::json& j, std::string_view key, const std::string& where);
std::string String(const nlohmann::json& j, std::string_view key, const std::string& where,
                   std::string fallback);
float Number(const nlohmann::json& j, std::string_view key, const std::string& where, float fallback);
float Number(const nlohmann::json& j, std::string_view key, const std::string& where);
int Integer(const nlohmann::json& j, std::string_view key, const std::string& where, int fallback);
bool Bool(const nlohmann::json& j, std::string_view key, const std::string& where, bool fallback);

// `where` for element i of an array member: "layers[0].states[2]".
std::string Item(const std::string& where, std::string_view member, size_t index);

}  // namespace engine::GraphJson
