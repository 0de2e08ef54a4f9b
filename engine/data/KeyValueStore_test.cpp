/*
 * Runs the key-value store against real SQLite files in a temporary directory, with one run on an
 * in-memory store. Values go in through the setters and are checked from the same object, from a
 * reopened store and, where the file itself matters, by counting rows over a second connection.
 * The damage tests break a file first, then compare what was moved aside with bytes read before
 * the store was opened. Many blocks exist to end a store's life: its destructor flushes, so the
 * block must close before the file is reopened or damaged. Log::Capture surrounds steps whose
 * number of errors or warnings is part of the contract.
 */
#include "engine/data/KeyValueStore.h"

#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>
#include <random>
#include <regex>
#include <variant>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// GoogleTest builds a new fixture object for each test, so every test gets its own directory and
// no store file leaks into the next one.
class KeyValueStoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so the template must be a writable string, and
        // dir_ may be taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "pet-kv-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ / "store.db";
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        fs::remove_all(dir_, ec);
    }

    // Lists the moved-aside files in name order. A main file's name is a prefix of its -wal and
    // -shm companions, so it sorts before them and front() is a main file whenever one was moved.
    std::vector<fs::path> AsideFiles() const {
        static const std::regex name(R"(store\.db\.corrupt-\d{8}-\d{6}(-wal|-shm)?)");
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (std::regex_match(entry.path().filename().string(), name)) out.push_back(entry.path());
        std::sort(out.begin(), out.end());
        return out;
    }

    // Counts rows through a second connection, i.e. what has really reached the file.
    int RowsOnDisk() const {
        // Gives -1 when the file cannot be read or has no kv table, which keeps that apart from 0
        // for an empty table. Finalizing a null statement is a no-op, so both paths share the
        // cleanup.
        sqlite3* db = nullptr;
        sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* s = nullptr;
        int rows = -1;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM kv", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            rows = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        sqlite3_close(db);
        return rows;
    }

    fs::path dir_;
    fs::path path_;
};

using Value = std::variant<std::int32_t, float, std::string>;

struct Entry {
    std::string key;
    Value value;
};

// Keys must stay distinct, because the tests put all entries in before checking any of them. The s
// suffix is essential where a literal has an embedded NUL: without it "nul\0inside" would become
// the key "nul" and the case would test nothing.
const std::vector<Entry>& TrickyEntries() {
    static const std::vector<Entry> entries = {
        {"plain", 42},
        {"INT_MIN", std::numeric_limits<std::int32_t>::min()},
        {"INT_MAX", std::numeric_limits<std::int32_t>::max()},
        {"EXPERIENCE", 12.75f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"negative zero", -0.0f},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"quote's \"double\"; DROP TABLE kv; --", "it's \"quoted\"');"s},
        {"nul\0inside"s, "before\0after\0"s},
        {"emoji 🐶", "Ünïcödé 🍔🛁 中文"s},
        {"", "empty key"s},
        {"empty value", ""s},
        {"big", std::string(100000, 'x')},
        {"MiniGamesBestScore/__dic_keys__", "a,b,c"s},
    };
    return entries;
}

// Checks the entry through all three getters: the one matching its type must return the value, the
// other two their default. An ASSERT here leaves only this helper, so the calling test goes on to
// its next entry.
void ExpectHolds(const KeyValueStore& store, const Entry& e) {
    SCOPED_TRACE("key \"" + e.key + "\"");
    ASSERT_TRUE(store.HasKey(e.key));
    // These defaults must differ from every value in TrickyEntries(), or a lost entry could pass
    // for a stored one.
    constexpr std::int32_t noInt = -7;
    constexpr float noFloat = -7.5f;
    const std::string noString = "<none>";
    if (const auto* i = std::get_if<std::int32_t>(&e.value)) {
        EXPECT_EQ(store.GetInt(e.key, noInt), *i);
        EXPECT_EQ(store.GetFloat(e.key, noFloat), noFloat);
        EXPECT_EQ(store.GetString(e.key, noString), noString);
    } else if (const auto* f = std::get_if<float>(&e.value)) {
        const float got = store.GetFloat(e.key, noFloat);
        // NaN never equals itself, so only its being NaN is checked. Other floats are compared by
        // their bytes, because == would accept 0.0f where -0.0f was stored.
        if (std::isnan(*f))
            EXPECT_TRUE(std::isnan(got));
        else
            EXPECT_EQ(std::memcmp(&got, f, sizeof got), 0) << got << " vs " << *f;
        EXPECT_EQ(store.GetInt(e.key, noInt), noInt);
        EXPECT_EQ(store.GetString(e.key, noString), noString);
    } else {
        EXPECT_EQ(store.GetString(e.key, noString), std::get<std::string>(e.value));
        EXPECT_EQ(store.GetInt(e.key, noInt), noInt);
        EXPECT_EQ(store.GetFloat(e.key, noFloat), noFloat);
    }
}

