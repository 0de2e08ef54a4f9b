/*
 * Runs the saving service against a real key-value store and checks what survives from one app run
 * to the next. Most tests follow one path: launch a run, take packages and change them, drop the
 * focus to save, then launch again on the same store and read them back. The store is the only
 * state that runs share, so whatever a second run sees must have been written as text. Log
 * captures check that damaged input is reported and that ordinary starts stay silent. Stored texts
 * are compared literally where the saved form itself matters.
 */
#include "foundation/saving/SavingService.h"

#include <cstdlib>
#include <deque>
#include <limits>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/StoreAutoSave.h"
#include "engine/testing/TestApp.h"
#include "foundation/saving/testdata/SaveTestRun.h"

namespace {

using SaveTest::SaveTestRun;

using NeedList = std::vector<std::shared_ptr<SaveTest::Need>>;
using Needs = std::shared_ptr<NeedList>;
using Modifiers = std::shared_ptr<std::vector<std::shared_ptr<SaveTest::Modifier>>>;
using Foods = std::shared_ptr<std::vector<SaveTest::FoodItem>>;
using Openings = std::map<SaveTest::GameKind, int>;

// The service's package prefix joined to the dictionary's own list entry; the names in it are
// separated by commas.
constexpr const char* kKeyList = "savedKeys/__dic_keys__";

Needs MakeNeeds(float moodLevel) {
    auto needs = std::make_shared<NeedList>();
    auto mood = std::make_shared<SaveTest::MoodNeed>();
    mood->level = moodLevel;
    needs->push_back(mood);
    return needs;
}

// Gives -1 for a null list, an empty one or a first need of another kind. The tests save positive
// levels only, so -1 cannot pass for a saved value.
float MoodLevel(const Needs& needs) {
    if (!needs || needs->empty()) return -1;
    const auto* mood = dynamic_cast<const SaveTest::MoodNeed*>(needs->front().get());
    return mood ? mood->level : -1;
}

class SavingServiceTest : public ::testing::Test {
protected:
    // Stands for one start of the app. Destroying the run without a focus loss before it acts like
    // a crash: whatever changed since the last save is lost.
    std::unique_ptr<SaveTestRun> Launch() {
        auto run = std::make_unique<SaveTestRun>(store);
        run->saving->Bootstrap();
        return run;
    }
    // A run that saves a needs package and leaves; its stored text.
    std::string SaveNeeds(float moodLevel) {
        auto run = Launch();
        run->saving->GetPackage<Needs>("Properties")->SetItem(MakeNeeds(moodLevel));
        run->Focus(false);
        return store->GetString("savedKeys/Properties");
    }

