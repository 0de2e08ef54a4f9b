#pragma once
#include <string>
#include <string_view>

#include "engine/data/KeyValueStore.h"

namespace Services::Saving {

// Keeps stored text that could not be used, so that no fault destroys a player's data. Backups live under
// "SAVING/BACKUP/", outside every dictionary, and are never read back by the game.
class SaveBackup {
public:
    static constexpr std::string_view kPrefix = "SAVING/BACKUP/";

    // Stores the text under kPrefix + name, or, when an older and different backup is there, under the
    // first free "<key>#2", "<key>#3", ...; the same text is kept once. Returns the key that holds it.
    static std::string Keep(engine::KeyValueStore& store, std::string_view name, std::string_view text);
};

}  // namespace Services::Saving
