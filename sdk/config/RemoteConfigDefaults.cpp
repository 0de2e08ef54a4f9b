#include "sdk/config/RemoteConfigDefaults.h"

#include "sdk/config/ConfigFile.h"

namespace Configs::RemoteConfig {

RemoteConfigDefaults::RemoteConfigDefaults(nlohmann::ordered_json table) {
    if (table.is_object()) table_ = std::move(table);
}

RemoteConfigDefaults RemoteConfigDefaults::Load(const std::filesystem::path& file) {
    auto table = ConfigFile::ReadObject(file);
    return table ? RemoteConfigDefaults(std::move(*table)) : RemoteConfigDefaults();
}

TirvelSdk::ParameterVariant RemoteConfigDefaults::GetValue(std::string_view key) const {
    const auto it = table_.find(key);
    if (it == table_.end()) return TirvelSdk::ParameterVariant();
    return TirvelSdk::ParameterVariant(TirvelSdk::ParameterVariant(*it).StringValue());
}

}  // namespace Configs::RemoteConfig
