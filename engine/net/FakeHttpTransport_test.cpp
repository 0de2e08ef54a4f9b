/*
 * Tests the scripted transport together with HttpClient, which the fixture points at it. Requests
 * go in through Start with a callback or through Send with a task, and running frames makes the
 * client poll the transport. Between them the tests cover rule order, answer timing, cancellation,
 * logging and throwing completions.
 */
#include "engine/net/FakeHttpTransport.h"

#include <optional>

#include <gtest/gtest.h>

#include "engine/async/Async.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

class FakeTransportTest : public ::testing::Test {
protected:
    // The body runs after the members below are initialised, so fake already exists here.
    FakeTransportTest() { client.SetTransport(fake); }

    // Starts a request, runs some frames and returns the answer, or nullopt if none came. The
    // completion writes to a local of this call, so allow enough frames for the answer to arrive.
    std::optional<HttpResponse> Run(HttpRequest request, int frames = 3) {
        std::optional<HttpResponse> out;
        client.Start(std::move(request), [&out](HttpResponse r) { out = std::move(r); });
        t.Frames(frames);
        return out;
    }

    testing::TestApp t;
    // Obtained from the app declared just above, so the order of these two members matters.
    HttpClient& client = t.app().Extension<HttpClient>();
    std::shared_ptr<FakeHttpTransport> fake = std::make_shared<FakeHttpTransport>();
};

TEST_F(FakeTransportTest, FirstMatchingRuleAnswersOnceInQueueOrder) {
    fake->Respond(HttpMethod::Get, "https://h/a", 200, "first")
        .Respond(HttpMethod::Get, "https://h/a", 503, "second")
        .Respond(HttpMethod::Post, "https://h/a", 201, "post");

    // The POST passes over both GET rules and leaves them queued, so the later GETs still find
    // them in order.
    auto post = Run(HttpRequest::Post("https://h/a", "{}"));
    // The rule's URL is a prefix, so the added query string still matches.
    auto first = Run(HttpRequest::Get("https://h/a?x=1"));
    auto second = Run(HttpRequest::Get("https://h/a"));
    auto third = Run(HttpRequest::Get("https://h/a"));

    ASSERT_TRUE(post && first && second && third);
    EXPECT_EQ(post->status, 201);
    EXPECT_EQ(first->body, "first");
    EXPECT_EQ(second->status, 503);
    EXPECT_TRUE(second->IsHttpError());
    EXPECT_FALSE(second->IsNetworkError());
    // Nothing left to match: a network error, not a hang.
    EXPECT_TRUE(third->IsNetworkError());
    EXPECT_EQ(third->status, 0);
    // The unmatched fourth request is recorded as well.
    ASSERT_EQ(fake->Requests().size(), 4u);
    EXPECT_EQ(fake->Requests()[0].body, "{}");
    EXPECT_EQ(fake->Requests()[0].headers.at(0),
              (std::pair<std::string, std::string>{"Content-Type", "application/json"}));
}

