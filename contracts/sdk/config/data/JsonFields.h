#pragma once
// Tolerant reads for the remote-config records: an absent or null member keeps the field's default,
// unknown members are ignored, numbers and booleans may also come as their texts. A value of the wrong
// JSON type throws engine::JsonError with the path to it ("maxImpact: [0]: impact: expected a number").
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/JsonError.h"

namespace Configs::RemoteConfig::Data::JsonFields {

using Json = nlohmann::json;

void Read(const Json& json, bool& out);
void Read(const Json& json, int& out);
void Read(const Json& json, float& out);
void Read(const Json& json, std::string& out);
// Enumerations are written as their numbers; any whole number is kept, named or not.
int ReadEnumNumber(const Json& json);
// Throws unless the value is an object; a record reader calls it first.
void RequireObject(const Json& json);
[[noreturn]] void Rethrow(std::string_view where, const engine::JsonError& error);

template <class E>
requires std::is_enum_v<E>
void Read(const Json& json, E& out) {
    out = static_cast<E>(ReadEnumNumber(json));
}

// Records provide from_json(const nlohmann::json&, Record&) beside them, found by argument lookup.
template <class T>
requires(!std::is_enum_v<T>) && requires(const Json& json, T& out) {
    from_json(json, out);
}
void Read(const Json& json, T& out) {
    from_json(json, out);
}

template <class T>
void Read(const Json& json, std::vector<T>& out) {
    if (!json.is_array()) throw engine::JsonError("expected an array");
    std::vector<T> items;
    items.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        T item{};
        try {
            if (!json[i].is_null()) Read(json[i], item);
        } catch (const engine::JsonError& e) {
            Rethrow("[" + std::to_string(i) + "]", e);
        }
        items.push_back(std::move(item));
    }
    out = std::move(items);
}

// Present and not null: the value; Member leaves it none otherwise.
template <class T>
void Read(const Json& json, std::optional<T>& out) {
    T value{};
    Read(json, value);
    out = std::move(value);
}

template <class T>
void Member(const Json& object, std::string_view name, T& field) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    try {
        Read(*it, field);
    } catch (const engine::JsonError& e) {
        Rethrow(name, e);
    }
}

}  // namespace Configs::RemoteConfig::Data::JsonFields
