/*
 * Checks phrase lookup against small JSON tables in a temporary directory, and token replacement
 * against a list of cases. The fixture writes the tables before each test and deletes them
 * afterwards. Each lookup test builds its own Localization, so cached tables and reported keys do
 * not carry over.
 */
#include "engine/platform/Localization.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        // The process id keeps test processes that run side by side out of each other's directory.
        dir = fs::temp_directory_path() / ("pet-localization-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        Write("en",
              R"({"hello": "Hello", "coins": "{0} coins of {1}", "greet": "Hi {name}!", "only_en": "E"})");
        // This table lacks "only_en", which forces the fallback, and its "count" is a number,
        // which the loader skips. The "xx" table below is deliberately not JSON.
        Write("de", R"({"hello": "Hallo", "coins": "{0} Münzen", "count": 3})");
        Write("xx", "{not json");
    }
    ~LocalizationTest() override { fs::remove_all(dir); }
    void Write(const std::string& language, const std::string& text) {
        std::ofstream(dir / (language + ".json")) << text;
    }

    fs::path dir;
};

TEST_F(LocalizationTest, LooksUpCurrentThenFallbackLanguage) {
    Localization loc(dir, "de");
    int changes = 0;
    loc.OnLanguageChanged.Add([&] { ++changes; });
    EXPECT_EQ(loc.Get("hello"), "Hallo");
    EXPECT_EQ(loc.Get("only_en"), "E");
    EXPECT_EQ(loc.Get("coins", {"5"}), "5 Münzen");
    loc.SetCurrentLanguage("en");
    // The second call changes nothing, so the listener must have run only once.
    loc.SetCurrentLanguage("en");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(loc.Get("hello"), "Hello");
    // Naming the type selects the overload for named tokens.
    EXPECT_EQ(loc.Get("greet", LocalizationTokens{{"name", "Bo"}}), "Hi Bo!");
}

TEST_F(LocalizationTest, MissingKeyGivesTheKeyAndLogsOnce) {
    Localization loc(dir, "en");
    // Capturing starts before the first lookup, because only that one logs; the second returns the
    // key silently.
    Log::Capture log;
    EXPECT_EQ(loc.Get("no_such_key"), "no_such_key");
    EXPECT_EQ(loc.Get("no_such_key"), "no_such_key");
    EXPECT_EQ(log.Count("warning"), 1);
    EXPECT_TRUE(log.Contains("no_such_key"));
    EXPECT_FALSE(loc.HasKey("no_such_key"));
}

TEST_F(LocalizationTest, KeysAndTextsAddedAtRunTime) {
    Localization loc(dir, "de");
    loc.AddKey("new_key");
    // The key exists although it has no text yet.
    EXPECT_TRUE(loc.HasKey("new_key"));
    loc.SetText("new_key", "de", "Neu");
    loc.SetText("new_key", "en", "New");
    // Setting a text before the table is read must not be undone by reading it.
    loc.SetText("hello", "fr", "Bonjour");
    EXPECT_EQ(loc.Get("new_key"), "Neu");
    loc.SetCurrentLanguage("fr");
    EXPECT_EQ(loc.Get("hello"), "Bonjour");
    // The "fr" table holds only "hello", so this text comes from the default fallback, "en".
    EXPECT_EQ(loc.Get("new_key"), "New");
}

TEST_F(LocalizationTest, BrokenOrMissingTableFallsBackWithALog) {
    Log::Capture log;
    Localization broken(dir, "xx");
    // The "xx" table fails to parse and stays empty, so the text comes from "en".
    EXPECT_EQ(broken.Get("hello"), "Hello");
    // With "zz" as its own fallback there is no other table to try, and the key itself comes back.
    Localization missing(dir, "zz", "zz");
    EXPECT_EQ(missing.Get("hello"), "hello");
    EXPECT_GE(log.Count("error"), 1);
    EXPECT_GE(log.Count("warning"), 1);
}

TEST(LocalizationTokens, ReplacesPositionalNamedAndFormattedTokens) {
    struct Case {
        const char* text;
        std::vector<std::string> args;
        LocalizationTokens named;
        const char* expected;
    };
    // The cases cover repeated and reordered positions, padding with a sign, a value that is not a
    // number, an index past the arguments, an unknown name, escaped braces, an unclosed brace and
    // empty text.
    const std::vector<Case> cases = {
        {"{0}/{1}", {"3", "10"}, {}, "3/10"},
        {"{0} / {1}", {"3", "10"}, {}, "3 / 10"},
        {"{1}{0}{1}", {"a", "b"}, {}, "bab"},
        {"{0:00}:{1:00}", {"5", "42"}, {}, "05:42"},
        {"{0:00}", {"-5"}, {}, "-05"},
        {"{0:00}", {"abc"}, {}, "abc"},
        {"{0}...", {"Loading"}, {}, "Loading..."},
        {"{2} stays", {"a"}, {}, "{2} stays"},
        {"{name} and {other}", {}, {{"name", "N"}}, "N and {other}"},
        {"{{0}} is literal", {"x"}, {}, "{0} is literal"},
        {"open { brace", {"x"}, {}, "open { brace"},
        {"", {"x"}, {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ILocalization::ReplaceTokens(c.text, c.args, c.named), c.expected) << c.text;
}

}  // namespace
}  // namespace engine
