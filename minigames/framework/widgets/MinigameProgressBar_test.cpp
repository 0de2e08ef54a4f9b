/*
 * Drives a bar built from real engine objects through app time and checks its fill, stars, texts
 * and events. Make assembles the bar and records its events, Step adds one score and lets the fill
 * finish, and Fill and Stars read back what a player would see. Emptying takes a tween of its own,
 * so tests that expect an empty bar let a little more time pass first.
 */
#include "minigames/framework/widgets/MinigameProgressBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"

namespace Game::MiniGames {
namespace {

class MinigameProgressBarTest : public ::testing::Test {
protected:
    MinigameProgressBar* Make(int levelSize, bool limited = false, int maxLevel = 0) {
        // Created inactive, so that Awake runs at SetActive below, when the size and parts it
        // reads are in place.
        engine::GameObject* go = engine::GameObject::Create("Bar", nullptr, false);
        engine::RectTransform* fill = engine::RectTransform::Create("Fill", go->GetTransform());
        // This width of 1 becomes the bar's full scale, so Fill can be read as a share of the
        // level.
        fill->GetTransform()->SetLocalScale({1, 1, 1});
        auto text = [&](const char* name) {
            auto* t = engine::RectTransform::Create(name, go->GetTransform())->GetGameObject()->AddComponent<engine::Text>();
            // The bar writes its texts only on a level-up, so the starting text has to come from
            // here.
            t->SetText("1");
            return t;
        };
        auto star = [&](const char* name) {
            return engine::RectTransform::Create(name, go->GetTransform())->GetGameObject()->AddComponent<engine::Image>();
        };
        bar = go->AddComponent<MinigameProgressBar>();
        bar->levelSize = levelSize;
        bar->isLimited = limited;
        bar->maxLevel = maxLevel;
        bar->filler = engine::Ref<engine::Transform>(fill->GetTransform());
        current = text("Current");
        next = text("Next");
        bar->curLvlTxt = engine::Ref<engine::Text>(current);
        bar->nextLvlTxt = engine::Ref<engine::Text>(next);
        first = star("First");
        second = star("Second");
        bar->firstStar = engine::Ref<engine::Image>(first);
        bar->secondStar = engine::Ref<engine::Image>(second);
        bar->active = on;
        bar->inactive = off;
        go->SetActive(true);
        bar->OnActiveStar().AddListener(Utils::Events::Listener<bool>(this, [this](bool levelUp) { events.push_back(levelUp); }));
        return bar;
    }
    float Fill() const { return bar->filler.Get()->GetLocalScale().x; }
    std::string Stars() const {
        // Sprites are compared by pointer, first star then second: "*-" means that only the first
        // is lit.
        return std::string(first->GetSprite() == on ? "*" : "-") + (second->GetSprite() == on ? "*" : "-");
    }
    void Step() {
        bar->TryAddScore().Forget();
        // Outlasts the 0.2 s fill, but leaves only about 0.05 s of the 0.15 s emptying that
        // follows a full level.
        app.Seconds(0.25);
    }

