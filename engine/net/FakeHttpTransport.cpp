/*
 * Answers requests from a script instead of the network. Start records the request, picks its
 * answer and files it as pending; Poll counts the pending entries down and runs the completions
 * that are due. Nothing completes inside Start, and a cancelled request never completes.
 */
#include "engine/net/FakeHttpTransport.h"

#include <algorithm>

#include "engine/net/Url.h"

namespace engine {

FakeHttpTransport::Matcher FakeHttpTransport::Match(HttpMethod method, std::string urlPrefix) {
    return [method, prefix = std::move(urlPrefix)](const HttpRequest& r) {
        return r.method == method && r.url.starts_with(prefix);
    };
}

FakeHttpTransport& FakeHttpTransport::Respond(Matcher match, HttpResponse response, int polls, bool repeat) {
    // Raised to at least 1, the soonest an answer can arrive.
    rules_.push_back({std::move(match), std::move(response), std::max(polls, 1), repeat});
    return *this;
}

FakeHttpTransport& FakeHttpTransport::Respond(HttpMethod method, std::string urlPrefix, int status,
                                              std::string body) {
    return Respond(Match(method, std::move(urlPrefix)), HttpResponse::Ok(std::move(body), status));
}

FakeHttpTransport& FakeHttpTransport::Fail(HttpMethod method, std::string urlPrefix, std::string error,
                                           HttpErrorKind kind) {
    return Respond(Match(method, std::move(urlPrefix)), HttpResponse::NetworkError(std::move(error), kind));
}

FakeHttpTransport& FakeHttpTransport::Hang(Matcher match) {
    hangs_.push_back(std::move(match));
    return *this;
}

IHttpTransport::RequestId FakeHttpTransport::Start(HttpRequest request, Completion done) {
    const RequestId id = ++nextId_;
    requests_.push_back(request);
    // Hang matchers are tried before the rules and are never used up, so one wins over a matching
    // rule even if it was added later.
    for (const auto& hang : hangs_)
        if (hang(request)) {
            pending_.emplace(id, Pending{{}, std::move(done), 0, true});
            return id;
        }
    const auto rule =
        std::find_if(rules_.begin(), rules_.end(), [&](const Rule& r) { return r.match(request); });
    if (rule == rules_.end()) {
        auto miss = HttpResponse::NetworkError("no scripted response for " +
                                                   std::string(HttpMethodName(request.method)) + " " +
                                                   Url::Host(request.url),
                                               HttpErrorKind::ConnectionFailed);
        pending_.emplace(id, Pending{std::move(miss), std::move(done), 1, false});
        return id;
    }
    // The response is copied, as a repeating rule needs it again, and before the erase below,
    // which destroys the rule.
    pending_.emplace(id, Pending{rule->response, std::move(done), rule->polls, false});
    if (!rule->repeat) rules_.erase(rule);
    return id;
}

bool FakeHttpTransport::Cancel(RequestId id) {
    // Erasing destroys the completion uncalled. An unknown or already answered id does not raise
    // the count.
    if (pending_.erase(id) == 0) return false;
    ++cancelled_;
    return true;
}

void FakeHttpTransport::Poll() {
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Hanging entries are not counted down. With polls = 3 the counter goes 2, 1, 0 and the
        // answer is due in the third Poll.
        if (!it->second.hang && --it->second.pollsLeft <= 0) {
            due.push_back(std::move(it->second));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Run after the loop so that completions can start or cancel requests without disturbing the
    // iteration. They run in order of id, so the earliest started comes first.
    for (auto& p : due)
        if (p.done) p.done(std::move(p.response));
}

}  // namespace engine
