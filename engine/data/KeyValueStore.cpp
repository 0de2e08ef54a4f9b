/*
 * Keeps typed values in an in-memory cache and writes changes to a SQLite table in batches.
 * Opening validates the file and loads every usable row, so the getters read the cache and never
 * touch the database. A setter changes the cache and records the same change in pending; Save
 * replays pending in one transaction and clears it only after the commit. A file that cannot be
 * used is renamed and replaced by a fresh store, and if that fails too, the session runs in memory
 * with saving switched off.
 */
#include "engine/data/KeyValueStore.h"

#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <variant>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The slot type is stored per row so that reading with the wrong getter can give the default.
// Values: INTEGER for int32, REAL for float32 (NULL stands for NaN, which SQLite cannot store),
// BLOB for strings so that embedded NULs and any bytes survive. Keys are BLOBs for the same reason.
constexpr const char* kSchema =
    "CREATE TABLE kv (key BLOB PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";
constexpr int kApplicationId = 0x50455453;  // marks our files, so a foreign database is not taken for a store
// Attach accepts exactly this version. Raising it without adding a migration makes Open treat
// every existing store as unusable and move it aside.
constexpr int kSchemaVersion = 1;

using Value = std::variant<std::int32_t, float, std::string>;  // the index is the stored type

// Lets the maps be searched with a string_view without building a std::string. That takes
// is_transparent here and the transparent std::equal_to<> in StringMap together.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

// Overwrites or inserts, and allocates a key string only when the key is new.
template <class V, class T>
void Assign(StringMap<V>& map, std::string_view key, T&& value) {
    if (auto it = map.find(key); it != map.end())
        it->second = std::forward<T>(value);
    else
        map.emplace(std::string(key), std::forward<T>(value));
}

struct DbClose {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbClose>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

// The text is 15 characters long, so the buffer has room to spare. It has a resolution of one
// second, which is why MoveAside also tries numbered names.
std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Appends to the file name itself, where operator/= would add a path component: "save.db" and
// "-wal" give "save.db-wal".
fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path p = path;
    p += std::string(suffix);
    return p;
}

// The WAL must follow the main file: a stale one left next to a fresh store would be replayed into it.
std::optional<fs::path> MoveAside(const fs::path& path) {
    std::error_code ec;
    const std::string stamp = UtcStamp();
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = WithSuffix(path, ".corrupt-" + stamp + (n > 1 ? "-" + std::to_string(n) : ""));
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        if (!fs::exists(fs::symlink_status(aside, ec))) break;
        if (n == 100) return std::nullopt;
    }
    fs::rename(path, aside, ec);
    if (ec) return std::nullopt;
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path side = WithSuffix(path, suffix);
        if (!fs::exists(fs::symlink_status(side, ec))) continue;
        // The side file takes the new name plus its suffix, which is where SQLite looks for it
        // when the moved file is opened. If it cannot be moved it is deleted, and if that fails
        // too the caller must not start a store at the old path.
        fs::rename(side, WithSuffix(aside, suffix), ec);
        if (ec && !fs::remove(side, ec)) return std::nullopt;
    }
    return aside;
}

bool Exec(sqlite3* db, const char* sql, std::string& why) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    // The message is allocated by SQLite and must be freed by it, after the copy into why.
    why = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

Stmt Prepare(sqlite3* db, const char* sql, std::string& why) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return nullptr;
    }
    return Stmt(raw);
}

std::optional<std::int64_t> QueryInt(sqlite3* db, const char* sql, std::string& why) {
    Stmt s = Prepare(db, sql, why);
    if (!s) return std::nullopt;
    const int rc = sqlite3_step(s.get());
    if (rc == SQLITE_ROW) return sqlite3_column_int64(s.get(), 0);
    why = rc == SQLITE_DONE ? "no result" : sqlite3_errmsg(db);
    return std::nullopt;
}

// SQLite returns a null pointer for a blob of length zero, so null becomes the empty string here.
// The blob is fetched before its size, because fetching may convert the value.
std::string ColumnBytes(sqlite3_stmt* s, int column) {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(s, column));
    const int size = sqlite3_column_bytes(s, column);
    return data ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace

// Holds the connection and both maps. The cache is what the getters see, pending is how it differs
// from the table, and both must change together. pending has one entry per key, the latest, so the
// order in which keys are written does not matter.
struct KeyValueStore::Impl {
    Db db;
    std::string name;  // for log lines; never a key or a value
    bool memoryOnly = false;
    // Declared after db, so they are finalized before the connection is closed.
    Stmt upsert, erase, eraseAll, begin, commit, rollback;
    StringMap<Value> cache;
    StringMap<std::optional<Value>> pending;  // nullopt: delete
    bool pendingDeleteAll = false;

