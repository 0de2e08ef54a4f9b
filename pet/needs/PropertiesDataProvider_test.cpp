#include "pet/needs/PropertiesDataProvider.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/StoreAutoSave.h"
#include "pet/needs/ContinuousEnergyModifier.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/PropertyTypes.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/testing/PropertiesTestRun.h"

namespace Game::Services::Properties {
namespace {

using Configs::RemoteConfig::Data::Properties::PropertyType;
using Game::Properties::ContinuousEnergyModifier;
using Game::Properties::MoodProperty;
using Game::Properties::PropertyTypes;
using Game::Properties::SatietyProperty;
using Game::Properties::Testing::PropertiesTestRun;

constexpr const char* kProperties = "savedKeys/Properties";
constexpr const char* kModifiers = "savedKeys/Modifiers";
constexpr const char* kKeyList = "savedKeys/__dic_keys__";

// Every number a save holds must read back as itself: no level or rate may be stored as null.
void ExpectOnlyFiniteNumbers(engine::KeyValueStore& store, const std::string& name) {
    const auto properties = nlohmann::json::parse(store.GetString(kProperties, "{}"));
    for (const auto& need : properties["Item"]["$values"]) {
        const auto& value = need["level"]["Value"];
        EXPECT_TRUE(value.is_number() && std::isfinite(value.get<double>())) << name << ": " << need.dump();
    }
    const auto modifiers = nlohmann::json::parse(store.GetString(kModifiers, "{}"));
    ASSERT_FALSE(modifiers["Item"]["$values"].empty()) << name;
    for (const auto& modifier : modifiers["Item"]["$values"]) {
        const auto& rate = modifier["_diffBySecond"];
        EXPECT_TRUE(rate.is_number() && std::isfinite(rate.get<double>())) << name << ": " << modifier.dump();
    }
}

// Runs over one store file, reopened between runs as a restarted game would.
class DamagedSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Per test: CTest runs the tests of a binary side by side.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::path(::testing::TempDir()) /
               (std::to_string(::getpid()) + "-damaged-save-" + info->name() + ".db");
        Remove();
    }
    void TearDown() override { Remove(); }
    void Remove() {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
    }

    // A run that leaves (writing and flushing its packages) at the end.
    void Run(std::int64_t atUnixMs, const std::function<void(PropertiesTestRun&)>& during,
             Game::Properties::Testing::FakeRemoteConfig::Overrides remote = {}) {
        auto store = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::Open(path));
        PropertiesTestRun run(store, atUnixMs, std::move(remote), lastQuit);
        run.service->Bootstrap();
        during(run);
        lastQuit = run.LocalNow();
        run.Focus(false);
    }
    void Edit(const std::function<void(engine::KeyValueStore&)>& edit) {
        auto store = engine::KeyValueStore::Open(path);
        edit(store);
        ASSERT_TRUE(store.Save());
    }

    // A fresh save from a first run that leaves satiety at 0.6, then damaged; the damaged text of `key`.
    std::string FirstRunThenDamage(const std::function<void(engine::KeyValueStore&)>& damage, const char* key) {
        Remove();
        lastQuit.reset();
        Run(PropertiesTestRun::kFirstStart, [](PropertiesTestRun& run) {
            auto satiety = run.Get<SatietyProperty>();
            satiety->UpdateLevelValue(0.6f - satiety->Level().Value());
        });
        std::string damaged;
        Edit([&](engine::KeyValueStore& store) {
            damage(store);
            damaged = store.GetString(key);
        });
        return damaged;
    }

    std::filesystem::path path;
    std::optional<engine::DateTime> lastQuit;
};

void EditJson(engine::KeyValueStore& store, const char* key, const std::function<void(nlohmann::json&)>& edit) {
    auto json = nlohmann::json::parse(store.GetString(key));
    edit(json);
    store.SetString(key, json.dump());
}

TEST_F(DamagedSaveTest, EachDamageIsNamedKeptAndNeverSavedAsANonFiniteNumber) {
    struct Case {
        const char* name;
        std::function<void(engine::KeyValueStore&)> damage;
        const char* warningNames;  // the key the one warning names
        const char* backupOf;      // whose damaged text is kept
        float satiety;             // after the restart
    };
    const auto level = [](std::function<void(nlohmann::json&)> edit) {
        return [edit](engine::KeyValueStore& store) {
            EditJson(store, kProperties, [&](nlohmann::json& json) { edit(json["Item"]["$values"][1]["level"]); });
        };
    };
    const Case cases[] = {
        {"level is text", level([](nlohmann::json& l) { l["Value"] = "0.6"; }), "\"Properties\"", kProperties, 0},
        {"level is null", level([](nlohmann::json& l) { l["Value"] = nullptr; }), "\"Properties\"", kProperties, 0},
        {"level is missing", level([](nlohmann::json& l) { l.erase("Value"); }), "\"Properties\"", kProperties, 0},
        {"rate is null",
         [](engine::KeyValueStore& store) {
             EditJson(store, kModifiers,
                      [](nlohmann::json& json) { json["Item"]["$values"][0]["_diffBySecond"] = nullptr; });
         },
         "\"Modifiers\"", kModifiers, 0.6f},
        {"needs item is null",
         [](engine::KeyValueStore& store) {
             EditJson(store, kProperties, [](nlohmann::json& json) { json["Item"] = nullptr; });
         },
         "\"Properties\"", kProperties, 0.9f},
        {"modifiers item is null",
         [](engine::KeyValueStore& store) {
             EditJson(store, kModifiers, [](nlohmann::json& json) { json["Item"] = nullptr; });
         },
         "\"Modifiers\"", kModifiers, 0.6f},
        {"key list lost the needs",
         [](engine::KeyValueStore& store) { store.SetString(kKeyList, ",Modifiers"); }, "\"Properties\"", kKeyList,
         0.6f},
    };
    for (const auto& c : cases) {
        const std::string damaged = FirstRunThenDamage(c.damage, c.backupOf);

        engine::Log::Capture log;
        // The second run starts where the first left off, so no time away moves the levels.
        Run(PropertiesTestRun::kFirstStart, [&](PropertiesTestRun& run) {
            EXPECT_NEAR(run.Get<SatietyProperty>()->Level().Value(), c.satiety, 1e-4) << c.name;
        });
        EXPECT_EQ(log.Count("warning"), 1) << c.name << "\n" << log.All();
        EXPECT_TRUE(log.Contains(c.warningNames)) << c.name << "\n" << log.All();

        auto store = engine::KeyValueStore::Open(path);
        EXPECT_EQ(store.GetString(std::string("SAVING/BACKUP/") + c.backupOf), damaged) << c.name;
        ExpectOnlyFiniteNumbers(store, c.name);
    }
}