    // Lives as long as the fixture, which gtest makes anew for each test, so runs within a test
    // share it and tests do not.
    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
};

// Covers each shape a package item can take here: lists of polymorphic records, plain records, a
// queue, scalars, a date-time and a map with enum keys. The first run ends before the second
// starts, so no container can pass from one to the other in memory.
TEST_F(SavingServiceTest, PackagesOfEveryKindSurviveARestart) {
    {
        auto run = Launch();
        auto needs = run->saving->GetPackage<Needs>("Properties");
        ASSERT_EQ(needs->GetItem(), nullptr);  // the owner finds nothing and makes its list
        needs->SetItem(MakeNeeds(0.75f));
        auto satiety = std::make_shared<SaveTest::SatietyNeed>();
        satiety->meals = 3;
        // Added after SetItem, so it is saved only because the container holds the same list as
        // the owner and is written out at the focus loss.
        needs->GetItem()->push_back(satiety);

        auto modifiers = run->saving->GetPackage<Modifiers>("Modifiers");
        modifiers->SetItem(std::make_shared<Modifiers::element_type>());
        auto drain = std::make_shared<SaveTest::DrainModifier>();
        drain->perSecond = 0.01f;
        modifiers->GetItem()->push_back(drain);

        run->saving->GetPackage<Foods>("FOOD_SERVICE/ SUBSTANCE_RECORDS")
            ->SetItem(std::make_shared<std::vector<SaveTest::FoodItem>>(
                std::vector<SaveTest::FoodItem>{{"salt", 2}, {"sugar", 0}}));
        run->saving->GetPackage<std::deque<SaveTest::SoapItem>>("LEVELS_REWARDS/REWARD_CONFIGS_QUEUE")
            ->GetItem()
            .push_back({"lemon", 4});
        run->saving->GetPackage<bool>("GAME_TASKS_SERVICE/DAILY_TASK_REWARDED")->SetItem(true);
        run->saving->GetPackage<std::vector<bool>>("GAME_TASKS_SERVICE/TASKS_REWARDED")
            ->SetItem({true, false});
        run->saving->GetPackage<engine::DateTime>("GAME_TASKS_SERVICE/RESET_DATE")
            ->SetItem(*engine::DateTime::FromParts(2026, 1, 2, 3, 4, 5, 6, engine::DateTimeKind::Utc));
        run->saving->GetPackage<Openings>("GAME_STATS/MINIGAMES_STATS/OPENINGS_NUMBER")
            ->SetItem({{SaveTest::GameKind::Plank, 2}, {SaveTest::GameKind::Snake, 5}});

        EXPECT_EQ(run->saving->GetPackage<Needs>("Properties"), needs);  // one container per key
        run->Focus(false);
    }
    // Names stand in the order of the first requests, behind the list's leading empty key, which
    // gives the comma at the start.
    EXPECT_EQ(store->GetString(kKeyList),
              ",Properties,Modifiers,FOOD_SERVICE/ SUBSTANCE_RECORDS,LEVELS_REWARDS/REWARD_CONFIGS_QUEUE,"
              "GAME_TASKS_SERVICE/DAILY_TASK_REWARDED,GAME_TASKS_SERVICE/TASKS_REWARDED,"
              "GAME_TASKS_SERVICE/RESET_DATE,GAME_STATS/MINIGAMES_STATS/OPENINGS_NUMBER");

    // Opened before the launch, so that warnings from the load are counted as well as those from
    // the later requests.
    engine::Log::Capture log;
    auto run = Launch();
    const auto needs = run->saving->GetPackage<Needs>("Properties")->GetItem();
    ASSERT_NE(needs, nullptr);
    ASSERT_EQ(needs->size(), 2u);
    EXPECT_EQ(MoodLevel(needs), 0.75f);
    const auto* satiety = dynamic_cast<const SaveTest::SatietyNeed*>((*needs)[1].get());
    ASSERT_NE(satiety, nullptr);
    EXPECT_EQ(satiety->meals, 3);

    const auto modifiers = run->saving->GetPackage<Modifiers>("Modifiers")->GetItem();
    ASSERT_EQ(modifiers->size(), 1u);
    const auto* drain = dynamic_cast<const SaveTest::DrainModifier*>(modifiers->front().get());
    ASSERT_NE(drain, nullptr);
    // 0.01 has no exact binary form, so exact equality shows that the stored number has enough
    // digits to give back the same float.
    EXPECT_EQ(drain->perSecond, 0.01f);

    EXPECT_EQ(*run->saving->GetPackage<Foods>("FOOD_SERVICE/ SUBSTANCE_RECORDS")->GetItem(),
              (std::vector<SaveTest::FoodItem>{{"salt", 2}, {"sugar", 0}}));
    EXPECT_EQ(run->saving->GetPackage<std::deque<SaveTest::SoapItem>>("LEVELS_REWARDS/REWARD_CONFIGS_QUEUE")
                  ->GetItem(),
              (std::deque<SaveTest::SoapItem>{{"lemon", 4}}));
    EXPECT_TRUE(run->saving->GetPackage<bool>("GAME_TASKS_SERVICE/DAILY_TASK_REWARDED")->GetItem());
    EXPECT_EQ(run->saving->GetPackage<std::vector<bool>>("GAME_TASKS_SERVICE/TASKS_REWARDED")->GetItem(),
              (std::vector<bool>{true, false}));
    const auto date = run->saving->GetPackage<engine::DateTime>("GAME_TASKS_SERVICE/RESET_DATE")->GetItem();
    EXPECT_EQ(date, *engine::DateTime::FromParts(2026, 1, 2, 3, 4, 5, 6));
    EXPECT_EQ(date.kind, engine::DateTimeKind::Utc);
    EXPECT_EQ(run->saving->GetPackage<Openings>("GAME_STATS/MINIGAMES_STATS/OPENINGS_NUMBER")->GetItem(),
              (Openings{{SaveTest::GameKind::Plank, 2}, {SaveTest::GameKind::Snake, 5}}));
    EXPECT_EQ(log.Count("warning") + log.Count("error"), 0) << log.All();
}

// Asking for a package is enough to have it stored. Neither owner sets a value, yet the defaults,
// false and null, are written with their type tags and both names enter the key list. On the next
// start the stored null is read as a valid empty reference, not as damage.
TEST_F(SavingServiceTest, FirstStartStoresEveryRequestedPackageAtTheFirstFocusLoss) {
    engine::Log::Capture log;
    {
        auto run = Launch();
        EXPECT_FALSE(run->saving->GetPackage<bool>("A")->GetItem());
        EXPECT_EQ(run->saving->GetPackage<Needs>("B")->GetItem(), nullptr);
        run->Focus(false);
    }
    EXPECT_EQ(store->GetString("savedKeys/A"), R"({"$type":"SaveContainer<Bool>","Item":false})");
    EXPECT_EQ(store->GetString("savedKeys/B"),
              R"({"$type":"SaveContainer<List<AbstractProperty>>","Item":null})");
    EXPECT_EQ(store->GetString(kKeyList), ",A,B");

    auto run = Launch();
    EXPECT_EQ(run->saving->GetPackage<Needs>("B")->GetItem(), nullptr);
    // The key list's leading empty key is no package: nothing to warn about.
    EXPECT_EQ(log.Count("warning") + log.Count("error"), 0) << log.All();
}

// Gaining focus must not write, and neither must leaving without a focus loss. No App is created
// here, so no periodic save can step in.
TEST_F(SavingServiceTest, SavesOnFocusLossOnly) {
    auto run = Launch();
    auto flag = run->saving->GetPackage<bool>("FLAG");
    flag->SetItem(true);
    run->Focus(true);
    EXPECT_FALSE(store->HasKey("savedKeys/FLAG"));
    run->Focus(false);
    EXPECT_EQ(store->GetString("savedKeys/FLAG"), R"({"$type":"SaveContainer<Bool>","Item":true})");

    flag->SetItem(false);  // changed after the last focus loss: not stored
    run->Focus(true);
    // The service's destructor unsubscribes but does not save, so the stored true outlives the
    // later false.
    run.reset();
    EXPECT_TRUE(Launch()->saving->GetPackage<bool>("FLAG")->GetItem());
}

// The first request has to load the packages itself, or an owner that asks early would miss its
// saved value. A second load would clear items and cut the flag's owner off from the container
// that gets saved, which the pointer comparison would show.
TEST_F(SavingServiceTest, AskingBeforeTheBootstrapBootstrapsTheServiceOnce) {
    SaveTestRun run(store);  // no Bootstrap() call
    auto flag = run.saving->GetPackage<bool>("FLAG");
    flag->SetItem(true);
    run.saving->Bootstrap();  // already done: it neither reloads nor replaces the container
    EXPECT_EQ(run.saving->GetPackage<bool>("FLAG"), flag);
    run.Focus(false);
    EXPECT_TRUE(store->HasKey("savedKeys/FLAG"));
}

// Uses a store on disk, since the point is the flush and not only the write. The second store is
// opened while the first run is still alive, so the package must have reached the file by the end
// of RaiseQuit and not through some destructor.
TEST_F(SavingServiceTest, ADesktopQuitKeepsThePackagesOnDisk) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pet-saving-XXXXXX").string();
    // mkdtemp replaces the trailing X characters in place, so from here on pattern holds the name
    // of the directory it made, which the removal at the end relies on.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path path = std::filesystem::path(pattern) / "store.db";
    {
        engine::testing::TestApp app;
        auto fileStore = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::Open(path));
        engine::StoreAutoSave autoSave(app.app(), *fileStore);
        SaveTestRun run(fileStore);
        // Stands in for the app-state service, which turns the app's focus changes into the signal.
        app.app().OnFocusChanged.Add([&run](bool hasFocus) { run.Focus(hasFocus); });
        run.saving->Bootstrap();
        run.saving->GetPackage<Needs>("Properties")->SetItem(MakeNeeds(0.5f));
        app.Frame();
        app.app().RaiseQuit();

