// Debian builds cpp-httplib as a shared library with these options; the header must see the same ones.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include "foundation/engine/images/RemoteImageLoader.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/assets/ImageCodec.h"
#include "engine/async/Async.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/testing/TestApp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace Services::Images {
namespace {

namespace fs = std::filesystem;

// A 4x2 picture: the top row red, the bottom row blue.
std::string Picture() {
    // Rows go in from the top, while the texture counts y from the bottom, so the red row put in
    // first is read back at y = 1.
    engine::ImageData image{4, 2, {}};
    for (int i = 0; i < 4; ++i) image.pixels.insert(image.pixels.end(), {255, 0, 0, 255});
    for (int i = 0; i < 4; ++i) image.pixels.insert(image.pixels.end(), {0, 0, 255, 255});
    return engine::ImageCodec::EncodePng(image);
}

// A valid one-pixel PNG whose header claims 60000x60000 pixels.
std::string Bomb() {
    std::string png = engine::ImageCodec::EncodePng({1, 1, {1, 2, 3, 255}});
    // A PNG has an 8-byte signature, then the header chunk's 4-byte length and 4-byte type, so the
    // width starts at byte 16 and the height at byte 20, both big-endian. 0x0000EA60 is 60000,
    // which makes 3.6 billion pixels, far beyond PixelLimits, while the body itself stays tiny and
    // passes the byte limit.
    for (int at : {16, 20}) {
        png[at] = 0;
        png[at + 1] = 0;
        png[at + 2] = static_cast<char>(0xEA);
        png[at + 3] = 0x60;
    }
    return png;
}

// A local HTTP server on its own thread, with one path for each kind of answer the loader has to
// handle. It is ready for Url calls as soon as it is constructed, and its handlers run off the
// test's thread.
class PictureServer {
public:
    PictureServer() {
        server_.Get("/pic.png", [this](const httplib::Request&, httplib::Response& res) {
            // Only this path counts. The tests read the count to tell a download from a read of
            // the disk.
            ++requests;
            res.set_content(Picture(), "image/png");
        });
        server_.Get("/missing.png", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server_.Get("/broken.png", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        server_.Get("/page.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html><body>Not here</body></html>", "text/html");
        });
        server_.Get("/huge.png", [](const httplib::Request&, httplib::Response& res) {
            std::string body = Picture();
            // The body opens with a real picture and is padded with zeros to 4195328 bytes, 1024
            // over the limit, so what is wrong with it is its size and not how it starts.
            body.resize(RemoteImageLoader::MaxBodyBytes + 1024, '\0');
            res.set_content(body, "image/png");
        });
        server_.Get("/bomb.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Bomb(), "image/png");
        });
        server_.Get("/cut.png", [](const httplib::Request&, httplib::Response& res) {
            // Promises 100000 bytes but sends 30. The first call has offset 0 and writes the head;
            // the next one has offset 30 and returns false, which ends the response early.
            res.set_content_provider(100000, "image/png", [](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset > 0) return false;  // drops the connection halfway
                const std::string head = Picture().substr(0, 30);
                sink.write(head.data(), head.size());
                return true;
            });
        });
        // Bound here and not on the thread, so that port_ is set before any test asks for a Url.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~PictureServer() {
        // Stop has to come first: the thread sits in listen_after_bind until then, and the join
        // would wait forever.
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Atomic because the handler adds to it on a server thread while the test reads it on its own.
    std::atomic<int> requests{0};

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
};

// The outcome of one request. A null texture is a proper result, so done is what says the request
// has finished.
struct Fetched {
    bool done = false;
    std::shared_ptr<engine::Texture2D> texture;
};

// Both parameters are taken by value: they live in the coroutine's frame, so the result stays
// alive even if the caller has given up on it. If the task throws, done stays false and the
// waiting loop runs out.
engine::Task<> Capture(engine::Task<std::shared_ptr<engine::Texture2D>> task, std::shared_ptr<Fetched> out) {
    out->texture = co_await std::move(task);
    out->done = true;
}

