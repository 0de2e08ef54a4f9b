// Not a test: the server of LoopbackFileServer.h, built into the test binary only.
// Debian builds cpp-httplib as a shared library with these options; the header must see the same ones.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include "app/testing/LoopbackFileServer.h"

#include <httplib.h>

#include <algorithm>
#include <map>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace app::Testing {

struct LoopbackFileServer::Impl {
    std::map<std::string, File> files;
    httplib::Server server;
    std::thread thread;
    int port = -1;
    mutable std::mutex mutex;
    std::vector<std::string> requests;
};

LoopbackFileServer::LoopbackFileServer() : impl_(std::make_unique<Impl>()) {
    Impl& impl = *impl_;
    impl.server.Get(R"(/.*)", [&impl](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(impl.mutex);
        impl.requests.push_back(req.path);
        const auto it = impl.files.find(req.path);
        if (it == impl.files.end()) {
            res.status = 404;
            return;
        }
        res.set_content(it->second.body, it->second.contentType);
    });
    impl.port = impl.server.bind_to_any_port("127.0.0.1");
    impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
    // A test that ends at once must not stop the server before its loop runs (the stop would be lost).
    for (int i = 0; impl.port > 0 && !impl.server.is_running() && i < 5000; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackFileServer::~LoopbackFileServer() {
    impl_->server.stop();
    impl_->thread.join();
}

void LoopbackFileServer::Serve(const std::string& path, File file) {
    std::lock_guard lock(impl_->mutex);
    impl_->files[path] = std::move(file);
}

std::string LoopbackFileServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

int LoopbackFileServer::Requests(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    return static_cast<int>(std::count(impl_->requests.begin(), impl_->requests.end(), path));
}

}  // namespace app::Testing
