#pragma once
// A scripted transport for logic tests. Each request takes the first queued rule that matches it;
// a rule answers once unless it repeats. A request no rule matches fails as a network error.
// Answers arrive at a later Poll(): the next one by default, or after `polls` more.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/net/IHttpTransport.h"

namespace engine {

class FakeHttpTransport final : public IHttpTransport {
public:
    using Matcher = std::function<bool(const HttpRequest&)>;

    struct Rule {
        Matcher match;
        HttpResponse response;
        int polls = 1;        // how many Poll() calls until the answer arrives
        bool repeat = false;  // answers every matching request, and stays queued
    };

    // Matches method and a URL prefix; the query string takes part in the prefix.
    static Matcher Match(HttpMethod method, std::string urlPrefix);

    FakeHttpTransport& Respond(Matcher match, HttpResponse response, int polls = 1, bool repeat = false);
    FakeHttpTransport& Respond(HttpMethod method, std::string urlPrefix, int status, std::string body = {});
    FakeHttpTransport& Fail(HttpMethod method, std::string urlPrefix, std::string error,
                            HttpErrorKind kind = HttpErrorKind::ConnectionFailed);
    // Keeps matching requests in flight until Cancel(); for testing cancellation and time-outs above.
    FakeHttpTransport& Hang(Matcher match);

    RequestId Start(HttpRequest request, Completion done) override;
    bool Cancel(RequestId id) override;
    void Poll() override;
    std::size_t InFlight() const override { return pending_.size(); }

    const std::vector<HttpRequest>& Requests() const { return requests_; }
    std::size_t RulesLeft() const { return rules_.size(); }
    int CancelCount() const { return cancelled_; }

private:
    struct Pending {
        HttpResponse response;
        Completion done;
        int pollsLeft;
        bool hang;
    };
    std::vector<Rule> rules_;
    std::vector<Matcher> hangs_;
    std::map<RequestId, Pending> pending_;
    std::vector<HttpRequest> requests_;
    RequestId nextId_ = 0;
    int cancelled_ = 0;
};

}  // namespace engine
