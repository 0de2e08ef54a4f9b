#pragma once
// Polymorphic records in JSON: each allowed type registers a stable tag, and a record is written as
// {"$type": tag, ...fields}. Reading only ever creates registered types; anything else is a JsonError.
// A type's fields come from its nlohmann-json to_json/from_json (for nlohmann::json, as the
// NLOHMANN_DEFINE_TYPE_* macros generate); the reader sees the "$type" member too and should ignore it.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/JsonError.h"

namespace engine {

class TypeRegistry {
public:
    static constexpr const char* kTypeField = "$type";

    // Throws JsonError for an empty tag, or a tag or type registered twice under the same base.
    template <class T, class Base>
    void Register(std::string tag) {
        static_assert(std::is_polymorphic_v<Base>, "the base must have a virtual function (destructor)");
        static_assert(std::is_base_of_v<Base, T>, "T must derive from Base");
        static_assert(std::is_default_constructible_v<T>, "T is created empty, then read");
        auto& table = TableOf<Base>();
        if (tag.empty() || table.readers.contains(tag) || table.writers.contains(typeid(T)))
            ThrowDuplicate(tag);
        table.readers.emplace(tag, [](const nlohmann::json& json) -> std::unique_ptr<Base> {
            auto value = std::make_unique<T>();
            json.get_to(*value);
            return value;
        });
        table.writers.emplace(typeid(T), Writer<Base>{tag, [](const Base& value) {
                                                          return nlohmann::json(static_cast<const T&>(value));
                                                      }});
    }

    // Base is the type the record was registered under; the dynamic type must itself be registered,
    // so a subclass never passes silently as its parent.
    template <class Base>
    nlohmann::json Write(const Base& value) const {
        const auto* table = FindTable<Base>();
        if (!table) ThrowUnregisteredType();
        const auto it = table->writers.find(typeid(value));
        if (it == table->writers.end()) ThrowUnregisteredType();
        nlohmann::json json;
        try {
            json = it->second.write(value);
        } catch (const nlohmann::json::exception& e) {
            ThrowBadRecord(it->second.tag, e.what());
        }
        if (!json.is_object()) ThrowBadRecord(it->second.tag, "fields must form an object");
        if (json.contains(kTypeField)) ThrowBadRecord(it->second.tag, "a field is named $type");
        json[kTypeField] = it->second.tag;
        return json;
    }

    template <class Base>
    std::unique_ptr<Base> Read(const nlohmann::json& json) const {
        if (!json.is_object()) ThrowNotAnObject();
        const auto tagIt = json.find(kTypeField);
        if (tagIt == json.end() || !tagIt->is_string()) ThrowMissingTag();
        const auto& tag = tagIt->template get_ref<const std::string&>();
        const auto* table = FindTable<Base>();
        if (!table) ThrowUnknownTag(tag);
        const auto it = table->readers.find(tag);
        if (it == table->readers.end()) ThrowUnknownTag(tag);
        try {
            return it->second(json);
        } catch (const nlohmann::json::exception& e) {
            ThrowBadRecord(tag, e.what());
        }
    }

    // Lists are plain arrays of tagged records; any non-null pointer type works (unique_ptr, shared_ptr).
    template <class Pointer>
    nlohmann::json WriteList(const std::vector<Pointer>& values) const {
        nlohmann::json out = nlohmann::json::array();
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!values[i]) ThrowInItem(i, JsonError("null record"));
            try {
                out.push_back(Write(*values[i]));
            } catch (const JsonError& e) {
                ThrowInItem(i, e);
            }
        }
        return out;
    }

    template <class Base>
    std::vector<std::unique_ptr<Base>> ReadList(const nlohmann::json& json) const {
        if (!json.is_array()) throw JsonError("expected an array of records");
        std::vector<std::unique_ptr<Base>> out;
        out.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            try {
                out.push_back(Read<Base>(json[i]));
            } catch (const JsonError& e) {
                ThrowInItem(i, e);
            }
        }
        return out;
    }

private:
    template <class Base>
    struct Writer {
        std::string tag;
        std::function<nlohmann::json(const Base&)> write;
    };
    struct AnyTable {
        virtual ~AnyTable() = default;
    };
    template <class Base>
    struct Table : AnyTable {
        std::unordered_map<std::string, std::function<std::unique_ptr<Base>(const nlohmann::json&)>> readers;
        std::unordered_map<std::type_index, Writer<Base>> writers;
    };

    template <class Base>
    Table<Base>& TableOf() {
        auto& slot = tables_[typeid(Base)];
        if (!slot) slot = std::make_unique<Table<Base>>();
        return static_cast<Table<Base>&>(*slot);
    }
    template <class Base>
    const Table<Base>* FindTable() const {
        const auto it = tables_.find(typeid(Base));
        return it == tables_.end() ? nullptr : static_cast<const Table<Base>*>(it->second.get());
    }

    [[noreturn]] static void ThrowDuplicate(const std::string& tag);
    [[noreturn]] static void ThrowUnregisteredType();
    [[noreturn]] static void ThrowNotAnObject();
    [[noreturn]] static void ThrowMissingTag();
    [[noreturn]] static void ThrowUnknownTag(const std::string& tag);
    [[noreturn]] static void ThrowBadRecord(const std::string& tag, const std::string& why);
    [[noreturn]] static void ThrowInItem(std::size_t index, const JsonError& error);

    std::unordered_map<std::type_index, std::unique_ptr<AnyTable>> tables_;
};

}  // namespace engine
