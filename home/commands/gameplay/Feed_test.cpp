/*
 * Drives Feed through a home test bed with a pet and checks what reaches the satiety level, the
 * analytics and the scene. Each test sets the completed tutorial steps and the remote config texts
 * before it creates the command, then lets the bed's time run. Satiety starts at 0.5 in every
 * test, which leaves room to tell the sources apart by the level they produce.
 */
#include "home/commands/gameplay/Feed.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "home/testing/ContextsTestBed.h"
#include "pet/statemachine/states/EatingState.h"
#include "pet/view/KeyPointType.h"

namespace Game::Commands::Gameplay {
namespace {

using Configs::RemoteConfig::Data::Foods::FoodType;
using Game::Home::Testing::ContextsTestBed;
using ::Services::Tutorial::TutorialStep;

// Each source carries its own impact, so the level reached names the source: from 0.5, the
// tutorial's 40 percent gives 0.9, Cake's 30 gives 0.8, Apple's 20 gives 0.7 and the base 10 gives
// 0.6. The outer type in kFoods is the food, the inner one the need.
constexpr const char* kTutorial = R"([{"type": 1, "impact": 40}])";
constexpr const char* kFoods = R"([{"type": 2, "properties": [{"type": 1, "impact": 30}]},
                                   {"type": 0, "properties": [{"type": 1, "impact": 20}]}])";
constexpr const char* kBase = R"([{"type": 1, "impact": 10}])";

class FeedTest : public ::testing::Test {
protected:
    FeedTest() { bed.LoadHome(); }

    float Satiety() const {
        return bed.properties->PropertiesSet().Get<Game::Properties::SatietyProperty>()->Level().Value();
    }
    // UpdateLevelValue takes a difference, not a target: going from 0.9 back to 0.5 passes -0.4.
    void SetSatiety(float level) {
        auto satiety = bed.properties->PropertiesSet().Get<Game::Properties::SatietyProperty>();
        satiety->UpdateLevelValue(level - satiety->Level().Value());
    }
    std::shared_ptr<Feed> Make(FoodType type, engine::Prefab crumbs = {}) {
        return Utils::Commands::Command::Create<Feed>(*bed.home, type, std::move(crumbs));
    }
    bool Eating() const {
        const auto& machine = bed.home->Resolve<Game::Quorbeline::QuorbelineInstance>()->StateMachine();
        return std::dynamic_pointer_cast<Game::Quorbeline::StateMachine::States::EatingState>(
                   machine->CurrentState()) != nullptr;
    }

    ContextsTestBed bed{{.withPet = true}};
};

// The rows walk down the order of precedence: tutorial text, food entry, base, nothing. An absent
// or unreadable food entry moves on to the base, but a present empty list counts as an answer and
// leaves the level at 0.5.
TEST_F(FeedTest, TheFirstApplicableSourceGivesTheEffect) {
    struct Row {
        const char* name;
        bool tutorialDone;
        const char* tutorial;
        const char* foods;
        const char* base;
        FoodType food;
        float expected;
        const char* logged;  // "" when nothing is logged
    };
    const std::vector<Row> rows{
        {"the tutorial impact whatever the food", false, kTutorial, kFoods, kBase, FoodType::Cake, 0.9f, ""},
        {"no tutorial text falls through", false, "", kFoods, kBase, FoodType::Cake, 0.8f, ""},
        {"after the tutorial its text is not read", true, "not json", kFoods, kBase, FoodType::Apple, 0.7f, ""},
        {"the food's own entry", true, kTutorial, kFoods, kBase, FoodType::Cake, 0.8f, ""},
        {"a food without an entry takes the base", true, "", kFoods, kBase, FoodType::Burger, 0.6f, ""},
        {"no lists at all change nothing", true, "", "", "", FoodType::Apple, 0.5f, ""},
        {"an unreadable food list falls to the base", true, "", "{oops", kBase, FoodType::Apple, 0.6f,
         "foodsImpact"},
        {"an entry without its list falls to the base", true, "", R"([{"type": 0}])", kBase, FoodType::Apple,
         0.6f, "has no \"properties\""},
        {"an empty list of the entry changes nothing", true, "", R"([{"type": 0, "properties": []}])", kBase,
         FoodType::Apple, 0.5f, ""},
    };
    for (const auto& row : rows) {
        SetSatiety(0.5f);
        // One bed serves all rows, so the step a former row completed has to be cleared before
        // this row decides.
        bed.tutorial->completed.clear();
        if (row.tutorialDone) bed.tutorial->completed.insert(TutorialStep::Feeding);
        bed.remote->values["tutorialFeedingImpact"] = row.tutorial;
        bed.remote->values["foodsImpact"] = row.foods;
        bed.remote->values["baseFoodImpact"] = row.base;
        engine::Log::Capture log;
        EXPECT_EQ(bed.Await(Make(row.food)->Execute()), "") << row.name;
        EXPECT_NEAR(Satiety(), row.expected, 1e-5) << row.name;
        if (*row.logged) EXPECT_TRUE(log.Contains(row.logged)) << row.name << ": " << log.All();
        else EXPECT_FALSE(log.Contains("feeding:")) << row.name << ": " << log.All();
    }
}

