/*
 * Drives RemoteConfigService through a scripted client and config, against the real default table.
 * Most tests build a service, run Bootstrap through a helper that steps frames, and then read keys
 * to see whether the fetched config or the defaults answered. Bootstrap must come before GetValue,
 * which throws until the service is ready. The awaiter tests also depend on frames, because
 * readiness is noticed at a frame update and not at the moment Bootstrap ends.
 */
#include "sdk/config/RemoteConfigService.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/CompletionSource.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/testing/TestApp.h"
#include "sdk/config/RemoteConfigJson.h"
#include "sdk/config/data/PropertyModificationData.h"

namespace Services::RemoteConfig {
namespace {

using Configs::RemoteConfig::RemoteConfigDefaults;
using Json = nlohmann::ordered_json;
using TirvelSdk::IVarnothConfig;
using TirvelSdk::ParameterVariant;

// An in-memory config. The key "broken" claims to be present and then throws on lookup, which
// leads GetValue of the service into its catch-all branch.
class FakeConfig final : public IVarnothConfig {
public:
    explicit FakeConfig(std::map<std::string, Json, std::less<>> values) : values_(std::move(values)) {}
    ParameterVariant GetValue(std::string_view key) const override {
        if (key == "broken") throw std::runtime_error("lookup failed");
        const auto it = values_.find(key);
        return ParameterVariant(it == values_.end() ? Json(0) : it->second);
    }
    bool HasValue(std::string_view key) const override { return key == "broken" || values_.contains(key); }

private:
    // std::less<> lets find and contains take a string_view directly, without building a
    // std::string for each lookup.
    std::map<std::string, Json, std::less<>> values_;
};

// CanceledLater: the client's own wait (a time-out, say) ends its fetch with a cancellation.
enum class FailAt { Nowhere, Initialize, Fetch, FetchLater, CanceledLater, Activate };

// Records the calls it gets and fails at the step chosen by failAt. Each call is noted before the
// throw, so a failing step still shows up in the list.
class FakeClient final : public TirvelSdk::IVarnothClient {
public:
    FailAt failAt = FailAt::Nowhere;
    // Left null, it makes Activate report that there is no configuration, and the service then
    // runs on the defaults without an error.
    std::shared_ptr<const IVarnothConfig> config;
    engine::CompletionSource<> fetchGate;  // FetchLater: the fetch fails when this completes
    std::vector<std::string> calls;
    // Starts at a value that no expected duration has, so a fetch that was never made cannot pass
    // the check.
    int cacheDuration = -1;

    void Initialize() override {
        calls.push_back("Initialize");
        if (failAt == FailAt::Initialize)
            throw std::runtime_error("Varnoth require TirvelSdk initialization");
    }
    // The co_await in the body makes this a coroutine, so its exceptions reach Bootstrap through
    // the awaited task.
    engine::Task<> FetchConfig(int seconds) override {
        calls.push_back("FetchConfig");
        cacheDuration = seconds;
        if (failAt == FailAt::Fetch) throw std::runtime_error("Config cache is empty");
        if (failAt == FailAt::FetchLater) {
            co_await fetchGate.GetTask();
            throw std::runtime_error("Config cache is empty");
        }
        if (failAt == FailAt::CanceledLater) {
            co_await fetchGate.GetTask();
            // Neither the service nor the calling routine has been cancelled, so Bootstrap must
            // handle this as a failure and not rethrow it.
            throw engine::OperationCanceledException();
        }
    }
    engine::Task<std::shared_ptr<const IVarnothConfig>> Activate() override {
        calls.push_back("Activate");
        if (failAt == FailAt::Activate) throw std::runtime_error("member \"key\" is missing");
        co_return config;
    }
};

class RemoteConfigServiceTest : public ::testing::Test {
protected:
    RemoteConfigServiceTest() { engine::TaskScheduler::Current(); }

    static std::shared_ptr<const RemoteConfigDefaults> Defaults() {
        // A function-local static: the table is loaded on the first call and then shared, as
        // const, by the tests that follow.
        static const auto defaults = std::make_shared<const RemoteConfigDefaults>(RemoteConfigDefaults::Load(
            std::filesystem::path(PET_ASSETS_DIR) / RemoteConfigDefaults::kAssetPath));
        return defaults;
    }
    // Bootstrap as the app bootstrap does: awaited, here until it is done or the frames run out.
    static void BootstrapAndWait(RemoteConfigService& service, engine::testing::TestApp& app) {
        auto task = engine::Routines::Run([&]() -> engine::Task<> { co_await service.Bootstrap(); });
        // A bootstrap that completes inside Run needs no frame at all; the limit of ten keeps one
        // that never completes from hanging the test.
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) app.Frame();
        // A failed ASSERT leaves only this helper, so the calling test still goes on to its own
        // checks.
        ASSERT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    }

