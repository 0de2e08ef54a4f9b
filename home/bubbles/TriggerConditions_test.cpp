/*
 * Checks when the satiety and customization conditions hold, and how the trigger for a refused
 * need keeps and spends its request. The fixture binds its needs, remote config and customization
 * into a container, and the conditions are built from that container. A test writes its config
 * texts first, then makes the condition and asks CheckIfValid. Need levels and the customization
 * item may change afterwards, and the same condition must follow them.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "home/bubbles/BubblesTestBed.h"
#include "home/bubbles/CustomizationTriggerCondition.h"
#include "home/bubbles/NotEnoughPropertyLevelTrigger.h"
#include "home/bubbles/SatietyTriggerCondition.h"
#include "home/testing/ModifierListProperties.h"
#include "pet/needs/CleaningProperty.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"
#include "ui/main/testing/KeyedRemoteConfig.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers::Conditions {
namespace {

namespace P = Game::Properties;

// The container is given the same objects the fixture holds, so a change made through needs,
// remote or customization reaches the conditions built here.
class TriggerConditionsTest : public ::testing::Test {
protected:
    TriggerConditionsTest() {
        container->Bind<Game::Services::Properties::IPropertiesService>().FromInstance(needs);
        container->Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(remote);
        container->Bind<Game::Services::Customization::ICustomizationService>().FromInstance(customization);
    }
    // Passes the difference from the current level, not the level itself: a need at 1 that is set
    // to 0.25 gets a change of -0.75.
    template <class T>
    void Set(float level) {
        auto need = needs->PropertiesSet().Get<T>();
        need->UpdateLevelValue(level - need->Level().Value());
    }
    // Calls Initialize itself, so the test receives a condition that is ready to be asked. Write
    // the config texts before this call, as the tests here do.
    template <class T>
    std::shared_ptr<T> Make() {
        auto condition = container->Instantiate<T>();
        condition->Initialize();
        return condition;
    }

    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<Game::Home::Testing::ModifierListProperties> needs =
        std::make_shared<Game::Home::Testing::ModifierListProperties>();
    std::shared_ptr<UI::Root::ScreensNavigator::Screens::Main::Testing::KeyedRemoteConfig> remote =
        std::make_shared<UI::Root::ScreensNavigator::Screens::Main::Testing::KeyedRemoteConfig>();
    std::shared_ptr<Testing::FakeCustomization> customization = std::make_shared<Testing::FakeCustomization>();
};

// One case: two JSON texts, two need levels and the expected answer. Levels are fractions, while a
// restriction's level is in percent, so 25 is compared with 0.25.
struct EdgeRow {
    const char* name;
    const char* bands;
    const char* restrictions;
    float satiety;
    float hygiene;
    bool holds;
};

class SatietyConditionEdgeTest : public TriggerConditionsTest, public ::testing::WithParamInterface<EdgeRow> {};

// Bands take their bounds in; restrictions need strictly more than their level.
TEST_P(SatietyConditionEdgeTest, HoldsAsTheBandsAndRestrictionsSay) {
    const EdgeRow row = GetParam();
    remote->values["eatingBubbleActivation"] = row.bands;
    remote->values["feedingRestrictions"] = row.restrictions;
    Set<P::SatietyProperty>(row.satiety);
    // The row's hygiene number is set on the washing need; this test leaves the cleaning need at
    // its starting level.
    Set<P::WashingProperty>(row.hygiene);
    EXPECT_EQ(Make<SatietyTriggerCondition>()->CheckIfValid(), row.holds);
}

// Type 1 is satiety, as the test of the parsed list below confirms. Both bounds are exact in
// binary, so a level placed on a bound compares equal to it.
constexpr const char* kBand = R"([{"Min": 0.25, "Max": 0.5, "Type": 1}])";
constexpr const char* kRestriction = R"([{"type": 2, "level": 25}])";

// The lambda at the end names each case after its row, so row names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rows, SatietyConditionEdgeTest,
    ::testing::Values(EdgeRow{"OnTheBandsMinimum", kBand, "[]", 0.25f, 1, true},
                      EdgeRow{"OnTheBandsMaximum", kBand, "[]", 0.5f, 1, true},
                      EdgeRow{"AboveTheBand", kBand, "[]", 0.75f, 1, false},
                      EdgeRow{"BelowTheBand", kBand, "[]", 0.125f, 1, false},
                      EdgeRow{"HygieneOnTheRestrictionsLevel", "[]", kRestriction, 0.25f, 0.25f, false},
                      EdgeRow{"HygieneJustOverIt", "[]", kRestriction, 0.25f, 0.26f, true},
                      EdgeRow{"BandAndRestrictionBothNeeded", kBand, kRestriction, 0.25f, 0.125f, false},
                      EdgeRow{"UnreadableListsHold", "{not json", "[1,", 0.75f, 0, true},
                      EdgeRow{"EmptyTextHolds", "", "", 0.75f, 0, true},
                      EdgeRow{"EntriesOnTheHygienePartsAreSkipped",
                              R"([{"Min": 0.9, "Max": 1, "Type": 4}, {"Min": 0.9, "Max": 1, "Type": 5}])",
                              R"([{"type": 4, "level": 99}])", 0.75f, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerConditionsTest, TheHygienePartsAreDroppedFromTheParsedLists) {
    remote->values["eatingBubbleActivation"] =
        R"([{"Min": 0, "Max": 1, "Type": 4}, {"Min": 0, "Max": 0.5, "Type": 1}, {"Min": 0, "Max": 1, "Type": 5}])";
    auto condition = Make<SatietyTriggerCondition>();
    // An assertion that stops the test, because reading element 0 of an empty list below would be
    // undefined. The entry that stays is the middle one, so entries are dropped on both sides of
    // it.
    ASSERT_EQ(condition->BubbleSettings().size(), 1u);
    EXPECT_EQ(condition->BubbleSettings()[0].Type, Configs::RemoteConfig::Data::Properties::PropertyType::Satiety);
}

TEST_F(TriggerConditionsTest, TheCustomizationConditionNeedsAnItemWhateverTheBands) {
    remote->values["customizationBubbleActivation"] = R"([{"Min": 0, "Max": 0.5, "Type": 0}])";
    Set<P::MoodProperty>(0.25f);
    // This one condition is asked three times while the item and the mood change, so it must look
    // at both anew on each call. Mood 0.25 is inside the band from 0 to 0.5, and 0.75 is outside.
    auto condition = Make<CustomizationTriggerCondition>();
    EXPECT_FALSE(condition->CheckIfValid()) << "no item to show";
    customization->item =
        std::make_shared<Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig>("hat");
    EXPECT_TRUE(condition->CheckIfValid());
    Set<P::MoodProperty>(0.75f);
    EXPECT_FALSE(condition->CheckIfValid()) << "the band fails";
    // Without a band text the bands refuse nothing, which leaves the missing item as the reason
    // for the false answer.
    remote->values.erase("customizationBubbleActivation");
    customization->item = nullptr;
    EXPECT_FALSE(Make<CustomizationTriggerCondition>()->CheckIfValid()) << "an empty band list does not stand in";
}

TEST_F(TriggerConditionsTest, ARefusedNeedNamesItsBubbleOnceAndOthersKeepTheLastType) {
    NotEnoughPropertyLevelTrigger trigger;
    auto require = [&](std::shared_ptr<P::AbstractProperty> need) {
        trigger.HandlePropertyRequire(Game::Quorbeline::Signals::Generic::PropertyLevelRequireSignal{std::move(need)});
    };
    // Before any request the trigger is not valid, and its type starts as Satiety.
    EXPECT_FALSE(trigger.CheckIfValid());
    EXPECT_EQ(trigger.Type(), BubbleType::Satiety);
    const auto& set = needs->PropertiesSet();
    // Neighbouring rows with a need expect different bubbles, so a type left over from the row
    // before would show. Hygiene, cleaning and washing share one bubble. The null row comes last
    // and expects the type before it to stay.
    const std::pair<std::shared_ptr<P::AbstractProperty>, BubbleType> rows[] = {
        {set.Get<P::EnergyProperty>(), BubbleType::Energy},   {set.Get<P::HygieneProperty>(), BubbleType::Cleaning},
        {set.Get<P::MoodProperty>(), BubbleType::Mood},       {set.Get<P::CleaningProperty>(), BubbleType::Cleaning},
        {set.Get<P::SatietyProperty>(), BubbleType::Satiety}, {set.Get<P::WashingProperty>(), BubbleType::Cleaning},
        {nullptr, BubbleType::Cleaning},
    };
    for (const auto& [need, type] : rows) {
        require(need);
        EXPECT_EQ(trigger.Type(), type) << (need ? need->ClassName() : "no need");
        // Asking changes the trigger: the first call spends the request and the second finds none.
        EXPECT_TRUE(trigger.CheckIfValid());
        EXPECT_FALSE(trigger.CheckIfValid()) << "the request is used up";
    }
}

}  // namespace
}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers::Conditions