// Unlike a broken food list, a broken tutorial or base text is not passed over: the command ends
// with an error instead of trying the next source.
TEST_F(FeedTest, AnUnreadableRequiredListFailsAfterThePetAte) {
    struct Row {
        const char* name;
        bool tutorialDone;
        const char* tutorial;
        const char* base;
    };
    // In the second row the tutorial text is valid but the step is done, and the food list is
    // empty, so the lookup reaches the broken base text.
    const std::vector<Row> rows{
        {"tutorial", false, "[{", kBase},
        {"base", true, kTutorial, "[{"},
    };
    for (const auto& row : rows) {
        SetSatiety(0.5f);
        bed.tutorial->completed.clear();
        if (row.tutorialDone) bed.tutorial->completed.insert(TutorialStep::Feeding);
        bed.remote->values["tutorialFeedingImpact"] = row.tutorial;
        bed.remote->values["foodsImpact"] = "";
        bed.remote->values["baseFoodImpact"] = row.base;
        // Events pile up across the rows, so each row compares against the count before its own
        // meal.
        const auto events = bed.analytics->Events().size();
        auto outcome = bed.Start(Make(FoodType::Pepper)->Execute());
        bed.Frames(2);
        EXPECT_TRUE(Eating()) << row.name << ": the pet eats what was dropped";
        // Three seconds outlast the 1.8 of EAT_DURATION, so the command has had time to fail.
        bed.app.Seconds(3);
        ASSERT_TRUE(outcome->done) << row.name;
        EXPECT_NE(outcome->error, "") << row.name;
        EXPECT_FLOAT_EQ(Satiety(), 0.5f) << row.name;
        ASSERT_EQ(bed.analytics->Events().size(), events + 1) << row.name;
        const auto& fed = bed.analytics->Events().back();
        EXPECT_EQ(fed.category, "satiety");
        EXPECT_EQ(fed.action, "fed");
        EXPECT_EQ(fed.parameters, (nlohmann::ordered_json{{"substance_type", "Pepper"}}));
    }
}

// The effect lands when the pet has finished eating, and the crumbs play at the mouth in between.
TEST_F(FeedTest, TheEffectLandsWhenEatingEndsWithCrumbsMeanwhile) {
    bed.tutorial->completed.insert(TutorialStep::Feeding);
    bed.remote->values["baseFoodImpact"] = kBase;
    SetSatiety(0.5f);
    // playOnAwake is off so that emission proves the command started the system. The short
    // lifetime lets the last particle die soon after the stop: 0.4 s of delay, 1.4 s of play and
    // 0.3 s of lifetime make 2.1 s, ahead of the final look at 3.0 s.
    engine::Prefab crumbs{"Crumbs", [](engine::Transform* parent) {
                              auto* go = engine::GameObject::Create("Crumbs", parent);
                              auto* system = go->AddComponent<engine::ParticleSystem>();
                              system->Main().playOnAwake = false;
                              system->Main().startLifetime = 0.3f;
                              return go;
                          }};
    auto* mouth = bed.petView->GetKeyPoint(Game::Quorbeline::View::KeyPointType::Mouth);
    ASSERT_NE(mouth, nullptr);
    // Searches anew on each call, because the effect is created and destroyed during the test and
    // a kept pointer would dangle.
    auto crumbsUnderMouth = [mouth]() -> engine::ParticleSystem* {
        for (auto* s : mouth->Container()->GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>())
            if (s->GetGameObject()->GetName() == "Crumbs") return s;
        return nullptr;
    };
    auto outcome = bed.Start(Make(FoodType::Apple, crumbs)->Execute());
    bed.app.Seconds(0.3);
    EXPECT_EQ(crumbsUnderMouth(), nullptr) << "not yet at 0.3 s";
    bed.app.Seconds(0.2);
    ASSERT_NE(crumbsUnderMouth(), nullptr) << "started by 0.5 s";
    EXPECT_TRUE(crumbsUnderMouth()->IsEmitting());
    bed.app.Seconds(1.0);
    EXPECT_TRUE(Eating());
    EXPECT_FALSE(outcome->done);
    EXPECT_FLOAT_EQ(Satiety(), 0.5f) << "nothing lands while the pet eats";
    ASSERT_NE(crumbsUnderMouth(), nullptr);
    EXPECT_TRUE(crumbsUnderMouth()->IsEmitting()) << "still at 1.5 s";
    bed.app.Seconds(0.5);
    // The stop falls at 1.8 s, but a last particle may live until 2.1 s, so at 2.0 s the object
    // may be gone or merely no longer emitting.
    ASSERT_TRUE(crumbsUnderMouth() == nullptr || !crumbsUnderMouth()->IsEmitting()) << "stopped by 2.0 s";
    bed.app.Seconds(1.0);
    EXPECT_TRUE(outcome->done);
    EXPECT_EQ(outcome->error, "");
    EXPECT_FALSE(Eating());
    EXPECT_NEAR(Satiety(), 0.6f, 1e-5);
    EXPECT_EQ(crumbsUnderMouth(), nullptr) << "a spent effect does not stay behind";
}

}  // namespace
}  // namespace Game::Commands::Gameplay
