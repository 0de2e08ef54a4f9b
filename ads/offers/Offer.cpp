/*
 * Reads the offers text into Offer records and filters out features that could not be applied.
 * Parse handles the structure and asks Problem about each feature, which in turn relies on the
 * appliers' own readers. A structural error throws and yields no list at all, whereas a bad
 * feature costs only that feature.
 */
#include "ads/offers/Offer.h"

#include <stdexcept>

#include "ads/offers/FeatureAppliers.h"
#include "engine/core/Log.h"

namespace Services::Offers {
std::string OffersJson::Problem(const Feature& feature) {
    switch (feature.type) {
        case FeatureType::Coins:
            return CoinsApplier::ReadCount(feature.Value) ? std::string()
                                                          : "coins that are not a whole number from 0: " + feature.Value.dump();
        case FeatureType::Foods:
        case FeatureType::Substances:
            return FoodsApplier::ReadRecords(feature.Value)
                       ? std::string()
                       : "not a list of known foods with whole counts from 0: " + feature.Value.dump();
    }
    return {};
}

std::vector<Offer> OffersJson::Parse(const std::string& text) {
    std::vector<Offer> offers;
    if (text.empty()) return offers;
    const auto json = nlohmann::json::parse(text);
    // A JSON null counts as an empty list, not as an error.
    if (json.is_null()) return offers;
    if (!json.is_array()) throw std::invalid_argument("not a list");
    for (const auto& entry : json) {
        if (!entry.is_object()) throw std::invalid_argument("an offer that is not a record");
        Offer offer;
        // A missing id or one that is not a string throws here, which abandons the offers already
        // read too.
        offer.id = entry.at("id").get<std::string>();
        // The enum's underlying type is int, so an unlisted number such as 7 is kept as it is and
        // left for the receiver to refuse.
        offer.type = static_cast<OfferType>(entry.at("type").get<int>());
        if (entry.contains("features") && !entry.at("features").is_null()) {
            for (const auto& item : entry.at("features")) {
                Feature feature;
                feature.type = static_cast<FeatureType>(item.at("type").get<int>());
                // A missing Value becomes null, which Problem rejects for coins, foods and
                // substances.
                feature.Value = item.contains("Value") ? item.at("Value") : nlohmann::json();
                if (const std::string problem = Problem(feature); !problem.empty()) {
                    engine::Log::Error("Offer {}: a feature is dropped: {}", offer.id, problem);
                    continue;
                }
                offer.features.push_back(std::move(feature));
            }
        }
        offers.push_back(std::move(offer));
    }
    return offers;
}

}  // namespace Services::Offers
