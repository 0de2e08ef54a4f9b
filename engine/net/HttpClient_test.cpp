// Debian builds cpp-httplib as a shared library with these options; the header must see the same ones.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include "engine/net/HttpClient.h"


#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "engine/async/Async.h"
#include "engine/testing/ClosedPort.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Routes for the wire tests. /slow holds its reply until released (or 5 s pass), so the test controls it.
class LoopbackServer {
public:
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {
        auto& s = *server_;
        s.new_task_queue = [] { return new httplib::ThreadPool(64); };
        s.set_keep_alive_max_count(1);
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Reply", "yes");
            res.set_content("hello", "text/plain");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such thing", "text/plain");
        });
        s.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        s.Get("/large", [](const httplib::Request&, httplib::Response& res) {
            std::string body(8 * 1024 * 1024, '\0');
            for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 26);
            res.set_content(body, "application/octet-stream");
        });
        s.Get(R"(/n/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.matches[1].str(), "text/plain");
        });
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string headers;
            for (const char* name : {"Content-Type", "Authorization", "X-Order"})
                headers += std::string(name) + "=" + req.get_header_value(name) + ";";
            headers += "Expect=" + std::string(req.has_header("Expect") ? "yes" : "no");
            res.set_header("X-Seen", headers);
            res.set_content(req.body, "application/octet-stream");
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            ++slowArrived_;
            changed_.notify_all();
            changed_.wait_for(lock, std::chrono::seconds(5), [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        port_ = s.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
    }
    ~LoopbackServer() {
        Release();
        server_->stop();
        thread_.join();
    }
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    bool SlowRequestArrived() {
        std::lock_guard lock(mutex_);
        return slowArrived_ > 0;
    }
    int Port() const { return port_; }
    std::string Url(const std::string& scheme, const std::string& path) const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    int slowArrived_ = 0;
};

using testing::ClosedPort;

class HttpLoopbackTest : public ::testing::Test {
protected:
    // Steps frames, waiting on the sockets between them, until `done` holds or the bound runs out.
    template <class Pred>
    bool PumpUntil(Pred done, int maxFrames = 500) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            client.WaitForActivity(20);
            t.Frame();
        }
        return done();
    }
    std::optional<HttpResponse> Fetch(HttpRequest request) {
        std::optional<HttpResponse> out;
        client.Start(std::move(request), [&out](HttpResponse r) { out = std::move(r); });
        EXPECT_TRUE(PumpUntil([&] { return out.has_value(); }));
        return out;
    }

    testing::TestApp t;
    HttpClient& client = t.app().Extension<HttpClient>();
};

class HttpPlainTest : public HttpLoopbackTest {
protected:
    LoopbackServer server{std::make_unique<httplib::Server>()};
};

TEST_F(HttpPlainTest, StatusesAreResponsesNotFailures) {
    struct Case {
        const char* path;
        int status;
        const char* body;
        bool httpError;
    };
    const std::vector<Case> cases = {
        {"/hello", 200, "hello", false},
        {"/missing", 404, "no such thing", true},
        {"/broken", 500, "", true},
    };
    for (const auto& c : cases) {
        auto r = Fetch(HttpRequest::Get(server.Url("http", c.path)));
        ASSERT_TRUE(r) << c.path;
        EXPECT_EQ(r->status, c.status) << c.path;
        EXPECT_EQ(r->body, c.body) << c.path;
        EXPECT_FALSE(r->IsNetworkError()) << c.path << ": " << r->error;
        EXPECT_EQ(r->IsHttpError(), c.httpError) << c.path;
    }
    auto hello = Fetch(HttpRequest::Get(server.Url("http", "/hello")));
    EXPECT_EQ(hello->Header("x-reply"), "yes");
}

TEST_F(HttpPlainTest, PostSendsBodyAndHeadersInOrderWithoutExpect) {
    std::string body(200 * 1024, 'x');  // large enough that libcurl would ask for 100-continue by default
    body[0] = '{';
    HttpRequest request = HttpRequest::Post(server.Url("http", "/echo"), body);
    request.headers.emplace_back("Authorization", "Bearer abc");
    request.headers.emplace_back("X-Order", "2");
    auto r = Fetch(request);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, body);
    EXPECT_EQ(r->Header("X-Seen"),
              "Content-Type=application/json;Authorization=Bearer abc;X-Order=2;Expect=no");
}

TEST_F(HttpPlainTest, LargeBodyArrivesWhole) {
    auto r = Fetch(HttpRequest::Get(server.Url("http", "/large")));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->body.size(), 8u * 1024 * 1024);
    EXPECT_EQ(r->body[0], 'a');
    EXPECT_EQ(r->body[r->body.size() - 1], static_cast<char>('a' + (r->body.size() - 1) % 26));
}

TEST_F(HttpPlainTest, AResponseCapFailsTheTransferOrCutsTheBody) {
    HttpRequest failing = HttpRequest::Get(server.Url("http", "/large"));
    failing.maxResponseBytes = 1024;
    auto failed = Fetch(failing);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->IsNetworkError());
    EXPECT_NE(failed->error.find("exceeds 1024 bytes"), std::string::npos) << failed->error;

    for (const char* path : {"/large", "/missing"}) {
        HttpRequest cut = HttpRequest::Get(server.Url("http", path));
        cut.maxResponseBytes = 5;
        cut.truncateAtMaxResponse = true;
        auto r = Fetch(cut);
        ASSERT_TRUE(r) << path;
        EXPECT_FALSE(r->IsNetworkError()) << path << ": " << r->error;
        EXPECT_EQ(r->status, std::string(path) == "/large" ? 200 : 404) << path;
        EXPECT_EQ(r->body, std::string(path) == "/large" ? "abcde" : "no su") << path;
    }
    HttpRequest small = HttpRequest::Get(server.Url("http", "/hello"));
    small.maxResponseBytes = 1024;
    small.truncateAtMaxResponse = true;
    EXPECT_EQ(Fetch(small)->body, "hello");
}

