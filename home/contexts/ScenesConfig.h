#pragma once
// Scene names by a type of scene, read from a JSON asset:
// {"_typesToNames": [{"type": "Mood", "sceneName": "MoodContext"}, ...]}; a type is written as its name
// (through TypeFromName) or its number.
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Utils {

template <class T>
struct SceneTypeToName {
    T type{};
    std::string sceneName;
};

template <class T>
class ScenesConfig {
public:
    using TypeFromName = std::function<std::optional<T>(std::string_view)>;

    ScenesConfig() = default;
    explicit ScenesConfig(std::vector<SceneTypeToName<T>> typesToNames) : _typesToNames(std::move(typesToNames)) {}

    // A missing or malformed file, or a malformed entry, is logged and skipped; what was read stays.
    static ScenesConfig Load(const std::filesystem::path& file, const TypeFromName& typeFromName) {
        std::ifstream in(file);
        const auto json = nlohmann::json::parse(in, nullptr, false);
        const auto list = json.is_object() ? json.find("_typesToNames") : json.end();
        if (!json.is_object() || list == json.end() || !list->is_array()) {
            engine::Log::Error("Scenes configuration {} has no \"_typesToNames\" list", file.string());
            return {};
        }
        std::vector<SceneTypeToName<T>> entries;
        for (const auto& entry : *list) {
            std::optional<T> type;
            if (entry.is_object() && entry.contains("type")) {
                const auto& t = entry["type"];
                if (t.is_string() && typeFromName) type = typeFromName(t.get<std::string>());
                if (t.is_number_integer()) type = static_cast<T>(t.get<int>());
            }
            if (!type || !entry.contains("sceneName") || !entry["sceneName"].is_string()) {
                engine::Log::Error("Scenes configuration {} has an entry without a known type and a scene name: {}",
                                   file.string(), entry.dump());
                continue;
            }
            entries.push_back({*type, entry["sceneName"].template get<std::string>()});
        }
        return ScenesConfig(std::move(entries));
    }

    // The first entry's scene name for the type.
    std::optional<std::string> GetSceneNameOf(T type) const {
        for (const auto& entry : _typesToNames)
            if (entry.type == type) return entry.sceneName;
        return std::nullopt;
    }
    const std::vector<SceneTypeToName<T>>& TypesToNames() const { return _typesToNames; }

private:
    std::vector<SceneTypeToName<T>> _typesToNames;
};

}  // namespace Utils