    engine::testing::TestApp app;
    // Two separate sprites, so that a lit star and an unlit one can be told apart.
    std::shared_ptr<engine::Sprite> on = engine::UiSprites::Circle(10);
    std::shared_ptr<engine::Sprite> off = engine::UiSprites::Circle(12);
    MinigameProgressBar* bar = nullptr;
    engine::Text *current = nullptr, *next = nullptr;
    engine::Image *first = nullptr, *second = nullptr;
    std::vector<bool> events;
};

TEST_F(MinigameProgressBarTest, StarsLightAtTheSecondAndThirdStepAndTheFifthLevelsUp) {
    Make(5);
    EXPECT_EQ(Fill(), 0) << "empty at creation";
    EXPECT_EQ(Stars(), "--");
    // At size 5 the steps fill 0.2, 0.4, 0.6 and 0.8: the second passes 0.3, the third reaches 0.6
    // exactly, which counts.
    const std::vector<std::string> stars{"--", "*-", "**", "**"};
    for (int i = 0; i < 4; ++i) {
        Step();
        EXPECT_NEAR(Fill(), 0.2f * static_cast<float>(i + 1), 1e-4f);
        EXPECT_EQ(Stars(), stars[static_cast<std::size_t>(i)]) << "after step " << i + 1;
    }
    EXPECT_EQ(events, (std::vector<bool>{false, false}));
    Step();
    app.Seconds(0.2);
    EXPECT_EQ(bar->Level(), 2);
    EXPECT_NEAR(Fill(), 0, 1e-4f) << "emptied";
    EXPECT_EQ(Stars(), "--");
    EXPECT_EQ(current->GetText(), "2");
    EXPECT_EQ(next->GetText(), "3");
    // The fifth step levels up before any star is looked at, so it adds a single true.
    EXPECT_EQ(events, (std::vector<bool>{false, false, true}));
}

TEST_F(MinigameProgressBarTest, ALimitedBarStopsFullAtItsLastLevel) {
    Make(2, true, 3);
    // Two steps a level: steps 1 and 2 complete level 1, steps 3 and 4 complete level 2, and
    // reaching 3 stops the bar.
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(bar->Level(), 3);
    EXPECT_FALSE(bar->IsAddingScore());
    EXPECT_NEAR(Fill(), 1, 1e-4f) << "stays full";
    EXPECT_EQ(current->GetText(), "2") << "the texts keep the values of the last level shown";
    Step();
    EXPECT_EQ(bar->Steps(), 2) << "later steps are ignored";
    // A half-full level lights the first star but not the second, which gives one false per level;
    // the true belongs to the move to level 2.
    EXPECT_EQ(events, (std::vector<bool>{false, true, false})) << "no level-up event at the stop";
}

TEST_F(MinigameProgressBarTest, ANewSizeAtOrBelowTheStepsMadeEmptiesTheLevelButKeepsItsNumber) {
    Make(10);
    for (int i = 0; i < 4; ++i) Step();
    // The fill of 0.4 was worked out from the old size, 4 of 10, and is not redrawn for the new
    // one.
    bar->SetSize(6);
    app.Seconds(0.2);
    EXPECT_NEAR(Fill(), 0.4f, 1e-4f) << "above the steps made: nothing changes";
    // Equal to the steps made, which already counts as too small for them.
    bar->SetSize(4);
    app.Seconds(0.2);
    EXPECT_NEAR(Fill(), 0, 1e-4f);
    EXPECT_EQ(Stars(), "--");
    EXPECT_EQ(bar->Steps(), 0);
    EXPECT_EQ(bar->Level(), 1);
}

TEST_F(MinigameProgressBarTest, ASizeBelowOneCountsAsOne) {
    Make(3);
    bar->SetSize(0);
    Step();
    app.Seconds(0.2);
    EXPECT_EQ(bar->Level(), 2) << "one step a level, no division by zero";
    // The second bar takes the other way in: its size is 0 from the start, and Awake has to
    // correct it.
    Make(0);
    Step();
    app.Seconds(0.2);
    EXPECT_EQ(bar->Level(), 2);
}

TEST_F(MinigameProgressBarTest, FiveStepsInOneFrameFillTheLevelOnce) {
    Make(5);
    // All five calls are made before time moves, so each one after the first replaces a fill that
    // has barely begun.
    for (int i = 0; i < 5; ++i) bar->TryAddScore().Forget();
    app.Seconds(0.1);
    // One step's target would be 0.2, so a fill above 0.5 shows that the target comes from all
    // five.
    EXPECT_GT(Fill(), 0.5f) << "heading for the count's fill, not one step's";
    app.Seconds(0.5);
    EXPECT_EQ(bar->Level(), 2) << "one level-up";
    EXPECT_NEAR(Fill(), 0, 1e-4f);
    EXPECT_EQ(events.back(), true);
    EXPECT_EQ(std::count(events.begin(), events.end(), true), 1);
    // Shows that no overtaken step was carried over into the new level's count.
    Step();
    EXPECT_NEAR(Fill(), 0.2f, 1e-4f) << "the next level starts from empty";
}

}  // namespace
}  // namespace Game::MiniGames
