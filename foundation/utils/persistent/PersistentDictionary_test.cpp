/*
 * Runs the typed dictionaries against an in-memory store and checks both what callers read back
 * and the exact text or number left in the entries. Each test starts with a fresh store and shares
 * it among the dictionaries it builds, so direct store calls act as a second view of the same
 * entries and as a way to plant data a dictionary did not write. A dictionary loads its key list
 * in its constructor and then works from its own copy, so list text planted for it to read must be
 * in the store before it is constructed.
 */
#include "foundation/utils/persistent/PersistentDictionary.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/utils/persistent/PersistentBoolDictionary.h"
#include "foundation/utils/persistent/PersistentDoubleDictionary.h"
#include "foundation/utils/persistent/PersistentFloatDictionary.h"
#include "foundation/utils/persistent/PersistentIntDictionary.h"
#include "foundation/utils/persistent/PersistentLongDictionary.h"
#include "foundation/utils/persistent/PersistentStringDictionary.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using Utils::Persistent::PersistentBoolDictionary;
using Utils::Persistent::PersistentDoubleDictionary;
using Utils::Persistent::PersistentFloatDictionary;
using Utils::Persistent::PersistentIntDictionary;
using Utils::Persistent::PersistentLongDictionary;
using Utils::Persistent::PersistentStringDictionary;

// Spelled out in full rather than built from kPrefsStorageKey, so a changed constant fails the
// test instead of moving the expectation along with it. Its first part must match the prefix the
// table test passes to its dictionaries.
constexpr const char* kKeyList = "SETTINGS/FLAGS/__dic_keys__";

class PersistentDictionaryTest : public ::testing::Test {
protected:
    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
};

// Keeps list order, the leading empty key and any repeats, so comparing the result checks all
// three.
std::vector<std::string> KeysOf(const PersistentIntDictionary& dictionary) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : dictionary.ToDictionary()) keys.push_back(key);
    return keys;
}