    engine::testing::TestApp t;
    std::shared_ptr<FakeClient> client = std::make_shared<FakeClient>();
};

TEST_F(RemoteConfigServiceTest, ReadingBeforeBootstrapIsAProgrammingError) {
    RemoteConfigService service(Defaults(), client);
    try {
        service.GetValue("interTimeoutInSeconds");
        // Reached only if GetValue returned normally.
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "You have to bootstrap RemoteConfig first");
    }
    // HasValue has no readiness check: without a fetched config it simply answers false.
    EXPECT_FALSE(service.HasValue("interTimeoutInSeconds"));
}

TEST_F(RemoteConfigServiceTest, AFailingClientLeavesTheServiceReadyOnTheDefaults) {
    for (const FailAt failAt :
         {FailAt::Initialize, FailAt::Fetch, FailAt::FetchLater, FailAt::CanceledLater, FailAt::Activate}) {
        SCOPED_TRACE(static_cast<int>(failAt));
        // A new client for each mode, because a completed gate and a filled call list would carry
        // over into the next round.
        client = std::make_shared<FakeClient>();
        client->failAt = failAt;
        // The config holds a key of its own, so finding "k" later would show that a failed
        // bootstrap had kept it.
        client->config = std::make_shared<FakeConfig>(std::map<std::string, Json, std::less<>>{{"k", 1}});
        RemoteConfigService service(Defaults(), client);
        engine::Log::Capture log;
        auto awaiter = service.InitializationAwaiter();
        if (failAt == FailAt::FetchLater || failAt == FailAt::CanceledLater) {
            t.Frames(3);
            EXPECT_FALSE(awaiter.IsCompleted()) << "still fetching";
            client->fetchGate.TrySetResult();
        }
        BootstrapAndWait(service, t);

        // Exactly one, because each failure ends in a single catch branch of Bootstrap.
        EXPECT_EQ(log.Count("error"), 1) << log.All();
        EXPECT_TRUE(log.Contains(failAt == FailAt::Initialize ? "TirvelSdk initialization"
                                 : failAt == FailAt::Activate      ? "is missing"
                                 : failAt == FailAt::CanceledLater ? "cancelled"
                                                                   : "Config cache is empty"))
            << log.All();
        EXPECT_EQ(service.GetValue("interTimeoutInSeconds").LongValue(), 15);
        EXPECT_FALSE(service.HasValue("k"));
        // HasValue speaks only for the fetched config, so even keys that have a default must be
        // reported as absent.
        for (const auto& [key, value] : Defaults()->GetDefaults().items())
            EXPECT_FALSE(service.HasValue(key)) << key;
        // The awaiter looks at the ready flag during frame updates, so it may need one more frame
        // after Bootstrap has returned.
        t.Frame();
        EXPECT_EQ(awaiter.Status(), engine::TaskStatus::Succeeded);
    }
}

TEST_F(RemoteConfigServiceTest, BootstrapFetchesWithAnHourOfCacheAndThenActivates) {
    client->config = std::make_shared<FakeConfig>(std::map<std::string, Json, std::less<>>{});
    RemoteConfigService service(Defaults(), client);
    BootstrapAndWait(service, t);
    EXPECT_EQ(client->calls, (std::vector<std::string>{"Initialize", "FetchConfig", "Activate"}));
    // Written as a number, so a change to kFetchCacheDurationSeconds does not pass unnoticed.
    EXPECT_EQ(client->cacheDuration, 3600);
}

TEST_F(RemoteConfigServiceTest, FetchedKeysWinOverDefaultsWhateverTheirType) {
    client->config = std::make_shared<FakeConfig>(std::map<std::string, Json, std::less<>>{
        {"interTimeoutInSeconds", "soon"},
        {"bannerEnabled", 0},
        {"baseFoodImpact", Json::parse(R"([{"type": 3, "impact": 7}])")},
    });
    RemoteConfigService service(Defaults(), client);
    engine::Log::Capture log;
    BootstrapAndWait(service, t);
    EXPECT_EQ(log.Count("error"), 0);

    EXPECT_TRUE(service.HasValue("interTimeoutInSeconds"));
    EXPECT_EQ(service.GetValue("interTimeoutInSeconds").StringValue(), "soon");
    // A fetched value that is not a number reads as 0; it does not fall back to the default of 15.
    EXPECT_EQ(service.GetValue("interTimeoutInSeconds").LongValue(), 0);
    EXPECT_FALSE(service.GetValue("bannerEnabled").BoolValue());
    using Configs::RemoteConfig::Data::Properties::PropertyModificationData;
    using Configs::RemoteConfig::Data::Properties::PropertyType;
    // The type is spelled out because T cannot be deduced from the {} fallback. An unread value
    // would give an empty list and fail the comparison.
    EXPECT_EQ(Configs::RemoteConfig::ReadJsonOr<std::vector<PropertyModificationData>>(service,
                                                                                       "baseFoodImpact", {}),
              (std::vector<PropertyModificationData>{{PropertyType::Energy, 7}}));

    // Keys the configuration lacks come from the defaults, and HasValue does not look there.
    EXPECT_FALSE(service.HasValue("interDelayAfterRewardInSeconds"));
    EXPECT_EQ(service.GetValue("interDelayAfterRewardInSeconds").LongValue(), 30);
    // A lookup that throws gives the integer 0.
    EXPECT_EQ(service.GetValue("broken").StringValue(), "0");
}