TEST_F(FakeTransportTest, AnswersArriveOnAFrameNotInsideStart) {
    // Three polls: two frames bring the counter down to 1, and the third delivers.
    fake->Respond(FakeHttpTransport::Match(HttpMethod::Get, "https://h/"), HttpResponse::Ok("x"), 3);
    std::optional<HttpResponse> out;
    client.Start(HttpRequest::Get("https://h/"), [&](HttpResponse r) { out = std::move(r); });
    EXPECT_FALSE(out);
    t.Frames(2);
    EXPECT_FALSE(out);
    t.Frame();
    EXPECT_TRUE(out);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(FakeTransportTest, CancelledRequestNeverCompletes) {
    fake->Hang(FakeHttpTransport::Match(HttpMethod::Get, "https://h/slow"));
    bool called = false;
    auto id = client.Start(HttpRequest::Get("https://h/slow"), [&](HttpResponse) { called = true; });
    t.Frames(5);
    EXPECT_EQ(client.InFlight(), 1u);
    EXPECT_TRUE(client.Cancel(id));
    // The client has already forgotten the id, so this call does not reach the transport and
    // CancelCount stays at 1.
    EXPECT_FALSE(client.Cancel(id));
    t.Frames(5);
    EXPECT_FALSE(called);
    EXPECT_EQ(fake->CancelCount(), 1);
    EXPECT_EQ(fake->InFlight(), 0u);
}

TEST_F(FakeTransportTest, LogsNeitherQueryHeadersNorBodies) {
    // Query, request body, header and response body all contain the word "secret", so the single
    // search at the end covers the four of them.
    fake->Respond(HttpMethod::Post, "https://api.example.com/", 200, "secret-response")
        .Fail(HttpMethod::Get, "https://api.example.com/", "Could not connect");
    Log::Capture log;
    HttpRequest post = HttpRequest::Post("https://api.example.com/v1?token=secret-query", "secret-body");
    post.headers.emplace_back("Authorization", "Bearer secret-header");
    Run(post);
    Run(HttpRequest::Get("https://api.example.com/v1?token=secret-query"));
    EXPECT_TRUE(log.Contains("api.example.com"));
    EXPECT_TRUE(log.Contains("200"));
    EXPECT_TRUE(log.Contains("Could not connect"));
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(FakeTransportTest, ThrowingCompletionIsLoggedAndOthersStillRun) {
    // One repeating rule answers both requests in the same poll and stays queued, hence
    // RulesLeft() is 1 at the end.
    fake->Respond(FakeHttpTransport::Match(HttpMethod::Get, "https://h/"), HttpResponse::Ok("x"), 1, true);
    Log::Capture log;
    bool second = false;
    // Started first, so it also completes first: the throw happens before the second completion
    // has run.
    client.Start(HttpRequest::Get("https://h/1"), [](HttpResponse) { throw std::runtime_error("boom"); });
    client.Start(HttpRequest::Get("https://h/2"), [&](HttpResponse) { second = true; });
    t.Frame();
    EXPECT_TRUE(second);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(fake->RulesLeft(), 1u);
}

// Awaits a task and stores its result, or notes a cancellation, so that a plain test can inspect
// the outcome. The caller's variables are reached through pointers and must outlive the coroutine.
// Other exceptions are not caught here.
Task<> Store(Task<HttpResponse> task, std::optional<HttpResponse>* out, std::string* failure) {
    try {
        *out = co_await task;
    } catch (const OperationCanceledException&) {
        *failure = "cancelled";
    }
}

TEST_F(FakeTransportTest, SendCompletesWithStatusesAndNetworkErrors) {
    TaskScheduler::Current();
    fake->Respond(HttpMethod::Get, "https://h/missing", 404, "nope")
        .Fail(HttpMethod::Get, "https://h/down", "refused");
    std::optional<HttpResponse> missing, down;
    std::string failure;
    Store(client.Send(HttpRequest::Get("https://h/missing")), &missing, &failure).Forget();
    Store(client.Send(HttpRequest::Get("https://h/down")), &down, &failure).Forget();
    EXPECT_FALSE(missing);
    // One frame is enough for both answers and for the waiting coroutines to store them.
    t.Frame();
    ASSERT_TRUE(missing && down);
    EXPECT_TRUE(failure.empty());
    // A 404 is still an answer: the task completes with the status and does not throw.
    EXPECT_EQ(missing->status, 404);
    EXPECT_TRUE(missing->IsHttpError());
    EXPECT_TRUE(down->IsNetworkError());
    EXPECT_EQ(down->errorKind, HttpErrorKind::ConnectionFailed);
}

TEST_F(FakeTransportTest, CancellingTheTokenDropsTheRequestAndCancelsTheTask) {
    TaskScheduler::Current();
    fake->Hang(FakeHttpTransport::Match(HttpMethod::Get, "https://h/"));
    CancellationSource cts;
    std::optional<HttpResponse> out;
    std::string failure;
    Store(client.Send(HttpRequest::Get("https://h/a"), cts.Token()), &out, &failure).Forget();
    t.Frames(3);
    EXPECT_EQ(fake->InFlight(), 1u);
    // No frame runs between this and the checks below, so cancellation has to reach the transport
    // and resume the task within the call.
    cts.Cancel();
    EXPECT_EQ(failure, "cancelled");
    EXPECT_EQ(fake->InFlight(), 0u);
    EXPECT_EQ(client.InFlight(), 0u);

    // Already cancelled: nothing is sent at all.
    failure.clear();
    Store(client.Send(HttpRequest::Get("https://h/b"), cts.Token()), &out, &failure).Forget();
    EXPECT_EQ(failure, "cancelled");
    // Still only the first request: the second Send stopped before reaching the transport.
    EXPECT_EQ(fake->Requests().size(), 1u);
    EXPECT_FALSE(out);
}

}  // namespace
}  // namespace engine