        // A second connection sees only what reached the file.
        auto onDisk = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::Open(path));
        SaveTestRun next(onDisk);
        next.saving->Bootstrap();
        EXPECT_EQ(MoodLevel(next.saving->GetPackage<Needs>("Properties")->GetItem()), 0.5f);
    }
    std::filesystem::remove_all(pattern);
}

// The texts fail at two different points. The first two are refused while loading, as they do not
// parse to a JSON object; the other two are valid objects and fail only when the owner's type
// reads them. The owner sees the same in all four cases: an empty container that can be saved, and
// the old text under the backup key.
TEST_F(SavingServiceTest, AnUnreadablePackageGivesAFreshContainerAndItsTextIsKept) {
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"not JSON", R"({"$type":"SaveContainer<List<Abstr)", "is not readable"},
        {"not an object", R"([1,2])", "not a JSON object"},
        {"another item type", R"({"$type":"SaveContainer<Bool>","Item":true})",
         R"(Error key: Properties:the package holds "SaveContainer<Bool>", not "SaveContainer<List<AbstractProperty>>")"},
        {"an unknown record kind",
         R"({"$type":"SaveContainer<List<AbstractProperty>>","Item":{"$type":"List<AbstractProperty>","$values":[{"$type":"Evil"}]}})",
         R"(Error key: Properties:Item: item 0: unknown type tag "Evil")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the backup of the case before; with a different text already there, this
        // case's backup would get a numbered key instead.
        store->DeleteAll();
        store->SetString(kKeyList, ",Properties");
        store->SetString("savedKeys/Properties", c.text);
        {
            engine::Log::Capture log;
            auto run = Launch();
            auto needs = run->saving->GetPackage<Needs>("Properties");
            ASSERT_NE(needs, nullptr);
            EXPECT_EQ(needs->GetItem(), nullptr);
            EXPECT_TRUE(log.Contains(c.logged)) << log.All();
            EXPECT_TRUE(log.Contains(R"(kept under "SAVING/BACKUP/savedKeys/Properties")")) << log.All();
            needs->SetItem(MakeNeeds(0.25f));
            run->Focus(false);
        }
        engine::Log::Capture log;
        // The second start reads the replacement, so it has nothing to warn about, and the backup
        // still holds the unreadable text unchanged.
        auto run = Launch();
        EXPECT_EQ(MoodLevel(run->saving->GetPackage<Needs>("Properties")->GetItem()), 0.25f);
        EXPECT_EQ(store->GetString("SAVING/BACKUP/savedKeys/Properties"), c.text);
        EXPECT_EQ(store->GetString(kKeyList), ",Properties");  // the backup is no package
        EXPECT_EQ(log.Count("warning") + log.Count("error"), 0) << log.All();
    }
}

