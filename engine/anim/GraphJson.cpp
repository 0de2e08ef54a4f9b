/*
 * Reads typed members out of parsed JSON and turns mismatches into an exception that carries a
 * path to the spot. Callers pass the path of the object they hold; lookups go through Member and
 * errors leave through Fail, with At and Item extending the path on the way down. Readers with a
 * fallback use it only when the member is absent: one that is present with the wrong type, null
 * included, still throws.
 */
#include "engine/anim/GraphJson.h"

#include <cmath>
#include <cstdint>

namespace engine::GraphJson {
namespace {

// The result points into j, so it is valid only while j lives unchanged. A j that is not an object
// counts as having no members.
const nlohmann::json* Member(const nlohmann::json& j, std::string_view key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

std::string At(const std::string& where, std::string_view key) {
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

}  // namespace

void Fail(const std::string& where, const std::string& message) {
    throw JsonError(where.empty() ? message : where + ": " + message);
}

void ExpectObject(const nlohmann::json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, std::string("expected an object, found ") + j.type_name());
}

void ExpectArray(const nlohmann::json& j, const std::string& where) {
    if (!j.is_array()) Fail(where, std::string("expected an array, found ") + j.type_name());
}

// Call ExpectObject first: for array elements key() throws the library's own error, which lacks
// the path.
void AllowMembers(const nlohmann::json& j, std::initializer_list<std::string_view> allowed,
                  const std::string& where) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key.starts_with('_')) continue;
        bool known = false;
        for (std::string_view a : allowed) known = known || a == key;
        if (known) continue;
        std::string list;
        for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
        Fail(where, "unknown member \"" + key + "\" (expected one of: " + list + ")");
    }
}

bool Has(const nlohmann::json& j, std::string_view key) {
    return Member(j, key) != nullptr;
}

std::string String(const nlohmann::json& j, std::string_view key, const std::string& where) {
    const nlohmann::json* m = Member(j, key);
    // A missing member is reported at the parent, a wrong type at the member itself: a number
    // under "name" in layers[0] gives "layers[0].name: expected a string, found number".
    if (!m) Fail(where, "missing \"" + std::string(key) + "\"");
    if (!m->is_string()) Fail(At(where, key), std::string("expected a string, found ") + m->type_name());
    return m->get<std::string>();
}

std::string String(const nlohmann::json& j, std::string_view key, const std::string& where,
                   std::string fallback) {
    return Has(j, key) ? String(j, key, where) : std::move(fallback);
}

float Number(const nlohmann::json& j, std::string_view key, const std::string& where) {
    const nlohmann::json* m = Member(j, key);
    if (!m) Fail(where, "missing \"" + std::string(key) + "\"");
    if (!m->is_number()) Fail(At(where, key), std::string("expected a number, found ") + m->type_name());
    const double v = m->get<double>();
    // The limit sits just under the largest float, about 3.4e38, so the narrowing below cannot
    // overflow; 1e39 is a finite double but is rejected here.
    if (!std::isfinite(v) || std::abs(v) > 3.0e38) Fail(At(where, key), "number out of range");
    return static_cast<float>(v);
}

float Number(const nlohmann::json& j, std::string_view key, const std::string& where, float fallback) {
    return Has(j, key) ? Number(j, key, where) : fallback;
}

int Integer(const nlohmann::json& j, std::string_view key, const std::string& where, int fallback) {
    const nlohmann::json* m = Member(j, key);
    if (!m) return fallback;
    // What counts is how the number was written: 3 passes, while 3.0 is stored as a float and is
    // refused.
    if (!m->is_number_integer())
        Fail(At(where, key), std::string("expected an integer, found ") + m->type_name());
    const auto v = m->get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) Fail(At(where, key), "integer out of range");
    return static_cast<int>(v);
}

bool Bool(const nlohmann::json& j, std::string_view key, const std::string& where, bool fallback) {
    const nlohmann::json* m = Member(j, key);
    if (!m) return fallback;
    if (!m->is_boolean())
        Fail(At(where, key), std::string("expected true or false, found ") + m->type_name());
    return m->get<bool>();
}

std::string Item(const std::string& where, std::string_view member, size_t index) {
    return At(where, member) + "[" + std::to_string(index) + "]";
}

}  // namespace engine::GraphJson
