#include "sdk/config/ConfigFile.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace Configs::ConfigFile {

std::optional<nlohmann::ordered_json> ReadObject(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("Configuration file {} cannot be opened", file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string reason;
    auto json = engine::Json::TryParseOrdered(text.str(), &reason);
    if (!json) {
        engine::Log::Error("Configuration file {} is not valid JSON: {}", file.string(), reason);
        return std::nullopt;
    }
    if (!json->is_object()) {
        engine::Log::Error("Configuration file {} does not hold a JSON object", file.string());
        return std::nullopt;
    }
    return json;
}

}  // namespace Configs::ConfigFile
