/*
 * Runs the configuration client against a scripted local server and a test SDK run whose store and
 * clock outlive a stop and restart. Documents differ in their "marker" parameter, so the activated
 * marker tells which source won: the server, the store or a bundled document. Most tests follow
 * one path: script a reply, launch, fetch, then activate and look at the marker, the store, the
 * request count or the log. Age is made by moving the run's clock, not by waiting. Some tests
 * write straight into the store to put activation in front of a document that the server never
 * sent.
 */
#include "sdk/config/varnoth/Varnoth.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "sdk/config/BundledRemoteConfig.h"
#include "sdk/config/varnoth/VarnothClient.h"
#include "sdk/config/varnoth/VarnothStorage.h"
#include "sdk/studio/Storage.h"
#include "sdk/testing/SdkTestRun.h"
#include "sdk/testing/StudioTestServer.h"

namespace TirvelSdk {
namespace {

using Json = nlohmann::ordered_json;
using Testing::StudioTestServer;
using Reply = StudioTestServer::Reply;

// The server scripts and counts replies by method and path, so each Script and Count call here has
// to use this same path.
constexpr const char* kConfigPath = "/api/v1.0/config";
// In milliseconds, like the stored fetch time, while FetchConfig takes its age limit in seconds: 2
// * kHour is 7200 s and so is past a limit of 3600.
constexpr std::int64_t kHour = 3600 * 1000;

// A document whose "marker" parameter tells which one was activated.
std::string Document(const std::string& marker) {
    // Json::array is spelled out because a bare brace list holding one object, or nothing, need
    // not become an array, and both lists must be arrays even when empty.
    return Json{{"remote_config",
                 {{"parameters", Json::array({{{"id", 1},
                                               {"key", "marker"},
                                               {"description", "which document"},
                                               {"value", marker},
                                               {"conditions", Json::array()}}})},
                  {"conditions", Json::array()}}},
                {"experiments", Json::array()}}
        .dump();
}

// The server is declared before the run, so it is there when the run's options take its address
// and is destroyed after the run that talks to it.
class VarnothTest : public ::testing::Test {
protected:
    // Only options and replies are set here. Nothing starts until Launch, so a test can still
    // replace the address or script another reply first.
    VarnothTest() {
        run.options.varnothAddress = server.Address();
        server.Script("GET", kConfigPath, Reply::Json(Document("first")));
    }

    // The SDK has to be up before Varnoth::Initialize, which otherwise logs that it requires the
    // SDK.
    void Launch(const std::string& token = "studio-test-token") {
        run.StartInitialized(token);
        Varnoth::Initialize();
    }
    // The same run starts again, so the next launch finds what the last one stored, at the time
    // the clock was set to.
    void Relaunch(const std::string& token = "studio-test-token") {
        run.Stop();
        Launch(token);
    }
    // Activates anew on each call, so it answers for the document in use at that moment.
    std::string ActivatedMarker() { return run.Await(Varnoth::Activate())->GetValue("marker").StringValue(); }
    std::int64_t Now() { return run.App().clock().UtcNowUnixMs(); }
    void SetNow(std::int64_t ms) { run.App().clock().SetUtcNowUnixMs(ms); }
    // Reads the store past VarnothStorage, so a check sees what was really written and not what a
    // getter makes of it.
    std::string Stored(std::string_view key) { return run.Store().GetString(Storage::GetKey(key)); }

