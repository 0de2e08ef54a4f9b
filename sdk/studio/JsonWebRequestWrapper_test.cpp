#include "sdk/studio/JsonWebRequestWrapper.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "sdk/testing/SdkTestRun.h"
#include "sdk/testing/StudioTestServer.h"

namespace TirvelSdk {
namespace {

using Json = nlohmann::ordered_json;
using Testing::StudioTestServer;
using Reply = StudioTestServer::Reply;

class JsonWebRequestWrapperTest : public ::testing::Test {
protected:
    JsonWebRequestWrapperTest() {
        wrapper.SetBaseUrl(server.Address() + "/api").AddHeader("Authorization", "Bearer " + server.Token());
    }

    StudioTestServer server;
    Testing::SdkTestRun run;
    JsonWebRequestWrapper wrapper;
};

TEST_F(JsonWebRequestWrapperTest, GetSendsTheHeadersAndEncodedQueryAndReadsAnObject) {
    server.Script("GET", "/api/thing", Reply::Json(R"({"ok": true})"));
    const Json answer = run.Await(wrapper.Get("/thing", Json{{"name", "a b&c=d"}, {"n", 3}}));
    EXPECT_EQ(answer, Json::parse(R"({"ok": true})"));
    const auto seen = server.Requests().at(0);
    EXPECT_EQ(seen.authorization, "Bearer studio-test-token");
    EXPECT_EQ(seen.contentType, "application/json");
    EXPECT_EQ(seen.query, "n=3&name=a b&c=d");  // decoded by the server: both pairs arrived whole
}

TEST_F(JsonWebRequestWrapperTest, PostSendsCompactJsonAndAnEmptyAnswerIsAnEmptyObject) {
    server.Script("POST", "/api/report", Reply::Json(""));
    EXPECT_EQ(run.Await(wrapper.Post("/report", Json{{"b", 1}, {"a", "x"}})), Json::object());
    EXPECT_EQ(server.Requests().at(0).body, R"({"b":1,"a":"x"})");
}

TEST_F(JsonWebRequestWrapperTest, EveryFaultyAnswerFailsWithoutLeakingTheToken) {
    struct Case {
        const char* name;
        Reply reply;
        const char* error;
    };
    const Case cases[] = {
        {"server error with a body", Reply::Status(500, R"({"detail": "x"})"), "HTTP status 500"},
        {"not found", Reply::Status(404), "HTTP status 404"},
        {"connection cut", Reply::Cut(), ""},
        {"malformed JSON", Reply::Json("{\"a\": "), "not JSON"},
        {"a JSON array", Reply::Json("[1, 2]"), "not a JSON object"},
        {"an empty body", Reply::Json(""), "not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Script("GET", "/api/thing", c.reply);
        engine::Log::Capture log;
        const std::string error = run.Failure(wrapper.Get("/thing"));
        EXPECT_NE(error, "");
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(error.find("studio-test-token"), std::string::npos);
        EXPECT_FALSE(log.Contains("studio-test-token"));
        EXPECT_FALSE(log.Contains("detail"));
    }
    server.Script("GET", "/api/thing", Reply::Json("{}"));
    JsonWebRequestWrapper wrongToken;
    wrongToken.SetBaseUrl(server.Address() + "/api").AddHeader("Authorization", "Bearer nope");
    EXPECT_EQ(run.Failure(wrongToken.Get("/thing")), "HTTP status 401");
}

TEST_F(JsonWebRequestWrapperTest, ARequestThatGetsNoAnswerTimesOut) {
    server.Script("GET", "/api/slow", Reply::Hang());
    wrapper.SetTimeout(0.2);
    const std::string error = run.Failure(wrapper.Get("/slow"));
    EXPECT_NE(error.find("timed out"), std::string::npos) << error;
    server.Release();
}

TEST_F(JsonWebRequestWrapperTest, AHeaderCanBeAddedOnce) {
    EXPECT_THROW(wrapper.AddHeader("Authorization", "Bearer again"), std::invalid_argument);
    EXPECT_THROW(wrapper.AddHeader("Accept", "text/plain"), std::invalid_argument);
    EXPECT_EQ(wrapper.Headers().size(), 3u);
}

}  // namespace
}  // namespace TirvelSdk
