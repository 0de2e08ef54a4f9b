#include "ads/crosspromo/CrossPromoService.h"

#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Game::Services::CrossPromo {

void CrossPromoService::Bootstrap() {
    _miniGamesDataSet.clear();
    if (!_remoteConfigService) return;
    try {
        _miniGamesDataSet = Parse(_remoteConfigService->GetValue(kMiniGamesDataSetKey).StringValue());
    } catch (const std::exception& e) {
        engine::Log::Error("CrossPromoService: \"{}\" is not a list of promotions: {}", kMiniGamesDataSetKey,
                           e.what());
        _miniGamesDataSet.clear();
    }
}

std::vector<CrossPromoMiniGamesData> CrossPromoService::Parse(const std::string& text) {
    std::vector<CrossPromoMiniGamesData> list;
    if (text.empty()) return list;
    const auto json = nlohmann::json::parse(text);
    if (json.is_null()) return list;
    if (!json.is_array()) throw std::invalid_argument("not a list");
    for (const auto& entry : json) {
        CrossPromoMiniGamesData data;
        data.Index = entry.at("Index").get<std::int32_t>();
        const auto& promo = entry.at("CrossPromoData");
        data.CrossPromoData.Title = promo.value("Title", std::string());
        data.CrossPromoData.PromoUrl = promo.value("PromoUrl", std::string());
        data.CrossPromoData.ImageUrl = promo.value("ImageUrl", std::string());
        list.push_back(std::move(data));
    }
    return list;
}

}  // namespace Game::Services::CrossPromo
