/*
 * Runs HTTP requests through one libcurl multi handle and reports results through callbacks. Start
 * configures an easy handle and adds it; Poll drives the network, takes finished transfers out of
 * the map and then calls their completions; Wait sleeps until there is activity or the time is up.
 * A Transfer owns the memory libcurl points into, so it must outlive its handle's time in the
 * multi handle. A request that cannot be started is stored as well and fails at the next Poll, not
 * inside Start. Cancelled transfers, and those left at destruction, never call back.
 */
#include "engine/net/CurlTransport.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <curl/curl.h>

namespace engine {
namespace {

// Used when a request gives a timeout of zero or less.
constexpr double kDefaultTimeoutSeconds = 30;
// A long because curl_multi_setopt is variadic and reads this option as a long; an int could be
// misread.
constexpr long kMaxConnectionsPerHost = 6;

// libcurl's global set-up has to precede its other calls and should happen once per process,
// however many transports are created and on whichever threads.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Groups libcurl's codes into the kinds callers can act on. Anything unlisted becomes Other,
// including the write error that OnBody causes when a body is too large.
HttpErrorKind KindOf(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return HttpErrorKind::Timeout;
        case CURLE_COULDNT_CONNECT:
            return HttpErrorKind::ConnectionFailed;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpErrorKind::NameResolution;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_USE_SSL_FAILED:
            return HttpErrorKind::Tls;
        default:
            return HttpErrorKind::Other;
    }
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

// State of one request. libcurl holds raw pointers to this object, its error buffer, its header
// list and its body, so it lives on the heap: moving the unique_ptr between containers leaves
// those addresses valid.
struct CurlTransport::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string requestBody;
    HttpResponse response;
    Completion done;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Set when the easy handle never joined the multi handle. It must then not be removed from it,
    // and may even be null; Poll reports startError instead.
    bool failedToStart = false;
    std::string startError;
    std::size_t maxBody = 0;
    bool truncate = false;
    bool tooLarge = false;

    // The easy handle goes first because it still refers to the header list.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    // Collects the body up to maxBody, where 0 means no limit and a body of exactly maxBody bytes
    // passes. With a limit of 10 and 8 bytes held, a chunk of 4 gives 12 > 10: truncating keeps 2
    // more bytes, otherwise none are added. Both cases abort, and Poll uses tooLarge and truncate
    // to tell success from failure.
    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        if (t->maxBody > 0 && t->response.body.size() + size * count > t->maxBody) {
            if (t->truncate) t->response.body.append(data, t->maxBody - t->response.body.size());
            t->tooLarge = true;
            return 0;  // aborts the transfer
        }
        t->response.body.append(data, size * count);
        return size * count;
    }
    // Called once per header line. Clearing at each status line leaves only the headers of the
    // last response; lines without a colon, such as the blank one ending a block, are skipped.
    // Repeated names stay as separate entries in arrival order.
    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const std::string_view line(data, size * count);
        // A status line starts a new header block (after "100 Continue" or a redirect).
        if (line.starts_with("HTTP/")) {
            t->response.headers.clear();
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            t->response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                             std::string(Trim(line.substr(colon + 1))));
        }
        return size * count;
    }
};

