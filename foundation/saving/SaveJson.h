#pragma once
// The stored JSON form of package items (the layout is listed in SaveTypeTags.h). SaveJson<T> gives T's
// tag and writes and reads it; every failure is an engine::JsonError that says where it happened.
//
// Supported items: bool, 32- and 64-bit integers, float, double, std::string, engine::DateTime; enums and
// records named by SaveTypeName; std::vector (List), std::deque (Queue), std::map and std::unordered_map
// (Map, keyed by text or by an enum named in SaveEnumNames); std::optional<X> and std::shared_ptr<X> as
// nullable X, where a shared_ptr to a polymorphic base goes through the type registry by concrete kind.
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/data/JsonError.h"
#include "foundation/saving/SaveJsonContext.h"
#include "foundation/saving/SaveTypeTags.h"

namespace Services::Saving {

// The tag of a record, enum or polymorphic base, taken from SaveTypeTags:
//   template <> struct Services::Saving::SaveTypeName<FoodRecord> {
//       static constexpr std::string_view value = SaveTypeTags::FoodRecord;
//   };
// A record's fields come from its nlohmann-json to_json/from_json; from_json sees "$type" and should
// tolerate absent fields, so that older saves still read.
template <class T>
struct SaveTypeName;

// For enums used as map keys: static constexpr std::array<std::pair<E, std::string_view>, N> value.
template <class E>
struct SaveEnumNames;

template <class T>
concept NamedSaveType = requires {
    { SaveTypeName<T>::value } -> std::convertible_to<std::string_view>;
};

template <class E>
concept NamedSaveEnum = std::is_enum_v<E> && NamedSaveType<E> && requires {
    SaveEnumNames<E>::value.begin();
};

// "Kind<A,B>"
std::string ComposeTag(std::string_view kind, std::initializer_list<std::string_view> arguments);

// ISO 8601 with seven fraction digits: "Z" for UTC, the writer's offset for local time, nothing for an
// unspecified kind. Reading converts a text with an offset into the reader's local time.
std::string WriteDateTimeText(const engine::DateTime& value, const engine::IClock& clock);
engine::DateTime ReadDateTimeText(std::string_view text, const engine::IClock& clock);

template <class T>
struct SaveJson;

// A stored number as the floating type F, or nothing when F cannot hold it: not a number, not finite (a
// number beyond a double reads as infinite), or beyond F's range (8e305 as a float). why says which.
template <class F>
std::optional<F> ReadStoredNumber(const nlohmann::json& json, std::string* why = nullptr) {
    const auto refuse = [why](const char* reason) {
        if (why) *why = reason;
        return std::optional<F>();
    };
    if (!json.is_number()) return refuse("not a number");
    const double value = json.get<double>();
    if (!std::isfinite(value)) return refuse("not finite");
    if (std::abs(value) > static_cast<double>(std::numeric_limits<F>::max()))
        return refuse(std::is_same_v<F, float> ? "beyond what a float holds" : "beyond what a double holds");
    return static_cast<F>(value);
}

namespace detail {

[[noreturn]] void ThrowSaveJson(const std::string& message);
[[noreturn]] void ThrowWrongKind(const nlohmann::json& json, std::string_view expected);
[[noreturn]] void ThrowInside(std::string_view where, const std::exception& error);
nlohmann::json TaggedValues(const std::string& tag, nlohmann::json values);
// Records write their fields through nlohmann-json, which would dump a NaN or an infinity as null, to be read
// back as something else; a package holding one is refused instead, naming where it is.
void ThrowIfNotFinite(const nlohmann::json& json);
// The "$values" member of a collection after checking its tag; array or object as asked.
const nlohmann::json& TaggedValuesOf(const nlohmann::json& json, const std::string& tag, bool object);

template <class I>
struct IntegerJson {
    static nlohmann::json Write(I value, const SaveJsonContext&) { return value; }
    static I Read(const nlohmann::json& json, const SaveJsonContext&) {
        if (json.is_number_unsigned()) {
            const auto v = json.get<std::uint64_t>();
            if (std::in_range<I>(v)) return static_cast<I>(v);
        } else if (json.is_number_integer()) {
            const auto v = json.get<std::int64_t>();
            if (std::in_range<I>(v)) return static_cast<I>(v);
        } else {
            ThrowWrongKind(json, "an integer");
        }
        ThrowSaveJson("integer " + json.dump() + " is out of range");
    }
};

template <class F>
struct FloatJson {
    static nlohmann::json Write(F value, const SaveJsonContext&) {
        if (!std::isfinite(value)) ThrowSaveJson("a number that is not finite cannot be saved");
        return value;
    }
    static F Read(const nlohmann::json& json, const SaveJsonContext&) {
        if (!json.is_number()) ThrowWrongKind(json, "a number");
        std::string why;
        const auto value = ReadStoredNumber<F>(json, &why);
        if (!value) ThrowSaveJson("the number " + json.dump() + " is " + why);
        return *value;
    }
};

template <class Seq, std::string_view const& Kind>
struct SequenceJson {
    using Element = typename Seq::value_type;
    static std::string Tag() { return ComposeTag(Kind, {SaveJson<Element>::Tag()}); }
    static nlohmann::json Write(const Seq& values, const SaveJsonContext& context) {
        nlohmann::json out = nlohmann::json::array();
        std::size_t i = 0;
        for (const auto& value : values) {
            try {
                out.push_back(SaveJson<Element>::Write(value, context));
            } catch (const std::exception& e) {
                ThrowInside("item " + std::to_string(i), e);
            }
            ++i;
        }
        return TaggedValues(Tag(), std::move(out));
    }
    static Seq Read(const nlohmann::json& json, const SaveJsonContext& context) {
        const auto& values = TaggedValuesOf(json, Tag(), false);
        Seq out;
        for (std::size_t i = 0; i < values.size(); ++i) {
            try {
                out.push_back(SaveJson<Element>::Read(values[i], context));
            } catch (const std::exception& e) {
                ThrowInside("item " + std::to_string(i), e);
            }
        }
        return out;
    }
};

template <class K>
struct MapKey;
template <>
struct MapKey<std::string> {
    static std::string Name(const std::string& key) { return key; }
    static std::string FromName(const std::string& name) { return name; }
};
template <NamedSaveEnum E>
struct MapKey<E> {
    static std::string Name(E key) {
        for (const auto& [value, name] : SaveEnumNames<E>::value)
            if (value == key) return std::string(name);
        ThrowSaveJson("enum value " + std::to_string(static_cast<long long>(key)) + " of " +
                      std::string(SaveTypeName<E>::value) + " has no name");
    }
    static E FromName(const std::string& name) {
        for (const auto& [value, valueName] : SaveEnumNames<E>::value)
            if (valueName == name) return value;
        ThrowSaveJson("unknown " + std::string(SaveTypeName<E>::value) + " name \"" + name + "\"");
    }
};

template <class M>
struct MapJson {
    using Key = typename M::key_type;
    using Value = typename M::mapped_type;
    static std::string Tag() {
        return ComposeTag(SaveTypeTags::Map, {SaveJson<Key>::Tag(), SaveJson<Value>::Tag()});
    }
    static nlohmann::json Write(const M& map, const SaveJsonContext& context) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, value] : map) {
            const std::string name = MapKey<Key>::Name(key);
            try {
                out[name] = SaveJson<Value>::Write(value, context);
            } catch (const std::exception& e) {
                ThrowInside("\"" + name + "\"", e);
            }
        }
        return TaggedValues(Tag(), std::move(out));
    }
    static M Read(const nlohmann::json& json, const SaveJsonContext& context) {
        M out;
        for (const auto& [name, value] : TaggedValuesOf(json, Tag(), true).items()) {
            try {
                out.emplace(MapKey<Key>::FromName(name), SaveJson<Value>::Read(value, context));
            } catch (const std::exception& e) {
                ThrowInside("\"" + name + "\"", e);
            }
        }
        return out;
    }
};

}  // namespace detail

