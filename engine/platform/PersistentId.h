#pragma once
// An id made once per install and kept in the store: advertising id, device id, app instance id.
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/KeyValueStore.h"

namespace engine {

class PersistentId {
public:
    // Reads the key, or writes a fresh version-4 UUID there. Without a store the id lasts one session.
    static std::string GetOrCreate(const std::shared_ptr<KeyValueStore>& store, std::string_view key);
};

}  // namespace engine