void Put(KeyValueStore& store, const Entry& e) {
    if (const auto* i = std::get_if<std::int32_t>(&e.value))
        store.SetInt(e.key, *i);
    else if (const auto* f = std::get_if<float>(&e.value))
        store.SetFloat(e.key, *f);
    else
        store.SetString(e.key, std::get<std::string>(e.value));
}

TEST_F(KeyValueStoreFileTest, EntriesSurviveReopenWithTheirSlotType) {
    {
        Log::Capture log;
        auto store = KeyValueStore::Open(path_);
        for (const auto& e : TrickyEntries()) Put(store, e);
        for (const auto& e : TrickyEntries()) ExpectHolds(store, e);  // served by the cache before saving
        EXPECT_TRUE(store.Save());
        // Odd but legal values such as NaN, infinity or the empty key must not cause any log
        // noise.
        EXPECT_EQ(log.Count("error") + log.Count("warning"), 0) << log.All();
    }
    auto store = KeyValueStore::Open(path_);
    for (const auto& e : TrickyEntries()) ExpectHolds(store, e);
    EXPECT_FALSE(store.HasKey("nul"));  // the key was not cut at its NUL
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing", 3), 3);
}

TEST_F(KeyValueStoreFileTest, WritingAnotherSlotTypeReplacesTheEntry) {
    {
        auto store = KeyValueStore::Open(path_);
        store.SetInt("XP", 5);
        // Saving here puts the int entry in the file, so the float write has to replace a stored
        // row and not just a pending change.
        ASSERT_TRUE(store.Save());
        store.SetFloat("XP", 2.5f);
        ASSERT_TRUE(store.Save());
    }
    auto store = KeyValueStore::Open(path_);
    // The old int must be gone after the reload, not merely hidden: a surviving 5 would show up
    // here instead of -1.
    EXPECT_EQ(store.GetInt("XP", -1), -1);
    EXPECT_EQ(store.GetFloat("XP", -1), 2.5f);
}

TEST_F(KeyValueStoreFileTest, DeleteKeyAndDeleteAllReachTheFile) {
    {
        auto store = KeyValueStore::Open(path_);
        store.SetInt("keep", 1);
        store.SetInt("drop", 2);
        store.SetString("wiped", "x");
        ASSERT_TRUE(store.Save());
    }
    {
        auto store = KeyValueStore::Open(path_);
        ASSERT_TRUE(store.HasKey("drop"));
        store.DeleteKey("drop");
        // Deleting an unknown key must be harmless and must not make the following Save() fail.
        store.DeleteKey("never existed");
        EXPECT_FALSE(store.HasKey("drop"));
        EXPECT_EQ(store.GetInt("drop", 9), 9);
        ASSERT_TRUE(store.Save());
    }
    {
        auto store = KeyValueStore::Open(path_);
        EXPECT_FALSE(store.HasKey("drop"));
        EXPECT_EQ(store.GetInt("keep"), 1);
        // Deleting everything and writing again in one batch keeps only the new write.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("keep"));
        store.SetInt("after", 3);
        ASSERT_TRUE(store.Save());
    }
    auto store = KeyValueStore::Open(path_);
    EXPECT_FALSE(store.HasKey("keep"));
    EXPECT_FALSE(store.HasKey("wiped"));
    EXPECT_EQ(store.GetInt("after"), 3);
    // One row proves that the wipe ran before the new write inside the batch: the reverse order
    // would leave 0 rows, a skipped wipe more than 1.
    EXPECT_EQ(RowsOnDisk(), 1);
}

