/*
 * Reads the catalogue's two JSON lists into configurations and looks games up in them. Load gives
 * a complete set or throws, with the file, the list and the cause in the message; LoadOrEmpty
 * turns that exception into a log line and an empty set. Lookups scan the lists in file order, so
 * the order of entries decides between equal ids.
 */
#include "minigames/framework/MiniGameConfigsSet.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EmojiSprite.h"

namespace Game::Services::MiniGames {
namespace {

// Empty text gives no sprite. Only the exact, lower-case extension ".png" is loaded as a file
// below the asset root; other text is handed to the emoji sprite. An image that does not load
// gives null, not an exception, so the entry survives without its picture.
std::shared_ptr<engine::Sprite> Thumbnail(const std::filesystem::path& assetsRoot, const std::string& text) {
    if (text.empty()) return nullptr;
    if (std::filesystem::path(text).extension() == ".png") {
        auto texture = engine::Texture2D::LoadFromFile((assetsRoot / text).string());
        return texture ? engine::Sprite::Create(std::move(texture)) : nullptr;
    }
    return engine::EmojiSprite::Create(text);
}

std::vector<std::shared_ptr<const MiniGameConfig>> ReadList(
    const nlohmann::json& list, const std::filesystem::path& assetsRoot,
    const std::weak_ptr<const engine::ILocalization>& localization) {
    std::vector<std::shared_ptr<const MiniGameConfig>> configs;
    // Runs by index because the error message gives the entry's place, counted from 0.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list.at(i);
        const auto name = entry.at("id").get<std::string>();
        const auto id = MiniGameTypeFromName(name);
        if (!id) throw std::runtime_error("[" + std::to_string(i) + "]: no game is named \"" + name + "\"");
        auto config = std::make_shared<MiniGameConfig>();
        config->Id = *id;
        config->GameNameLocalizationKey = entry.at("gameNameLocalizationKey").get<std::string>();
        // The thumbnail is the one optional key: value() falls back to an empty string, while at()
        // throws when the id or the name key is missing.
        config->GameThumbnail = Thumbnail(assetsRoot, entry.value("gameThumbnail", std::string()));
        config->Localization = localization;
        configs.push_back(std::move(config));
    }
    return configs;
}

// Null entries are skipped: ReadList adds none, but the public constructor takes lists as given.
std::shared_ptr<const MiniGameConfig> FirstMatch(
    const std::vector<std::shared_ptr<const MiniGameConfig>>& configs, MiniGameType id) {
    for (const auto& config : configs)
        if (config && config->Id == id) return config;
    return nullptr;
}

}  // namespace

MiniGameConfigsSet MiniGameConfigsSet::Load(const std::filesystem::path& assetsRoot,
                                            std::weak_ptr<const engine::ILocalization> localization) {
    const auto path = assetsRoot / std::string(kAssetPath);
    std::ifstream in(path);
    if (!in) throw std::runtime_error("mini-game configurations: cannot open " + path.string());
    MiniGameConfigsSet set;
    // Tracks which list is being read, for the message in the catch below. It must change before
    // the second ReadList, or a bad teaser would be reported under allConfigs. Text that is not
    // valid JSON is reported under allConfigs too, as parsing comes first.
    std::string list = "allConfigs";
    try {
        const auto json = nlohmann::json::parse(in);
        set._allConfigs = ReadList(json.at(list), assetsRoot, localization);
        list = "fakeConfigs";
        set._fakeConfigs = ReadList(json.at(list), assetsRoot, localization);
    } catch (const std::exception& e) {
        // Errors from the JSON library and from ReadList leave as one type, std::runtime_error,
        // with the file and list put in front of the cause.
        throw std::runtime_error("mini-game configurations in " + path.string() + ": " + list + ": " +
                                 e.what());
    }
    return set;
}

MiniGameConfigsSet MiniGameConfigsSet::LoadOrEmpty(const std::filesystem::path& assetsRoot,
                                                   std::weak_ptr<const engine::ILocalization> localization) {
    try {
        return Load(assetsRoot, std::move(localization));
    } catch (const std::exception& e) {
        engine::Log::Error("{}; there are no games", e.what());
        // Both lists are empty even if only one entry was bad, since Load throws away what it had
        // read.
        return {};
    }
}

std::shared_ptr<const MiniGameConfig> MiniGameConfigsSet::TryGetConfigById(MiniGameType id) const {
    if (auto config = FirstMatch(_allConfigs, id)) return config;
    return FirstMatch(_fakeConfigs, id);
}

// A name that matches no type gives null without a search.
std::shared_ptr<const MiniGameConfig> MiniGameConfigsSet::TryGetConfigById(std::string_view name) const {
    const auto id = MiniGameTypeFromName(name);
    return id ? TryGetConfigById(*id) : nullptr;
}

// Compares each pair of real games once. Teasers are left out, so one may share a real game's id;
// TryGetConfigById then returns the real game.
bool MiniGameConfigsSet::CheckNoDuplicates() const {
    for (std::size_t i = 0; i < _allConfigs.size(); ++i)
        for (std::size_t j = i + 1; j < _allConfigs.size(); ++j)
            if (_allConfigs[i] && _allConfigs[j] && _allConfigs[i]->Id == _allConfigs[j]->Id) return false;
    return true;
}

}  // namespace Game::Services::MiniGames