    // Also covers move assignment over a store with unsaved writes.
    ~Impl() {
        // The result is dropped here; a caller that must know whether the data was written has to
        // call Save before destruction.
        if (HasPending()) Save();
    }

    bool HasPending() const { return pendingDeleteAll || !pending.empty(); }

    // Closing would delete the WAL of a file we are about to move aside; it belongs with the file.
    void CloseKeepingWal() {
        int keep = 1;
        if (db) sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
        upsert.reset(), erase.reset(), eraseAll.reset(), begin.reset(), commit.reset(), rollback.reset();
        db.reset();  // with no statement left, this really closes the file
    }

    // Opens and validates; false with a reason if the file is not usable as a store.
    bool Attach(const std::string& path, std::string& why) {
        sqlite3* raw = nullptr;
        const int rc =
            sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Takes ownership before rc is checked, because SQLite usually hands back a connection
        // even when opening fails, and that one must be closed too.
        db.reset(raw);
        if (rc != SQLITE_OK) {
            why = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
            return false;
        }
        // SQLite silently falls back to read-only; a store that can never save is as bad as a broken one.
        if (sqlite3_db_readonly(db.get(), "main") == 1) {
            why = "file is read-only";
            return false;
        }
        // SQLite reads the file only when it is first needed, so a file that is no database at all
        // opens without error and fails here.
        const auto appId = QueryInt(db.get(), "PRAGMA application_id", why);
        if (!appId) return false;
        const auto version = QueryInt(db.get(), "PRAGMA user_version", why);
        if (!version) return false;
        const auto tables = QueryInt(db.get(), "SELECT count(*) FROM sqlite_schema", why);
        if (!tables) return false;
        // All three must be zero. A foreign database that never set the two ids still has tables,
        // so it is refused and not written into.
        const bool empty = *appId == 0 && *version == 0 && *tables == 0;
        if (!empty && (*appId != kApplicationId || *version != kSchemaVersion)) {
            why = "not a key-value store of this game";
            return false;
        }
        // Done only after the identity check, because the WAL mode is recorded in the file and a
        // foreign database must not be altered. With synchronous=FULL each commit is synced, so a
        // successful Save is meant to outlast a power cut.
        if (!Exec(db.get(), "PRAGMA journal_mode=WAL", why)) return false;
        if (!Exec(db.get(), "PRAGMA synchronous=FULL", why)) return false;

        if (empty) {
            // One transaction for the table and both ids: an interruption leaves either an empty
            // database or a complete store, never a table without ids, which the next Attach would
            // refuse.
            const std::string create = std::string("BEGIN; ") + kSchema +
                                       "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                                       "; PRAGMA user_version=" + std::to_string(kSchemaVersion) +
                                       "; COMMIT;";
            if (!Exec(db.get(), create.c_str(), why)) return false;
        } else {
            Stmt check = Prepare(db.get(), "PRAGMA integrity_check", why);
            if (!check) return false;
            // A sound database gives a single row "ok"; otherwise the rows describe the damage.
            if (sqlite3_step(check.get()) != SQLITE_ROW || ColumnBytes(check.get(), 0) != "ok") {
                why = "integrity check failed";
                return false;
            }
        }
        return Load(why) && PrepareWrites(why);
    }

