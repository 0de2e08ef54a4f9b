/*
 * Checks the collected device properties through the started SDK, and the two static helpers
 * directly. The fixture hands fakes for the app and device to an SdkTestRun, the SDK is started,
 * and the tests read the results through the static Tirvel calls. The geolocation address has to
 * be set before the start, while the device fake can also be changed afterwards, since the fixture
 * keeps a pointer to it. Where a lookup is wanted, a scripted StudioTestServer answers it.
 */
#include "sdk/studio/DeviceProps.h"

#include <regex>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/IAppInfo.h"
#include "engine/platform/IDeviceInfo.h"
#include "sdk/studio/Storage.h"
#include "sdk/testing/SdkTestRun.h"
#include "sdk/testing/StudioTestServer.h"

namespace TirvelSdk {
namespace {

using Json = nlohmann::ordered_json;
using Testing::StudioTestServer;
using Reply = StudioTestServer::Reply;

class FakeAppInfo final : public engine::IAppInfo {
public:
    std::string Version() const override { return "1.4.2"; }
    std::string PackageId() const override { return "pet.test"; }
    std::filesystem::path DataDirectory() const override { return {}; }
    std::string DeviceUniqueId() const override { return "device-unique"; }
};

// The three fields can be set per test. OsName says "linux", yet the os property is expected to be
// "android", which shows that it is not read from here. The 1280-pixel side makes the device type
// "phone".
class FakeDeviceInfo final : public engine::IDeviceInfo {
public:
    bool failVendor = false;
    std::string locale = "en-US";
    std::string advertisingId;
    std::string Model() const override { return "Desk"; }
    std::string Manufacturer() const override {
        if (failVendor) throw std::runtime_error("no build information");
        return "Studio";
    }
    std::string OsName() const override { return "linux"; }
    std::string OsVersion() const override { return "6.1"; }
    std::string Locale() const override { return locale; }
    engine::DisplayMetrics Display() const override { return {1280, 720, 96, 0.6f}; }
    std::string AdvertisingId() const override { return advertisingId; }
};

TEST(DeviceTypeTest, OnlyAnEightHundredPixelSideWithALargeDiagonalIsATablet) {
    struct Case {
        int w, h;
        float dpi;
        const char* type;
    };
    // 1280 by 800 is no tablet because the longer side counts, and 801 misses by one pixel. The
    // rows with a dpi of 0 must be answered before the division.
    const Case cases[] = {
        {800, 480, 100, "tablet"},  // 9.33 inches
        {480, 800, 100, "tablet"},  {800, 480, 160, "phone"},   // 5.83 inches
        {1280, 800, 100, "phone"},  {1280, 800, 320, "phone"},  {801, 480, 100, "phone"},
        {800, 480, 0, "phone"},     {0, 0, 0, "phone"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceProps::DeviceType(c.w, c.h, c.dpi), c.type) << c.w << "x" << c.h << " at " << c.dpi;
}

class DevicePropsTest : public ::testing::Test {
protected:
    DevicePropsTest() {
        run.options.appInfo = std::make_shared<FakeAppInfo>();
        run.options.deviceInfo = deviceInfo;
    }
    // Shared with the SDK through the options, so a test can change the device's answers after the
    // start.
    std::shared_ptr<FakeDeviceInfo> deviceInfo = std::make_shared<FakeDeviceInfo>();
    Testing::SdkTestRun run;
};

TEST_F(DevicePropsTest, CollectsEveryPropertyInItsFixedOrder) {
    // The unusual case shows that the language is lowered and the country is left as it came.
    deviceInfo->locale = "DE-at";
    run.StartInitialized();
    Tirvel::SetAttributionIdGetter([] { return std::string("attribution-id"); });
    const Json props = Tirvel::DeviceProps().GetPropsDictionary();
    std::vector<std::string> keys;
    for (const auto& [key, value] : props.items()) keys.push_back(key);
    // The order can be compared because ordered_json keeps insertion order; a plain nlohmann::json
    // would sort the keys by name.
    EXPECT_EQ(keys, (std::vector<std::string>{"app_version", "device_type", "device_vendor", "os", "os_version",
                                              "idfa", "idfv", "idft", "atid", "device_country", "device_locale",
                                              "geo_city", "geo_country"}));
    EXPECT_EQ(props["app_version"], "1.4.2");
    EXPECT_EQ(props["device_type"], "phone");
    EXPECT_EQ(props["device_vendor"], "Studio");
    EXPECT_EQ(props["os"], "android");
    EXPECT_EQ(props["idfv"], "device-unique");
    EXPECT_EQ(props["atid"], "attribution-id");
    EXPECT_EQ(props["device_locale"], "de");
    EXPECT_EQ(props["device_country"], "at");
    EXPECT_TRUE(props["idfa"].is_null());
    EXPECT_TRUE(props["geo_city"].is_null());
}

TEST_F(DevicePropsTest, APropertyThatCannotBeCollectedStaysNullAndTheSdkStillStarts) {
    deviceInfo->failVendor = true;
    engine::Log::Capture log;
    run.StartInitialized();
    EXPECT_TRUE(Tirvel::IsInitialized());
    EXPECT_FALSE(Tirvel::DeviceProps().GetDeviceVendor().has_value());
    EXPECT_TRUE(log.Contains("\"device_vendor\" could not be collected"));

    // No sources at all: everything but the fixed and stored values is null.
    Testing::SdkTestRun bare;
    // The stored idft and the fixed os need no source, so they are present here, and atid is an
    // empty string because no getter is set.
    bare.StartInitialized();
    const Json props = Tirvel::DeviceProps().GetPropsDictionary();
    EXPECT_EQ(props.size(), 13u);
    EXPECT_TRUE(props["app_version"].is_null());
    EXPECT_TRUE(props["device_type"].is_null());
    EXPECT_EQ(props["os"], "android");
    EXPECT_TRUE(props["idft"].is_string());
    EXPECT_EQ(props["atid"], "");
}

TEST_F(DevicePropsTest, TheInstallIdIsMadeOnceAndKeptAcrossRestarts) {
    run.StartInitialized();
    const std::string id = Tirvel::DeviceProps().GetIDFT().value();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"))) << id;
    // An id made anew at either restart would break the comparison below, so it has to come from
    // Storage.
    run.Restart();
    run.Restart();
    EXPECT_EQ(Tirvel::DeviceProps().GetIDFT(), id);
    EXPECT_NE(DeviceProps::NewInstallId(), DeviceProps::NewInstallId());
}

TEST_F(DevicePropsTest, TheAdvertisingIdIsAskedForAgainWhileItIsEmpty) {
    run.StartInitialized();
    EXPECT_FALSE(Tirvel::DeviceProps().GetIDFA());
    deviceInfo->advertisingId = "ad-id";
    // GetPropsDictionary goes through GetIDFA, which asks the fake again because the kept value is
    // still null.
    EXPECT_EQ(Tirvel::DeviceProps().GetPropsDictionary()["idfa"], "ad-id");
}

TEST_F(DevicePropsTest, TheGeolocationLookupTakesOnlyShortTexts) {
    StudioTestServer server;
    run.options.geolocationAddress = server.Address();
    struct Case {
        const char* name;
        Reply reply;
        Json country, city;
    };
    // 49 is a number and 300 letters exceed the limit of 64, so ShortText gives null for both.
    // Status 500 and the array make the request itself throw, which CollectGeo logs below error
    // level.
    const Case cases[] = {
        {"answer", Reply::Json(R"({"countryCode": "DE", "city": "Berlin"})").Open(), "DE", "Berlin"},
        {"long and odd values",
         Reply::Json(R"({"countryCode": 49, "city": ")" + std::string(300, 'x') + "\"}").Open(), nullptr, nullptr},
        {"server error", Reply::Status(500).Open(), nullptr, nullptr},
        {"an array", Reply::Json("[]").Open(), nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Script("GET", "/json", c.reply);
        engine::Log::Capture log;
        run.StartInitialized();
        EXPECT_TRUE(Tirvel::IsInitialized());
        const Json props = Tirvel::DeviceProps().GetPropsDictionary();
        EXPECT_EQ(props["geo_country"], c.country);
        EXPECT_EQ(props["geo_city"], c.city);
        EXPECT_EQ(log.Count("error"), 0) << log.All();
    }
    // One request for each of the four cases: a failed lookup is not retried.
    EXPECT_EQ(server.Count("GET", "/json"), 4);
}

// The first call hangs in the geolocation lookup, so the second arrives while it is in progress
// and must return without waiting for it or replacing the token. After Release the first finishes
// with "one"; the third call then meets an initialized SDK.
TEST_F(DevicePropsTest, TheSecondInitializeWarnsAndChangesNothing) {
    StudioTestServer server;
    server.Script("GET", "/json", Reply::Hang().Open());  // keeps the first call in progress
    run.options.geolocationAddress = server.Address();
    run.Start();
    engine::Log::Capture log;
    auto first = Tirvel::Initialize("one");
    auto second = Tirvel::Initialize("two");
    EXPECT_TRUE(log.Contains("Initialization already in progress"));
    run.Await(std::move(second));
    EXPECT_FALSE(Tirvel::IsInitialized());
    server.Release();
    run.Await(std::move(first));
    EXPECT_EQ(Tirvel::Token(), "one");
    run.Await(Tirvel::Initialize("three"));
    EXPECT_TRUE(log.Contains("SDK already initialized"));
    EXPECT_EQ(Tirvel::Token(), "one");
}

}  // namespace
}  // namespace TirvelSdk
