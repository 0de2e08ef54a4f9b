#pragma once
// The cross-promotion records from their remote JSON. A title or link that is there but not text, or an
// Index that is not a whole number, makes the whole value unreadable; a missing text reads as empty.
#include <string>
#include <vector>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "contracts/ads/crosspromo/CrossPromoMiniGamesData.h"

namespace Game::Services::CrossPromo {

void from_json(const nlohmann::json& json, CrossPromoData& data);
void from_json(const nlohmann::json& json, CrossPromoMiniGamesData& data);
void from_json(const nlohmann::json& json, CrossPromoPopupData& data);

class CrossPromoJson {
public:
    // The list in `text`; null or empty text is no list. Throws on anything else that is not such a list.
    template <class T>
    static std::vector<T> ParseList(const std::string& text) {
        if (text.empty()) return {};
        const auto json = nlohmann::json::parse(text);
        if (json.is_null()) return {};
        if (!json.is_array()) throw std::invalid_argument("not a list");
        return json.get<std::vector<T>>();
    }
    // The record in `text`; null or empty text is the blank record. Throws on what is not one.
    static CrossPromoPopupData ParsePopup(const std::string& text);
};

}  // namespace Game::Services::CrossPromo