TEST_F(RemoteConfigServiceTest, DefaultsComeAsTextAndLookupIsCaseSensitive) {
    RemoteConfigService service(Defaults(), client);
    BootstrapAndWait(service, t);
    // List defaults are handed out as compact JSON text, which ReadJsonOr can parse; a false
    // boolean comes out as "False", with a capital letter.
    EXPECT_EQ(service.GetValue("interTimeoutInSecondsForInterCount").StringValue(), "[12,24,36]");
    EXPECT_EQ(service.GetValue("restrictedAdsPlacements").StringValue(), "[]");
    EXPECT_EQ(service.GetValue("networkStatusByRequest").StringValue(), "False");
    // Only the first letter differs, yet the key is unknown. The result holds null and reads as
    // false or as empty text, which the JSON helpers treat as nothing to read.
    const auto wrongCase = service.GetValue("NetworkStatusByRequest");
    EXPECT_TRUE(wrongCase.Value.is_null());
    EXPECT_FALSE(wrongCase.BoolValue());
    EXPECT_EQ(wrongCase.StringValue(), "");
}

TEST_F(RemoteConfigServiceTest, OfflineBuildRunsOnTheDefaultsWithoutAnError) {
    RemoteConfigService service(Defaults());
    auto early = service.InitializationAwaiter();
    engine::Log::Capture log;
    BootstrapAndWait(service, t);
    EXPECT_EQ(log.Count("error"), 0) << log.All();
    EXPECT_EQ(log.Count("warning"), 0) << log.All();
    EXPECT_EQ(service.GetValue("initialCoinsCount").LongValue(), 150);

    // Bootstrap finished inside the call; the awaiter completes at the next frame update, as does one
    // asked for once the service is ready.
    auto late = service.InitializationAwaiter();
    // The service keeps one shared task, so early and late refer to the same wait. It is still
    // pending although the service is ready, since it first yields to the next update.
    EXPECT_FALSE(early.IsCompleted());
    int resumed = 0;
    for (int i = 0; i < 2; ++i)
        engine::Routines::Run([&]() -> engine::Task<> {
            co_await service.InitializationAwaiter();
            ++resumed;
        });
    t.Frame();
    EXPECT_EQ(early.Status(), engine::TaskStatus::Succeeded);
    EXPECT_EQ(late.Status(), engine::TaskStatus::Succeeded);
    // Both routines awaited the same shared task, and one frame was enough to resume them both.
    EXPECT_EQ(resumed, 2);
}

TEST_F(RemoteConfigServiceTest, TheContainerInjectsTheDefaultsAndAnOptionalClient) {
    auto container = std::make_shared<engine::Container>();
    // The table is shared as const but bound under its non-const type, hence the cast.
    container->Bind<RemoteConfigDefaults>().FromInstance(
        std::const_pointer_cast<RemoteConfigDefaults>(Defaults()));
    container->Bind<IRemoteConfigService, RemoteConfigService>().To<RemoteConfigService>().AsSingle();
    auto service = container->Resolve<IRemoteConfigService>();
    auto task = engine::Routines::Run([&]() -> engine::Task<> { co_await service->Bootstrap(); });
    // No frame has run: with no client bound, Bootstrap finishes inside Run. The ASSERT matters
    // because GetValue would throw if it had not.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(service->GetValue("interTimeoutInSeconds").LongValue(), 15);

    auto withClient = std::make_shared<engine::Container>();
    withClient->Bind<RemoteConfigDefaults>().FromInstance(
        std::const_pointer_cast<RemoteConfigDefaults>(Defaults()));
    // The value 9 differs from the default of 15, so reading it back proves that the bound client
    // was injected and used.
    client->config =
        std::make_shared<FakeConfig>(std::map<std::string, Json, std::less<>>{{"interTimeoutInSeconds", 9}});
    withClient->Bind<TirvelSdk::IVarnothClient>().FromInstance(client);
    withClient->Bind<RemoteConfigService>().AsSingle();
    auto configured = withClient->Resolve<RemoteConfigService>();
    engine::Routines::Run([&]() -> engine::Task<> { co_await configured->Bootstrap(); });
    EXPECT_EQ(configured->GetValue("interTimeoutInSeconds").LongValue(), 9);
}

}  // namespace
}  // namespace Services::RemoteConfig
