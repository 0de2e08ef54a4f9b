/*
 * Turns remote config values into promotion records and, if the preload switch is on, starts
 * fetching their pictures. Bootstrap does it all in one pass: it empties the old data, reads the
 * switches, parses the three JSON values, then collects the picture addresses and starts one
 * background task. Failures along the way are logged and not passed on, so a bad value costs only
 * its own part.
 */
#include "ads/crosspromo/CrossPromoService.h"

#include <exception>

#include "ads/crosspromo/CrossPromoJson.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "foundation/app/RemoteValueReader.h"
#include "foundation/engine/images/RemoteImageLoader.h"

namespace Game::Services::CrossPromo {

using ::Services::RemoteValueReader;

void CrossPromoService::Inject(engine::Injector& in) {
    // Remote config is optional: without it Bootstrap leaves the data empty and stops.
    in.TryResolve(_remoteConfig);
    _container = in.GetContainer().weak_from_this();
}

void CrossPromoService::Bootstrap() {
    // Emptied first, so that after a repeated bootstrap a value that no longer parses leaves an
    // empty result and not the old one.
    _crossPromoDataSet.clear();
    _crossPromoMiniGameDataSet.clear();
    _crossPromoPopupData = {};
    if (!_remoteConfig) return;
    _preloadPromoImages = RemoteValueReader::ReadBool(_remoteConfig->GetValue(kPreloadKey));
    _showPromoInter = RemoteValueReader::ReadBool(_remoteConfig->GetValue(kShowInterKey));
    _showPromoAtMiniGamesScreen = RemoteValueReader::ReadBool(_remoteConfig->GetValue(kShowAtMiniGamesKey));
    // Each value has its own try block. If parsing throws, the assignment does not happen, the
    // list stays empty and the next value is still read.
    try {
        _crossPromoDataSet = CrossPromoJson::ParseList<CrossPromoData>(_remoteConfig->GetValue(kDataSetKey).StringValue());
    } catch (const std::exception& e) {
        engine::Log::Error("CrossPromoService: \"{}\" is not a list of promotions: {}", kDataSetKey, e.what());
    }
    try {
        _crossPromoMiniGameDataSet = CrossPromoJson::ParseList<CrossPromoMiniGamesData>(
            _remoteConfig->GetValue(kMiniGamesDataSetKey).StringValue());
    } catch (const std::exception& e) {
        engine::Log::Error("CrossPromoService: \"{}\" is not a list of promotions: {}", kMiniGamesDataSetKey,
                           e.what());
    }
    try {
        _crossPromoPopupData = CrossPromoJson::ParsePopup(_remoteConfig->GetValue(kPopupDataKey).StringValue());
    } catch (const std::exception& e) {
        engine::Log::Error("CrossPromoService: \"{}\" is not a promotion: {}", kPopupDataKey, e.what());
    }
    if (!_preloadPromoImages) return;
    const std::vector<std::string> urls = PictureUrls();
    if (urls.empty()) return;
    auto container = _container.lock();
    if (!container) return;
    try {
        // The task is kept but not awaited, so Bootstrap returns while pictures are still loading.
        // Failing to make a loader is only a warning, since the promotion data is already in
        // place.
        _prefetch = Preload(container->Instantiate<::Services::Images::RemoteImageLoader>(), urls).Share();
    } catch (const std::exception& e) {
        engine::Log::Warning("CrossPromoService: the promotions' pictures cannot be fetched ahead: {}", e.what());
    }
}

// Lists the mini-game and modal pictures only while their switches are on, and the main list's
// regardless. Entries without a picture are left out; repeated addresses are kept.
std::vector<std::string> CrossPromoService::PictureUrls() const {
    std::vector<std::string> urls;
    auto add = [&urls](const CrossPromoData& data) {
        if (!data.ImageUrl.empty()) urls.push_back(data.ImageUrl);
    };
    if (_showPromoAtMiniGamesScreen)
        for (const auto& entry : _crossPromoMiniGameDataSet) add(entry.CrossPromoData);
    if (_showPromoInter) add(_crossPromoPopupData.CrossPromoData);
    for (const auto& entry : _crossPromoDataSet) add(entry);
    return urls;
}

// Static and given its arguments by value, so the loader and the addresses live in the coroutine's
// frame and it does not touch the service.
engine::Task<> CrossPromoService::Preload(std::shared_ptr<::Services::Images::RemoteImageLoader> loader,
                                          std::vector<std::string> urls) {
    // One after another: a shared loader's requests for one URL share a download anyway.
    for (std::string& url : urls) {
        // The try block is inside the loop, so one picture that fails does not stop those after
        // it.
        try {
            co_await loader->GetTexture(std::move(url));
        } catch (const std::exception& e) {
            engine::Log::Warning("CrossPromoService: a promotion's picture could not be fetched ahead: {}", e.what());
        }
    }
}

}  // namespace Game::Services::CrossPromo
