/*
 * Runs the washing tutorial inside a loaded home and checks when it records its step and what the
 * soap is charged. A fake soap store and an installer list holding this tutorial alone are bound
 * while the home loads. The pet is made clean before the washing context opens, and its level is
 * then moved by hand around the 0.99 threshold, with frames run after each move before the
 * completed steps are read.
 */
#include "tutorial/hygiene/WashingTutorial.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "home/commands/gameplay/contexts/ApplyWashingContext.h"
#include "home/testing/ContextsTestBed.h"
#include "pet/needs/PropertiesSet.h"
#include "pet/needs/WashingProperty.h"
#include "pet/washing/IWashingService.h"
#include "pet/washing/SoapConfig.h"
#include "pet/washing/SoapRecord.h"

namespace Game::Tutorial::Hygiene {
namespace {

using Home::Testing::ContextsTestBed;
using ::Services::Tutorial::TutorialStep;
using SoapType = Configs::RemoteConfig::Data::Soaps::SoapType;
using ContextType = Game::Contexts::ContextController::ContextType;

// The player holds the tutorial's blue soap, with its one free use.
class OneBlueSoap final : public Game::Services::Washing::IWashingService {
public:
    void Bootstrap() override {}
    void AddSoap(SoapType) override {}
    // Does nothing, so the record stays in the list for the check at the end of the test.
    void RemoveSoap(SoapType) override {}
    int GetSoapRecordsCount() const override { return static_cast<int>(records.size()); }
    std::shared_ptr<Game::Services::Washing::SoapRecord> GetSoapRecordByIndex(int index) const override {
        return records.at(index);
    }
    std::shared_ptr<Game::Services::Washing::SoapRecord> GetSoapRecordByType(SoapType type) const override {
        for (const auto& r : records)
            if (r->type == type) return r;
        return nullptr;
    }
    std::shared_ptr<const Game::Services::Washing::SoapConfig> GetSoapConfigByType(SoapType type) const override {
        return std::make_shared<Game::Services::Washing::SoapConfig>(type);
    }
    const Records& SoapRecords() const override { return records; }
    // The test shares these records with the tutorial, so a charge made there is read straight
    // from the same object.
    Records records{std::make_shared<Game::Services::Washing::SoapRecord>(SoapType::Blue, 1, 3)};
};

TEST(WashingTutorialTest, WashedAboveTheThresholdRecordsWashingOnceAndChargesTheBlueSoapOneUse) {
    ContextsTestBed bed{{.withPet = true}};
    auto soaps = std::make_shared<OneBlueSoap>();
    bed.LoadHome([&](engine::Container& c) {
        c.Bind<Game::Services::Washing::IWashingService>().FromInstance(soaps);
        auto tutorials = std::make_shared<::Services::Tutorial::TutorialInstallers>();
        // The scene name comes from the config, which ties the installer to the scene of the
        // washing context.
        tutorials->AddForScene(*bed.config->GetSceneNameOf(ContextType::Washing),
                               [](engine::Container& scene, engine::GameObject*) { InstallWashingTutorial(scene); });
        c.Bind<::Services::Tutorial::TutorialInstallers>().FromInstance(tutorials);
    });
    bed.Frames(3);
    // A clean pet.
    auto washing = bed.properties->PropertiesSet().Get<Game::Properties::WashingProperty>();
    // UpdateLevelValue takes a change, not a target, so the present level is subtracted from the
    // wanted one: at 0.4 this adds 0.6.
    washing->UpdateLevelValue(1.0f - washing->Level().Value());
    ASSERT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplyWashingContext>(), "");
    bed.app.Seconds(1);
    engine::GameObject* hand = engine::GameObject::Find("WashingHand");
    ASSERT_NE(hand, nullptr) << "the hand strokes a soap over the pet";

    // Goes from 1 to 0.999, which is above the threshold but reached by a fall.
    washing->UpdateLevelValue(-0.001f);
    bed.Frames(2);
    EXPECT_FALSE(bed.tutorial->completed.contains(TutorialStep::Washing)) << "a clean pet's drain is no washing";
    washing->UpdateLevelValue(0.99f - washing->Level().Value());
    bed.Frames(2);
    EXPECT_FALSE(bed.tutorial->completed.contains(TutorialStep::Washing)) << "0.99 is not yet above it";
    // The first rise is enough to complete the step. The next two stay above the threshold and
    // must charge nothing more: a charge at each rise would take three uses instead of one.
    for (float level : {0.995f, 0.997f, 1.0f}) {
        washing->UpdateLevelValue(level - washing->Level().Value());
        bed.Frames(2);
    }
    EXPECT_TRUE(bed.tutorial->completed.contains(TutorialStep::Washing));
    EXPECT_EQ(soaps->records.front()->resource, 2) << "one use taken, once";
}

}  // namespace
}  // namespace Game::Tutorial::Hygiene
