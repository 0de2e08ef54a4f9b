#pragma once
// A remotely configured bundle the player receives free or for a rewarded advert: its id, how it is
// received, and its features, each an applier's kind and that applier's JSON argument.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Services::Offers {

enum class OfferType : int { Ads = 1, Free = 2 };

enum class FeatureType : int { Coins = 1, Foods = 2, Substances = 3 };

struct Feature {
    FeatureType type = FeatureType::Coins;
    nlohmann::json Value;
};

struct Offer {
    std::string id;
    OfferType type = OfferType::Free;
    std::vector<Feature> features;
};

class OffersJson {
public:
    // The offers of the remote "offers" text; null or empty text is none. Throws when the text is not a list
    // of offers. A feature an applier could not apply in full (an unknown food name; a count or an amount
    // that is negative, not whole or too large; a value of the wrong form) is dropped with an error line, so
    // an offer never pays part of itself.
    static std::vector<Offer> Parse(const std::string& text);
    // Why the feature cannot be applied in full; empty when it can (or when no applier handles its type).
    static std::string Problem(const Feature& feature);
};

}  // namespace Services::Offers
