/*
 * Reads the scene names through the base class's loader, handing it FromName to turn the names in
 * the file into context types.
 */
#include "home/contexts/GameContextsConfig.h"

#include <string>

#include "home/contexts/ContextTypeNames.h"

namespace Game::Contexts::Configs {

GameContextsConfig GameContextsConfig::Load(const std::filesystem::path& assetsDir) {
    return GameContextsConfig(ScenesConfig::Load(assetsDir / std::string(kAssetPath),
                                                 &ContextController::ContextTypeNames::FromName));
}

}  // namespace Game::Contexts::Configs
