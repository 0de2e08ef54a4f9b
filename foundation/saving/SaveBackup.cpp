/*
 * Finds a key for the text by trying numbered candidates until one is unused or already holds the
 * same text.
 */
#include "foundation/saving/SaveBackup.h"

namespace Services::Saving {

std::string SaveBackup::Keep(engine::KeyValueStore& store, std::string_view name, std::string_view text) {
    const std::string base = std::string(kPrefix) + std::string(name);
    std::string key = base;
    // If the base key holds other text and "#2" is free, the first pass builds the "#2" key,
    // HasKey is then false, and the text is stored there.
    for (int n = 2; store.HasKey(key); ++n) {
        if (store.GetString(key) == text) return key;
        key = base + "#" + std::to_string(n);
    }
    store.SetString(key, text);
    return key;
}

}  // namespace Services::Saving
