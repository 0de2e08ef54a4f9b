// The stand-in service as a customization reward's applier meets it.
#include "customization/service/CustomizationService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "pet/customization/CustomizationItemsSet.h"
#include "pet/events/CustomizationEventsInstaller.h"
#include "pet/events/NewCustomizationUnlockedEvent.h"
#include "pet/testing/EconomyTestRun.h"
#include "progression/levelrewards/appliers/RewardAppliers.h"

namespace Game::Services::Customization {
namespace {

using Game::Progression::LevelRewards::CustomizationLevelReward;

// The shipped items over a store; the unlocks heard are recorded.
struct CustomizationRun : Economy::Testing::EconomyTestRun {
    CustomizationRun() {
        container->Install<InGameEvents::CustomizationEventsInstaller>();
        container->Bind<Quorbeline::View::Customization::CustomizationItemsSet>().FromInstance(
            Quorbeline::View::Customization::CustomizationItemsSet::Load(PET_ASSETS_DIR, nullptr, nullptr));
        container->Bind<ICustomizationService>().To<CustomizationService>().AsSingle();
        Start();
        service = std::static_pointer_cast<CustomizationService>(container->Resolve<ICustomizationService>());
        bus->Subscribe<InGameEvents::NewCustomizationUnlockedEvent>(
            [this](const InGameEvents::NewCustomizationUnlockedEvent& e) {
                unlocked.push_back(e.item->Id());
            });
    }

    // As the level rewards service applies it; every applier is done when Apply returns.
    void Apply(const std::string& itemId) {
        auto reward = std::make_shared<CustomizationLevelReward>();
        reward->itemId = itemId;
        const auto applier =
            Game::Progression::LevelRewards::Appliers::CreateRewardApplier(*container, reward);
        ASSERT_NE(applier, nullptr);
        applier->Apply().Forget();
    }

    std::shared_ptr<CustomizationService> service;
    std::vector<std::string> unlocked;
};

TEST(CustomizationRewardApplierTest, AKnownItemIsMarkedNewAndUnlockedAndAnUnknownOneGivesNothing) {
    CustomizationRun run;
    const auto item = run.service->FindActualItem("cat_hat");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(run.service->IsItemOwned(*item));
    EXPECT_TRUE(run.service->IsItemWatched("cat_hat")) << "no mark counts as looked at";

    run.Apply("no_such_item");
    EXPECT_TRUE(run.unlocked.empty());
    EXPECT_FALSE(run.store->HasKey("UnwatchedCustomizationItems/no_such_item"));
    EXPECT_FALSE(run.store->HasKey("CUSTOMIZATION_OWNED_ITEMS/no_such_item"));

    run.Apply("cat_hat");
    EXPECT_TRUE(run.service->IsItemOwned(*item));
    EXPECT_FALSE(run.service->IsItemWatched("cat_hat"));
    EXPECT_EQ(run.unlocked, std::vector<std::string>{"cat_hat"});
    EXPECT_EQ(run.store->GetInt("CUSTOMIZATION_OWNED_ITEMS/cat_hat", 0), 1)
        << "kept where the full service reads it";
}

TEST(CustomizationRewardApplierTest, AnItemOwnedAndLookedAtIsStillHandedOverAndStaysLookedAt) {
    CustomizationRun run;
    const auto body = run.service->FindActualItem("body_blue");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(run.service->IsItemOwned(*body)) << "the default profile's";
    run.store->SetInt("UnwatchedCustomizationItems/body_blue", 1);
    run.Apply("body_blue");
    EXPECT_TRUE(run.service->IsItemWatched("body_blue")) << "once looked at, never new again";
    EXPECT_EQ(run.unlocked, std::vector<std::string>{"body_blue"});
}

}  // namespace
}  // namespace Game::Services::Customization