TEST_F(HttpPlainTest, FiftyRequestsInFlightAtOnce) {
    constexpr int kCount = 50;
    std::vector<std::optional<HttpResponse>> results(kCount);
    for (int i = 0; i < kCount; ++i)
        client.Start(HttpRequest::Get(server.Url("http", "/n/" + std::to_string(i))),
                     [&results, i](HttpResponse r) { results[i] = std::move(r); });
    EXPECT_EQ(client.InFlight(), static_cast<size_t>(kCount));
    ASSERT_TRUE(PumpUntil([&] { return client.InFlight() == 0; }, 1000));
    for (int i = 0; i < kCount; ++i) {
        ASSERT_TRUE(results[i]) << i;
        EXPECT_EQ(results[i]->status, 200) << i << ": " << results[i]->error;
        EXPECT_EQ(results[i]->body, std::to_string(i));
    }
}

TEST_F(HttpPlainTest, SlowServerTimesOut) {
    HttpRequest request = HttpRequest::Get(server.Url("http", "/slow"));
    request.timeoutSeconds = 1;
    auto r = Fetch(request);
    server.Release();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->IsNetworkError());
    EXPECT_EQ(r->errorKind, HttpErrorKind::Timeout);
    EXPECT_EQ(r->status, 0);
    EXPECT_FALSE(r->IsHttpError());
}

Task<> Await(Task<HttpResponse> task, TaskStatus* status) {
    try {
        co_await task;
        *status = TaskStatus::Succeeded;
    } catch (const OperationCanceledException&) {
        *status = TaskStatus::Canceled;
    }
}

TEST_F(HttpPlainTest, RequestInFlightWhenItsTokenFiresCompletesAsCancelled) {
    TaskScheduler::Current();
    CancellationSource cts;
    TaskStatus status = TaskStatus::Pending;
    Await(client.Send(HttpRequest::Get(server.Url("http", "/slow")), cts.Token()), &status).Forget();
    ASSERT_TRUE(PumpUntil([&] { return server.SlowRequestArrived(); }));
    EXPECT_EQ(status, TaskStatus::Pending);
    cts.Cancel();
    EXPECT_EQ(status, TaskStatus::Canceled);
    EXPECT_EQ(client.Transport().InFlight(), 0u);  // out of the multi handle
    server.Release();
    t.Frames(3);
    EXPECT_EQ(status, TaskStatus::Canceled);
}

TEST_F(HttpLoopbackTest, RefusedConnectionIsANetworkError) {
    auto r = Fetch(HttpRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->IsNetworkError());
    EXPECT_EQ(r->errorKind, HttpErrorKind::ConnectionFailed);
    EXPECT_EQ(r->status, 0);
    EXPECT_FALSE(r->error.empty());
}

TEST_F(HttpLoopbackTest, UnsupportedSchemeFailsWithoutTouchingTheDisk) {
    auto r = Fetch(HttpRequest::Get("file:///etc/hostname"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->IsNetworkError());
    EXPECT_TRUE(r->body.empty());
}

// A self-signed certificate for 127.0.0.1, written as PEM files into a fresh temp folder.
struct SelfSignedCertificate {
    fs::path dir;
    fs::path cert;
    fs::path key;

    SelfSignedCertificate() {
        dir = fs::temp_directory_path() / ("pet-net-tls-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        cert = dir / "cert.pem";
        key = dir / "key.pem";
        EVP_PKEY* pkey = EVP_EC_gen("P-256");
        X509* x = X509_new();
        X509_set_version(x, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
        X509_gmtime_adj(X509_getm_notBefore(x), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600);
        X509_set_pubkey(x, pkey);
        X509_NAME* name = X509_get_subject_name(x);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(x, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(x, ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(x, pkey, EVP_sha256());
        FILE* f = std::fopen(cert.c_str(), "wb");
        PEM_write_X509(f, x);
        std::fclose(f);
        f = std::fopen(key.c_str(), "wb");
        PEM_write_PrivateKey(f, pkey, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(f);
        X509_free(x);
        EVP_PKEY_free(pkey);
    }
    ~SelfSignedCertificate() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

class HttpsTest : public HttpLoopbackTest {
protected:
    SelfSignedCertificate certificate;
    LoopbackServer server{
        std::make_unique<httplib::SSLServer>(certificate.cert.c_str(), certificate.key.c_str())};
};

TEST_F(HttpsTest, UntrustedCertificateIsRefusedUntilItsCaIsConfigured) {
    auto refused = Fetch(HttpRequest::Get(server.Url("https", "/hello")));
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->IsNetworkError());
    EXPECT_EQ(refused->errorKind, HttpErrorKind::Tls);
    EXPECT_TRUE(refused->body.empty());

    client.SetCaBundlePath(certificate.cert.string());
    auto accepted = Fetch(HttpRequest::Get(server.Url("https", "/hello")));
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->status, 200) << accepted->error;
    EXPECT_EQ(accepted->body, "hello");

    // Trusting the CA does not switch off host verification.
    auto wrongHost = Fetch(HttpRequest::Get("https://localhost:" + std::to_string(server.Port()) + "/hello"));
    ASSERT_TRUE(wrongHost);
    EXPECT_TRUE(wrongHost->IsNetworkError());
}

}  // namespace
}  // namespace engine
