#pragma once
// The persistent key-value store: typed int32, float32 and string slots over SQLite.
// Reads are served from a cache loaded at open; writes go to the cache and are flushed together in one
// transaction by Save(). Main thread only: nothing here is synchronised.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
public:
    // Never fails: a file that cannot be opened or is not a valid store is moved aside to
    // "<name>.corrupt-<UTC yyyyMMdd-HHmmss>" (with its -wal/-shm files) and a fresh store starts in its
    // place. If even that fails, the session keeps its data in memory only and Save() returns false.
    static KeyValueStore Open(const std::filesystem::path& path);
    static KeyValueStore OpenInMemory();

    // A moved-from store may only be destroyed or assigned to. Destroying a store, or assigning another
    // over it, flushes what is still pending, like a Save() whose result nobody reads.
    KeyValueStore(KeyValueStore&&) noexcept;
    KeyValueStore& operator=(KeyValueStore&&) noexcept;
    ~KeyValueStore();

    // A read whose slot type differs from the stored one gives the default: the type is part of the entry.
    void SetInt(std::string_view key, std::int32_t value);
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every pending change in one transaction. On failure the changes stay pending, the error is
    // logged and the next Save() retries them; true only once they are on disk (or in the memory database).
    bool Save();
    // Whether writes since the last successful Save() wait to be flushed.
    bool HasPendingChanges() const;

private:
    struct Impl;
    explicit KeyValueStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