// Three starts, two distinct texts, two backups. The first start keeps "first", the second meets
// the same text and adds nothing, and the third finds the key taken by a different text and keeps
// "second" under "#2". Without the comparison, each start with an unreadable package would add
// another copy.
TEST_F(SavingServiceTest, ABackupNeverReplacesAnOlderDifferentOne) {
    store->SetString(kKeyList, ",P");
    store->SetString("savedKeys/P", "first");
    Launch()->saving->GetPackage<bool>("P");  // not saved: the text stays as it was
    Launch()->saving->GetPackage<bool>("P");
    store->SetString("savedKeys/P", "second");
    Launch()->saving->GetPackage<bool>("P");
    EXPECT_EQ(store->GetString("SAVING/BACKUP/savedKeys/P"), "first");
    EXPECT_EQ(store->GetString("SAVING/BACKUP/savedKeys/P#2"), "second");
    EXPECT_FALSE(store->HasKey("SAVING/BACKUP/savedKeys/P#3"));
}

// Ghost is listed without an entry and Blank has an empty one; both are treated alike. Good stands
// last in the list, so it loads only if the two before it do not stop the loop. There is no text
// to keep, hence no backup.
TEST_F(SavingServiceTest, EntriesWithoutTextLoadEmptyAndTheLoadGoesOn) {
    store->SetString(kKeyList, ",Ghost,Blank,Good");
    store->SetString("savedKeys/Blank", "");
    store->SetString("savedKeys/Good", R"({"$type":"SaveContainer<Bool>","Item":true})");
    engine::Log::Capture log;
    auto run = Launch();
    EXPECT_TRUE(log.Contains(R"(Saved package "Ghost" has no stored text)")) << log.All();
    EXPECT_TRUE(log.Contains(R"(Saved package "Blank" has no stored text)")) << log.All();
    EXPECT_EQ(run->saving->GetPackage<Needs>("Ghost")->GetItem(), nullptr);
    EXPECT_EQ(run->saving->GetPackage<Needs>("Blank")->GetItem(), nullptr);
    EXPECT_TRUE(run->saving->GetPackage<bool>("Good")->GetItem());
    EXPECT_FALSE(store->HasKey("SAVING/BACKUP/savedKeys/Ghost"));
}

