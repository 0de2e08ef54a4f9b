#pragma once
// Small helpers over nlohmann-json. Enums need no helper to be written as numbers: nlohmann-json already
// writes an enum as its underlying integer and reads any integer back, named or not.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/data/JsonError.h"

namespace engine::Json {

// nullopt instead of an exception; the reason goes to `error` when given. The reason may quote a
// fragment of the text, so do not log it for secret documents.
std::optional<nlohmann::json> TryParse(std::string_view text, std::string* error = nullptr);
std::optional<nlohmann::ordered_json> TryParseOrdered(std::string_view text, std::string* error = nullptr);

// Maps keyed by enum names. `names` is an explicit table of {value, name} pairs, e.g.
// `constexpr std::pair<Kind, std::string_view> kKindNames[] = {{Kind::Food, "Food"}, ...};`
template <class J = nlohmann::json, class Map, class Names>
J WriteEnumMap(const Map& map, const Names& names) {
    J out = J::object();
    for (const auto& [key, value] : map) {
        bool named = false;
        for (const auto& [enumValue, name] : names) {
            if (enumValue != key) continue;
            out[std::string(name)] = value;
            named = true;
            break;
        }
        if (!named)
            throw JsonError("enum value " + std::to_string(static_cast<long long>(key)) + " has no name");
    }
    return out;
}

template <class Map, class J, class Names>
Map ReadEnumMap(const J& json, const Names& names) {
    if (!json.is_object()) throw JsonError("expected an object keyed by enum names");
    Map out;
    for (auto it = json.begin(); it != json.end(); ++it) {
        bool named = false;
        for (const auto& [enumValue, name] : names) {
            if (name != it.key()) continue;
            try {
                out.emplace(enumValue, it.value().template get<typename Map::mapped_type>());
            } catch (const nlohmann::json::exception& e) {
                throw JsonError("value of \"" + it.key() + "\": " + e.what());
            }
            named = true;
            break;
        }
        if (!named) throw JsonError("unknown enum name \"" + it.key() + "\"");
    }
    return out;
}

}  // namespace engine::Json
