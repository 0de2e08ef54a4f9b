// The plank scene's composition: its pools, the handed-over accumulators and the remote records' fallbacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/minigames/framework/MiniGameType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/testing/TestApp.h"
#include "home/commands/navigation/MiniGameLoadCommand.h"
#include "minigames/framework/impact/MiniGameImpactAccumulator.h"
#include "minigames/framework/progress/MiniGameExperienceAccumulator.h"
#include "minigames/framework/testing/MiniGameFakes.h"
#include "minigames/plank/Behaviours/Buildings/Building.h"
#include "minigames/plank/Installers/PlankInstaller.h"
#include "minigames/plank/Items/Pool/Buildings/BuildingItems.h"
#include "minigames/plank/PlankArt.h"
#include "minigames/plank/PlankRecords.h"
#include "minigames/plank/PlankScene.h"
#include "pet/needs/testing/PropertiesTestRun.h"

namespace Game::MiniGames::Plank {
namespace {

using Game::Properties::Testing::FakeRemoteConfig;
using Items::Pool::Buildings::BuildingItemsConfig;
using Items::Pool::Buildings::BuildingItemsPool;
using Items::Pool::Buildings::BuildingItemsPoolInstaller;

// Four templates with two copies each should come out as 4 x 2 = 8 towers. The installer is first
// asked for its item list alone, then installed into a container, so the planned order and the
// order of the objects really made are compared with one another.
TEST(PlankPoolsTest, FourTemplatesTwiceEachGiveEightHiddenTowersInTemplateOrder) {
    engine::testing::TestApp app;
    const auto art = PlankArt::Shared(PET_ASSETS_DIR);
    auto config = std::make_shared<BuildingItemsConfig>();
    // Each id is given twice, as the item's pool id and inside the tower template, so the id read
    // back from a finished tower can be matched against the installer's list.
    for (const char* id : {"1_r", "1_l", "2_r", "2_l"}) config->Items.push_back({id, TowerPrefab(art, id, 5, true)});
    engine::GameObject* parent = engine::GameObject::Create("Buildings");
    BuildingItemsPoolInstaller installer(config, 2, parent->GetTransform());
    std::vector<std::string> ids;
    for (const auto& p : installer.GetInitialItemsConfigs()) ids.push_back(p.id);
    // Copies of one template stand next to each other: the list goes through the templates and
    // repeats each one, rather than repeating the whole set of four.
    EXPECT_EQ(ids, (std::vector<std::string>{"1_r", "1_r", "1_l", "1_l", "2_r", "2_r", "2_l", "2_l"}));
    // A count of zero or below means no towers at all, not an error, so -1 gives the same empty
    // list as 0.
    EXPECT_TRUE(BuildingItemsPoolInstaller(config, 0, parent->GetTransform()).GetInitialItemsConfigs().empty());
    EXPECT_TRUE(BuildingItemsPoolInstaller(config, -1, parent->GetTransform()).GetInitialItemsConfigs().empty());

    auto container = std::make_shared<engine::Container>();
    container->Install(installer);
    container->Start();
    auto pool = container->Resolve<BuildingItemsPool>();
    EXPECT_EQ(pool->Count(), 8u);
    // All eight are still free, because nothing has been taken from the pool yet.
    EXPECT_EQ(pool->FreeCount(), 8u);
    // The towers hang directly under the transform given to the installer, which is what lets the
    // loop below reach them by child index.
    ASSERT_EQ(parent->GetTransform()->GetChildCount(), 8);
    std::vector<std::string> made;
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* tower = parent->GetTransform()->GetChild(i)->GetGameObject();
        EXPECT_FALSE(tower->ActiveSelf()) << "hidden by its set-up hook";
        made.push_back(tower->GetComponent<Behaviours::Buildings::Building>()->Id());
    }
    // Child order must equal list order, so child 0 and child 1 are both "1_r" and child 7 is
    // "2_l".
    EXPECT_EQ(made, ids);
    // The size of 5 passed to the template has to come back as the tower's depth.
    EXPECT_FLOAT_EQ(parent->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<Behaviours::Buildings::Building>()->SizeZ(), 5)
        << "the depth comes from the collider";
    container->Dispose();
}

// A restart hands the accumulators over: the scene binds no others.
TEST(PlankInstallerTest, HandedOverAccumulatorsAreTheOnesTheSceneUses) {
    engine::testing::TestApp app;
    // One pass binds the accumulators before the install, as a restart does, and the other leaves
    // them out, so the installer has to supply its own.
    for (bool handedOver : {true, false}) {
        auto container = std::make_shared<engine::Container>();
        container->Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(std::make_shared<FakeRemoteConfig>());
        container->Bind<::Services::Tutorial::ITutorialService>().FromInstance(std::make_shared<MiniGames::Testing::StepsTutorial>());
        container->BindValue<Services::MiniGames::MiniGameType>(Services::MiniGames::MiniGameType::Plank);
        // The number is bound under an id, which keeps it apart from a plain integer binding.
        container->BindValue<std::int32_t>(1).WithId(std::string(Commands::Navigation::MiniGameLoadCommand::MULTIPLIER_ID));
        auto experience = std::make_shared<Services::MiniGames::MiniGameExperienceAccumulator>();
        std::shared_ptr<Services::MiniGames::MiniGameImpactAccumulator> impact;
        if (handedOver) {
            // The container will hold this accumulator, so the accumulator is given only a weak
            // pointer back; two strong ones would keep each other alive.
            impact = std::make_shared<Services::MiniGames::MiniGameImpactAccumulator>(
                std::weak_ptr<engine::Container>(container), Services::MiniGames::MiniGameImpactAccumulator::Record{});
            // These bindings must precede the install, since the installer can only leave out its
            // own accumulators if it finds these in place.
            container->Bind<Services::MiniGames::MiniGameImpactAccumulator>().FromInstance(impact);
            container->Bind<Services::MiniGames::MiniGameExperienceAccumulator>().FromInstance(experience);
        }
        container->Install(Installers::PlankInstaller(Installers::PlankSceneObjects{}));
        // Exactly one is right in both passes: two would mean the installer added its own beside
        // the handed-over one, none that it supplied nothing when it should have.
        EXPECT_EQ(container->ResolveAll<Services::MiniGames::MiniGameImpactAccumulator>().size(), 1u);
        EXPECT_EQ(container->ResolveAll<Services::MiniGames::MiniGameExperienceAccumulator>().size(), 1u);
        if (handedOver) {
            // Pointers are compared, so an equal copy would not pass; progress gathered before a
            // restart stays in the very same objects.
            EXPECT_EQ(container->Resolve<Services::MiniGames::MiniGameImpactAccumulator>(), impact);
            EXPECT_EQ(container->Resolve<Services::MiniGames::MiniGameExperienceAccumulator>(), experience);
        }
    }
}

// Broken settings fall back to 1, 1, 1. With minimum and maximum both 1, the strap state's draw
// between them can only give normal growth speed, whatever the frequency.
TEST(PlankRecordsTest, SettingsThatDoNotParseGiveNoSpeedSurprise) {
    struct Case {
        nlohmann::ordered_json value;
        StrapGameSettings expected;
    };
    // The value may be JSON text or a ready object. Text that is no JSON, or a field of the wrong
    // type, drops the whole record to 1, 1, 1, while an object that merely lacks fields keeps the
    // defaults for them: Frequency 4 alone gives 0.8, 1.2, 4.
    const std::vector<Case> cases = {
        {"not json", {1, 1, 1}},
        {"{\"MinMultiplier\": \"fast\"}", {1, 1, 1}},
        {"{\"MinMultiplier\": 0.5, \"MaxMultiplier\": 2, \"Frequency\": 1}", {0.5f, 2, 1}},
        {nlohmann::ordered_json::object({{"Frequency", 4}}), {0.8f, 1.2f, 4}},
    };
    for (const Case& c : cases) {
        FakeRemoteConfig remote(FakeRemoteConfig::Overrides{{"_plankGameSettings", c.value}});
        EXPECT_EQ(ReadStrapGameSettings(remote), c.expected) << c.value.dump();
    }
    // A missing key is not treated like a broken value: it gives 0.8, 1.2, 3 and so keeps the
    // speed variation.
    EXPECT_EQ(ReadStrapGameSettings(FakeRemoteConfig()), (StrapGameSettings{0.8f, 1.2f, 3})) << "the shipped default";
}

// Unlike the strap settings, unreadable bands fall back to the same list that a missing key gives.
TEST(PlankRecordsTest, BandsThatDoNotParseTakeTheShippedBandsWithAWarningNamingTheKey) {
    const std::vector<PlankLevelDistance> shipped{{25, 25, 5}, {15, 40, 10}};
    EXPECT_EQ(ReadLevelDistances(FakeRemoteConfig()), shipped);
    // Three ways to fail: an array cut off midway, an object where a list is expected, and a list
    // whose field has the wrong type.
    for (const char* text : {"[{\"StartPos\": 25", "{\"StartPos\": 1}", "[{\"StartPos\": \"far\"}]"}) {
        // A fresh capture for each text, so a warning logged for an earlier one cannot satisfy the
        // checks.
        engine::Log::Capture log;
        FakeRemoteConfig remote(FakeRemoteConfig::Overrides{{"_plankLevelDistances", text}});
        EXPECT_EQ(ReadLevelDistances(remote), shipped) << text;
        EXPECT_TRUE(log.Contains("_plankLevelDistances")) << log.All();
        EXPECT_TRUE(log.Contains(text)) << "the raw text is logged: " << log.All();
    }
    // A readable list replaces the shipped bands completely; the single band 3, 8, 2 is not merged
    // with them.
    FakeRemoteConfig listed(FakeRemoteConfig::Overrides{{"_plankLevelDistances", "[{\"StartPos\": 3, \"EndPos\": 8, \"LvlStrap\": 2}]"}});
    EXPECT_EQ(ReadLevelDistances(listed), (std::vector<PlankLevelDistance>{{3, 8, 2}}));
    // An empty list is a valid value and stays empty, so callers must be ready for no bands; only
    // unreadable text brings the shipped ones back.
    FakeRemoteConfig empty(FakeRemoteConfig::Overrides{{"_plankLevelDistances", "[]"}});
    EXPECT_TRUE(ReadLevelDistances(empty).empty());
}

}  // namespace
}  // namespace Game::MiniGames::Plank
