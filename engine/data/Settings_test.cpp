/*
 * Checks where Settings takes a value from and what it falls back to when that value is bad. The
 * file cases work in a temporary directory made by the fixture: they write settings.json, load it,
 * then look at the getters and the captured log. The other cases hand table and environment to the
 * constructor, where environment names carry no PET_SETTING_ prefix.
 */
#include "engine/data/Settings.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pet-settings-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so it needs a writable buffer, and dir_ can take
        // the path only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void Write(const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before a test calls Load.
        std::ofstream(dir_ / "settings.json", std::ios::binary) << text;
    }
    std::string Read() const {
        std::ifstream f(dir_ / "settings.json", std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }

    fs::path dir_;
};

// Create it before Settings::Load, which is where the process environment is read. Only the
// pointer is kept, so the name must outlive the object, as a string literal does.
struct ScopedEnv {
    ScopedEnv(const char* name, const char* value) : name(name) { setenv(name, value, 1); }
    ~ScopedEnv() { unsetenv(name); }
    const char* name;
};

TEST_F(SettingsFileTest, MissingFileIsCreatedWithTheOfflineDefaults) {
    const auto data = dir_ / "nested" / "data";
    Log::Capture log;
    const auto settings = Settings::Load(data);
    EXPECT_TRUE(fs::exists(data / "settings.json"));
    EXPECT_EQ(settings.GetString("studioBaseUrl", "offline"), "offline");
    EXPECT_EQ(log.All(), "");
    // The created file reads back as a valid, empty table.
    Log::Capture again;
    Settings::Load(data);
    EXPECT_EQ(again.All(), "");
}

TEST_F(SettingsFileTest, FileValuesAreTypedAndTheEnvironmentWins) {
    Write(R"({"studioBaseUrl": "https://file.example", "timeoutSeconds": 30, "volume": 0.5,
              "adsEnabled": true, "sdkKey": "from-file"})");
    ScopedEnv url("PET_SETTING_STUDIO_BASE_URL", "http://127.0.0.1:8080");
    ScopedEnv enabled("PET_SETTING_ADS_ENABLED", "false");
    ScopedEnv timeout("PET_SETTING_TIMEOUT_SECONDS", "5");
    const auto settings = Settings::Load(dir_);
    EXPECT_EQ(settings.GetString("studioBaseUrl"), "http://127.0.0.1:8080");
    EXPECT_FALSE(settings.GetBool("adsEnabled", true));
    EXPECT_EQ(settings.GetInt("timeoutSeconds"), 5);
    EXPECT_EQ(settings.GetFloat("volume"), 0.5f);
    EXPECT_EQ(settings.GetString("sdkKey"), "from-file");
    EXPECT_EQ(settings.GetString("absent", "dflt"), "dflt");
}

TEST_F(SettingsFileTest, BadFileGivesDefaultsInOneLineWithoutItsContent) {
    // In order: JSON cut off after a comma, valid JSON that is an array, bare text, and an empty
    // file, which counts as bad although a missing one does not.
    const std::vector<std::string> bad = {
        R"({"adToken": "s3cr3t-token", )",
        R"(["s3cr3t-token"])",
        "s3cr3t-token",
        "",
    };
    for (const auto& text : bad) {
        SCOPED_TRACE(text);
        Write(text);
        Log::Capture log;
        const auto settings = Settings::Load(dir_);
        EXPECT_EQ(settings.GetString("adToken", "none"), "none");
        EXPECT_EQ(log.Count("error") + log.Count("warning"), 1) << log.All();
        EXPECT_TRUE(log.Contains("settings.json")) << log.All();
        EXPECT_FALSE(log.Contains("s3cr3t")) << log.All();
        EXPECT_EQ(Read(), text);
    }
}

TEST(SettingsTest, WrongTypesGiveTheDefaultAndNameOnlyTheKey) {
    // The value of huge is 2^40 = 1099511627776, too large for a 32-bit int, so the default comes
    // back, not a truncated number. The number 1 is no bool in the table, though the text "1" is
    // one in the environment.
    const Settings settings(
        nlohmann::json{
            {"port", "s3cr3t"}, {"ratio", "s3cr3t"}, {"flag", 1}, {"name", 7}, {"huge", 1LL << 40}},
        {{"RETRIES", "s3cr3t"}, {"VERBOSE", "s3cr3t"}, {"SCALE", "1.5x"}});
    Log::Capture log;
    EXPECT_EQ(settings.GetInt("port", 80), 80);
    EXPECT_EQ(settings.GetFloat("ratio", 2.0f), 2.0f);
    EXPECT_TRUE(settings.GetBool("flag", true));
    EXPECT_EQ(settings.GetString("name", "n"), "n");
    EXPECT_EQ(settings.GetInt("huge", 1), 1);
    EXPECT_EQ(settings.GetInt("retries", 3), 3);
    EXPECT_FALSE(settings.GetBool("verbose", false));
    EXPECT_EQ(settings.GetFloat("scale", 1.0f), 1.0f);
    EXPECT_EQ(log.Count("warning"), 8) << log.All();
    EXPECT_TRUE(log.Contains("\"port\""));
    EXPECT_FALSE(log.Contains("s3cr3t")) << log.All();
}

TEST(SettingsTest, EnvironmentValuesParseByType) {
    const Settings settings({}, {{"A", "-12"}, {"B", "2.25"}, {"C", "YES"}, {"D", "0"}, {"E", " text "}});
    EXPECT_EQ(settings.GetInt("a"), -12);
    EXPECT_EQ(settings.GetFloat("b"), 2.25f);
    EXPECT_TRUE(settings.GetBool("c"));
    EXPECT_FALSE(settings.GetBool("d", true));
    EXPECT_EQ(settings.GetString("e"), " text ");
}

TEST(SettingsTest, KeysMapToUpperSnakeEnvironmentNames) {
    // An underscore goes before a capital that follows a lower-case letter or digit, and before
    // the last capital of a run when lower case follows, so HTTPTimeout gives HTTP_TIMEOUT. Runs
    // of separators shrink to one underscore and vanish at the ends. Both sdk-key and SDK_KEY
    // reach the same variable.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"studioBaseUrl", "PET_SETTING_STUDIO_BASE_URL"},
        {"ads.rewardedUnitId", "PET_SETTING_ADS_REWARDED_UNIT_ID"},
        {"already_snake", "PET_SETTING_ALREADY_SNAKE"},
        {"HTTPTimeout", "PET_SETTING_HTTP_TIMEOUT"},
        {"sdk-key", "PET_SETTING_SDK_KEY"},
        {"level2Url", "PET_SETTING_LEVEL2_URL"},
        {"SDK_KEY", "PET_SETTING_SDK_KEY"},
        {"_odd__key_", "PET_SETTING_ODD_KEY"},
    };
    for (const auto& [key, name] : cases) EXPECT_EQ(Settings::EnvironmentName(key), name) << key;
}

}  // namespace
}  // namespace engine