    // Fills the cache from the table. A row whose type number and stored value do not fit together
    // is skipped and counted but stays in the table, and the getters treat its key as absent.
    bool Load(std::string& why) {
        Stmt s = Prepare(db.get(), "SELECT key, type, value FROM kv", why);
        if (!s) return false;
        int ignored = 0;
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            std::string key = ColumnBytes(s.get(), 0);
            const int stored = sqlite3_column_type(s.get(), 2);
            std::optional<Value> value;
            switch (sqlite3_column_int(s.get(), 1)) {
                case 0:
                    if (stored == SQLITE_INTEGER) {
                        const std::int64_t v = sqlite3_column_int64(s.get(), 2);
                        // An integer outside the int32 range, such as 3000000000, is skipped
                        // instead of being cut down to a wrong number.
                        if (v >= std::numeric_limits<std::int32_t>::min() &&
                            v <= std::numeric_limits<std::int32_t>::max())
                            value = Value(std::in_place_index<0>, static_cast<std::int32_t>(v));
                    }
                    break;
                case 1:
                    if (stored == SQLITE_NULL)
                        value = Value(std::in_place_index<1>, std::numeric_limits<float>::quiet_NaN());
                    else if (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)
                        value = Value(std::in_place_index<1>,
                                      static_cast<float>(sqlite3_column_double(s.get(), 2)));
                    break;
                case 2:
                    if (stored == SQLITE_BLOB || stored == SQLITE_TEXT)
                        value = Value(std::in_place_index<2>, ColumnBytes(s.get(), 2));
                    break;
                default:
                    break;
            }
            if (value)
                cache.insert_or_assign(std::move(key), std::move(*value));
            else
                ++ignored;
        }
        // A read error ends the loop as well. Without this check a partly loaded cache would pass
        // for the whole store.
        if (rc != SQLITE_DONE) {
            why = sqlite3_errmsg(db.get());
            return false;
        }
        if (ignored > 0)
            Log::Warning("key-value store {}: ignored {} entries of an unknown type", name, ignored);
        return true;
    }

    bool PrepareWrites(std::string& why) {
        upsert = Prepare(db.get(), "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)", why);
        erase = Prepare(db.get(), "DELETE FROM kv WHERE key = ?1", why);
        eraseAll = Prepare(db.get(), "DELETE FROM kv", why);
        begin = Prepare(db.get(), "BEGIN IMMEDIATE", why);
        commit = Prepare(db.get(), "COMMIT", why);
        rollback = Prepare(db.get(), "ROLLBACK", why);
        return upsert && erase && eraseAll && begin && commit && rollback;
    }

    // Runs a write statement once and makes it ready for reuse. The bindings are cleared because
    // Write binds strings without copying them, and the statement must not keep pointers to them.
    bool Step(sqlite3_stmt* s) {
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    }

    // Upserts the value, or deletes the row when value is nullopt. SQLITE_STATIC means SQLite
    // keeps only the pointers, so key and value must stay alive until Step returns. A float widens
    // to double exactly, so Load gets the same number back.
    bool Write(const std::string& key, const std::optional<Value>& value) {
        sqlite3_stmt* s = value ? upsert.get() : erase.get();
        sqlite3_bind_blob64(s, 1, key.data(), key.size(), SQLITE_STATIC);
        if (value) {
            sqlite3_bind_int(s, 2, static_cast<int>(value->index()));
            if (const auto* i = std::get_if<0>(&*value)) {
                sqlite3_bind_int(s, 3, *i);
            } else if (const auto* f = std::get_if<1>(&*value)) {
                if (std::isnan(*f))
                    sqlite3_bind_null(s, 3);
                else
                    sqlite3_bind_double(s, 3, *f);
            } else {
                const std::string& text = std::get<2>(*value);
                sqlite3_bind_blob64(s, 3, text.data(), text.size(), SQLITE_STATIC);
            }
        }
        return Step(s);
    }

    // Writes everything pending in one transaction, all or nothing. BEGIN IMMEDIATE takes the
    // write lock at once, so a competing writer is noticed before any row is changed.
    bool Flush(std::string& why) {
        if (!Step(begin.get())) {
            why = sqlite3_errmsg(db.get());
            return false;
        }
        // Must come before the single writes. DeleteAll followed by SetInt("a", 1) leaves the flag
        // and one entry; in the other order the new row would be wiped as well.
        bool ok = !pendingDeleteAll || Step(eraseAll.get());
        for (auto it = pending.begin(); ok && it != pending.end(); ++it) ok = Write(it->first, it->second);
        ok = ok && Step(commit.get());
        if (!ok) {
            // The reason is read before the rollback, which would replace it. Some errors make
            // SQLite roll back by itself; autocommit is then on again and a second ROLLBACK would
            // fail.
            why = sqlite3_errmsg(db.get());
            if (!sqlite3_get_autocommit(db.get())) Step(rollback.get());
        }
        return ok;
    }

    bool Save() {
        if (memoryOnly) return false;
        if (!HasPending()) return true;
        std::string why;
        if (!Flush(why)) {
            Log::Error(
                "key-value store {}: saving {} change(s) failed ({}); they stay pending for the next save",
                name, pending.size() + (pendingDeleteAll ? 1 : 0), why);
            return false;
        }
        // Cleared only after the commit, so a failed save can be repeated in full.
        pending.clear();
        pendingDeleteAll = false;
        return true;
    }
};

KeyValueStore::KeyValueStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&&) noexcept = default;

