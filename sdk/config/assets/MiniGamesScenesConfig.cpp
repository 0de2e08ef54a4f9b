/*
 * Reads the asset's list into pairs of type and scene name, and searches them in file order.
 */
#include "sdk/config/assets/MiniGamesScenesConfig.h"

#include "engine/core/Log.h"
#include "sdk/config/ConfigFile.h"

namespace Configs {

MiniGamesScenesConfig MiniGamesScenesConfig::Load(const std::filesystem::path& file) {
    const auto json = ConfigFile::ReadObject(file);
    // Nothing is logged here: the test expects a single error for an empty file, and ReadObject
    // reports it.
    if (!json) return {};
    std::vector<std::pair<MiniGameSceneType, std::string>> typesToNames;
    const auto it = json->find("_typesToNames");
    if (it == json->end() || !it->is_array()) {
        engine::Log::Error("Configuration file {} has no \"_typesToNames\" list", file.string());
        return {};
    }
    for (const auto& entry : *it) {
        const auto type = entry.is_object() ? entry.find("type") : entry.end();
        const auto name = entry.is_object() ? entry.find("sceneName") : entry.end();
        // For an entry that is no object both iterators are end(), so these checks must stay ahead
        // of the dereferences.
        if (!entry.is_object() || type == entry.end() || !type->is_number_integer() || name == entry.end() ||
            !name->is_string()) {
            engine::Log::Error("Configuration file {} has an entry without a type number and a scene name",
                               file.string());
            // Stops rather than skips: of a good, a bad and another good entry, just the first is
            // kept.
            break;
        }
        // The cast does not check the number, so types without an enumerator are stored too.
        typesToNames.emplace_back(static_cast<MiniGameSceneType>(type->get<int>()), name->get<std::string>());
    }
    return MiniGamesScenesConfig(std::move(typesToNames));
}

std::string MiniGamesScenesConfig::GetSceneNameOf(MiniGameSceneType type) const {
    for (const auto& [entryType, name] : _typesToNames)
        if (entryType == type) return name;
    engine::Log::Error("No scene is configured for mini-game scene type {}", static_cast<int>(type));
    return {};
}

}  // namespace Configs
