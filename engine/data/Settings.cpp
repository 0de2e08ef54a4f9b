/*
 * Answers typed setting lookups from three sources in fixed order: the process environment, the
 * JSON object in the settings file, then the caller's default. Load() takes a snapshot of both
 * outer sources, and the getters read only that. A value of the wrong type or range logs a warning
 * and yields the default; a bad environment value does not fall back to the file.
 */
#include "engine/data/Settings.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace engine {
namespace {

constexpr std::string_view kPrefix = "PET_SETTING_";
constexpr const char* kFileName = "settings.json";

// Plain ASCII ranges keep the result independent of the locale. Bytes of non-ASCII UTF-8
// characters match none of the three tests, so EnvironmentName() treats them as separators.
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Accepts the text only if all of it is one number in range. "12px" fails because parsing stops
// before the end, " 12" and "+12" because from_chars skips neither spaces nor a plus sign, and
// empty text because it has no digits.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (IsUpper(c)) c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Names the key and the source but leaves out the value, which may be confidential.
void WrongType(std::string_view key, std::string_view source, std::string_view expected) {
    Log::Warning("setting \"{}\" from {} is not {}; using the default", key, source, expected);
}

Settings::Environment ProcessEnvironment() {
    Settings::Environment out;
    for (char** entry = environ; entry && *entry; ++entry) {
        std::string_view text(*entry);
        if (!text.starts_with(kPrefix)) continue;
        const auto eq = text.find('=');
        if (eq == std::string_view::npos) continue;
        // Stored without the prefix and split at the first '=', so values may contain more of
        // them: PET_SETTING_BASE_URL=a=b becomes BASE_URL with "a=b". An empty value is kept as a
        // set one.
        out.emplace(std::string(text.substr(kPrefix.size(), eq - kPrefix.size())),
                    std::string(text.substr(eq + 1)));
    }
    return out;
}

}  // namespace

// Anything but an object is replaced by an empty one, so lookups by key simply find nothing.
Settings::Settings(nlohmann::json table, Environment environment)
    : table_(table.is_object() ? std::move(table) : nlohmann::json::object()),
      environment_(std::move(environment)) {}

Settings Settings::Load(const std::filesystem::path& dataDirectory) {
    const std::filesystem::path file = dataDirectory / kFileName;
    const std::string name = file.string();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        // A failure here is not checked by itself: the file then cannot be opened either, and the
        // warning below covers both.
        std::filesystem::create_directories(dataDirectory, ec);
        std::ofstream out(file);
        out << "{}\n";
        if (!out) Log::Warning("could not create the settings file {}; using the defaults", name);
        return Settings(nlohmann::json::object(), ProcessEnvironment());
    }

    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    if (in.is_open()) text << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        Log::Error("could not read the settings file {}; using the defaults", name);
        return Settings(nlohmann::json::object(), ProcessEnvironment());
    }
    // The parser's message quotes the text, which may hold a token; report only where it broke.
    auto json = Json::TryParse(text.str());
    if (!json || !json->is_object()) {
        Log::Error("settings file {} is not a JSON object; using the defaults and leaving the file as it is",
                   name);
        return Settings(nlohmann::json::object(), ProcessEnvironment());
    }
    return Settings(std::move(*json), ProcessEnvironment());
}

// Turns a key into upper-case words joined by single underscores: "baseUrl" and "base.url" both
// give PET_SETTING_BASE_URL, so one variable overrides either spelling. In "HTTPPort" the second P
// follows a capital and precedes a small letter, which gives HTTP_PORT. Trailing underscores are
// dropped.
std::string Settings::EnvironmentName(std::string_view key) {
    std::string out(kPrefix);
    const std::size_t start = out.size();
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        const bool alnum = IsUpper(c) || IsLower(c) || IsDigit(c);
        const char prev = i > 0 ? key[i - 1] : '\0';
        const char next = i + 1 < key.size() ? key[i + 1] : '\0';
        // A word starts at a separator, at lower-to-upper ("baseUrl") and at the end of an acronym
        // ("HTTPPort").
        const bool wordStart =
            !alnum || (IsUpper(c) && (IsLower(prev) || IsDigit(prev) || (IsUpper(prev) && IsLower(next))));
        // No underscore directly after the prefix or after another one, so "--a..b" gives A_B.
        if (wordStart && out.size() > start && out.back() != '_') out += '_';
        if (alnum) out += IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
    }
    while (out.size() > start && out.back() == '_') out.pop_back();
    return out;
}

// Null means the variable is not set; an empty one is found and still overrides the file. The
// result points into environment_ and must not outlive this object.
const std::string* Settings::FromEnvironment(std::string_view key) const {
    const auto it = environment_.find(EnvironmentName(key).substr(kPrefix.size()));
    return it == environment_.end() ? nullptr : &it->second;
}

// The key is matched exactly and only at the top level, unlike the loose spelling of environment
// names.
const nlohmann::json* Settings::FromTable(std::string_view key) const {
    const auto it = table_.find(key);
    return it == table_.end() ? nullptr : &*it;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    if (const auto* env = FromEnvironment(key)) return *env;
    if (const auto* value = FromTable(key)) {
        if (value->is_string()) return value->get<std::string>();
        WrongType(key, kFileName, "a string");
    }
    return std::string(defaultValue);
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
    if (const auto* env = FromEnvironment(key)) {
        int parsed = 0;
        if (ParseNumber(*env, parsed)) return parsed;
        WrongType(key, "the environment", "an integer");
        return defaultValue;
    }
    if (const auto* value = FromTable(key)) {
        // Unsigned must be tested first, because is_number_integer() is true for unsigned values
        // too. 3000000000 enters this branch, exceeds the int maximum of 2147483647 and falls
        // through to the warning, as does 1.0, which is no JSON integer.
        if (value->is_number_unsigned()) {
            const auto n = value->get<std::uint64_t>();
            if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
        } else if (value->is_number_integer()) {
            const auto n = value->get<std::int64_t>();
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
                return static_cast<int>(n);
        }
        WrongType(key, kFileName, "an integer");
    }
    return defaultValue;
}

float Settings::GetFloat(std::string_view key, float defaultValue) const {
    if (const auto* env = FromEnvironment(key)) {
        float parsed = 0;
        if (ParseNumber(*env, parsed)) return parsed;
        WrongType(key, "the environment", "a number");
        return defaultValue;
    }
    if (const auto* value = FromTable(key)) {
        // Integers are accepted too, so 2 in the file reads as 2.0f.
        if (value->is_number()) return value->get<float>();
        WrongType(key, kFileName, "a number");
    }
    return defaultValue;
}

bool Settings::GetBool(std::string_view key, bool defaultValue) const {
    if (const auto* env = FromEnvironment(key)) {
        // The environment holds only text, so several spellings count in any case: "Yes" is true,
        // while "on" warns and gives the default. The file must hold a real JSON boolean; 1 is
        // rejected there.
        const std::string text = Lower(*env);
        if (text == "true" || text == "1" || text == "yes") return true;
        if (text == "false" || text == "0" || text == "no") return false;
        WrongType(key, "the environment", "a boolean");
        return defaultValue;
    }
    if (const auto* value = FromTable(key)) {
        if (value->is_boolean()) return value->get<bool>();
        WrongType(key, kFileName, "a boolean");
    }
    return defaultValue;
}

}  // namespace engine
