#include "minigames/bubbles/BubbleConfig.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Game::MiniGames::ZuzazuZoziz {

std::optional<BubbleType> BubbleTypeFromName(std::string_view name) {
    for (int i = 0; i < kBubbleTypeCount; ++i)
        if (kBubbleTypeNames[static_cast<std::size_t>(i)] == name) return static_cast<BubbleType>(i);
    return std::nullopt;
}

std::string_view ToString(BubbleType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kBubbleTypeCount ? kBubbleTypeNames[static_cast<std::size_t>(i)] : std::string_view{};
}

BubbleGameConfig BubbleGameConfig::Parse(std::string_view text) {
    BubbleGameConfig config;
    const auto json = nlohmann::json::parse(text);
    if (json.contains("levelSize")) {
        const auto& size = json.at("levelSize");
        const LevelSize read{size.value("x", config.levelSize.x), size.value("y", config.levelSize.y)};
        if (read.x < kMinSide || read.y < kMinSide)
            engine::Log::Error("bubbles: a board of {} x {} is too small (at least {} x {}); {} x {} is used", read.x,
                               read.y, kMinSide, kMinSide, config.levelSize.x, config.levelSize.y);
        else
            config.levelSize = read;
    }
    config.controlType = static_cast<ControlType>(json.value("controlType", static_cast<int>(config.controlType)));
    return config;
}

BubbleGameConfig BubbleGameConfig::Load(const std::filesystem::path& assetsRoot) {
    const auto path = assetsRoot / std::string(kAssetPath);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    try {
        if (!in) throw std::runtime_error("cannot open it");
        return Parse(text.str());
    } catch (const std::exception& e) {
        engine::Log::Error("bubbles: {}: {}; the defaults are used", path.string(), e.what());
        return {};
    }
}

BubbleAccessibleLevelItemsConfig BubbleAccessibleLevelItemsConfig::Load(const std::filesystem::path& assetsRoot) {
    const auto path = assetsRoot / std::string(kAssetPath);
    std::ifstream in(path);
    if (!in) throw std::runtime_error("bubble templates: cannot open " + path.string());
    try {
        const auto json = nlohmann::json::parse(in);
        BubbleAccessibleLevelItemsConfig config;
        for (const auto& entry : json.at("items")) {
            const auto name = entry.at("type").get<std::string>();
            const auto type = BubbleTypeFromName(name);
            if (!type) throw std::runtime_error("no bubble colour is named \"" + name + "\"");
            const auto color = engine::Color::FromHex(entry.at("color").get<std::string>());
            if (!color) throw std::runtime_error("\"" + name + "\" has no colour of the form #RRGGBB");
            config.items.push_back({*type, *color});
        }
        return config;
    } catch (const std::exception& e) {
        throw std::runtime_error("bubble templates: " + path.string() + ": " + e.what());
    }
}

}  // namespace Game::MiniGames::ZuzazuZoziz
