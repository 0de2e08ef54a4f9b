#pragma once
// Phrase tables read from "<directory>/<language>.json" (a flat object of key to text), each on first use.
// Lookup tries the current language, then the fallback language, then gives the key and logs it once.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/platform/ILocalization.h"

namespace engine {

class Localization final : public ILocalization {
public:
    Localization(std::filesystem::path directory, std::string language, std::string fallbackLanguage = "en");

    using ILocalization::Get;

    std::string CurrentLanguage() const override { return language_; }
    void SetCurrentLanguage(std::string language) override;
    std::string Get(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    void AddKey(std::string key) override;
    void SetText(std::string key, std::string language, std::string text) override;

    // Whether "<directory>/<language>.json" exists.
    bool HasTable(const std::string& language) const;

private:
    using Table = std::unordered_map<std::string, std::string>;
    const Table& TableOf(const std::string& language) const;
    const std::string* Find(const std::string& language, const std::string& key) const;

    std::filesystem::path directory_;
    std::string language_;
    std::string fallback_;
    mutable std::map<std::string, Table> tables_;
    std::set<std::string, std::less<>> addedKeys_;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
