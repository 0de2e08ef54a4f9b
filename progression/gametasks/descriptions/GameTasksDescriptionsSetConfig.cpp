/*
 * Reads the description and background rows from JSON and answers lookups by a task's short class
 * name. Parse builds the resolvers and decodes the emoji once, so a lookup is a plain search
 * through the rows in file order. LoadOrEmpty turns a failure to read or parse into a logged error
 * and an empty set, after which lookups give empty results. Missing rows are reported through a
 * shared record that keeps repeated lookups from flooding the log.
 */
#include "progression/gametasks/descriptions/GameTasksDescriptionsSetConfig.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/UiSprites.h"
#include "progression/gametasks/descriptions/resolvers/CustomizationTaskParamResolver.h"
#include "progression/gametasks/descriptions/resolvers/FoodTaskParamResolver.h"
#include "progression/gametasks/descriptions/resolvers/MiniGameTaskParamResolver.h"
#include "progression/gametasks/descriptions/resolvers/PropertyTaskParamResolver.h"
#include "progression/gametasks/descriptions/resolvers/SoapTaskParamResolver.h"
#include "progression/gametasks/descriptions/resolvers/TargetCountTaskParamResolver.h"
#include "progression/gametasks/tasks/GameTaskTypeNames.h"
#include "progression/gametasks/tasks/TaskJson.h"

