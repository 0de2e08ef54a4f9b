/*
 * Fetches pictures from the web and keeps them as PNG files for later requests. GetTexture tries
 * the disk when the store holds a mark for the URL and otherwise goes to the web, where a table
 * shared by the loaders lets callers asking for one URL await a single download. A finished
 * download is decoded, saved under a name hashed from the URL, and marked in the store last. A
 * refused URL, a failed request or an undecodable body gives a null texture and a warning.
 */
#include "foundation/engine/images/RemoteImageLoader.h"

#include <openssl/evp.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <unordered_map>

#include "engine/async/CompletionSource.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/IAppInfo.h"

namespace Services::Images {
namespace {

using TextureTask = engine::SharedTask<std::shared_ptr<engine::Texture2D>>;

// Downloads in flight by URL, across loaders: every cross-promotion tile makes its own loader.
std::unordered_map<std::string, TextureTask>& InFlight() {
    static std::unordered_map<std::string, TextureTask> downloads;
    return downloads;
}

bool IsWebUrl(const std::string& url) {
    const auto colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    // Schemes ignore case, so an upper-case HTTPS passes too. The cast to unsigned char is needed
    // because tolower is undefined for negative char values.
    for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https";
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.filename().string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) throw std::runtime_error("cannot read " + path.filename().string());
    return std::move(bytes).str();
}

}  // namespace

RemoteImageLoader::RemoteImageLoader(std::filesystem::path savePath, std::shared_ptr<engine::KeyValueStore> store)
    : _savePath(std::move(savePath)), _store(std::move(store)) {}

void RemoteImageLoader::Inject(engine::Injector& in) {
    _savePath = in.Resolve<engine::IAppInfo>()->DataDirectory();
    in.Resolve(_store);
}

// File name and store key for a URL: the Base64 text of its MD5 digest. The 16 digest bytes become
// 4 * ceil(16 / 3) = 24 characters. A slash would split the path, so each one is replaced by '1'.
std::string RemoteImageLoader::GetHash(const std::string& url) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(url.data(), url.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    // Base64 writes four characters for every three bytes begun, and EVP_EncodeBlock adds a
    // terminating zero, hence the extra byte.
    unsigned char text[4 * ((EVP_MAX_MD_SIZE + 2) / 3) + 1];
    const int written = EVP_EncodeBlock(text, digest, static_cast<int>(length));
    std::string name(reinterpret_cast<const char*>(text), static_cast<std::size_t>(written));
    for (auto& c : name)
        if (c == '/') c = '1';
    return name;
}

// The mark in the store decides, not the presence of the file. Without a store nothing counts as
// cached.
bool RemoteImageLoader::ImageCached(const std::string& imageUrl) const {
    return _store && _store->GetInt(GetHash(imageUrl), 0) != 0;
}

engine::Task<std::shared_ptr<engine::Texture2D>> RemoteImageLoader::GetTexture(std::string imageUrl) {
    if (ImageCached(imageUrl)) {
        try {
            co_return LoadFromDisk(imageUrl);
        } catch (const std::exception& e) {
            // The mark would otherwise point at a broken file forever.
            engine::Log::Warning("RemoteImageLoader: the cached picture is unreadable ({}); fetching it again",
                                 e.what());
            _store->DeleteKey(GetHash(imageUrl));
        }
    }
    // Reached on a cache miss and after a failed disk read. The fetch stands outside the handler
    // because co_await is not allowed inside a catch block.
    co_return co_await LoadFromWeb(std::move(imageUrl));
}

engine::Task<std::shared_ptr<engine::Texture2D>> RemoteImageLoader::LoadFromWeb(std::string imageUrl) {
    _imageUrl = imageUrl;
    auto& inFlight = InFlight();
    TextureTask download;
    if (auto it = inFlight.find(imageUrl); it != inFlight.end()) {
        download = it->second;
    } else {
        download = Download({_savePath, _store}, imageUrl).Share();
        // A download that finishes without suspending has already run its removal from the table.
        // Adding it now would leave a finished entry that later requests for this URL would keep
        // getting.
        if (!download.IsCompleted()) inFlight.emplace(imageUrl, download);
    }
    co_return co_await download;
}

// Takes the save path and store as values instead of reading them from a loader, since callers
// from several loaders may await the same download.
engine::Task<std::shared_ptr<engine::Texture2D>> RemoteImageLoader::Download(Shared shared, std::string imageUrl) {
    // The destructor runs on every way out, including an exception, so the URL leaves the table
    // and a later request can try again.
    struct Forget {
        std::string url;
        ~Forget() { InFlight().erase(url); }
    } forget{imageUrl};
    if (!IsWebUrl(imageUrl)) {
        engine::Log::Warning("RemoteImageLoader: only http and https pictures are fetched");
        co_return nullptr;
    }
    engine::HttpRequest request = engine::HttpRequest::Get(imageUrl);
    request.maxResponseBytes = MaxBodyBytes;
    engine::HttpResponse response = co_await engine::App::Current().Extension<engine::HttpClient>().Send(std::move(request));
    if (!response.IsSuccess()) {
        engine::Log::Warning("RemoteImageLoader: the picture could not be downloaded ({})",
                             response.IsNetworkError() ? response.error : "status " + std::to_string(response.status));
        co_return nullptr;
    }
    std::shared_ptr<engine::Texture2D> texture;
    try {
        // Applies the limit to the received body as well as to the request, before any decoding
        // starts.
        if (response.body.size() > MaxBodyBytes) throw std::runtime_error("the body is too large");
        texture = engine::TextureDecoder::Decode(response.body, PixelLimits);
    } catch (const std::exception& e) {
        engine::Log::Warning("RemoteImageLoader: the download is not a usable picture ({})", e.what());
        co_return nullptr;
    }
    // A failed write is logged inside Save and the caller still gets the texture; the picture just
    // stays unmarked.
    Save(shared, imageUrl, *texture);
    co_return texture;
}

void RemoteImageLoader::Save(const Shared& shared, const std::string& imageUrl, const engine::Texture2D& texture) {
    const std::string name = GetHash(imageUrl);
    const std::vector<std::uint8_t> png = texture.EncodeToPNG();
    if (png.empty() || !shared.store) return;
    const std::filesystem::path file = shared.savePath / name;
    // Written under a temporary name and then renamed, so an interrupted write does not leave half
    // a picture under the final name.
    const std::filesystem::path partial = shared.savePath / (name + ".part");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Closing flushes the buffer, so the check that follows also catches errors that appear
        // only when the last bytes reach the disk.
        out.close();
        if (!out) {
            engine::Log::Warning("RemoteImageLoader: cannot write the picture to the data directory");
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        engine::Log::Warning("RemoteImageLoader: cannot store the picture ({})", ec.message());
        std::filesystem::remove(partial, ec);
        return;
    }
    // Set after the rename has succeeded, so the mark is not made for a file that was never put in
    // place.
    shared.store->SetInt(name, 1);
}

std::shared_ptr<engine::Texture2D> RemoteImageLoader::LoadFromDisk(const std::string& imageUrl) const {
    // Throws when the file cannot be read, which GetTexture answers by dropping the mark and
    // downloading again.
    return engine::TextureDecoder::Decode(ReadAll(_savePath / GetHash(imageUrl)), PixelLimits);
}

}  // namespace Services::Images
