#pragma once
// One customization item: its id (what saves and the remote configuration name it by), its names' keys,
// prefix and icon. Names are read from the localization given at load, with no fallback text.
#include <memory>
#include <string>
#include <utility>

#include "engine/platform/ILocalization.h"
#include "engine/render/Sprite.h"
#include "contracts/foundation/engine/assets/AssetReference.h"

namespace Game::Quorbeline::View::Customization::Configs {

class BaseCustomizationItemConfig {
public:
    using SpriteReference = ::Services::Assets::AssetReferenceT<engine::Sprite>;

    struct Names {
        std::string fullName, shortName;
        std::string fullNameLocalizationKey, shortNameLocalizationKey;
        std::string prefix;
    };

    explicit BaseCustomizationItemConfig(std::string id = {}) : _id(std::move(id)) {}
    BaseCustomizationItemConfig(std::string id, Names names, std::shared_ptr<SpriteReference> preview,
                                std::shared_ptr<const engine::ILocalization> localization)
        : _id(std::move(id)),
          _fullName(std::move(names.fullName)),
          _shortName(std::move(names.shortName)),
          _fullNameLocalizationKey(std::move(names.fullNameLocalizationKey)),
          _shortNameLocalizationKey(std::move(names.shortNameLocalizationKey)),
          _prefix(std::move(names.prefix)),
          _previewSpriteReference(std::move(preview)),
          _localization(std::move(localization)) {}
    virtual ~BaseCustomizationItemConfig() = default;

    const std::string& Id() const { return _id; }
    const std::string& FullNameLocalizationKey() const { return _fullNameLocalizationKey; }
    const std::string& ShortNameLocalizationKey() const { return _shortNameLocalizationKey; }
    const std::string& Prefix() const { return _prefix; }
    const std::shared_ptr<SpriteReference>& PreviewSpriteReference() const { return _previewSpriteReference; }
    const std::string& EditorFullName() const { return _fullName; }
    const std::string& EditorShortName() const { return _shortName; }

    std::string FullName() const { return _localization ? _localization->Get(_fullNameLocalizationKey) : std::string(); }
    std::string ShortName() const {
        return _localization ? _localization->Get(_shortNameLocalizationKey) : std::string();
    }
    // The prefix, a space and the full name in lower case ("a Party hat" reads "a party hat").
    std::string FullNameWithPrefix() const;

    // Authoring helpers: every space-separated word of the name starts upper case.
    void ValidateNames();
    void ValidateShortNames();

private:
    std::string _id;
    std::string _fullName;
    std::string _shortName;
    std::string _fullNameLocalizationKey;
    std::string _shortNameLocalizationKey;
    std::string _prefix;
    std::shared_ptr<SpriteReference> _previewSpriteReference;
    std::shared_ptr<const engine::ILocalization> _localization;
};

}  // namespace Game::Quorbeline::View::Customization::Configs
