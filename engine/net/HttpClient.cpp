/*
 * Sits between game code and an HTTP transport, which it polls once per Update tick. Start hands
 * the request to the transport and keeps the caller's completion in active_ under the transport's
 * id; Finish takes it out again, logs the outcome and calls it. Send wraps the same path in a task
 * that a token can cancel. Logging uses the method and host, not the full URL, since query strings
 * may hold secrets.
 */
#include "engine/net/HttpClient.h"

#include "engine/async/CompletionSource.h"
#include "engine/core/Log.h"
#include "engine/data/Settings.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/Url.h"

namespace engine {

HttpClient::HttpClient(App& app) : app_(app) {
    tick_ = app_.AddTick(Phase::Update, TickOrder, [this] { Poll(); });
}

// The tick's lambda holds this, so it must not outlive the client.
HttpClient::~HttpClient() {
    app_.RemoveTick(tick_);
}

// Creates the libcurl transport on first use, so a client given another transport beforehand never
// creates one.
IHttpTransport& HttpClient::Transport() {
    if (!transport_) {
        auto curl = std::make_shared<CurlTransport>();
        curl->SetCaBundlePath(caBundlePath_);
        transport_ = std::move(curl);
    }
    return *transport_;
}

void HttpClient::SetTransport(std::shared_ptr<IHttpTransport> transport) {
    // Pending completions are dropped uncalled. Ids are issued by each transport from 1 up, so old
    // entries could clash with those of the new one.
    active_.clear();
    transport_ = std::move(transport);
}

void HttpClient::Configure(const Settings& settings) {
    SetCaBundlePath(settings.GetString(CaBundleSetting));
}

void HttpClient::SetCaBundlePath(std::string path) {
    caBundlePath_ = std::move(path);
    // The cast gives null when there is no transport yet or it is of another type; the stored path
    // is then used if Transport() creates one later.
    if (auto* curl = dynamic_cast<CurlTransport*>(transport_.get())) curl->SetCaBundlePath(caBundlePath_);
}

Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    CompletionSource<HttpResponse> source;
    const RequestId id = Start(std::move(request), [source](HttpResponse response) mutable {
        source.TrySetResult(std::move(response));
    });
    // The client may be gone by the time the token fires (App teardown cancels lifetimes late).
    CancellationRegistration registration =
        token.Register([self = std::weak_ptr<HttpClient*>(self_), id, source]() mutable {
            // Cancel discards the stored completion, so the result would never arrive; the next
            // line is what ends the wait.
            if (auto client = self.lock()) (*client)->Cancel(id);
            source.TrySetCanceled();
        });
    co_return co_await source.GetTask();
}

HttpClient::RequestId HttpClient::Start(HttpRequest request, std::function<void(HttpResponse)> done) {
    // The host is read before the request is moved into the transport below.
    Active entry{request.method, Url::Host(request.url), std::move(done)};
    // The id is only known after Start returns, so the completion looks it up through a shared slot.
    auto slot = std::make_shared<RequestId>(0);
    // Relies on the transport never completing inside Start: the slot would still hold 0, which is
    // no valid id, and Finish would drop the response.
    const RequestId id = Transport().Start(
        std::move(request), [this, slot](HttpResponse response) { Finish(*slot, std::move(response)); });
    *slot = id;
    active_.emplace(id, std::move(entry));
    return id;
}

bool HttpClient::Cancel(RequestId id) {
    const auto it = active_.find(id);
    if (it == active_.end()) return false;
    Log::Info("HTTP {} {} cancelled", HttpMethodName(it->second.method), it->second.host);
    active_.erase(it);
    if (transport_) transport_->Cancel(id);
    return true;
}

std::size_t HttpClient::InFlight() const {
    return active_.size();
}

void HttpClient::Poll() {
    if (transport_) transport_->Poll();
}

void HttpClient::WaitForActivity(int maxMilliseconds) {
    if (transport_) transport_->Wait(maxMilliseconds);
}

void HttpClient::Finish(RequestId id, HttpResponse response) {
    const auto it = active_.find(id);
    // An earlier completion in the same poll may have cancelled this request after the transport
    // had already queued its answer.
    if (it == active_.end()) return;
    Active entry = std::move(it->second);
    // Removed before the completion runs, so that InFlight no longer counts it and the completion
    // can start or cancel requests freely.
    active_.erase(it);
    if (response.IsNetworkError())
        Log::Warning("HTTP {} {} failed: {}", HttpMethodName(entry.method), entry.host, response.error);
    else
        Log::Info("HTTP {} {} -> {}", HttpMethodName(entry.method), entry.host, response.status);
    if (!entry.done) return;
    // Caught here so that one throwing completion does not stop the transport's loop over the
    // others.
    try {
        entry.done(std::move(response));
    } catch (const std::exception& e) {
        Log::Exception("an HTTP completion", e);
    }
}

}  // namespace engine