TEST_F(KeyValueStoreFileTest, WritesReachTheFileOnlyOnSave) {
    {
        auto store = KeyValueStore::Open(path_);
        for (int i = 0; i < 1000; ++i) store.SetInt("key" + std::to_string(i), i);
        // Expecting 0 and not -1 also shows that Open() has already created the table, while the
        // thousand writes are still only in the cache.
        EXPECT_EQ(RowsOnDisk(), 0);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(RowsOnDisk(), 1000);
        EXPECT_TRUE(store.Save());  // nothing pending is still a success
    }
    auto store = KeyValueStore::Open(path_);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(store.GetInt("key" + std::to_string(i), -1), i);
}

TEST_F(KeyValueStoreFileTest, DestroyingOrReplacingTheStoreFlushesPendingWrites) {
    { KeyValueStore::Open(path_).SetString("LAST_USER_ACTIVITIES_DATE", "2024-01-01"); }
    auto store = KeyValueStore::Open(path_);
    EXPECT_EQ(store.GetString("LAST_USER_ACTIVITIES_DATE"), "2024-01-01");
    store.SetInt("USER_ENERGY", 4);
    // Move assignment must flush the store it replaces. The next line opens the file afresh, so it
    // sees 4 only if that happened.
    store = KeyValueStore::OpenInMemory();
    EXPECT_EQ(KeyValueStore::Open(path_).GetInt("USER_ENERGY"), 4);
}

TEST_F(KeyValueStoreFileTest, FailedFlushReportsFalseAndKeepsWritesForTheNextSave) {
    auto store = KeyValueStore::Open(path_);
    store.SetInt("USER_ENERGY", 7);
    ASSERT_TRUE(store.Save());

    // Another connection holding the write lock makes our transaction fail to start.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write, and
    // holds it until the ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Set and then delete on one key: the retry must end with the delete. The file still holds 7
    // from the first Save(), so a lost delete would show up after reopening.
    store.SetInt("USER_ENERGY", 8);
    store.DeleteKey("USER_ENERGY");
    store.SetString("secret", "s3cr3t");
    {
        Log::Capture log;
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.Save());
        // One error for each failed Save(). The stored value must not appear in any of them.
        EXPECT_EQ(log.Count("error"), 2) << log.All();
        EXPECT_FALSE(log.Contains("s3cr3t"));
    }
    EXPECT_EQ(store.GetString("secret"), "s3cr3t");
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    store.SetInt("later", 1);
    EXPECT_TRUE(store.Save());
    // The new store is opened before the old one is replaced, so it reads what the successful
    // Save() left in the file.
    store = KeyValueStore::Open(path_);
    EXPECT_FALSE(store.HasKey("USER_ENERGY"));
    EXPECT_EQ(store.GetString("secret"), "s3cr3t");
    EXPECT_EQ(store.GetInt("later"), 1);
}

// Overwrites bytes in place from the given offset. Opening with in and out keeps the existing
// content but fails if the file is missing; the second open, with out alone, then creates it.
void WriteFile(const fs::path& path, const std::string& bytes, std::streamoff at = 0) {
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!f) f.open(path, std::ios::binary | std::ios::out);
    f.seekp(at);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The fixed seed gives the same bytes in every run, so a failing damage case can be repeated.
std::string RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::string out(n, '\0');
    for (char& c : out) c = static_cast<char>(random());
    return out;
}

struct Corruption {
    const char* name;
    std::function<void(const fs::path&)> damage;
};