// Gives each test an empty directory, an in-memory store, a running app and the picture server.
// Start begins a request without waiting for it; Fetch begins one and runs frames until it ends.
class RemoteImageLoaderTest : public ::testing::Test {
protected:
    RemoteImageLoaderTest() {
        // The process id keeps test processes running side by side out of each other's files.
        // Whatever an earlier process with the same id left behind is removed first.
        dir = fs::temp_directory_path() / ("pet-remote-images-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~RemoteImageLoaderTest() override { fs::remove_all(dir); }

    std::shared_ptr<Fetched> Start(RemoteImageLoader& loader, const std::string& url) {
        auto out = std::make_shared<Fetched>();
        Capture(loader.GetTexture(url), out).Forget();
        return out;
    }
    std::shared_ptr<engine::Texture2D> Fetch(RemoteImageLoader& loader, const std::string& url) {
        auto out = Start(loader, url);
        // At most 500 rounds, so that a request that never ends fails the test instead of hanging
        // it.
        for (int i = 0; i < 500 && !out->done; ++i) {
            http.WaitForActivity(20);
            t.Frame();
        }
        // Running out of rounds also leaves a null texture, which the bad-download test would
        // accept as correct; checking done tells the two apart.
        EXPECT_TRUE(out->done) << url;
        return out->texture;
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        return names;
    }
    static void ExpectPicture(const std::shared_ptr<engine::Texture2D>& texture) {
        // A failed ASSERT leaves only this helper, which is enough to keep the lines below from
        // using a null texture; the calling test goes on.
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Width(), 4);
        EXPECT_EQ(texture->Height(), 2);
        EXPECT_EQ(texture->GetPixel32(0, 1).r, 255);  // the top row
        EXPECT_EQ(texture->GetPixel32(3, 0).b, 255);
    }

    PictureServer server;  // first in, last out: the client's kept-alive connections close before it stops
    engine::testing::TestApp t;
    // Belongs to the app, so it must be declared after t.
    engine::HttpClient& http = t.app().Extension<engine::HttpClient>();
    fs::path dir;
    // Shared by the loaders of one test, so that a second loader finds the marks the first one
    // set.
    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
};

TEST(RemoteImageNameTest, IsTheBase64OfTheMd5WithSlashesWrittenAsOnes) {
    EXPECT_EQ(RemoteImageLoader::GetHash("https://promo.example/banner0.png"), "UEDwj1wlCOo9ztRQEx5RAw==");
    // An MD5 is 16 bytes whatever the length of the input, and Base64 turns 16 bytes into six
    // groups of four characters, 24 with the padding.
    EXPECT_EQ(RemoteImageLoader::GetHash("").size(), 24u);
}

TEST_F(RemoteImageLoaderTest, DownloadsOnceThenReadsTheDiskOnTheNextRun) {
    const std::string url = server.Url("/pic.png");
    const std::string name = RemoteImageLoader::GetHash(url);
    {
        // The scope ends this loader before the next one is made, so only the directory and the
        // store carry over, as between two runs of the app.
        RemoteImageLoader loader(dir, store);
        EXPECT_FALSE(loader.ImageCached(url));
        ExpectPicture(Fetch(loader, url));
        EXPECT_EQ(server.requests, 1);
        EXPECT_TRUE(loader.ImageCached(url));
        EXPECT_EQ(store->GetInt(name), 1);
        EXPECT_EQ(Files(), std::vector<std::string>{name}) << "no temporary file is left";
    }
    RemoteImageLoader nextRun(dir, store);
    ExpectPicture(Fetch(nextRun, url));
    // Still 1: the second loader got the picture without asking the server.
    EXPECT_EQ(server.requests, 1);
}

TEST_F(RemoteImageLoaderTest, ConcurrentRequestsForOneUrlShareTheDownload) {
    // Two loaders on purpose: the sharing has to work across objects, not just within one.
    RemoteImageLoader one(dir, store), two(dir, store);
    const std::string url = server.Url("/pic.png");
    auto first = Start(one, url);
    auto second = Start(two, url);
    // Fetch would finish the first request before the second began, so both are started first and
    // then driven by one loop.
    for (int i = 0; i < 500 && !(first->done && second->done); ++i) {
        http.WaitForActivity(20);
        t.Frame();
    }
    ASSERT_TRUE(first->done && second->done);
    EXPECT_EQ(server.requests, 1);
    EXPECT_EQ(first->texture, second->texture);
}

TEST_F(RemoteImageLoaderTest, BadDownloadsGiveNoTextureAndWriteNothing) {
    // In order: two error statuses, a body cut short, a page instead of a picture, too many bytes
    // and too many pixels.
    const char* paths[] = {"/missing.png", "/broken.png", "/cut.png", "/page.png", "/huge.png", "/bomb.png"};
    for (const char* path : paths) {
        RemoteImageLoader loader(dir, store);
        const std::string url = server.Url(path);
        EXPECT_EQ(Fetch(loader, url), nullptr) << path;
        EXPECT_FALSE(loader.ImageCached(url)) << path;
        EXPECT_TRUE(Files().empty()) << path;
    }
    RemoteImageLoader loader(dir, store);
    // A real picture in a readable place, so a null result comes from the scheme and not from bad
    // content. It is written after the loop because the loop expects an empty directory.
    fs::path secret = dir / "secret.png";
    std::ofstream(secret, std::ios::binary) << Picture();
    EXPECT_EQ(Fetch(loader, "file://" + secret.string()), nullptr);
    EXPECT_EQ(Fetch(loader, "ftp://127.0.0.1/pic.png"), nullptr);
    EXPECT_FALSE(loader.ImageCached("file://" + secret.string()));
}

TEST_F(RemoteImageLoaderTest, AMarkWithoutItsFileIsClearedAndThePictureFetchedAgain) {
    const std::string url = server.Url("/pic.png");
    const std::string name = RemoteImageLoader::GetHash(url);
    RemoteImageLoader loader(dir, store);
    // A mark with no file behind it: the loader has to notice this and go to the server.
    store->SetInt(name, 1);
    ExpectPicture(Fetch(loader, url));
    EXPECT_EQ(server.requests, 1);
    EXPECT_TRUE(fs::exists(dir / name));

    // Now the file exists but does not decode. The second request shows that the loader did not
    // stop at the mark, and the mark is set again afterwards.
    std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << "scribbled over";
    ExpectPicture(Fetch(loader, url));
    EXPECT_EQ(server.requests, 2);
    EXPECT_EQ(store->GetInt(name), 1);
}

// The 4x2 picture fills a 160x80 rectangle in the middle of a 200x200 canvas, x 20 to 180 and y 60
// to 140, so each texel covers 40x40 pixels. The red row lies at y 100 to 140 and the blue one at
// y 60 to 100; the samples at y 120 and 80 fall in the middle of each, and (5, 5) lies outside.
TEST_F(RemoteImageLoaderTest, ARawImageShowsTheDownloadedPicture) {
    // The last argument 0 leaves a driver already chosen in the environment as it is.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
    std::string error;
    auto& graphics = t.app().Extension<engine::Graphics>();
    ASSERT_TRUE(graphics.UseOffscreen(200, 200, &error)) << error;
    graphics.SetBackgroundColor(engine::Color::Black());

    RemoteImageLoader loader(dir, store);
    auto texture = Fetch(loader, server.Url("/pic.png"));
    ASSERT_TRUE(texture);
    // Point filtering keeps the rows as flat blocks of colour, with no blend where they meet.
    texture->SetFilterMode(engine::FilterMode::Point);
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas", 0, {200, 200}, 0);
    engine::RectTransform* rect = engine::UiFactory::CreateRect("Banner", canvas->GetTransform());
    rect->SetSizeDelta({160, 80});
    rect->GetGameObject()->AddComponent<engine::RawImage>()->SetTexture(texture);
    t.Frame();
    auto shot = graphics.Screenshot();
    const engine::Color top = shot->GetPixel(100, 120), bottom = shot->GetPixel(100, 80), outside = shot->GetPixel(5, 5);
    EXPECT_GT(top.r, 0.9f);
    EXPECT_LT(top.b, 0.1f);
    EXPECT_GT(bottom.b, 0.9f);
    EXPECT_LT(bottom.r, 0.1f);
    EXPECT_LT(outside.r + outside.g + outside.b, 0.05f);
}

}  // namespace
}  // namespace Services::Images
