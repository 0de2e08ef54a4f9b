#pragma once
// The home scene's contexts in switching order, from assets/config/ContextControlSystemSettings.json:
// {"_contextInstances": ["Mood", ...], "_isLooped": false, "_defaultContext": 0,
//  "_activateDefaultAutomatically": true}.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "home/contexts/instances/ContextInstance.h"

namespace Game::Contexts::ContextController {

class ContextControlSystemSettings {
public:
    static constexpr std::string_view kAssetPath = "config/ContextControlSystemSettings.json";
    using Instances = std::vector<std::shared_ptr<ContextsInstances::ContextInstance>>;

    ContextControlSystemSettings() = default;
    // The default index is clamped into the list.
    ContextControlSystemSettings(Instances contextInstances, bool isLooped, int defaultContext,
                                 bool activateDefaultAutomatically);
    // A missing or malformed file, or an unknown context name, is logged; what was read stays.
    static ContextControlSystemSettings Load(const std::filesystem::path& assetsDir);
    // The instance of one of the four top-level contexts; null for any other.
    static std::shared_ptr<ContextsInstances::ContextInstance> InstanceOf(ContextType type);

    bool IsLooped() const { return _isLooped; }
    const Instances& ContextInstances() const { return _contextInstances; }
    int DefaultContext() const { return _defaultContext; }
    bool ActivateDefaultAutomatically() const { return _activateDefaultAutomatically; }

private:
    Instances _contextInstances;
    bool _isLooped = false;
    int _defaultContext = 0;
    bool _activateDefaultAutomatically = true;
};

}  // namespace Game::Contexts::ContextController
