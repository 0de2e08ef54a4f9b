#pragma once
// Pictures named by URL (cross-promotion banners) are downloaded once, kept as PNG files in the data
// directory and marked in the key-value store; later they are read from disk. A URL's name, used for the
// file and the mark, is the Base64 MD5 of the URL with "/" written as "1".
//
// Only http and https are fetched. A body over MaxBodyBytes, or one that is not a PNG or JPEG within
// the pixel limits, gives no texture and writes nothing. The file is written under a temporary name and
// renamed before the mark is set. Requests for one URL while its download runs share it. A mark whose file
// is missing or unreadable is cleared and the picture fetched again.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/TextureDecoder.h"
#include "engine/async/Task.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/Injector.h"
#include "engine/render/Texture2D.h"

namespace Services::Images {

class RemoteImageLoader {
public:
    static constexpr std::size_t MaxBodyBytes = 4 * 1024 * 1024;
    static constexpr engine::TextureDecoder::Limits PixelLimits{4096, 2048LL * 2048};

    RemoteImageLoader() = default;
    RemoteImageLoader(std::filesystem::path savePath, std::shared_ptr<engine::KeyValueStore> store);
    // From the container: the app's data directory and the store.
    void Inject(engine::Injector& in);

    static std::string GetHash(const std::string& url);

    // Null when the picture can be had neither from disk nor from the web.
    engine::Task<std::shared_ptr<engine::Texture2D>> GetTexture(std::string imageUrl);
    bool ImageCached(const std::string& imageUrl) const;

private:
    engine::Task<std::shared_ptr<engine::Texture2D>> LoadFromWeb(std::string imageUrl);
    // Throws when the file is missing or is not a picture.
    std::shared_ptr<engine::Texture2D> LoadFromDisk(const std::string& imageUrl) const;

    struct Shared {
        std::filesystem::path savePath;
        std::shared_ptr<engine::KeyValueStore> store;
    };
    static engine::Task<std::shared_ptr<engine::Texture2D>> Download(Shared shared, std::string imageUrl);
    static void Save(const Shared& shared, const std::string& imageUrl, const engine::Texture2D& texture);

    std::filesystem::path _savePath;
    std::string _imageUrl;
    std::shared_ptr<engine::KeyValueStore> _store;
};

}  // namespace Services::Images