TEST_F(PersistentDictionaryTest, KeyListTextHasItsStoredForm) {
    struct Case {
        const char* name;
        // nullopt leaves the entry absent, which the constructor reads as empty text.
        std::optional<std::string> storedBefore;  // the key-list text already in the store
        std::vector<std::string> setKeys;
        std::optional<std::string> storedAfter;  // nullopt: no key-list entry at all
        std::vector<std::string> keysReadBack;
    };
    // With an empty store the list text "" splits into one empty key, so setting MUSIC joins ""
    // and "MUSIC" into ",MUSIC". Setting "" finds that key already listed and writes no list. From
    // a stored "a,b" no empty key is added: b is found, c is appended, and the text becomes
    // "a,b,c".
    const std::vector<Case> cases = {
        {"empty store", std::nullopt, {}, std::nullopt, {""}},
        {"one key", std::nullopt, {"MUSIC"}, ",MUSIC", {"", "MUSIC"}},
        {"several keys",
         std::nullopt,
         {"MUSIC", "SFX", "VIBRO"},
         ",MUSIC,SFX,VIBRO",
         {"", "MUSIC", "SFX", "VIBRO"}},
        {"a key added twice", std::nullopt, {"a", "b", "a"}, ",a,b", {"", "a", "b"}},
        {"leading empty key read back", ",a,b", {"c"}, ",a,b,c", {"", "a", "b", "c"}},
        {"the empty key is already listed", std::nullopt, {""}, std::nullopt, {""}},
        {"a list without the leading comma", "a,b", {"b", "c"}, "a,b,c", {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One store serves the whole loop, so without this a case would start with the list of the
        // case before it.
        store->DeleteAll();
        if (c.storedBefore) store->SetString(kKeyList, *c.storedBefore);
        PersistentIntDictionary dictionary(store, "SETTINGS/FLAGS");
        for (const auto& key : c.setKeys) dictionary.Set(key, 1);

        if (c.storedAfter) {
            EXPECT_EQ(store->GetString(kKeyList, "<absent>"), *c.storedAfter);
        } else {
            // Neither construction nor setting an already listed key may write the list.
            EXPECT_FALSE(store->HasKey(kKeyList));
        }
        EXPECT_EQ(KeysOf(dictionary), c.keysReadBack);
        // The line above checks the list in memory; this one loads it afresh from the store, so
        // both must give the same keys.
        EXPECT_EQ(KeysOf(PersistentIntDictionary(store, "SETTINGS/FLAGS")), c.keysReadBack);
    }
}

TEST_F(PersistentDictionaryTest, EntriesLiveUnderThePrefixAndTheListIsWrittenOnlyForNewKeys) {
    PersistentIntDictionary dictionary(store, "P");
    dictionary.Set("a", 1);
    dictionary.Set("b", 2);
    store->SetString("P/__dic_keys__", "marker");  // a third write of the list would replace it
    // "a" is already listed, so only its value is written and the marker stays.
    dictionary.Set("a", 3);

    EXPECT_EQ(store->GetInt("P/a"), 3);
    EXPECT_EQ(store->GetInt("P/b"), 2);
    EXPECT_EQ(store->GetString("P/__dic_keys__"), "marker");
    // Keys come from the list held in memory, so the marker in the store has no effect here. The
    // empty key has no entry and reads as 0.
    EXPECT_THAT(dictionary.ToDictionary(), ElementsAre(Pair("", 0), Pair("a", 3), Pair("b", 2)));
}

TEST_F(PersistentDictionaryTest, FreshDictionaryHoldsOnlyTheEmptyKeyWithTheDefault) {
    store->SetInt("P/", 9);  // the empty key's own entry, normally absent
    PersistentIntDictionary withEntry(store, "P");
    // The empty key's full key is the prefix and the slash, "P/", so the planted 9 takes the place
    // of the default 0.
    EXPECT_THAT(withEntry.ToDictionary(), ElementsAre(Pair("", 9)));

    PersistentStringDictionary texts(store, "Q");
    EXPECT_THAT(texts.ToDictionary(), ElementsAre(Pair("", "")));
    EXPECT_FALSE(texts.Has("anything"));
    EXPECT_EQ(PersistentIntDictionary(store, "R").Get("absent", 7), 7);
}

TEST_F(PersistentDictionaryTest, HasSeesEntriesOthersWroteButTheListDoesNot) {
    store->SetInt("P/foreign", 4);
    PersistentIntDictionary dictionary(store, "P");
    EXPECT_TRUE(dictionary.Has("foreign"));
    EXPECT_EQ(dictionary.Get("foreign", 0), 4);
    // The entry was written without Set, so no list names it, although Has and Get reach it by its
    // full key.
    EXPECT_THAT(dictionary.ToDictionary(), ElementsAre(Pair("", 0)));
}

TEST_F(PersistentDictionaryTest, TwoInstancesOverOnePrefixShareEntriesAndTheLaterListWins) {
    PersistentIntDictionary first(store, "P");
    PersistentIntDictionary second(store, "P");
    first.Set("a", 1);
    second.Set("b", 2);
    // Both instances loaded a list with just the empty key. The second adds b to its own copy and
    // overwrites ",a" with ",b"; the value under "P/a" is untouched and still readable.
    EXPECT_EQ(store->GetString("P/__dic_keys__"), ",b");
    EXPECT_EQ(second.Get("a", 0), 1);
}

TEST_F(PersistentDictionaryTest, BoolsAreIntegersAndAnyNonZeroIsTrue) {
    PersistentBoolDictionary flags(store, "SETTINGS/FLAGS");
    flags.Set("MUSIC", true);
    flags.Set("SFX", false);
    // The default -1 is neither 1 nor 0, so a missing entry could not pass for a stored bool.
    EXPECT_EQ(store->GetInt("SETTINGS/FLAGS/MUSIC", -1), 1);
    EXPECT_EQ(store->GetInt("SETTINGS/FLAGS/SFX", -1), 0);

    store->SetInt("SETTINGS/FLAGS/ODD", 5);
    EXPECT_TRUE(flags.Get("ODD", false));
    EXPECT_TRUE(flags.Get("ABSENT", true));
    EXPECT_FALSE(flags.Get("ABSENT", false));
    // A stored 0 is a value and must win over the default true.
    EXPECT_FALSE(flags.Get("SFX", true));
}

TEST_F(PersistentDictionaryTest, StringsUseTheTextSlotAndAStoredEmptyTextIsAValue) {
    PersistentStringDictionary texts(store, "GARDEN");
    texts.Set("POT_1", "tomato");
    texts.Set("POT_2", "");
    EXPECT_EQ(store->GetString("GARDEN/POT_1"), "tomato");
    // Differs from the dictionaries that keep numbers as text, where a stored empty text gives the
    // default.
    EXPECT_EQ(texts.Get("POT_2", "default"), "");
    EXPECT_EQ(texts.Get("POT_3", "default"), "default");
}

TEST_F(PersistentDictionaryTest, NumbersKeptAsTextReadBackOrFallBack) {
    PersistentFloatDictionary floats(store, "F");
    PersistentDoubleDictionary doubles(store, "D");
    PersistentLongDictionary longs(store, "L");
    floats.Set("x", 0.1f);
    doubles.Set("x", 1e-300);
    longs.Set("x", std::numeric_limits<std::int64_t>::min());

    // Never in the store's own number slots.
    EXPECT_EQ(store->GetString("F/x"), "0.1");
    // Getting the default back shows that the entry holds nothing readable as a float.
    EXPECT_EQ(store->GetFloat("F/x", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("L/x"), "-9223372036854775808");
    // Exact comparison is right here: the text written is the shortest that converts back to the
    // same value.
    EXPECT_EQ(floats.Get("x", 5.0f), 0.1f);
    EXPECT_EQ(doubles.Get("x", 5.0), 1e-300);
    EXPECT_EQ(longs.Get("x", 5), std::numeric_limits<std::int64_t>::min());

    struct Case {
        const char* text;
        float expectedFloat;
        std::int64_t expectedLong;
    };
    // Each text is read both as a float and as a long, with 5 as the default. "12abc" starts with
    // a valid 12 but is not used up, so it gives 0; the twenty nines fit a float, rounded to 1e20,
    // but exceed 64 bits and give 0 as a long.
    const std::vector<Case> cases = {
        {"", 5.0f, 5},                       // empty text: the caller's default
        {"abc", 0.0f, 0},                    // no number: zero, not the default
        {"12abc", 0.0f, 0},                  // trailing rubbish
        {"99999999999999999999", 1e20f, 0},  // too large for a long
        {"-42", -42.0f, -42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        store->SetString("F/y", c.text);
        store->SetString("L/y", c.text);
        EXPECT_EQ(floats.Get("y", 5.0f), c.expectedFloat);
        EXPECT_EQ(longs.Get("y", 5), c.expectedLong);
    }
    // An absent entry is fetched as empty text, so it takes the same path as the "" case.
    EXPECT_EQ(floats.Get("absent", 5.0f), 5.0f);
}

}  // namespace
