#pragma once
// A loopback stand-in for the studio services, for wire tests of the SDK's clients. Each route answers
// as scripted: a status with a body, a reply held until Release() (for time-outs), or a connection cut
// half-way. Routes check the bearer token unless told not to, and every request is recorded.
// Header-only: only test binaries include it (they link cpp-httplib and OpenSSL).
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/testing/TestApp.h"

namespace TirvelSdk::Testing {

class StudioTestServer {
public:
    enum class Kind { Answer, Hang, Cut };

    struct Reply {
        int status = 200;
        std::string body;
        Kind kind = Kind::Answer;
        bool bearer = true;  // answer 401 unless "Authorization: Bearer <token>"

        static Reply Json(std::string body, int status = 200) { return {status, std::move(body)}; }
        static Reply Status(int status, std::string body = {}) { return {status, std::move(body)}; }
        static Reply Hang() { return {200, "{}", Kind::Hang}; }
        static Reply Cut() { return {200, "{\"remote_config\": {\"parameters\": [", Kind::Cut}; }
        Reply Open() && {
            bearer = false;
            return std::move(*this);
        }
    };

    struct Seen {
        std::string method;
        std::string path;
        std::string query;
        std::string authorization;
        std::string contentType;
        std::string body;
    };

    explicit StudioTestServer(std::string token = "studio-test-token") : token_(std::move(token)) {
        server_.new_task_queue = [] { return new httplib::ThreadPool(8); };
        server_.set_keep_alive_max_count(1);
        const auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
        server_.Get(".*", handler);
        server_.Post(".*", handler);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop that comes before the listening loop runs is lost, and the join then waits for ever.
        for (int i = 0; port_ > 0 && !server_.is_running() && i < 5000; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~StudioTestServer() {
        Release();
        server_.stop();
        thread_.join();
    }
    StudioTestServer(const StudioTestServer&) = delete;
    StudioTestServer& operator=(const StudioTestServer&) = delete;

    const std::string& Token() const { return token_; }
    // "http://127.0.0.1:<port>": the form the address settings take.
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // Replaces the route's script; an unscripted route answers 404.
    void Script(const std::string& method, const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        routes_[method + " " + path] = std::move(reply);
    }
    // Lets held replies go.
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    std::vector<Seen> Requests() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    int Count(const std::string& method, const std::string& path) const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& s : seen_) n += s.method == method && s.path == path;
        return n;
    }

    // Steps frames, waiting on the sockets between them, until done() holds or the frames run out.
    template <class Pred>
    static bool Pump(engine::testing::TestApp& app, Pred done, int maxFrames = 600) {
        auto& client = app.app().Extension<engine::HttpClient>();
        for (int i = 0; i < maxFrames && !done(); ++i) {
            client.WaitForActivity(10);
            app.Frame();
        }
        return done();
    }

private:
    void Handle(const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(mutex_);
        Seen seen{req.method, req.path, {}, req.get_header_value("Authorization"), req.get_header_value("Content-Type"),
                  req.body};
        for (const auto& [name, value] : req.params) seen.query += (seen.query.empty() ? "" : "&") + name + "=" + value;
        seen_.push_back(seen);
        const auto it = routes_.find(req.method + " " + req.path);
        if (it == routes_.end()) {
            res.status = 404;
            return;
        }
        const Reply reply = it->second;
        if (reply.bearer && seen.authorization != "Bearer " + token_) {
            res.status = 401;
            res.set_content("{\"error\": \"unauthorized\"}", "application/json");
            return;
        }
        if (reply.kind == Kind::Hang)
            changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
        res.status = reply.status;
        if (reply.kind == Kind::Cut) {
            // Promise more than is sent, then drop the connection.
            const std::string part = reply.body;
            res.set_content_provider(part.size() * 4, "application/json",
                                     [part](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset == 0) sink.write(part.data(), part.size());
                                         return offset == 0;
                                     });
            return;
        }
        res.set_content(reply.body, "application/json");
    }

    std::string token_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    std::map<std::string, Reply> routes_;
    std::vector<Seen> seen_;
};

}  // namespace TirvelSdk::Testing
