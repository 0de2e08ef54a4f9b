/*
 * Reports text that ParseJsonOr could not read, as one error line with key and reason.
 */
#include "sdk/config/RemoteConfigJson.h"

#include "engine/core/Log.h"

namespace Configs::RemoteConfig {

void LogUnreadableValue(std::string_view key, std::string_view reason) {
    engine::Log::Error("Remote config value \"{}\" cannot be read, using the fallback: {}", key, reason);
}

}  // namespace Configs::RemoteConfig