// A number its type cannot hold, a level outside its need and a rate that would cross a whole need within a
// frame: each is named once with its package and field, the game runs on, and the next periodic save (not
// only a focus loss) writes the package anew.
TEST_F(DamagedSaveTest, AnUnholdableOrRunawayNumberIsNamedOnceAndTheNextPeriodicSaveRewritesIt) {
    struct Case {
        const char* name;
        std::string_view key;
        const char* field;
        nlohmann::json value;  // put into the satiety need or its base drain
        float satiety;         // during the run
    };
    const Case cases[] = {
        {"rate 8e305", kModifiers, "_diffBySecond", 8e305, 0.6f},
        {"rate NaN", kModifiers, "_diffBySecond", "NaN", 0.6f},
        {"level -0.5", kProperties, "level", -0.5, 0},
        {"level 7", kProperties, "level", 7, 1},
        {"rate 1e30", kModifiers, "_diffBySecond", 1e30, 0.6f},
        {"level 1e300", kProperties, "level", 1e300, 0},
        {"rate -75", kModifiers, "_diffBySecond", -75, 0.6f},
    };
    for (const auto& c : cases) {
        const auto damage = [&](engine::KeyValueStore& store) {
            EditJson(store, c.key.data(), [&](nlohmann::json& json) {
                auto& satiety = json["Item"]["$values"][1];  // the need, or its base drain
                if (c.key == kProperties)
                    satiety["level"]["Value"] = c.value;
                else
                    satiety["_diffBySecond"] = c.value;
            });
        };
        const std::string damaged = FirstRunThenDamage(damage, c.key.data());

        engine::Log::Capture log;
        std::string rewritten;
        Run(PropertiesTestRun::kFirstStart, [&](PropertiesTestRun& run) {
            EXPECT_NEAR(run.Get<SatietyProperty>()->Level().Value(), c.satiety, 1e-4) << c.name;
            engine::StoreAutoSave autosave(run.testApp.app(), *run.store);
            // Just past one period of play: one periodic save, and no focus lost yet.
            run.testApp.Frames(static_cast<int>(engine::StoreAutoSave::kDefaultPeriodSeconds * 60) + 2);
            rewritten = engine::KeyValueStore::Open(path).GetString(std::string(c.key));
            EXPECT_NEAR(run.Get<SatietyProperty>()->Level().Value(), c.satiety, 0.005) << c.name;
        });
        EXPECT_EQ(log.Count("warning"), 1) << c.name << "\n" << log.All();
        EXPECT_EQ(log.Count("error"), 0) << c.name << "\n" << log.All();
        const std::string package = std::string("\"") + (c.key == kProperties ? "Properties" : "Modifiers") + "\"";
        EXPECT_TRUE(log.Contains(package) && log.Contains(c.field)) << c.name << "\n" << log.All();
        EXPECT_NE(rewritten, damaged) << c.name;
        auto store = engine::KeyValueStore::Open(path);
        EXPECT_EQ(store.GetString("SAVING/BACKUP/" + std::string(c.key)), damaged) << c.name;
        ExpectOnlyFiniteNumbers(store, c.name);
        // Named: a range over a member of the parsed temporary would outlive it.
        nlohmann::json modifiers = nlohmann::json::parse(store.GetString(kModifiers, "{}"));
        for (const auto& modifier : modifiers["Item"]["$values"])
            EXPECT_LT(std::abs(modifier["_diffBySecond"].get<double>()), 60) << c.name;
    }
}

TEST_F(DamagedSaveTest, ARateThatIsNotFiniteNeverReachesTheSave) {
    Run(PropertiesTestRun::kFirstStart, [](PropertiesTestRun&) {});
    engine::Log::Capture log;
    Run(PropertiesTestRun::kFirstStart, [](PropertiesTestRun& run) {
        constexpr float kInfinite = std::numeric_limits<float>::infinity();
        EXPECT_EQ(PropertyTypes::CreateContinuousModifier(PropertyType::Mood, kInfinite), nullptr)
            << "the factory refuses it";
        // One made past the factory is refused by the save, which keeps the package's previous text.
        run.service->AddPropertyModifier(std::make_shared<ContinuousEnergyModifier>(-kInfinite));
    });
    EXPECT_GE(log.Count("error"), 1) << log.All();
    EXPECT_TRUE(log.Contains("not finite")) << log.All();
    auto store = engine::KeyValueStore::Open(path);
    ExpectOnlyFiniteNumbers(store, "infinite rate");
}

}  // namespace
}  // namespace Game::Services::Properties
