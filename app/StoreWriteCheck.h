#pragma once
// Whether an existing store can be written. Opening a store that cannot be written would start a
// brand-new pet over the player's save (or move the save aside), so the game refuses to run instead.
#include <filesystem>
#include <string>

namespace app {

// True when the file does not exist yet or can be opened for writing; otherwise reason says why.
// A file whose permissions grant nobody write access counts as read-only even for a user (root) whom
// the permissions do not stop: the player marked it so.
bool StoreIsWritable(const std::filesystem::path& file, std::string& reason);

}  // namespace app
