// Not a test: the loopback picture server of PromoPictureServer.h, built into the test binary only.
// Debian builds cpp-httplib as a shared library with these options; the header must see the same ones.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include "ads/crosspromo/testing/PromoPictureServer.h"

#include <httplib.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/assets/ImageCodec.h"

namespace Game::Services::CrossPromo::Testing {
namespace {

std::string Picture(int width, int height, bool twoBands) {
    engine::ImageData image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!twoBands)
                image.pixels.insert(image.pixels.end(), {0, 200, 0, 255});
            else if (y < height / 2)
                image.pixels.insert(image.pixels.end(), {255, 0, 0, 255});
            else
                image.pixels.insert(image.pixels.end(), {0, 0, 255, 255});
        }
    return engine::ImageCodec::EncodePng(image);
}

}  // namespace

struct PromoPictureServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = -1;
    mutable std::mutex mutex;
    std::vector<std::string> requests;
};

PromoPictureServer::PromoPictureServer() : impl_(std::make_unique<Impl>()) {
    Impl& impl = *impl_;
    impl.server.Get(R"(/(\w+)\.png)", [&impl](const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard lock(impl.mutex);
            impl.requests.push_back(req.path);
        }
        if (req.path == "/wide.png")
            res.set_content(Picture(8, 4, true), "image/png");
        else if (req.path == "/square.png")
            res.set_content(Picture(4, 4, false), "image/png");
        else
            res.status = 404;
    });
    impl.port = impl.server.bind_to_any_port("127.0.0.1");
    impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
    // A test that ends at once must not stop the server before its loop runs (the stop would be lost).
    for (int i = 0; impl.port > 0 && !impl.server.is_running() && i < 5000; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

PromoPictureServer::~PromoPictureServer() {
    impl_->server.stop();
    impl_->thread.join();
}

std::string PromoPictureServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

int PromoPictureServer::Requests(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    return static_cast<int>(std::count(impl_->requests.begin(), impl_->requests.end(), path));
}

}  // namespace Game::Services::CrossPromo::Testing
