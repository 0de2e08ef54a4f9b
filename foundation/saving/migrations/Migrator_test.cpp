/*
 * Tests version normalising and parsing, then whole app starts over an in-memory store. Each start
 * builds a new run, lets the migrator work and only then loads the saving service, so the tests
 * see both the raw store entries and the packages read from them. The store belongs to the fixture
 * and outlives the runs, which is how one test can play several sessions of the same install.
 */
#include "foundation/saving/migrations/Migrator.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/saving/migrations/Migration210422.h"
#include "foundation/saving/testdata/SaveTestRun.h"

namespace {

using Migrations::Migrator;
using Migrations::Version;
using SaveTest::SaveTestRun;

using Needs = std::shared_ptr<std::vector<std::shared_ptr<SaveTest::Need>>>;
using Modifiers = std::shared_ptr<std::vector<std::shared_ptr<SaveTest::Modifier>>>;
using Foods = std::shared_ptr<std::vector<SaveTest::FoodItem>>;
using Soaps = std::shared_ptr<std::vector<SaveTest::SoapItem>>;

// Written out instead of taken from kFullName, so renaming that constant fails these tests.
// Installs that hold the flag under the old name would run the migration again.
constexpr const char* kFlag = "Migrations.ConcreteMigrations.Migration210422";

std::string OldSaveFixture() {
    // From the source tree's root: __FILE__ is relative to the build directory, and CTest runs the tests
    // from another one.
    std::ifstream in(std::filesystem::path(PET_ASSETS_DIR).parent_path() / "foundation" / "saving" / "testdata" /
                     "OldSave.json");
    // A file that cannot be opened gives an empty text here without a failure of its own.
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// GoogleTest builds a new fixture for each test, so entries carry over between the starts of one
// test but not between tests.
class MigratorTest : public ::testing::Test {
protected:
    // One app start: the migrator runs with the session number, then the saving service loads.
    std::unique_ptr<SaveTestRun> Start(int sessionNumber, const std::string& appVersion = "1.3.1") {
        auto run = std::make_unique<SaveTestRun>(store, appVersion);
        // Migration has to precede Bootstrap, so that the packages it writes are there when the
        // service loads.
        run->migrator->Run(sessionNumber);
        run->saving->Bootstrap();
        return run;
    }

    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
};

// Covers short, long, decorated and empty texts, then the ordering that the migrator relies on.
TEST(MigratorVersionTest, VersionTextsAreNormalisedToThreeNumbers) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1.2", "1.2.0"},     {"2.10.3 (45)", "2.10.3"}, {"", "0.0.0"},
        {"beta", "0.0.0"},    {"v10.4-rc", "10.4.0"},    {"7", "7.0.0"},
        {"1.2.3.4", "1.2.3"}, {"build 1..2", "1.0.0"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Migrator::GetCorrectVersionString(text), expected) << text;

    EXPECT_LT(Version::Parse("1.1.9"), (Version{1, 2, 0}));
    EXPECT_LT(Version::Parse("0.0.0"), (Version{1, 2, 0}));
    EXPECT_EQ(Version::Parse("1.2.0"), (Version{1, 2, 0}));
    // Parts compare as numbers: 10 is greater than 2, although "1.10.0" sorts before "1.2.0" as
    // text.
    EXPECT_GT(Version::Parse("1.10.0"), (Version{1, 2, 0}));
    // The major number is beyond the range of int and stops at its maximum instead of wrapping
    // round.
    EXPECT_EQ(Version::Parse("99999999999.0.0").Major, std::numeric_limits<int>::max());
}

// Session 1 returns before it looks at any migration, so even an old save in the store stays as it
// is, with no flag and no package.
TEST_F(MigratorTest, FirstStartRecordsTheInstallVersionAndMigratesNothing) {
    store->SetString("Save", OldSaveFixture());
    Start(1, "1.4 (77)");
    EXPECT_EQ(store->GetString("INSTALL_VERTION"), "1.4.0");
    EXPECT_TRUE(store->HasKey("Save"));
    EXPECT_FALSE(store->HasKey(kFlag));
    EXPECT_FALSE(store->HasKey("savedKeys/Properties"));
}

// The comparison is strict: 1.2.0 is not less than the target 1.2.0. The app version passed to the
// run plays no part, because only session 1 reads it.
TEST_F(MigratorTest, AnInstallFromTheTargetVersionOnRunsNothing) {
    store->SetString("INSTALL_VERTION", "1.2.0");
    store->SetString("Save", OldSaveFixture());
    Start(2);
    EXPECT_TRUE(store->HasKey("Save"));
    EXPECT_FALSE(store->HasKey(kFlag));
}

// Follows an old save through two starts: the first turns it into packages, the second must leave
// both the packages and a newly planted old save alone.
TEST_F(MigratorTest, AnOldSaveBecomesPackagesOnce) {
    store->SetString("Save", OldSaveFixture());  // from before the install version was recorded
    {
        auto run = Start(7);
        EXPECT_FALSE(store->HasKey("Save"));
        EXPECT_EQ(store->GetInt(kFlag), 1);
        // The key list follows the order of the migration's table, and each key has a comma before
        // it.
        EXPECT_EQ(store->GetString("savedKeys/__dic_keys__"),
                  ",Properties,Modifiers,WASHING_SERVICE/SOAP_RECORD,FOOD_SERVICE/ SUBSTANCE_RECORDS,"
                  "FOOD_SERVICE/FOOD_RECORDS");

        const auto needs = run->saving->GetPackage<Needs>("Properties")->GetItem();
        ASSERT_NE(needs, nullptr);
        ASSERT_EQ(needs->size(), 2u);
        // The elements are held by their base type, so the casts prove that the stored tags
        // produced the right derived kinds.
        const auto* mood = dynamic_cast<const SaveTest::MoodNeed*>((*needs)[0].get());
        const auto* satiety = dynamic_cast<const SaveTest::SatietyNeed*>((*needs)[1].get());
        ASSERT_TRUE(mood && satiety);
        EXPECT_EQ(mood->level, 0.8f);
        EXPECT_EQ(satiety->meals, 2);

        // The old document had no modifiers: the package is there, with nothing in it.
        EXPECT_EQ(store->GetString("savedKeys/Modifiers"),
                  R"({"$type":"SaveContainer<List<IPropertyModifier>>","Item":null})");
        EXPECT_EQ(run->saving->GetPackage<Modifiers>("Modifiers")->GetItem(), nullptr);

        EXPECT_EQ(*run->saving->GetPackage<Soaps>("WASHING_SERVICE/SOAP_RECORD")->GetItem(),
                  (std::vector<SaveTest::SoapItem>{{"lemon", 3}}));
        EXPECT_EQ(*run->saving->GetPackage<Foods>("FOOD_SERVICE/ SUBSTANCE_RECORDS")->GetItem(),
                  (std::vector<SaveTest::FoodItem>{{"salt", 1}}));
        EXPECT_EQ(*run->saving->GetPackage<Foods>("FOOD_SERVICE/FOOD_RECORDS")->GetItem(),
                  (std::vector<SaveTest::FoodItem>{{"apple", 5}, {"cake", 0}}));
        // The fixture holds 5 apples. Changing the count to 4 and losing focus stores a value that
        // a repeated migration would set back to 5, which the last check would notice.
        run->saving->GetPackage<Foods>("FOOD_SERVICE/FOOD_RECORDS")->GetItem()->at(0).count = 4;
        run->Focus(false);
    }
    store->SetString("Save", OldSaveFixture());  // a third start finds it again, but the flag is set
    auto run = Start(8);
    EXPECT_TRUE(store->HasKey("Save"));
    EXPECT_EQ(run->saving->GetPackage<Foods>("FOOD_SERVICE/FOOD_RECORDS")->GetItem()->at(0).count, 4);
}

// The text breaks off in the middle of an object, so parsing fails. The start must still finish,
// with the text moved to the backup and the migration flagged as done.
TEST_F(MigratorTest, AnOldSaveThatIsNotJsonIsKeptAsideAndTheStartGoesOn) {
    const std::string broken = R"({"Properties": {"item": )";
    store->SetString("Save", broken);
    {
        // This capture ends with its block, so the one below counts only the second start's
        // messages.
        engine::Log::Capture log;
        auto run = Start(3);
        EXPECT_TRUE(log.Contains(R"(The old save is not readable)")) << log.All();
        EXPECT_TRUE(log.Contains(R"(moved to "SAVING/BACKUP/Save")")) << log.All();
        EXPECT_EQ(run->saving->GetPackage<Needs>("Properties")->GetItem(), nullptr);
    }
    EXPECT_FALSE(store->HasKey("Save"));
    EXPECT_EQ(store->GetString("SAVING/BACKUP/Save"), broken);
    EXPECT_EQ(store->GetInt(kFlag), 1);
    // Migrate returned before it wrote any package, so there is no key list either.
    EXPECT_FALSE(store->HasKey("savedKeys/__dic_keys__"));

    engine::Log::Capture log;
    Start(4);
    // The flag keeps the second start from running the migration, so nothing is logged again and
    // the backup keeps its text.
    EXPECT_EQ(log.Count("warning"), 0) << log.All();
    EXPECT_EQ(store->GetString("SAVING/BACKUP/Save"), broken);
}

// One document holds a bare array where a tagged list is expected, and a valid but empty food
// list. The first is skipped with a warning, the second still moves, and the whole text goes to
// the backup.
TEST_F(MigratorTest, AListOfTheWrongKindIsLeftOutAndTheOldSaveIsKept) {
    const std::string text =
        R"({"Modifiers": {"item": [1, 2]},)"
        R"( "FOOD_SERVICE/FOOD_RECORDS": {"item": {"$type": "List<FoodRecord>", "$values": []}}})";
    store->SetString("Save", text);
    engine::Log::Capture log;
    auto run = Start(2);
    EXPECT_TRUE(log.Contains(R"(The old save's "Modifiers"/"item" is not a "List<IPropertyModifier>")"))
        << log.All();
    EXPECT_FALSE(store->HasKey("savedKeys/Modifiers"));
    EXPECT_EQ(run->saving->GetPackage<Modifiers>("Modifiers")->GetItem(), nullptr);
    // An empty stored list loads as an empty vector, unlike a missing one, which loads as null;
    // the dereference depends on that.
    EXPECT_TRUE(run->saving->GetPackage<Foods>("FOOD_SERVICE/FOOD_RECORDS")->GetItem()->empty());
    EXPECT_EQ(store->GetString("SAVING/BACKUP/Save"), text);
    EXPECT_FALSE(store->HasKey("Save"));
    EXPECT_EQ(store->GetInt(kFlag), 1);
}

// "1.3-beta" differs from its normal form 1.3.0, which triggers the warning, but the start goes on
// with the normalised value.
TEST_F(MigratorTest, ADamagedInstallVersionIsReadNormalised) {
    store->SetString("INSTALL_VERTION", "1.3-beta");
    store->SetString("Save", OldSaveFixture());
    engine::Log::Capture log;
    Start(2);
    EXPECT_TRUE(log.Contains(R"(The stored install version "1.3-beta" is read as 1.3.0)")) << log.All();
    EXPECT_TRUE(store->HasKey("Save"));  // 1.3.0 is past the migration's target
}

}  // namespace