// The second owner gets a working container rather than null, but one that items does not hold, so
// its true is never written. The first owner's container stays in place and is the one that
// reaches the store.
TEST_F(SavingServiceTest, ASecondItemTypeNeverTakesTheFirstOwnersContainer) {
    {
        engine::Log::Capture log;
        auto run = Launch();
        auto first = run->saving->GetPackage<Needs>("Shared");
        first->SetItem(MakeNeeds(0.5f));
        auto second = run->saving->GetPackage<bool>("Shared");
        ASSERT_NE(second, nullptr);
        EXPECT_FALSE(second->GetItem());
        second->SetItem(true);
        EXPECT_TRUE(log.Contains(
            R"(Error key: Shared:the package is taken as "SaveContainer<List<AbstractProperty>>")"))
            << log.All();
        EXPECT_EQ(run->saving->GetPackage<Needs>("Shared"), first);
        run->Focus(false);
    }
    EXPECT_EQ(MoodLevel(Launch()->saving->GetPackage<Needs>("Shared")->GetItem()), 0.5f);
}

// An unregistered kind makes the write of its package throw. Properties then keeps its old text,
// and the package that never had one gets neither an entry nor a name in the list. Other is
// requested last, so its being stored shows that the failures before it do not end the pass.
TEST_F(SavingServiceTest, APackageThatCannotBeWrittenKeepsItsPreviousText) {
    const std::string before = SaveNeeds(0.5f);
    {
        engine::Log::Capture log;
        auto run = Launch();
        run->saving->GetPackage<Needs>("Properties")
            ->GetItem()
            ->push_back(std::make_shared<SaveTest::UnregisteredNeed>());
        run->saving->GetPackage<Needs>("Broken from the start")
            ->SetItem(std::make_shared<NeedList>(NeedList{std::make_shared<SaveTest::UnregisteredNeed>()}));
        run->saving->GetPackage<bool>("Other")->SetItem(true);
        run->Focus(false);
        EXPECT_TRUE(
            log.Contains(R"(Saved package "Properties" could not be written and keeps its previous text)"))
            << log.All();
    }
    EXPECT_EQ(store->GetString("savedKeys/Properties"), before);
    EXPECT_FALSE(store->HasKey("savedKeys/Broken from the start"));
    EXPECT_EQ(store->GetString(kKeyList), ",Properties,Other");

    auto run = Launch();
    const auto needs = run->saving->GetPackage<Needs>("Properties")->GetItem();
    ASSERT_NE(needs, nullptr);
    // The unregistered need is gone after the restart, while the one saved earlier is intact.
    EXPECT_EQ(needs->size(), 1u);
    EXPECT_EQ(MoodLevel(needs), 0.5f);
    EXPECT_TRUE(run->saving->GetPackage<bool>("Other")->GetItem());
}

TEST_F(SavingServiceTest, APeriodicSaveWritesOnlyThePackagesThatChanged) {
    // Has to exist before Launch, because Bootstrap hooks into the App that is current at that
    // moment and does not look for one later.
    engine::testing::TestApp app;  // the App whose periodic saves the service hears
    auto run = Launch();
    auto needs = run->saving->GetPackage<Needs>("Properties");
    needs->SetItem(MakeNeeds(0.5f));
    run->saving->GetPackage<bool>("Other")->SetItem(true);
    app.app().OnPeriodicSave.Invoke();
    EXPECT_EQ(store->GetString("savedKeys/Other"), R"({"$type":"SaveContainer<Bool>","Item":true})");
    // Clears the pending changes, so that the check after the next periodic save sees only what
    // that save wrote.
    ASSERT_TRUE(store->Save());

    // Unchanged packages leave the store with nothing to flush, so an idle game writes nothing.
    app.app().OnPeriodicSave.Invoke();
    EXPECT_FALSE(store->HasPendingChanges());
    // Changes a record inside the list without calling SetItem; the service can notice it only by
    // comparing the new text with the one it wrote last.
    dynamic_cast<SaveTest::MoodNeed&>(*needs->GetItem()->front()).level = 0.25f;
    app.app().OnPeriodicSave.Invoke();
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_NE(store->GetString("savedKeys/Properties").find("0.25"), std::string::npos);
}

// One infinite field fails the write of the whole package, so the stored text stays exactly the
// one saved with 0.5. A null in its place would lose the level at the next start.
TEST_F(SavingServiceTest, ANumberThatIsNotFiniteIsNeverSaved) {
    const std::string before = SaveNeeds(0.5f);
    engine::Log::Capture log;
    {
        auto run = Launch();
        // A record's fields go through nlohmann-json, which would write these as null.
        dynamic_cast<SaveTest::MoodNeed&>(*run->saving->GetPackage<Needs>("Properties")->GetItem()->front())
            .level = std::numeric_limits<float>::infinity();
        run->Focus(false);
    }
    EXPECT_EQ(store->GetString("savedKeys/Properties"), before);
    EXPECT_TRUE(log.Contains("not finite")) << log.All();
}

}  // namespace