CurlTransport::CurlTransport() {
    GlobalInit();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("libcurl could not create a multi handle");
    // Like a browser: a burst to one host queues inside libcurl instead of flooding its accept backlog.
    curl_multi_setopt(static_cast<CURLM*>(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
}

// Handles leave the multi handle before they are cleaned up, and the multi handle goes last, which
// is the order libcurl asks for.
CurlTransport::~CurlTransport() {
    for (auto& [id, t] : transfers_)
        if (!t->failedToStart) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    transfers_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

IHttpTransport::RequestId CurlTransport::Start(HttpRequest request, Completion done) {
    auto t = std::make_unique<Transfer>();
    t->done = std::move(done);
    t->requestBody = std::move(request.body);
    t->maxBody = request.maxResponseBytes;
    t->truncate = request.truncateAtMaxResponse;
    const RequestId id = ++nextId_;

    // Stores the failed request under its id so that Poll can deliver the error. It moves t away,
    // so callers must return at once.
    auto fail = [&](std::string why) {
        t->failedToStart = true;
        t->startError = std::move(why);
        transfers_.emplace(id, std::move(t));
        return id;
    };

    t->easy = curl_easy_init();
    if (!t->easy) return fail("libcurl could not create a transfer");
    CURL* e = t->easy;
    // libcurl copies string options such as this one, so they may die with the request.
    // CURLOPT_POSTFIELDS and the header list are not copied, which is why Transfer keeps them.
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // Stops libcurl from using signals for timeouts, which is unsafe in a program with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    const double timeout = request.timeoutSeconds > 0 ? request.timeoutSeconds : kDefaultTimeoutSeconds;
    // Rounded up because libcurl takes 0 as no timeout at all: 0.0004 s is 0.4 ms and becomes 1
    // ms.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(std::ceil(timeout * 1000))));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caBundlePath_.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, caBundlePath_.c_str());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());

    // GET never sends a body and DELETE only a non-empty one. POST and PUT send even an empty
    // body, with an explicit size of 0, so libcurl does not try to read the data from its default
    // input.
    const bool hasBody = request.method != HttpMethod::Get &&
                         (request.method != HttpMethod::Delete || !t->requestBody.empty());
    switch (request.method) {
        case HttpMethod::Get:
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
            break;
        case HttpMethod::Post:
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            break;
        case HttpMethod::Put:
            // Only the verb is replaced here; CURLOPT_POSTFIELDS below makes libcurl send the body
            // as it would for a POST.
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
            break;
        case HttpMethod::Delete:
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
    }
    if (hasBody) {
        // The explicit size lets the body contain zero bytes; without it libcurl would measure the
        // data with strlen.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->requestBody.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->requestBody.data());
    }

    for (const auto& [name, value] : request.headers) {
        // "Name;" is libcurl's way to send a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // A failed append returns null and leaves the old list intact, so the list is replaced
        // only on success and Transfer can still free it.
        if (auto* next = curl_slist_append(t->headers, line.c_str()))
            t->headers = next;
        else
            return fail("out of memory for request headers");
    }
    // A header name with nothing after the colon tells libcurl to leave out the Expect header it
    // may otherwise add by itself.
    const char* expect = request.expect100Continue ? "Expect: 100-continue" : "Expect:";
    if (auto* next = curl_slist_append(t->headers, expect)) t->headers = next;
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK)
        return fail("libcurl could not start the transfer");
    transfers_.emplace(id, std::move(t));
    return id;
}

// Destroys the transfer without calling its completion. Returns false for an unknown id, which
// includes a request whose completion Poll is about to run or has run.
bool CurlTransport::Cancel(RequestId id) {
    const auto it = transfers_.find(id);
    if (it == transfers_.end()) return false;
    if (!it->second->failedToStart) curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    transfers_.erase(it);
    return true;
}

void CurlTransport::Poll() {
    auto* multi = static_cast<CURLM*>(multi_);
    // Owns the transfers already taken out of the map until their completions have run.
    std::vector<std::unique_ptr<Transfer>> finished;
    // Failed starts are taken out first, so the transfers left all have a handle known to libcurl.
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        if (it->second->failedToStart) {
            it->second->response = HttpResponse::NetworkError(it->second->startError);
            finished.push_back(std::move(it->second));
            it = transfers_.erase(it);
        } else {
            ++it;
        }
    }
    if (!transfers_.empty()) {
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                   [&](const auto& p) { return p.second->easy == msg->easy_handle; });
            if (it == transfers_.end()) continue;
            auto t = std::move(it->second);
            transfers_.erase(it);
            // Copied before the handle is removed, because removal invalidates the message that
            // msg points to.
            const CURLcode code = msg->data.result;
            curl_multi_remove_handle(multi, t->easy);
            // A truncated body ends in a write error by design, so it counts as success and keeps
            // its real status.
            if (code == CURLE_OK || (t->tooLarge && t->truncate)) {
                long status = 0;
                curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
                t->response.status = static_cast<int>(status);
            } else {
                // The most specific text wins: our own size message, then the details libcurl
                // wrote to the buffer, then its general text for the code.
                const std::string detail =
                    t->tooLarge ? "the response body exceeds " + std::to_string(t->maxBody) + " bytes"
                    : t->errorBuffer[0] ? t->errorBuffer
                                        : curl_easy_strerror(code);
                t->response = HttpResponse::NetworkError(detail, KindOf(code));
            }
            finished.push_back(std::move(t));
        }
    }
    // Completions may start or cancel requests, so they run after the bookkeeping above.
    for (auto& t : finished)
        if (t->done) t->done(std::move(t->response));
}

void CurlTransport::Wait(int maxMilliseconds) {
    if (transfers_.empty() || maxMilliseconds <= 0) return;
    // A failed start already has its answer waiting for Poll, and libcurl knows nothing of it, so
    // sleeping would only delay it.
    for (const auto& [id, t] : transfers_)
        if (t->failedToStart) return;
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, maxMilliseconds, nullptr);
}

}  // namespace engine
