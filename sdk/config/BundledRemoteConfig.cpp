#include "sdk/config/BundledRemoteConfig.h"

#include "sdk/config/ConfigFile.h"

namespace Configs::RemoteConfig {

BundledRemoteConfig BundledRemoteConfig::Load(const std::filesystem::path& file) {
    BundledRemoteConfig config;
    config.document_ = ConfigFile::ReadObject(file);
    return config;
}

}  // namespace Configs::RemoteConfig
