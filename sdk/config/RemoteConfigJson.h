#pragma once
// Reading JSON-valued keys. A value that cannot be read never stops the caller: it logs one error naming
// the key and the caller goes on with its fallback (an empty list, or the value it had before).
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/data/Json.h"
#include "engine/data/JsonError.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig {

// nullopt both for nothing to read (empty text or null, the text of a default with no value) and for
// unreadable text; only the latter sets `error`.
template <class T>
std::optional<T> TryParseJson(std::string_view text, std::string* error = nullptr) {
    if (error) error->clear();
    std::string reason;
    const auto json = engine::Json::TryParse(text, &reason);
    if (!json) {
        if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
        if (error) *error = reason;
        return std::nullopt;
    }
    if (json->is_null()) return std::nullopt;
    try {
        T out{};
        Data::JsonFields::Read(*json, out);
        return out;
    } catch (const engine::JsonError& e) {
        if (error) *error = e.what();
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

void LogUnreadableValue(std::string_view key, std::string_view reason);

template <class T>
T ParseJsonOr(std::string_view key, std::string_view text, T fallback) {
    std::string error;
    if (auto parsed = TryParseJson<T>(text, &error)) return std::move(*parsed);
    if (!error.empty()) LogUnreadableValue(key, error);
    return fallback;
}

// The usual read of a JSON-valued key: its text through ParseJsonOr.
template <class T>
T ReadJsonOr(const Services::RemoteConfig::IRemoteConfigService& service, std::string_view key, T fallback) {
    return ParseJsonOr(key, service.GetValue(key).StringValue(), std::move(fallback));
}

}  // namespace Configs::RemoteConfig