namespace Game::Services::GameTasks::Descriptions {

namespace {

// Picks the resolver class by the entry's type name, which must match exactly. A new resolver
// class needs a line here, or its entries end in the exception below.
std::shared_ptr<GameTaskDescriptionParamResolver> MakeResolver(const nlohmann::json& entry) {
    const std::string type = entry.value("type", std::string());
    std::shared_ptr<GameTaskDescriptionParamResolver> resolver;
    if (type == "TargetCountTaskParamResolver") resolver = std::make_shared<TargetCountTaskParamResolver>();
    if (type == "MiniGameTaskParamResolver") resolver = std::make_shared<MiniGameTaskParamResolver>();
    if (type == "FoodTaskParamResolver") resolver = std::make_shared<FoodTaskParamResolver>();
    if (type == "SoapTaskParamResolver") resolver = std::make_shared<SoapTaskParamResolver>();
    if (type == "CustomizationTaskParamResolver")
        resolver = std::make_shared<CustomizationTaskParamResolver>();
    if (type == "PropertyTaskParamResolver") {
        auto property = std::make_shared<PropertyTaskParamResolver>();
        // Each key falls back to the value the new resolver already has, so an entry lists only
        // the keys it changes.
        property->_energyLocalizationKey =
            entry.value("_energyLocalizationKey", property->_energyLocalizationKey);
        property->_hygieneLocalizationKey =
            entry.value("_hygieneLocalizationKey", property->_hygieneLocalizationKey);
        property->_moodLocalizationKey = entry.value("_moodLocalizationKey", property->_moodLocalizationKey);
        property->_satietyLocalizationKey =
            entry.value("_satietyLocalizationKey", property->_satietyLocalizationKey);
        resolver = property;
    }
    if (!resolver) throw std::runtime_error("unknown resolver \"" + type + "\"");
    // Set here once for every resolver class. Without a name in the entry the parameter's name is
    // empty.
    resolver->_paramName = entry.value("_paramName", std::string());
    return resolver;
}

// The first code point of a UTF-8 text; 0 for none.
char32_t FirstCodePoint(const std::string& text) {
    if (text.empty()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    // The leading bits of the first byte give the sequence length: 0xF0 >> 3 is 0x1E, so four
    // bytes.
    std::size_t length = first < 0x80           ? 1
                         : (first >> 5) == 0x6  ? 2
                         : (first >> 4) == 0xE  ? 3
                         : (first >> 3) == 0x1E ? 4
                                                : 0;
    // Rejects a first byte that cannot start a sequence and a text that ends too early, so the
    // loop below never reads past the end.
    if (length == 0 || length > text.size()) return 0;
    // Keeps only the payload bits of the first byte; for four bytes the mask is 0x7F >> 4, or
    // 0x07.
    char32_t code = length == 1 ? first : first & (0x7F >> length);
    // Each further byte adds six bits. For F0 9F AA 99 the code grows from 0 to 0x1F, 0x7EA and
    // then 0x1FA99, the coin emoji.
    for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (byte(i) & 0x3F);
    return code;
}

}  // namespace

GameTasksDescriptionsSetConfig GameTasksDescriptionsSetConfig::Parse(const nlohmann::json& json) {
    GameTasksDescriptionsSetConfig set;
    for (const auto& row : json.value("descriptions", nlohmann::json::array())) {
        const std::string typeName = row.value("typeName", std::string());
        // Catches errors only to add the row's class name to the message; the first bad
        // description still ends the whole parse.
        try {
            auto config = std::make_shared<GameTaskDescriptionConfig>();
            config->DescriptionLocalizationKey = row.value("descriptionLocalizationKey", std::string());
            for (const auto& resolver : row.value("resolvers", nlohmann::json::array()))
                config->_resolvers.push_back(MakeResolver(resolver));
            set._descriptionToTasksTypes.push_back({typeName, std::move(config)});
        } catch (const std::exception& e) {
            throw std::runtime_error("the description of \"" + typeName + "\": " + e.what());
        }
    }
    // Only the first code point of the emoji is kept, so a joined sequence or a variation selector
    // after it is lost.
    for (const auto& row : json.value("backgrounds", nlohmann::json::array()))
        set._spritesToTasksTypes.push_back(
            {row.value("typeName", std::string()), FirstCodePoint(row.value("emoji", std::string()))});
    return set;
}

// One bad row empties the whole set, because Parse gives no partial result.
GameTasksDescriptionsSetConfig GameTasksDescriptionsSetConfig::LoadOrEmpty(
    const std::filesystem::path& assetsRoot) {
    const auto path = assetsRoot / std::string(kAssetPath);
    try {
        return Parse(Tasks::TaskJson::ReadFile(path));
    } catch (const std::exception& e) {
        engine::Log::Error("the game task descriptions {} could not be read: {}", path.string(), e.what());
        return {};
    }
}

void GameTasksDescriptionsSetConfig::ReportMissing(std::string_view what, std::string_view typeName) const {
    const std::string key = std::string(what) + "/" + std::string(typeName);
    // The key joins kind and class, as in "description/EarnCoinsTask", so a class lacking both
    // rows is reported once for each. The record is mutable because the const lookups write to it.
    if (!_reported.insert(key).second) return;
    engine::Log::Error("game tasks: no {} for the task class \"{}\"", what, typeName);
}

// When a class has several rows, the first one wins. The returned config is shared, so its
// StringParams show the last formatting done by any holder.
std::shared_ptr<const GameTaskDescriptionConfig> GameTasksDescriptionsSetConfig::GetTaskDescription(
    const Game::GameTasks::GameTask& task) const {
    const std::string_view typeName = Tasks::GameTaskTypeNames::ShortNameOf(task);
    for (const auto& row : _descriptionToTasksTypes)
        if (row.typeName == typeName) return row.descriptionConfig;
    ReportMissing("description", typeName);
    return nullptr;
}

std::string GameTasksDescriptionsSetConfig::GetFormattedDescriptionText(const Game::GameTasks::GameTask& task,
                                                                        engine::Container& container) const {
    const auto config = GetTaskDescription(task);
    return config ? config->GetFormattedDescriptionText(task, container) : std::string();
}

std::shared_ptr<engine::Sprite> GameTasksDescriptionsSetConfig::GetTaskSprite(
    const Game::GameTasks::GameTask& task) const {
    const std::string_view typeName = Tasks::GameTaskTypeNames::ShortNameOf(task);
    // A row whose emoji is missing or unreadable has the value 0 and gives no picture. It is not
    // reported, since the row itself exists.
    for (const auto& row : _spritesToTasksTypes)
        if (row.typeName == typeName) return row.emoji ? engine::UiSprites::Emoji(row.emoji, 128) : nullptr;
    ReportMissing("background", typeName);
    return nullptr;
}

}  // namespace Game::Services::GameTasks::Descriptions
