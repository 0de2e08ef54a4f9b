/*
 * Takes an id from the store, or makes a GUID and saves it under the key; an empty stored string
 * counts as none.
 */
#include "engine/platform/PersistentId.h"

#include "engine/data/Encoding.h"

namespace engine {

std::string PersistentId::GetOrCreate(const std::shared_ptr<KeyValueStore>& store, std::string_view key) {
    if (store) {
        std::string id = store->GetString(key);
        if (!id.empty()) return id;
    }
    std::string id = Encoding::NewGuid();
    if (store) store->SetString(key, id);
    return id;
}

}  // namespace engine
