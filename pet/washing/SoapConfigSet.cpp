/*
 * Reads the soap data file into two parallel lists, configurations and looks, and publishes a
 * sprite and a bar template for each entry in the asset catalog. Load fills both lists in step,
 * and LookOf and RegisterAssets pair them by index. Asset addresses are not in the file but built
 * from the kind's name, and registration takes them from the same references that callers later
 * load by.
 */
#include "pet/washing/SoapConfigSet.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Game::Services::Washing {
namespace {

// Indexed by the kind's number, so the order has to follow SoapType's values. Type 2 gives
// "washing/soaps/Orange-sprite" and "washing/soaps/Orange-bar".
constexpr std::array<std::string_view, 10> kKindNames = {"Blue",    "Cyan",    "Orange",    "Yellow", "Premium",
                                                         "Cosmos",  "Rainbow", "Snowflake", "Turtle", "Potion"};

engine::Color ColorOf(const nlohmann::json& json) {
    const auto c = json.get<std::vector<float>>();
    // Checked before indexing. Three parts make an opaque colour, four bring their own alpha.
    if (c.size() != 3 && c.size() != 4) throw std::runtime_error("a colour has 3 or 4 parts");
    return {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f};
}

}  // namespace

SoapConfigSet SoapConfigSet::Load(const std::filesystem::path& path,
                                  std::weak_ptr<const engine::ILocalization> localization) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("soap configurations: cannot open " + path.string());
    SoapConfigSet set;
    // Parse errors, absent members and unknown kinds all leave through the one catch below, which
    // adds the path. The set is local, so a half-read one never gets out.
    try {
        const auto json = nlohmann::json::parse(in);
        for (const auto& entry : json.at("soaps")) {
            const int type = entry.at("type").get<int>();
            if (type < 0 || type >= static_cast<int>(kKindNames.size()))
                throw std::runtime_error("unknown soap kind " + std::to_string(type));
            const std::string base = "washing/soaps/" + std::string(kKindNames[static_cast<std::size_t>(type)]);
            SoapConfig::Fields f;
            f.type = static_cast<SoapType>(type);
            f.soapNameLocalizationKey = entry.at("soapNameLocalizationKey").get<std::string>();
            f.bubblesColor = ColorOf(entry.at("bubblesColor"));
            f.soapSprite = std::make_shared<SoapConfig::SpriteReference>(base + "-sprite");
            f.soapPrefab = std::make_shared<SoapConfig::PrefabReference>(base + "-bar");
            // Only pattern and patternColor may be absent; the pattern colour is then opaque
            // white.
            set._looks.push_back({ColorOf(entry.at("barColor")), entry.value("pattern", std::string()),
                                  ColorOf(entry.value("patternColor", nlohmann::json::array({1, 1, 1})))});
            set._soapConfigs.push_back(std::make_shared<const SoapConfig>(std::move(f), localization));
        }
    } catch (const std::exception& e) {
        throw std::runtime_error("soap configurations in " + path.string() + ": " + e.what());
    }
    return set;
}

const SoapBarPictures::Look* SoapConfigSet::LookOf(SoapType type) const {
    // A set built from configurations alone has no looks, so the second bound makes every lookup
    // null there. The returned pointer refers into this set and must not outlive it. If a kind is
    // listed twice, the first entry wins.
    for (std::size_t i = 0; i < _soapConfigs.size() && i < _looks.size(); ++i)
        if (_soapConfigs[i]->Type() == type) return &_looks[i];
    return nullptr;
}

void SoapConfigSet::RegisterAssets(engine::AssetCatalog& catalog) const {
    for (std::size_t i = 0; i < _soapConfigs.size() && i < _looks.size(); ++i) {
        const auto& config = *_soapConfigs[i];
        // The generator holds its own copy of the look, so it does not depend on this set staying
        // alive. The bar template, in contrast, is built right here.
        catalog.RegisterGenerated<engine::Sprite>(config.SoapSprite()->Address(),
                                                  [look = _looks[i]] { return SoapBarPictures::BarSprite(look); });
        catalog.RegisterPrefab(config.SoapPrefab()->Address(),
                               SoapBarPictures::BarTemplate(_looks[i], config.SoapPrefab()->Address()));
    }
}

}  // namespace Game::Services::Washing