// Defaulted here, where Impl is complete. Unsaved changes are written by the destructor of Impl.
KeyValueStore::~KeyValueStore() = default;

// Uses the same table and statements as a file store, so Save normally succeeds, though nothing
// outlives the object.
KeyValueStore KeyValueStore::OpenInMemory() {
    auto impl = std::make_unique<Impl>();
    impl->name = ":memory:";
    std::string why;
    if (!impl->Attach(":memory:", why)) {
        // Only allocation failure gets here; the cache alone still serves the session.
        Log::Error("key-value store in memory could not be created ({})", why);
        impl->memoryOnly = true;
    }
    return KeyValueStore(std::move(impl));
}

// Tries the file itself, then a fresh store after moving the file aside, then memory. Every path
// returns a usable store; a failure shows up in the log and, for the last case, in Save returning
// false.
KeyValueStore KeyValueStore::Open(const std::filesystem::path& path) {
    const std::string name = path.string();
    std::error_code ec;
    // An error is not checked here: without the directory Attach fails and the memory fallback
    // takes over.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);

    // SQLite takes a file of 0 bytes for a new database; for a save that had been written, it is damage.
    const bool wasEmptyFile = fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0;
    auto impl = std::make_unique<Impl>();
    impl->name = name;
    std::string why;
    if (impl->Attach(name, why)) {
        if (wasEmptyFile && impl->cache.empty())
            Log::Warning("key-value store {} was an empty file (0 bytes); a fresh store starts in it", name);
        return KeyValueStore(std::move(impl));
    }
    // The connection must be closed before the file is renamed, and its WAL must still exist so
    // that MoveAside can take it along.
    impl->CloseKeepingWal();
    impl.reset();

    if (fs::exists(fs::symlink_status(path, ec))) {
        if (const auto aside = MoveAside(path)) {
            auto fresh = std::make_unique<Impl>();
            fresh->name = name;
            std::string freshWhy;
            if (fresh->Attach(name, freshWhy)) {
                Log::Error(
                    "key-value store {} could not be read ({}); moved it to {} and started a fresh store",
                    name, why, aside->filename().string());
                return KeyValueStore(std::move(fresh));
            }
            why += "; the fresh store failed too: " + freshWhy;
        } else {
            why += "; could not move it aside";
        }
    }
    Log::Error("key-value store {} could not be opened ({}); this session's data stays in memory only", name,
               why);
    KeyValueStore store = OpenInMemory();
    store.impl_->name = name;
    // The database in memory may work well, but Save must not report success for data that never
    // reaches the requested file. Changes therefore stay pending.
    store.impl_->memoryOnly = true;
    return store;
}

// Replaces a value of any type under this key. The change is recorded even when the value is the
// same as before.
void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    Assign(impl_->cache, key, Value(std::in_place_index<0>, value));
    Assign(impl_->pending, key, std::optional<Value>(std::in_place, std::in_place_index<0>, value));
}

// There is no conversion between types: after SetFloat("x", 1), GetInt("x", 7) returns 7 although
// HasKey("x") is true.
std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) return defaultValue;
    const auto* v = std::get_if<0>(&it->second);
    return v ? *v : defaultValue;
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Assign(impl_->cache, key, Value(std::in_place_index<1>, value));
    Assign(impl_->pending, key, std::optional<Value>(std::in_place, std::in_place_index<1>, value));
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) return defaultValue;
    const auto* v = std::get_if<1>(&it->second);
    return v ? *v : defaultValue;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Assign(impl_->cache, key, Value(std::in_place_index<2>, value));
    Assign(impl_->pending, key, std::optional<Value>(std::in_place, std::in_place_index<2>, value));
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) return std::string(defaultValue);
    const auto* v = std::get_if<2>(&it->second);
    return v ? *v : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return impl_->cache.find(key) != impl_->cache.end();
}

// An unknown key returns early and so does not mark the store as changed. For a known one the
// empty optional replaces any unsaved value and deletes the row on the next save.
void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) return;
    impl_->cache.erase(it);
    Assign(impl_->pending, key, std::optional<Value>());
}

void KeyValueStore::DeleteAll() {
    impl_->cache.clear();
    // Earlier unsaved changes are moot once the table is emptied; kept, they would be replayed
    // after the deletion and bring old values back.
    impl_->pending.clear();
    impl_->pendingDeleteAll = true;
}

bool KeyValueStore::Save() {
    return impl_->Save();
}

bool KeyValueStore::HasPendingChanges() const {
    return impl_->HasPending();
}

}  // namespace engine
