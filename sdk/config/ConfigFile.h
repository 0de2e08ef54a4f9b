#pragma once
// Configuration assets are JSON files under the asset directory, read once at start.
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

namespace Configs::ConfigFile {

// The file's JSON object, members in file order; nullopt after one logged error when the file is
// missing, unreadable or not a JSON object.
std::optional<nlohmann::ordered_json> ReadObject(const std::filesystem::path& file);

}  // namespace Configs::ConfigFile
