/*
 * Builds the context list and its switching options from a JSON asset. Load turns each listed name
 * into a type, InstanceOf turns the type into a new context object, and the constructor fits the
 * default index to the result. The order of the list gives the contexts their indexes. An
 * unreadable file or a bad entry is logged, and the caller gets fewer contexts or none.
 */
#include "home/contexts/ContextControlSystemSettings.h"

#include <algorithm>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "home/contexts/ContextTypeNames.h"
#include "home/contexts/instances/EnergyContext.h"
#include "home/contexts/instances/HygieneContext.h"
#include "home/contexts/instances/MoodContext.h"
#include "home/contexts/instances/SatietyContext.h"

namespace Game::Contexts::ContextController {

// With three contexts, a default of 7 becomes 2 and -1 becomes 0; an empty list gives 0. The clamp
// reads the member, not the moved-from parameter, so _contextInstances must be declared before
// _defaultContext.
ContextControlSystemSettings::ContextControlSystemSettings(Instances contextInstances, bool isLooped,
                                                           int defaultContext, bool activateDefaultAutomatically)
    : _contextInstances(std::move(contextInstances)),
      _isLooped(isLooped),
      _defaultContext(std::clamp(defaultContext, 0, std::max(0, static_cast<int>(_contextInstances.size()) - 1))),
      _activateDefaultAutomatically(activateDefaultAutomatically) {}

// Null marks a type that has no context class here, and Load then skips the entry.
std::shared_ptr<ContextsInstances::ContextInstance> ContextControlSystemSettings::InstanceOf(ContextType type) {
    using namespace ContextsInstances;
    switch (type) {
        case ContextType::Mood: return std::make_shared<MoodContext>();
        case ContextType::Hygiene: return std::make_shared<HygieneContext>();
        case ContextType::Satiety: return std::make_shared<SatietyContext>();
        case ContextType::Energy: return std::make_shared<EnergyContext>();
        default: return nullptr;
    }
}

ContextControlSystemSettings ContextControlSystemSettings::Load(const std::filesystem::path& assetsDir) {
    const auto file = assetsDir / std::string(kAssetPath);
    std::ifstream in(file);
    // Parsing with exceptions off yields a discarded value on failure, so the single check below
    // covers a missing file, broken JSON and a root that is not an object.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error("Context settings {} cannot be read: no context can be opened", file.string());
        return {};
    }
    Instances instances;
    if (auto list = json.find("_contextInstances"); list != json.end() && list->is_array()) {
        for (const auto& entry : *list) {
            const auto type = entry.is_string() ? ContextTypeNames::FromName(entry.get<std::string>()) : std::nullopt;
            auto instance = type ? InstanceOf(*type) : nullptr;
            if (!instance) {
                engine::Log::Error("Context settings {}: {} is not a top-level context", file.string(), entry.dump());
                // Skipping closes the gap: if the second of three entries is bad, the third gets
                // index 1, and _defaultContext counts in the shortened list.
                continue;
            }
            instances.push_back(std::move(instance));
        }
    }
    try {
        // value() falls back to the default for an absent key but throws when a key holds the
        // wrong type, such as a string for _isLooped.
        return ContextControlSystemSettings(std::move(instances), json.value("_isLooped", false),
                                            json.value("_defaultContext", 0),
                                            json.value("_activateDefaultAutomatically", true));
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("Context settings {}: {}; the contexts are kept, the rest is default", file.string(),
                           e.what());
        return ContextControlSystemSettings(std::move(instances), false, 0, true);
    }
}

}  // namespace Game::Contexts::ContextController
