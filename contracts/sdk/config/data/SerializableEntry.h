#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Configs::RemoteConfig::Data::Localization {

// One translation of a phrase; Language is a language name of the localization component.
struct SerializableEntry {
    std::string Language;
    std::string Text;

    bool operator==(const SerializableEntry&) const = default;
};

void from_json(const nlohmann::json& json, SerializableEntry& out);

}  // namespace Configs::RemoteConfig::Data::Localization
