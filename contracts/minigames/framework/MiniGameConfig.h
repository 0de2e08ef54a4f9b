#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/platform/ILocalization.h"
#include "engine/render/Sprite.h"
#include "contracts/minigames/framework/MiniGameType.h"

namespace Game::Services::MiniGames {

// What a game shows of itself outside its scene.
struct MiniGameConfig {
    explicit MiniGameConfig(MiniGameType id = MiniGameType::MusicAndDance,
                            std::shared_ptr<engine::Sprite> thumbnail = nullptr, std::string nameKey = {},
                            std::weak_ptr<const engine::ILocalization> localization = {})
        : Id(id),
          GameThumbnail(std::move(thumbnail)),
          GameNameLocalizationKey(std::move(nameKey)),
          Localization(std::move(localization)) {}

    MiniGameType Id;
    std::shared_ptr<engine::Sprite> GameThumbnail;
    std::string GameNameLocalizationKey;
    std::weak_ptr<const engine::ILocalization> Localization;

    // Read on every call, so a change of language shows at once; the key itself without a localization.
    std::string LocalizedName() const {
        const auto localization = Localization.lock();
        return localization ? localization->Get(GameNameLocalizationKey) : GameNameLocalizationKey;
    }
};

}  // namespace Game::Services::MiniGames