    StudioTestServer server;
    Testing::SdkTestRun run;
};

TEST_F(VarnothTest, FirstFetchStoresTheDocumentAndItsTimeAndSendsTheBearerToken) {
    Launch();
    // Taken before the fetch, so the stored time can be equal or later but not earlier.
    const std::int64_t before = Now();
    const Json document = run.Await(Varnoth::FetchConfig(3600));
    EXPECT_EQ(document, Json::parse(Document("first")));
    // Both sides are compared as parsed JSON, so the spacing of the stored text does not matter.
    EXPECT_EQ(Json::parse(Stored("VARNOTH/FC")), document);
    EXPECT_GE(std::stoll(Stored("VARNOTH/FT")), before);
    ASSERT_EQ(server.Count("GET", kConfigPath), 1);
    EXPECT_EQ(server.Requests().front().authorization, "Bearer studio-test-token");
    EXPECT_EQ(ActivatedMarker(), "first");
    EXPECT_EQ(Stored("VARNOTH/INFL"), "");  // an integer slot, not text
    EXPECT_EQ(run.Store().GetInt(Storage::GetKey("VARNOTH/INFL")), 1);
}

// Each case: a launch fetched "first"; the next launch happens `after` ms later with the server answering
// as scripted.
struct CacheCase {
    const char* name;
    // Added to the stored fetch time; a negative value puts that time in the future.
    std::int64_t after;
    Reply reply;
    // Whether the second launch should reach the server. A refused, cut or unreadable reply still
    // counts as a request.
    bool requested;
    const char* activated;
    // True where a request was made but its reply could not be used.
    bool logsError;
};

TEST_F(VarnothTest, CacheAndFetchAcrossRestartsOverOneStore) {
    // Valid JSON without the "experiments" member, so it gets past the parser and fails on its
    // structure.
    const std::string malformed = R"({"remote_config": {"parameters": [], "conditions": []}})";
    // The age limit is inclusive: 3,600,000 ms against 3600 s still uses the cache, 3,601,000 ms
    // does not. A future fetch time gives a negative age, which is under the limit too. The 500
    // reply carries a well-formed document, so "first" shows that the status alone rules it out.
    const CacheCase cases[] = {
        {"3600 s old: cached", 3600 * 1000, Reply::Json(Document("second")), false, "first", false},
        {"3601 s old: fetched", 3601 * 1000, Reply::Json(Document("second")), true, "second", false},
        {"fetch time in the future: cached", -24 * kHour, Reply::Json(Document("second")), false, "first", false},
        {"stale and offline: stored", 2 * kHour, Reply::Status(500, Document("second")), true, "first", true},
        {"connection cut: stored", 2 * kHour, Reply::Cut(), true, "first", true},
        {"malformed JSON: stored", 2 * kHour, Reply::Json("{\"remote_config\": "), true, "first", true},
        {"a JSON array: stored", 2 * kHour, Reply::Json("[1, 2]"), true, "first", true},
        {"an empty body: stored", 2 * kHour, Reply::Json(""), true, "first", true},
        {"a document missing a member: stored", 2 * kHour, Reply::Json(malformed), true, "first", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A run of its own gives each case an empty store. The server is shared, so requests are
        // counted as a difference from `before`.
        Testing::SdkTestRun fresh;
        fresh.options.varnothAddress = server.Address();
        server.Script("GET", kConfigPath, Reply::Json(Document("first")));
        fresh.StartInitialized();
        Varnoth::Initialize();
        fresh.Await(Varnoth::FetchConfig(3600));
        const std::int64_t fetchedAt = std::stoll(fresh.Store().GetString(Storage::GetKey("VARNOTH/FT")));
        const int before = server.Count("GET", kConfigPath);

        fresh.Stop();
        // Counting from the stored time, not from the current clock, makes the age exactly
        // `after`.
        fresh.App().clock().SetUtcNowUnixMs(fetchedAt + c.after);
        server.Script("GET", kConfigPath, c.reply);
        fresh.StartInitialized();
        Varnoth::Initialize();
        // Capturing starts after the second launch, so only the fetch and the activation can add
        // to the error count.
        engine::Log::Capture log;
        fresh.Await(Varnoth::FetchConfig(3600));
        EXPECT_EQ(server.Count("GET", kConfigPath) - before, c.requested ? 1 : 0);
        EXPECT_EQ(fresh.Await(Varnoth::Activate())->GetValue("marker").StringValue(), c.activated);
        EXPECT_EQ(log.Count("error") > 0, c.logsError) << log.All();
        EXPECT_FALSE(log.Contains("studio-test-token"));
    }
}

TEST_F(VarnothTest, AWrongTokenIsRefusedAndTheStoredDocumentStays) {
    Launch();
    run.Await(Varnoth::FetchConfig(3600));
    // The cached document has to be stale, or it would answer and the wrong token would never be
    // sent.
    SetNow(Now() + 2 * kHour);
    server.Script("GET", kConfigPath, Reply::Json(Document("second")));
    Relaunch("another-token");
    engine::Log::Capture log;
    // The refusal is logged, yet the fetch itself succeeds because a stored document is there to
    // fall back on.
    run.Await(Varnoth::FetchConfig(3600));
    EXPECT_TRUE(log.Contains("HTTP status 401")) << log.All();
    EXPECT_FALSE(log.Contains("another-token"));
    EXPECT_EQ(ActivatedMarker(), "first");
}

TEST_F(VarnothTest, FirstRunOfflineHasAnEmptyCacheUnlessABundledDocumentStandsIn) {
    server.Script("GET", kConfigPath, Reply::Status(500));
    Launch();
    // Failure gives the error text. With neither a reply nor a stored document, both the fetch and
    // the activation fail.
    EXPECT_EQ(run.Failure(Varnoth::FetchConfig(3600)), "Config cache is empty");
    EXPECT_EQ(run.Failure(Varnoth::Activate()), "Config cache is empty");

    auto bundled = std::make_shared<Configs::RemoteConfig::BundledRemoteConfig>(Json::parse(Document("bundled")));
    // The bundled document is a constructor argument, so the client is built directly here instead
    // of going through Varnoth.
    VarnothClient client(bundled);
    client.Initialize();
    run.Await(client.FetchConfig(3600));
    EXPECT_EQ(run.Await(client.Activate())->GetValue("marker").StringValue(), "bundled");
    // Never stored, and no fetch time: the next launch that reaches the service fetches at once.
    EXPECT_EQ(Stored("VARNOTH/FC"), "");
    EXPECT_EQ(Stored("VARNOTH/FT"), "");

    server.Script("GET", kConfigPath, Reply::Json(Document("fetched")));
    Relaunch();
    // The bundled document is passed again, so "fetched" shows that a fetched one takes precedence
    // over it.
    VarnothClient next(bundled);
    next.Initialize();
    run.Await(next.FetchConfig(3600));
    EXPECT_EQ(run.Await(next.Activate())->GetValue("marker").StringValue(), "fetched");
}

TEST_F(VarnothTest, AStoredDocumentThatFailsIsAnErrorEvenWithABundledOne) {
    Launch();
    run.Store().SetString(Storage::GetKey("VARNOTH/FC"), R"({"remote_config": {}})");
    // A fetch time of now keeps the stored document fresh, so the fetch succeeds without replacing
    // it and the activation meets the missing "parameters". The bundled document stands in for an
    // absent document, not for a broken one.
    run.Store().SetString(Storage::GetKey("VARNOTH/FT"), std::to_string(Now()));
    VarnothClient client(
        std::make_shared<Configs::RemoteConfig::BundledRemoteConfig>(Json::parse(Document("bundled"))));
    client.Initialize();
    run.Await(client.FetchConfig(3600));
    EXPECT_NE(run.Failure(client.Activate()).find("\"parameters\""), std::string::npos);
}

TEST_F(VarnothTest, AnEmptyAddressMeansNoRequestAndOneInfoLine) {
    // Cleared before Launch, since the options are read from there on. The capture also starts
    // first, to catch the line whichever step logs it.
    run.options.varnothAddress.clear();
    engine::Log::Capture log;
    Launch();
    EXPECT_EQ(run.Failure(Varnoth::FetchConfig(3600)), "Config cache is empty");
    EXPECT_EQ(server.Requests().size(), 0u);
    EXPECT_EQ(log.Count("error"), 0) << log.All();
    EXPECT_TRUE(log.Contains("\"varnothAddress\" is empty"));
}

TEST_F(VarnothTest, PlainHttpToAnOutsideHostIsRefused) {
    run.options.varnothAddress = "http://config.example.com";
    engine::Log::Capture log;
    Launch();
    // The refused address leaves the client as if offline on a first run: nothing stored, so the
    // fetch fails.
    EXPECT_EQ(run.Failure(Varnoth::FetchConfig(3600)), "Config cache is empty");
    EXPECT_TRUE(log.Contains("only allowed for loopback")) << log.All();
}

TEST_F(VarnothTest, ActivationReadsExperimentsFromTheTopLevelAndRejectsMalformedDocuments) {
    Launch();
    // Replaces the stored document and activates it without a fetch. An empty result means that
    // the activation succeeded.
    const auto activate = [&](const Json& document) {
        run.Store().SetString(Storage::GetKey("VARNOTH/FC"), document.dump());
        return run.Failure(Varnoth::Activate());
    };
    Json document = Json::parse(Document("x"));
    // An "experiments" member inside "remote_config" is not the experiments list.
    document["remote_config"]["experiments"] = "not a list";
    EXPECT_EQ(activate(document), "");

    Json duplicate = Json::parse(Document("x"));
    // Copies the first parameter, so the same id and key stand in the list two times.
    duplicate["remote_config"]["parameters"].push_back(duplicate["remote_config"]["parameters"][0]);
    EXPECT_NE(activate(duplicate).find("occurs twice"), std::string::npos);
    Json noExperiments = Json::parse(Document("x"));
    noExperiments.erase("experiments");
    EXPECT_NE(activate(noExperiments).find("\"experiments\" is missing"), std::string::npos);
    Json badStatus = Json::parse(Document("x"));
    badStatus["experiments"] = Json::parse(R"([{"id": 1, "name": "", "description": "", "status": "paused",
        "new_users_only": false, "percentage": 100, "variants": [], "segments": [], "performed_events": []}])");
    EXPECT_NE(activate(badStatus).find("no experiment status"), std::string::npos);

