/*
 * Fixes the general scene-name table to ContextType keys, giving the contexts' configuration a
 * type of its own to be bound and injected by.
 */
#pragma once
// The context scenes' names, from assets/config/GameContextsConfig.json.
#include <filesystem>
#include <string_view>

#include "contracts/home/contexts/ContextType.h"
#include "home/contexts/ScenesConfig.h"

namespace Game::Contexts::Configs {

class GameContextsConfig final : public Utils::ScenesConfig<ContextController::ContextType> {
public:
    static constexpr std::string_view kAssetPath = "config/GameContextsConfig.json";

    using ScenesConfig::ScenesConfig;
    // Wraps a table that is already read, which is how Load turns the base's result into this
    // type.
    explicit GameContextsConfig(ScenesConfig config) : ScenesConfig(std::move(config)) {}

    static GameContextsConfig Load(const std::filesystem::path& assetsDir);
};

}  // namespace Game::Contexts::Configs
