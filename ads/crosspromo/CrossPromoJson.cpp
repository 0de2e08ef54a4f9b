#include "ads/crosspromo/CrossPromoJson.h"

#include <stdexcept>

namespace Game::Services::CrossPromo {
namespace {

std::string Text(const nlohmann::json& json, const char* key) {
    if (!json.contains(key) || json.at(key).is_null()) return {};
    return json.at(key).get<std::string>();
}

void RequireObject(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("not a record");
}

}  // namespace

void from_json(const nlohmann::json& json, CrossPromoData& data) {
    RequireObject(json);
    data.Title = Text(json, "Title");
    data.PromoUrl = Text(json, "PromoUrl");
    data.ImageUrl = Text(json, "ImageUrl");
}

void from_json(const nlohmann::json& json, CrossPromoMiniGamesData& data) {
    RequireObject(json);
    const auto& index = json.at("Index");
    if (!index.is_number_integer()) throw std::invalid_argument("Index is not a whole number");
    data.Index = index.get<std::int32_t>();
    data.CrossPromoData = json.at("CrossPromoData").get<CrossPromoData>();
}

void from_json(const nlohmann::json& json, CrossPromoPopupData& data) {
    RequireObject(json);
    data.showTitleAtTop = json.contains("showTitleAtTop") && json.at("showTitleAtTop").get<bool>();
    if (json.contains("CrossPromoData") && !json.at("CrossPromoData").is_null())
        data.CrossPromoData = json.at("CrossPromoData").get<CrossPromoData>();
}

CrossPromoPopupData CrossPromoJson::ParsePopup(const std::string& text) {
    if (text.empty()) return {};
    const auto json = nlohmann::json::parse(text);
    if (json.is_null()) return {};
    return json.get<CrossPromoPopupData>();
}

}  // namespace Game::Services::CrossPromo
