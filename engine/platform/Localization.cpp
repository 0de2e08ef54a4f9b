/*
 * Serves phrases from JSON tables cached in memory by language. Get asks Find for the current
 * language and then the fallback; Find goes through TableOf, which reads a file once and keeps the
 * result. Texts set at run time go into the same tables and so win over the file. Const lookups
 * also fill the caches, without a lock, so sharing one object between threads needs locking by the
 * caller.
 */
#include "engine/platform/Localization.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace engine {

Localization::Localization(std::filesystem::path directory, std::string language,
                           std::string fallbackLanguage)
    : directory_(std::move(directory)),
      language_(std::move(language)),
      fallback_(std::move(fallbackLanguage)) {}

bool Localization::HasTable(const std::string& language) const {
    // With the error code, a failed file check reads as no table instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(directory_ / (language + ".json"), ec);
}

const Localization::Table& Localization::TableOf(const std::string& language) const {
    if (const auto it = tables_.find(language); it != tables_.end()) return it->second;
    // The entry is made before the file is opened, so a missing or broken file leaves an empty
    // table and is not read or logged again. References into a std::map stay valid when other
    // languages are added later.
    Table& table = tables_[language];
    const auto file = directory_ / (language + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("no phrase table for language \"{}\" at {}", language, file.string());
        return table;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto json = Json::TryParse(text.str(), &error);
    if (!json || !json->is_object()) {
        Log::Error("phrase table {} is not a JSON object{}{}", file.string(), error.empty() ? "" : ": ",
                   error);
        return table;
    }
    int skipped = 0;
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (it.value().is_string())
            table.emplace(it.key(), it.value().get<std::string>());
        else
            ++skipped;
    }
    if (skipped > 0)
        Log::Warning("phrase table {}: skipped {} entries that are not text", file.string(), skipped);
    return table;
}

const std::string* Localization::Find(const std::string& language, const std::string& key) const {
    const Table& table = TableOf(language);
    const auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

void Localization::SetCurrentLanguage(std::string language) {
    // Setting the same language again raises nothing. Otherwise the new language is stored first,
    // so listeners that call Get already read it.
    if (language == language_) return;
    language_ = std::move(language);
    OnLanguageChanged.Invoke();
}

std::string Localization::Get(std::string_view key) const {
    const std::string k(key);
    if (const auto* text = Find(language_, k)) return *text;
    if (fallback_ != language_)
        if (const auto* text = Find(fallback_, k)) return *text;
    // Insert tells whether the key is new, so the warning comes once per key, not once per
    // language.
    if (reportedMissing_.insert(k).second)
        Log::Warning("localization key \"{}\" has no text in \"{}\"", k, language_);
    return k;
}

bool Localization::HasKey(std::string_view key) const {
    const std::string k(key);
    // Unlike Get, this logs no missing key, and a key from AddKey counts even without text.
    return addedKeys_.contains(key) || Find(language_, k) || Find(fallback_, k);
}

void Localization::AddKey(std::string key) {
    addedKeys_.insert(std::move(key));
}

void Localization::SetText(std::string key, std::string language, std::string text) {
    TableOf(language);  // load the file first so it does not later replace this text
    tables_[language][key] = std::move(text);
    // Forgets the earlier report, so the key can be logged again if another language lacks it.
    reportedMissing_.erase(key);
    addedKeys_.insert(std::move(key));
}

}  // namespace engine