    // The last stored document was a broken one, so a good one must go back before activating
    // again.
    run.Store().SetString(Storage::GetKey("VARNOTH/FC"), Document("x"));
    const auto config = run.Await(Varnoth::Activate());
    // An absent key reads as zero in each type, with the text "0", so HasValue is what tells it
    // from a parameter that really holds 0.
    const ParameterVariant missing = config->GetValue("absent");
    EXPECT_FALSE(config->HasValue("absent"));
    EXPECT_EQ(missing.StringValue(), "0");
    EXPECT_EQ(missing.LongValue(), 0);
    EXPECT_EQ(missing.DoubleValue(), 0);
    EXPECT_FALSE(missing.BoolValue());
}

TEST_F(VarnothTest, WithoutAnInitializedSdkOnlyDocumentsWithExperimentsFailToActivate) {
    run.Start();  // Tirvel.Initialize never ran
    engine::Log::Capture log;
    Varnoth::Initialize();
    EXPECT_TRUE(log.Contains("Varnoth require TirvelSdk initialization"));
    run.Store().SetString(Storage::GetKey("VARNOTH/FC"), Document("plain"));
    // Fresh as of now, so the fetch is content with the stored document.
    run.Store().SetString(Storage::GetKey("VARNOTH/FT"), std::to_string(Now()));
    run.Await(Varnoth::FetchConfig(3600));
    EXPECT_EQ(ActivatedMarker(), "plain");

    // Differs from an accepted document in its experiments list alone, which ties the failure to
    // the experiments.
    Json withExperiment = Json::parse(Document("x"));
    withExperiment["experiments"] = Json::parse(R"([{"id": 1, "name": "", "description": "", "status": "running",
        "new_users_only": false, "percentage": 100, "segments": [], "performed_events": [],
        "variants": [{"id": 1, "name": "a", "percentage": 100, "parameters": []}]}])");
    run.Store().SetString(Storage::GetKey("VARNOTH/FC"), withExperiment.dump());
    EXPECT_NE(run.Failure(Varnoth::Activate()).find("Varnoth was not initialized"), std::string::npos);
}

}  // namespace
}  // namespace TirvelSdk