template <>
struct SaveJson<bool> {
    static std::string Tag() { return std::string(SaveTypeTags::Bool); }
    static nlohmann::json Write(bool value, const SaveJsonContext&) { return value; }
    static bool Read(const nlohmann::json& json, const SaveJsonContext&) {
        if (!json.is_boolean()) detail::ThrowWrongKind(json, "a boolean");
        return json.get<bool>();
    }
};

template <>
struct SaveJson<std::int32_t> : detail::IntegerJson<std::int32_t> {
    static std::string Tag() { return std::string(SaveTypeTags::Int); }
};

template <>
struct SaveJson<std::int64_t> : detail::IntegerJson<std::int64_t> {
    static std::string Tag() { return std::string(SaveTypeTags::Long); }
};

template <>
struct SaveJson<float> : detail::FloatJson<float> {
    static std::string Tag() { return std::string(SaveTypeTags::Float); }
};

template <>
struct SaveJson<double> : detail::FloatJson<double> {
    static std::string Tag() { return std::string(SaveTypeTags::Double); }
};

template <>
struct SaveJson<std::string> {
    static std::string Tag() { return std::string(SaveTypeTags::String); }
    static nlohmann::json Write(const std::string& value, const SaveJsonContext&) { return value; }
    static std::string Read(const nlohmann::json& json, const SaveJsonContext&) {
        if (!json.is_string()) detail::ThrowWrongKind(json, "a text");
        return json.get<std::string>();
    }
};

template <>
struct SaveJson<engine::DateTime> {
    static std::string Tag() { return std::string(SaveTypeTags::DateTime); }
    static nlohmann::json Write(const engine::DateTime& value, const SaveJsonContext& context) {
        return WriteDateTimeText(value, context.clock);
    }
    static engine::DateTime Read(const nlohmann::json& json, const SaveJsonContext& context) {
        if (!json.is_string()) detail::ThrowWrongKind(json, "a date-time text");
        return ReadDateTimeText(json.get_ref<const std::string&>(), context.clock);
    }
};

