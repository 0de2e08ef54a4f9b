#pragma once
// Per-deployment settings (studio base URLs, SDK keys and tokens, ad unit ids): a flat JSON object in
// "<data dir>/settings.json", overridden by environment variables PET_SETTING_<UPPER_SNAKE_KEY>
// ("studioBaseUrl" -> PET_SETTING_STUDIO_BASE_URL). The defaults are an empty table: everything offline.
// Values can be secrets, so nothing here ever logs a value; log lines name only files and keys.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace engine {

class Settings {
public:
    using Environment = std::unordered_map<std::string, std::string>;  // UPPER_SNAKE_KEY -> text

    // Reads the file (writing an empty one when missing) and takes the PET_SETTING_* variables from the
    // process environment. A file that cannot be read or is not a JSON object is logged in one line and
    // left untouched; the defaults are used instead.
    static Settings Load(const std::filesystem::path& dataDirectory);

    explicit Settings(nlohmann::json table = nlohmann::json::object(), Environment environment = {});

    static std::string EnvironmentName(std::string_view key);

    // The environment wins over the file. A value of the wrong type gives the default and a warning
    // naming the key.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;  // env: true/false, 1/0, yes/no

private:
    const std::string* FromEnvironment(std::string_view key) const;
    const nlohmann::json* FromTable(std::string_view key) const;

    nlohmann::json table_;
    Environment environment_;
};

}  // namespace engine
