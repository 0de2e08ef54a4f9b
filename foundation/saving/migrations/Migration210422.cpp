/*
 * Turns the single JSON text under the old save key into one package for each row of a fixed
 * table. Migrate parses the text, walks to each row's list, checks its type tag, wraps the list
 * unchanged in a tagged container and stores that through a string dictionary under the packages
 * prefix. Text that cannot be parsed, or that holds a list of another shape, is first copied to a
 * backup. The old key is deleted only after one of these copies exists.
 */
#include "foundation/saving/migrations/Migration210422.h"

#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "foundation/saving/SaveBackup.h"
#include "foundation/saving/SaveJson.h"
#include "foundation/saving/SaveTypeTags.h"
#include "foundation/saving/SavingService.h"
#include "foundation/utils/persistent/PersistentStringDictionary.h"

namespace Migrations::ConcreteMigrations {

namespace {

namespace Tags = Services::Saving::SaveTypeTags;

// One list to move: its place in the old document, the package that receives it and the tag of its
// elements. Each path step is a whole member name, so a slash inside a step does not separate
// levels.
struct Row {
    std::vector<std::string_view> oldPath;
    std::string_view packageKey;
    std::string_view element;
};

const std::vector<Row>& Rows() {
    // Keys are matched character for character: the soap path says RECORDS but its package RECORD,
    // and the space after the slash in one food key is part of the key.
    static const std::vector<Row> rows = {
        {{"Properties", "item", "_list"}, "Properties", Tags::AbstractProperty},
        {{"Modifiers", "item"}, "Modifiers", Tags::IPropertyModifier},
        {{"WASHING_SERVICE/SOAP_RECORDS", "item"}, "WASHING_SERVICE/SOAP_RECORD", Tags::SoapRecord},
        {{"FOOD_SERVICE/ SUBSTANCE_RECORDS", "item"}, "FOOD_SERVICE/ SUBSTANCE_RECORDS", Tags::FoodRecord},
        {{"FOOD_SERVICE/FOOD_RECORDS", "item"}, "FOOD_SERVICE/FOOD_RECORDS", Tags::FoodRecord},
    };
    return rows;
}

// Null when any step is missing.
const nlohmann::json* Walk(const nlohmann::json& document, const std::vector<std::string_view>& path) {
    // The result points into the document, so it must not outlive it.
    const nlohmann::json* at = &document;
    for (const auto step : path) {
        if (!at->is_object()) return nullptr;
        const auto found = at->find(step);
        if (found == at->end()) return nullptr;
        at = &*found;
    }
    return at;
}

// The steps "Modifiers" and "item" give "Modifiers"/"item", quotes included, so a space inside a
// key shows in the log.
std::string PathText(const std::vector<std::string_view>& path) {
    std::string out;
    for (const auto step : path) out += (out.empty() ? "\"" : "/\"") + std::string(step) + "\"";
    return out;
}

// Checks the outer shape only; the elements are passed on unread.
bool IsTaggedList(const nlohmann::json& json, const std::string& tag) {
    if (!json.is_object()) return false;
    const auto type = json.find(Tags::TypeMember);
    const auto values = json.find(Tags::ValuesMember);
    return type != json.end() && type->is_string() && type->get_ref<const std::string&>() == tag &&
           values != json.end() && values->is_array();
}

}  // namespace

Migration210422::Migration210422(std::shared_ptr<engine::KeyValueStore> store) : _store(std::move(store)) {}

void Migration210422::Migrate() {
    const std::string text = _store->GetString(kOldSaveKey, "");
    if (text.empty()) return;

    std::string error;
    const auto document = engine::Json::TryParse(text, &error);
    if (!document || !document->is_object()) {
        const auto backupKey = Services::Saving::SaveBackup::Keep(*_store, kBackupName, text);
        _store->DeleteKey(kOldSaveKey);
        engine::Log::Warning(
            "The old save is not readable ({}); it was moved to \"{}\" and nothing was migrated",
            document ? std::string("not a JSON object") : error, backupKey);
        return;
    }

    Utils::Persistent::PersistentStringDictionary persistantJsons(
        _store, std::string(Services::Saving::SavingService::kPackagesPrefix));
    bool complete = true;
    for (const auto& row : Rows()) {
        const std::string listTag = Services::Saving::ComposeTag(Tags::List, {row.element});
        nlohmann::json item = nullptr;
        // A missing list and a stored null both leave the item null and still produce a package.
        if (const auto* list = Walk(*document, row.oldPath); list && !list->is_null()) {
            if (!IsTaggedList(*list, listTag)) {
                engine::Log::Warning("The old save's {} is not a \"{}\"; package \"{}\" is not migrated",
                                     PathText(row.oldPath), listTag, row.packageKey);
                complete = false;
                continue;
            }
            item = *list;
        }
        nlohmann::json container = nlohmann::json::object();
        // The tags nest: an element tag X gives List<X> for the list and SaveContainer<List<X>>
        // for the container.
        container[std::string(Tags::TypeMember)] = Services::Saving::ComposeTag(Tags::Container, {listTag});
        container[std::string(Tags::ItemMember)] = std::move(item);
        persistantJsons.Set(row.packageKey, container.dump());
    }
    if (!complete) {
        // The whole text is kept, including the lists that did move.
        const auto backupKey = Services::Saving::SaveBackup::Keep(*_store, kBackupName, text);
        engine::Log::Warning("The old save is kept under \"{}\"", backupKey);
    }
    // An exception up to here leaves the old key in place and the migration unflagged, so a later
    // start can write the same packages again.
    _store->Save();
    _store->DeleteKey(kOldSaveKey);
}

}  // namespace Migrations::ConcreteMigrations