TEST_F(KeyValueStoreFileTest, UnreadableFilesAreMovedAsideAndAFreshStoreStarts) {
    const std::vector<Corruption> cases = {
        {"random bytes with a stray WAL",
         [](const fs::path& p) {
             WriteFile(p, RandomBytes(8192, 1));
             WriteFile(fs::path(p) += "-wal", RandomBytes(4096, 2));
         }},
        {"another program's database",
         [](const fs::path& p) {
             // This is a perfectly valid SQLite file without a kv table, so opening it succeeds
             // and only its contents show that it is not a store.
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INT); INSERT INTO scores VALUES('a', 1)",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"damaged pages",
         [](const fs::path& p) {
             {
                 auto store = KeyValueStore::Open(p);
                 for (int i = 0; i < 2000; ++i)
                     store.SetString("key" + std::to_string(i), std::string(100, 'v'));
             }
             // Overwrites bytes 12288 to 28671 and leaves the start intact, so the file still has
             // a valid SQLite header. The 2000 values of 100 bytes make the store far larger than
             // the damaged range.
             WriteFile(p, RandomBytes(16384, 3), 3 * 4096);
         }},
        {"a truncated store",
         [](const fs::path& p) {
             {
                 auto store = KeyValueStore::Open(p);
                 for (int i = 0; i < 2000; ++i)
                     store.SetString("key" + std::to_string(i), std::string(100, 'v'));
             }
             // Half the file keeps the header but loses pages that it counts on.
             fs::resize_file(p, fs::file_size(p) / 2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the directory so that files moved aside by the previous case are not taken for
        // this one's.
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
        c.damage(path_);
        // Both copies must be read before Open(), which moves the originals away and puts a new
        // store under the same name.
        const std::string original = ReadFile(path_);
        const fs::path wal = fs::path(path_) += "-wal";
        const std::string originalWal = fs::exists(wal) ? ReadFile(wal) : "";
        {
            Log::Capture log;
            auto store = KeyValueStore::Open(path_);
            EXPECT_EQ(log.Count("error"), 1) << log.All();
            EXPECT_TRUE(log.Contains("store.db")) << log.All();
            // The damaged stores did hold key1, so this also checks that nothing from the old file
            // leaks into the new one.
            EXPECT_FALSE(store.HasKey("key1"));
            store.SetInt("fresh", 1);
            EXPECT_TRUE(store.Save());
        }
        const auto aside = AsideFiles();
        ASSERT_FALSE(aside.empty());
        // Compared inside EXPECT_TRUE so that a mismatch does not print kilobytes of binary data.
        EXPECT_TRUE(ReadFile(aside.front()) == original);
        if (!originalWal.empty()) {
            const fs::path asideWal = fs::path(aside.front()) += "-wal";
            ASSERT_TRUE(fs::exists(asideWal));
            EXPECT_TRUE(ReadFile(asideWal) == originalWal);
        }
        // The replacement must be an ordinary store: reopening finds the saved value and reports
        // no error.
        Log::Capture log;
        EXPECT_EQ(KeyValueStore::Open(path_).GetInt("fresh"), 1);
        EXPECT_EQ(log.Count("error"), 0) << log.All();
    }
}

TEST_F(KeyValueStoreFileTest, AStoreTruncatedToNothingSaysSoAndStartsFresh) {
    {
        auto store = KeyValueStore::Open(path_);
        store.SetInt("APP_SESSION/NUMBER", 9);
    }
    // SQLite takes a zero-byte file for a valid empty database, so there is no corruption to
    // report. The lost data is announced by a warning instead of an error.
    fs::resize_file(path_, 0);
    // A leftover WAL could bring the old content back. Removing one that does not exist is not an
    // error.
    fs::remove(fs::path(path_) += "-wal");
    {
        Log::Capture log;
        auto store = KeyValueStore::Open(path_);
        EXPECT_EQ(log.Count("warning"), 1) << log.All();
        EXPECT_TRUE(log.Contains("store.db")) << log.All();
        EXPECT_FALSE(store.HasKey("APP_SESSION/NUMBER"));
        store.SetInt("fresh", 1);
    }
    Log::Capture log;
    EXPECT_EQ(KeyValueStore::Open(path_).GetInt("fresh"), 1);
    EXPECT_EQ(log.Count("warning"), 0) << "a new store of its own is no damage: " << log.All();
}

TEST_F(KeyValueStoreFileTest, AStoreThatCannotBeCreatedKeepsTheSessionInMemory) {
    // With a regular file where a directory is needed, neither opening the store nor creating a
    // fresh one can succeed.
    WriteFile(dir_ / "file", "not a directory");
    Log::Capture log;
    auto store = KeyValueStore::Open(dir_ / "file" / "store.db");
    EXPECT_EQ(log.Count("error"), 1) << log.All();
    store.SetInt("USER_ENERGY", 3);
    EXPECT_EQ(store.GetInt("USER_ENERGY"), 3);
    EXPECT_FALSE(store.Save());  // nothing persists, and Save() must not pretend it does
    // Still the one error from Open(): a session known to be memory-only does not log again at
    // each Save().
    EXPECT_EQ(log.Count("error"), 1) << log.All();
}

TEST(KeyValueStoreMemoryTest, InMemoryStoreBehavesLikeAFileStore) {
    auto store = KeyValueStore::OpenInMemory();
    for (const auto& e : TrickyEntries()) Put(store, e);
    EXPECT_TRUE(store.Save());
    for (const auto& e : TrickyEntries()) ExpectHolds(store, e);
    store.DeleteAll();
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasKey("plain"));
}

// A writer killed at an arbitrary moment leaves exactly the state of one completed flush.
TEST_F(KeyValueStoreFileTest, KilledWriterLeavesTheStateOfOneWholeFlush) {
    constexpr int kBurstKeys = 300;
    // Both length and letter follow from n, so the expected text can be rebuilt from the flush
    // number alone: n = 30 gives 2030 times 'e'.
    const auto burstText = [](std::int32_t n) { return std::string(2000 + n % 3000, char('a' + n % 26)); };
    const unsigned seed = std::random_device{}();
    // The seed fixes how many reports are awaited, not the exact instant of the kill, so repeating
    // it only comes close to the same run.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    for (int round = 0; round < 4; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            auto store = KeyValueStore::Open(path_);
            for (std::int32_t n = 1; n < 1000000; ++n) {
                for (int i = 0; i < kBurstKeys; ++i) store.SetInt("k" + std::to_string(i), n);
                store.SetString("text", burstText(n));
                // Alternates a delete with a write, so that every flush mixes kinds of change and
                // the key's presence must match the parity of n.
                if (n % 2)
                    store.DeleteKey("odd");
                else
                    store.SetInt("odd", n);
                store.SetInt("flush", n);
                // The number is reported only after Save() succeeded, so whatever the parent reads
                // must already be in the file. _exit skips destructors and exit handlers, which
                // belong to the parent's test run.
                if (!store.Save()) _exit(3);
                if (write(fds[1], &n, sizeof n) != sizeof n) _exit(4);
            }
            _exit(0);
        }
        // The parent must drop its own write end, or the draining loop after the kill would wait
        // forever for an end of file.
        close(fds[1]);
        const int reports = std::uniform_int_distribution<int>(1, 25)(random);
        std::int32_t last = 0;
        int got = 0;
        for (std::int32_t n; got < reports && read(fds[0], &n, sizeof n) == sizeof n; ++got) last = n;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Flushes the child finished between our last read and the kill.
        for (std::int32_t n; read(fds[0], &n, sizeof n) == sizeof n;) last = n;
        close(fds[0]);
        ASSERT_EQ(got, reports) << "the writer died on its own, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status));

        Log::Capture log;
        auto store = KeyValueStore::Open(path_);
        EXPECT_EQ(log.Count("error"), 0) << log.All();
        const std::int32_t flush = store.GetInt("flush", -1);
        EXPECT_GE(flush, last);
        // The child may die after committing a flush but before reporting it. With 12 as the last
        // report the file holds 12 or 13, never 14, since 14 starts only after 13 was reported.
        EXPECT_LE(flush, last + 1);
        for (int i = 0; i < kBurstKeys; ++i) ASSERT_EQ(store.GetInt("k" + std::to_string(i), -1), flush) << i;
        EXPECT_EQ(store.GetString("text"), burstText(flush));
        EXPECT_EQ(store.HasKey("odd"), flush % 2 == 0);
    }
}

}  // namespace
}  // namespace engine
