#include "sdk/studio/UserProps.h"

#include <gtest/gtest.h>

#include "sdk/studio/Storage.h"
#include "sdk/testing/SdkTestRun.h"

namespace TirvelSdk {
namespace {

using Json = nlohmann::ordered_json;

class UserPropsTest : public ::testing::Test {
protected:
    UserPropsTest() { run.StartInitialized(); }
    std::string Stored(std::string_view key) { return run.Store().GetString(Storage::GetKey(key)); }

    Testing::SdkTestRun run;
};

TEST_F(UserPropsTest, ABurstOfChangesIsWrittenOnceAfterTheLast) {
    UserProps& user = Tirvel::UserProps();
    for (int i = 0; i < 5; ++i) {
        user.SetUserProperty("p" + std::to_string(i), i);
        run.App().Seconds(0.02);
    }
    EXPECT_EQ(Stored("USER_PROPERTIES"), "");
    run.App().Seconds(0.25);
    EXPECT_EQ(Json::parse(Stored("USER_PROPERTIES")), Json::parse(R"({"p0":0,"p1":1,"p2":2,"p3":3,"p4":4})"));
}

TEST_F(UserPropsTest, PropertiesAndCountersSurviveARestartEvenWhenTheWriteWasStillWaiting) {
    Tirvel::UserProps().SetUserProperty("name", "Rex");
    Tirvel::UserProps().TrackEvent("feed");
    Tirvel::UserProps().TrackEvent("feed");
    EXPECT_EQ(Tirvel::UserProps().EventCounters().at("feed"), 2);
    run.Restart();  // well within 200 ms
    EXPECT_EQ(Tirvel::UserProps().UserProperties(), Json::parse(R"({"name": "Rex"})"));
    EXPECT_EQ(Tirvel::UserProps().EventCounters().at("feed"), 2);
}

TEST_F(UserPropsTest, UnreadableStoredEntriesStartEmpty) {
    run.Stop();
    run.Store().SetString(Storage::GetKey("USER_PROPERTIES"), "{not json");
    run.Store().SetString(Storage::GetKey("EVENT_COUNTERS"), R"({"feed": "many", "pet": 3, "bad": -1})");
    run.StartInitialized();
    EXPECT_TRUE(Tirvel::UserProps().UserProperties().empty());
    EXPECT_EQ(Tirvel::UserProps().EventCounters(), (UserProps::Counters{{"pet", 3}}));
}

}  // namespace
}  // namespace TirvelSdk