template <class E>
requires(std::is_enum_v<E>&& NamedSaveType<E>) struct SaveJson<E> {
    using Underlying = std::underlying_type_t<E>;
    static std::string Tag() { return std::string(SaveTypeName<E>::value); }
    static nlohmann::json Write(E value, const SaveJsonContext&) { return static_cast<Underlying>(value); }
    static E Read(const nlohmann::json& json, const SaveJsonContext& context) {
        return static_cast<E>(detail::IntegerJson<Underlying>::Read(json, context));
    }
};

// A plain record: its fields plus its tag, which must match on reading.
template <class T>
requires(std::is_class_v<T>&& NamedSaveType<T>) struct SaveJson<T> {
    static std::string Tag() { return std::string(SaveTypeName<T>::value); }
    static nlohmann::json Write(const T& value, const SaveJsonContext&) {
        nlohmann::json out;
        try {
            out = nlohmann::json(value);
        } catch (const nlohmann::json::exception& e) {
            detail::ThrowSaveJson("record \"" + Tag() + "\": " + e.what());
        }
        if (!out.is_object()) detail::ThrowSaveJson("record \"" + Tag() + "\": fields must form an object");
        if (out.contains(SaveTypeTags::TypeMember))
            detail::ThrowSaveJson("record \"" + Tag() + "\": a field is named $type");
        out[std::string(SaveTypeTags::TypeMember)] = Tag();
        return out;
    }
    static T Read(const nlohmann::json& json, const SaveJsonContext&) {
        if (!json.is_object()) detail::ThrowWrongKind(json, "a record");
        const auto tag = json.find(SaveTypeTags::TypeMember);
        if (tag == json.end() || !tag->is_string() || tag->get_ref<const std::string&>() != Tag())
            detail::ThrowSaveJson("expected a \"" + Tag() + "\" record, found " +
                                  (tag == json.end() ? std::string("no tag") : tag->dump()));
        try {
            return json.get<T>();
        } catch (const nlohmann::json::exception& e) {
            detail::ThrowSaveJson("record \"" + Tag() + "\": " + e.what());
        }
    }
};

template <class X, class A>
struct SaveJson<std::vector<X, A>> : detail::SequenceJson<std::vector<X, A>, SaveTypeTags::List> {};

template <class X, class A>
struct SaveJson<std::deque<X, A>> : detail::SequenceJson<std::deque<X, A>, SaveTypeTags::Queue> {};

template <class K, class V, class C, class A>
struct SaveJson<std::map<K, V, C, A>> : detail::MapJson<std::map<K, V, C, A>> {};

template <class K, class V, class H, class E, class A>
struct SaveJson<std::unordered_map<K, V, H, E, A>> : detail::MapJson<std::unordered_map<K, V, H, E, A>> {};

template <class X>
struct SaveJson<std::optional<X>> {
    static std::string Tag() { return SaveJson<X>::Tag(); }
    static nlohmann::json Write(const std::optional<X>& value, const SaveJsonContext& context) {
        return value ? SaveJson<X>::Write(*value, context) : nlohmann::json(nullptr);
    }
    static std::optional<X> Read(const nlohmann::json& json, const SaveJsonContext& context) {
        if (json.is_null()) return std::nullopt;
        return SaveJson<X>::Read(json, context);
    }
};

// A shared value that may be absent (a list the owner keeps and changes in place).
template <class X>
requires(!std::is_polymorphic_v<X>) struct SaveJson<std::shared_ptr<X>> {
    static std::string Tag() { return SaveJson<X>::Tag(); }
    static nlohmann::json Write(const std::shared_ptr<X>& value, const SaveJsonContext& context) {
        return value ? SaveJson<X>::Write(*value, context) : nlohmann::json(nullptr);
    }
    static std::shared_ptr<X> Read(const nlohmann::json& json, const SaveJsonContext& context) {
        if (json.is_null()) return nullptr;
        return std::make_shared<X>(SaveJson<X>::Read(json, context));
    }
};

// A record of any kind registered under the base X; the tag written is the concrete kind's.
template <class X>
requires(std::is_polymorphic_v<X>&& NamedSaveType<X>) struct SaveJson<std::shared_ptr<X>> {
    static std::string Tag() { return std::string(SaveTypeName<X>::value); }
    static nlohmann::json Write(const std::shared_ptr<X>& value, const SaveJsonContext& context) {
        if (!value) return nullptr;
        return context.types.Write<X>(*value);
    }
    static std::shared_ptr<X> Read(const nlohmann::json& json, const SaveJsonContext& context) {
        if (json.is_null()) return nullptr;
        return std::shared_ptr<X>(context.types.Read<X>(json));
    }
};

}  // namespace Services::Saving
