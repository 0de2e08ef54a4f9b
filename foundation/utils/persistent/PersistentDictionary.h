#pragma once
// String-keyed values kept as single store entries under "<prefix>/<key>", made enumerable by a key list
// under "<prefix>/__dic_keys__". The key list's text is a stored format: the keys joined with "," (no
// escaping, so keys hold no comma), and it always starts with one empty key, so every write of it begins
// with a comma. Entries are never removed and the list only grows.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/KeyValueStore.h"

namespace Utils::Persistent::Base {

template <class T>
class PersistentDictionary {
public:
    static constexpr std::string_view kPrefsStorageKey = "__dic_keys__";

    virtual ~PersistentDictionary() = default;
    PersistentDictionary(const PersistentDictionary&) = delete;
    PersistentDictionary& operator=(const PersistentDictionary&) = delete;

    // Reads the store on every call; the key list is not consulted.
    virtual T Get(std::string_view key, T defaultValue = T{}) const {
        return GetPrefValue(GetKeyWithPrefix(key), std::move(defaultValue));
    }
    virtual void Set(std::string_view key, T value) {
        SetPrefValue(GetKeyWithPrefix(key), std::move(value));
        UpdateKeys(key);
    }
    // Whether the store holds the prefixed entry, whatever the key list says.
    virtual bool Has(std::string_view key) const { return _store->HasKey(GetKeyWithPrefix(key)); }

    // Every listed key in list order, the leading empty key included, each with Get(key, T{}).
    std::vector<std::pair<std::string, T>> ToDictionary() const {
        std::vector<std::pair<std::string, T>> out;
        out.reserve(_existingKeys.size());
        for (const auto& key : _existingKeys) out.emplace_back(key, Get(key, T{}));
        return out;
    }

protected:
    PersistentDictionary(std::shared_ptr<engine::KeyValueStore> store, std::string uniquePrefixKey)
        : _keysPrefix(std::move(uniquePrefixKey)), _store(std::move(store)) {
        _existingKeys = SplitKeys(_store->GetString(GetKeyWithPrefix(kPrefsStorageKey), ""));
    }

    // The key given here is already prefixed.
    virtual T GetPrefValue(const std::string& key, T defaultValue) const = 0;
    virtual void SetPrefValue(const std::string& key, T value) = 0;

    engine::KeyValueStore& Store() const { return *_store; }

private:
    std::string GetKeyWithPrefix(std::string_view key) const {
        std::string out;
        out.reserve(_keysPrefix.size() + 1 + key.size());
        out.append(_keysPrefix).append("/").append(key);
        return out;
    }

    void UpdateKeys(std::string_view key) {
        if (std::find(_existingKeys.begin(), _existingKeys.end(), key) != _existingKeys.end()) return;
        _existingKeys.emplace_back(key);
        _store->SetString(GetKeyWithPrefix(kPrefsStorageKey), JoinKeys(_existingKeys));
    }

    // Empty parts are kept: the empty text is one empty key.
    static std::vector<std::string> SplitKeys(std::string_view text) {
        std::vector<std::string> keys;
        for (;;) {
            const auto comma = text.find(',');
            keys.emplace_back(text.substr(0, comma));
            if (comma == std::string_view::npos) return keys;
            text.remove_prefix(comma + 1);
        }
    }

    static std::string JoinKeys(const std::vector<std::string>& keys) {
        std::string out;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i > 0) out += ',';
            out += keys[i];
        }
        return out;
    }

    std::vector<std::string> _existingKeys;
    std::string _keysPrefix;
    std::shared_ptr<engine::KeyValueStore> _store;
};

}  // namespace Utils::Persistent::Base
