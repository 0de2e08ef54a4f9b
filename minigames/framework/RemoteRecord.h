#pragma once
// A game's record from the remote configuration. A game cannot run without one, so a value that does not
// parse falls back to the key's built-in record (R::DefaultFor) with a warning naming the key, and a key
// without one to a record of zeros.
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "sdk/config/RemoteConfigJson.h"

namespace Game::Services::MiniGames {

template <class R>
R ReadRemoteRecord(const ::Services::RemoteConfig::IRemoteConfigService& remoteConfig, std::string_view key) {
    std::string reason;
    try {
        if (auto parsed =
                Configs::RemoteConfig::TryParseJson<R>(remoteConfig.GetValue(key).StringValue(), &reason))
            return *parsed;
        if (reason.empty()) reason = "no value";
    } catch (const std::exception& e) {
        reason = e.what();
    }
    if (auto fallback = R::DefaultFor(key)) {
        engine::Log::Warning("Mini-game record \"{}\" cannot be read ({}); using its built-in value", key,
                             reason);
        return *fallback;
    }
    engine::Log::Warning(
        "Mini-game record \"{}\" cannot be read ({}) and has no built-in value; it counts nothing", key,
        reason);
    return R{};
}

}  // namespace Game::Services::MiniGames
