#pragma once
// One kind of soap as the game shows it: its name key, the colour of its foam, its picture and the
// object template of the bar the washing scene holds.
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Prefab.h"
#include "engine/platform/ILocalization.h"
#include "engine/render/Sprite.h"
#include "contracts/foundation/engine/assets/AssetReference.h"
#include "pet/washing/SoapRecord.h"

namespace Game::Services::Washing {

class SoapConfig {
public:
    using SpriteReference = ::Services::Assets::AssetReferenceT<engine::Sprite>;
    using PrefabReference = ::Services::Assets::AssetReferenceT<engine::Prefab>;

    struct Fields {
        SoapType type = SoapType::Blue;
        std::string soapNameLocalizationKey;
        engine::Color bubblesColor{1, 1, 1, 1};
        std::shared_ptr<SpriteReference> soapSprite;
        std::shared_ptr<PrefabReference> soapPrefab;
    };

    explicit SoapConfig(SoapType type) { _f.type = type; }
    SoapConfig(Fields fields, std::weak_ptr<const engine::ILocalization> localization)
        : _f(std::move(fields)), _localization(std::move(localization)) {}

    SoapType Type() const { return _f.type; }
    const std::string& SoapNameLocalizationKey() const { return _f.soapNameLocalizationKey; }
    engine::Color BubblesColor() const { return _f.bubblesColor; }
    const std::shared_ptr<SpriteReference>& SoapSprite() const { return _f.soapSprite; }
    const std::shared_ptr<PrefabReference>& SoapPrefab() const { return _f.soapPrefab; }
    // Read on every call; the key itself without a localization.
    std::string SoapName() const;

private:
    Fields _f;
    std::weak_ptr<const engine::ILocalization> _localization;
};

}  // namespace Game::Services::Washing
