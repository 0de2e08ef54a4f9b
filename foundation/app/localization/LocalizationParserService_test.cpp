/*
 * Checks how two remotely configured phrase lists end up in the localization object, using an
 * in-memory config fake and a log capture. The fixture stores list A as the low priority one and
 * list B as the high priority one, runs the service once, and the tests then read texts back by
 * key and language. An unreadable list is expected to cost only its own phrases: it is logged and
 * the other list still applies.
 */
#include "foundation/app/localization/LocalizationParserService.h"

#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/async/SharedTask.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Services::Localization {
namespace {

using Json = nlohmann::ordered_json;

class FakeRemoteConfig final : public RemoteConfig::IRemoteConfigService {
public:
    // std::less<> lets find and contains take a string_view directly, without building a
    // std::string first.
    std::map<std::string, Json, std::less<>> values;
    engine::SharedTask<> InitializationAwaiter() override { return {}; }
    engine::Task<> Bootstrap() override { return engine::Task<>::CompletedTask(); }
    TirvelSdk::ParameterVariant GetValue(std::string_view key) const override {
        const auto it = values.find(key);
        return TirvelSdk::ParameterVariant(it == values.end() ? Json() : it->second);
    }
    bool HasValue(std::string_view key) const override { return values.contains(key); }
};

const std::string kHello = R"([{"Key": "hello", "Entries": [{"Language": "en", "Text": "Hello A"},
                                                           {"Language": "de", "Text": "Hallo A"}]}])";

class LocalizationParserServiceTest : public ::testing::Test {
protected:
    // The service is a temporary and is gone when this returns, so its phrases have to be in the
    // shared localization object, where Text reads them.
    void Bootstrap(Json low, Json high) {
        remote->values["_phrasesOverrideA"] = std::move(low);
        remote->values["_phrasesOverrideB"] = std::move(high);
        LocalizationParserService(remote, localization).Bootstrap();
    }
    std::string Text(const std::string& key, const std::string& language) {
        localization->SetCurrentLanguage(language);
        return localization->Get(key);
    }

    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<engine::Localization> localization =
        std::make_shared<engine::Localization>(std::filesystem::temp_directory_path() / "no-tables", "en");
    engine::Log::Capture log;
};

// Each list is passed as a Json string whose text is a JSON array, not as a Json array, so the
// service has to parse it.
TEST_F(LocalizationParserServiceTest, EmptyListsAddNothingAndLogNoError) {
    Bootstrap("[]", "[]");
    EXPECT_EQ(log.Count("error"), 0) << log.All();
    EXPECT_TRUE(log.Contains("Bootstrap called for LOCALIZATION"));
    EXPECT_FALSE(localization->HasKey("hello"));
}

// Overrides merge per language, not per key: "hello" in English is in both lists and B wins, while
// its German text is only in A and survives.
TEST_F(LocalizationParserServiceTest, TheHighPriorityListWinsAndUnknownKeysAreCreated) {
    Bootstrap(kHello, R"([{"Key": "hello", "Entries": [{"Language": "en", "Text": "Hello B"}]},
                          {"Key": "brand_new", "Entries": [{"Language": "en", "Text": "New"}]}])");
    EXPECT_EQ(Text("hello", "en"), "Hello B");
    EXPECT_EQ(Text("hello", "de"), "Hallo A");
    EXPECT_TRUE(localization->HasKey("brand_new"));
    EXPECT_EQ(Text("brand_new", "en"), "New");
    EXPECT_EQ(log.Count("error"), 0) << log.All();
}

TEST_F(LocalizationParserServiceTest, AnUnreadableLowListIsReportedAndTheHighListStillApplies) {
    struct Case {
        const char* name;
        Json low;
    };
    // The "null" text parses to a JSON null, whereas nullptr makes the configured value itself
    // null, so these two cases fail at different depths.
    const Case cases[] = {
        {"invalid JSON", "[{\"Key\": "}, {"JSON null", "null"}, {"nothing", nullptr},
        {"empty text", ""},           {"not a list", R"({"Key": "x"})"}, {"a malformed phrase", R"([{"Key": 3}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture of its own for each case keeps a message logged by an earlier case from
        // satisfying this one's checks.
        engine::Log::Capture caseLog;
        Bootstrap(c.low, kHello);
        EXPECT_TRUE(caseLog.Contains("Unable to parse low priority localization entities")) << caseLog.All();
        EXPECT_FALSE(caseLog.Contains("high priority"));
        EXPECT_EQ(Text("hello", "en"), "Hello A");
    }
    Bootstrap("[]", "not json");
    EXPECT_TRUE(log.Contains("Unable to parse high priority localization entities"));
}

}  // namespace
}  // namespace Services::Localization
