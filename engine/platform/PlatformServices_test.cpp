/*
 * Runs the desktop services, mostly as the factory builds them, against a temporary store and
 * phrase tables. The fixture supplies the directory, the store and a test app whose clock the
 * services share. Now turns a task that finishes at once into a plain value, so the tests need no
 * event loop for it. Settings passed to Create choose the simulated behaviour, such as being
 * offline or having push enabled.
 */
#include "engine/platform/PlatformServices.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "engine/data/Settings.h"
#include "engine/platform/DesktopDeviceInfo.h"
#include "engine/platform/DesktopNetworkReachability.h"
#include "engine/platform/DesktopPermissions.h"
#include "engine/platform/DesktopPushMessaging.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Writes the awaited value through the pointer, which lets a plain function see whether the task
// has finished.
template <class T>
Task<> Store(Task<T> task, std::optional<T>* out) {
    *out = co_await task;
}

// The desktop answers at once, so the result is there when the call returns.
template <class T>
T Now(Task<T> task) {
    // Being optional, it tells a pending task from a finished one, and T needs no default
    // constructor.
    std::optional<T> out;
    Store(std::move(task), &out).Forget();
    if (!out) throw std::logic_error("the task did not complete at once");
    return *out;
}

class PlatformTest : public ::testing::Test {
protected:
    PlatformTest() {
        dir = fs::temp_directory_path() / ("pet-platform-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left, so the store starts
        // empty.
        fs::remove_all(dir);
        fs::create_directories(dir / "localization");
        std::ofstream(dir / "localization" / "en.json") << R"({"hello": "Hello"})";
        std::ofstream(dir / "localization" / "de.json") << R"({"hello": "Hallo"})";
        store = std::make_shared<KeyValueStore>(KeyValueStore::Open(dir / "store.db"));
    }
    ~PlatformTest() override {
        // Lets go of the store before its file is deleted; the members would otherwise be
        // destroyed only after this body.
        store.reset();
        fs::remove_all(dir);
    }
    PlatformServices Create(const Settings& settings) {
        // The options are given by position: data directory, phrase directory, clock. The windowed
        // flag keeps its default, false.
        return CreateDesktopPlatform(settings, store, {dir, dir / "localization", t.app().ClockPtr()});
    }

    testing::TestApp t;
    fs::path dir;
    std::shared_ptr<KeyValueStore> store;
};

TEST_F(PlatformTest, PersistentIdsAreStableAcrossReopenAndDistinct) {
    std::string advertising, device, instance;
    {
        // The inner scope destroys the services, so none of them can still hold the store when it
        // is closed and reopened below.
        auto p = Create(Settings());
        advertising = p.deviceInfo->AdvertisingId();
        device = p.appInfo->DeviceUniqueId();
        instance = p.analytics->AppInstanceId();
        // A UUID in text form has 32 hex digits and 4 hyphens, 36 characters in all.
        EXPECT_EQ(advertising.size(), 36u);
        EXPECT_NE(advertising, device);
        EXPECT_NE(device, instance);
    }
    store.reset();
    store = std::make_shared<KeyValueStore>(KeyValueStore::Open(dir / "store.db"));
    auto p = Create(Settings());
    // The store was opened anew from the same file, so equal ids show that they were saved and not
    // merely kept in memory.
    EXPECT_EQ(p.deviceInfo->AdvertisingId(), advertising);
    EXPECT_EQ(p.appInfo->DeviceUniqueId(), device);
    EXPECT_EQ(p.analytics->AppInstanceId(), instance);
}

TEST_F(PlatformTest, ReachabilityFollowsTheSettingAndSwitches) {
    EXPECT_EQ(Create(Settings()).reachability->GetReachability(), NetworkReachability::ViaLocalArea);
    auto offline = Create(Settings(nlohmann::json{{"network.offline", true}}));
    EXPECT_FALSE(offline.reachability->IsReachable());

    DesktopNetworkReachability r{Settings()};
    std::vector<NetworkReachability> seen;
    r.OnChanged.Add([&](NetworkReachability n) { seen.push_back(n); });
    // Three calls follow but only two changes are expected: repeating NotReachable must not notify
    // again.
    r.SetReachability(NetworkReachability::NotReachable);
    r.SetReachability(NetworkReachability::NotReachable);
    r.SetReachability(NetworkReachability::ViaCarrier);
    EXPECT_TRUE(r.IsReachable());
    EXPECT_EQ(seen, (std::vector<NetworkReachability>{NetworkReachability::NotReachable,
                                                      NetworkReachability::ViaCarrier}));
}

TEST_F(PlatformTest, MicrophoneGrantedUnlessDenialIsSimulated) {
    struct Case {
        const char* setting;
        PermissionStatus before;
        PermissionStatus answer;
    };
    // In the last case the status reads as plain Denied until the user is asked. The request then
    // gives DeniedNeverAskAgain, and the status must keep that answer.
    const std::vector<Case> cases = {
        {"granted", PermissionStatus::Granted, PermissionStatus::Granted},
        {"denied", PermissionStatus::Denied, PermissionStatus::Denied},
        {"deniedNeverAskAgain", PermissionStatus::Denied, PermissionStatus::DeniedNeverAskAgain},
    };
    for (const auto& c : cases) {
        DesktopPermissions p{Settings(nlohmann::json{{"permissions.microphone", c.setting}})};
        EXPECT_EQ(p.Status(IPermissions::Microphone), c.before) << c.setting;
        EXPECT_EQ(Now(p.Request(IPermissions::Microphone)), c.answer) << c.setting;
        EXPECT_EQ(p.Status(IPermissions::Microphone), c.answer) << c.setting;
        // The setting concerns the microphone alone, so another permission is granted even while
        // that one is denied.
        EXPECT_EQ(Now(p.Request("android.permission.CAMERA")), PermissionStatus::Granted);
    }
}

TEST_F(PlatformTest, FactoryBindsEveryServiceWithDesktopAnswers) {
    auto p = Create(
        Settings(nlohmann::json{{"localization.language", "de"}, {"app.packageId", "com.example.other"}}));
    EXPECT_EQ(p.localization->Get("hello"), "Hallo");
    EXPECT_EQ(p.appInfo->PackageId(), "com.example.other");
    // Without the setting, the package id falls back to a default.
    EXPECT_EQ(Create(Settings()).appInfo->PackageId(), "com.example.pet");
    EXPECT_FALSE(p.appInfo->Version().empty());
    EXPECT_EQ(p.appInfo->DataDirectory(), dir);
    // The desktop shows no review prompt, so callers are sent to their fallback.
    EXPECT_EQ(Now(p.review->RequestReview()), ReviewResult::NotAvailable);
    EXPECT_EQ(Now(p.analytics->CheckAndFixDependencies()), DependencyStatus::Available);
    EXPECT_TRUE(Now(p.notifications->RequestPermission()));
    const auto display = p.deviceInfo->Display();  // no SDL video here
    // With no video running, the display size comes from the default metrics.
    EXPECT_EQ(display.widthPixels, DesktopDeviceInfo::DefaultDisplay.widthPixels);
    EXPECT_FALSE(p.deviceInfo->Locale().empty());
    EXPECT_FALSE(p.deviceInfo->OsName().empty());

    // The ads advance with the frame loop once attached.
    p.AttachTo(t.app());
    int initialized = 0;
    // The listener is added before Initialize so that it cannot miss the event. The event must
    // come exactly once within 0.6 seconds of frames, which also shows that AttachTo connected the
    // ads to the loop.
    p.ads->OnInitialized.Add([&] { ++initialized; });
    p.ads->Initialize();
    t.Seconds(0.6);
    EXPECT_EQ(initialized, 1);

    // Play has to be callable even where haptics are not supported.
    p.haptics->Play(HapticType::SoftImpact);
    EXPECT_FALSE(p.haptics->IsSupported());
}

TEST_F(PlatformTest, PushTokenOnlyWhenEnabled) {
    std::vector<std::string> tokens;
    auto off = Create(Settings());
    off.push->OnTokenReceived.Add([&](const std::string& s) { tokens.push_back(s); });
    off.push->Initialize();
    // With push left off, Initialize issues no token and Token stays empty.
    EXPECT_FALSE(off.push->Token());
    auto on = Create(Settings(nlohmann::json{{"push.enabled", true}}));
    on.push->OnTokenReceived.Add([&](const std::string& s) { tokens.push_back(s); });
    on.push->Initialize();
    // A second Initialize must not announce the token again. Both services feed the same list, so
    // its single entry also shows that the disabled one stayed silent.
    on.push->Initialize();
    EXPECT_EQ(tokens, (std::vector<std::string>{DesktopPushMessaging::FakeToken}));
}

TEST_F(PlatformTest, AttributionReportsOrganicOrTheConfiguredCampaign) {
    // The empty campaign stands for an organic install, the other for one brought by an advert.
    for (const std::string campaign : {"", "spring"}) {
        auto p = Create(Settings(nlohmann::json{{"attribution.campaign", campaign},
                                                {"attribution.mediaSource", "ads_network"},
                                                {"attribution.campaignId", "c-17"}}));
        StringMap data;
        // The handler is in place before Init and Start, so the data is caught whichever of them
        // reports it.
        p.attribution->OnConversionData.Add([&](const StringMap& m) { data = m; });
        p.attribution->Init("dev-key", "app-id");
        p.attribution->Start();
        EXPECT_EQ(data["at_status"], campaign.empty() ? "Organic" : "Non-organic");
        EXPECT_EQ(data.contains("campaign"), !campaign.empty());
        // The media source and campaign id are configured in both runs, yet they may be reported
        // only when a campaign is named.
        EXPECT_EQ(data.contains("media_source"), !campaign.empty());
        EXPECT_EQ(data["campaign_id"], campaign.empty() ? "" : "c-17");
    }
}

}  // namespace
}  // namespace engine
