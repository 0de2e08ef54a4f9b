#pragma once
// The App's HTTP client. Transfers advance in a tick early in Update (before task continuations), so
// a response that arrives this frame resumes its awaiter in the same frame. Logs name only the
// method, the host and the status or error: never headers, bodies or query strings.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/async/Task.h"
#include "engine/core/App.h"
#include "engine/core/Cancellation.h"
#include "engine/net/IHttpTransport.h"

namespace engine {

class Settings;

class HttpClient {
public:
    using RequestId = IHttpTransport::RequestId;
    static constexpr int TickOrder = TickOrder::Tasks - 10;
    static constexpr const char* CaBundleSetting = "net.caBundlePath";

    explicit HttpClient(App& app);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Completes with the response, statuses 4xx/5xx included; a network failure is a response with an
    // error. Cancelling the token drops the transfer and ends the task with OperationCanceledException.
    Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

    // `done` runs on the main thread during a later frame, exactly once unless the request is cancelled.
    RequestId Start(HttpRequest request, std::function<void(HttpResponse)> done);
    // Drops an in-flight request; its `done` never runs. False when it already finished.
    bool Cancel(RequestId id);
    std::size_t InFlight() const;

    // Reads the CA bundle path from the settings (an empty value keeps the system's bundle).
    void Configure(const Settings& settings);
    void SetCaBundlePath(std::string path);
    // Replaces the transport (tests use FakeHttpTransport); requests in flight on the old one are dropped.
    void SetTransport(std::shared_ptr<IHttpTransport> transport);
    IHttpTransport& Transport();

    // Runs the transport once; the frame tick calls it.
    void Poll();
    // Blocks until socket activity or the time passes; lets tests and loading screens wait on real sockets
    // without spinning.
    void WaitForActivity(int maxMilliseconds);

private:
    void Finish(RequestId id, HttpResponse response);

    App& app_;
    std::shared_ptr<HttpClient*> self_ = std::make_shared<HttpClient*>(this);
    App::TickId tick_ = 0;
    std::shared_ptr<IHttpTransport> transport_;
    std::string caBundlePath_;
    struct Active {
        HttpMethod method;
        std::string host;
        std::function<void(HttpResponse)> done;
    };
    std::unordered_map<RequestId, Active> active_;
};

}  // namespace engine
