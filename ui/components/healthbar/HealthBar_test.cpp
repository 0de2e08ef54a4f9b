/*
 * Checks a health bar against the icons and canvas group it was set up with, so that state and
 * picture are tested together. The fixture builds a row of five icons with the bar on the same
 * object. One test drains and refills the lives, the other follows the alpha of the row through
 * Show and Hide. Icons are looked at after a frame has run, while Health() is read straight after
 * the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "ui/components/healthbar/HealthBar.h"

namespace UI::Components::HealthBar {
namespace {

class HealthBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two separate sprites, so comparing pointers tells a filled icon from an empty one.
        filled = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), 1);
        empty = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), 1);
        engine::RectTransform* row = engine::UiFactory::CreateRect("Lives", nullptr);
        group = row->GetGameObject()->AddComponent<engine::CanvasGroup>();
        std::vector<engine::Image*> list;
        // Five icons against the three lives the tests expect, which leaves two at the end that
        // must stay empty.
        for (int i = 0; i < 5; ++i)
            list.push_back(engine::UiFactory::CreateImage("Life", row->GetTransform(), engine::Color::White()));
        icons = list;
        bar = row->GetGameObject()->AddComponent<HealthBar>();
        bar->Setup(filled, empty, list, group);
        t.Frame();
    }
    int FilledIcons() const {
        int n = 0;
        for (engine::Image* icon : icons) n += icon->GetSprite() == filled;
        return n;
    }
    void ExpectEmptyTail() const {
        for (std::size_t i = HealthBar::MaxHealth; i < icons.size(); ++i)
            EXPECT_EQ(icons[i]->GetSprite(), empty) << "icon " << i;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::testing::TestApp t;
    std::shared_ptr<engine::Sprite> filled, empty;
    engine::CanvasGroup* group = nullptr;
    std::vector<engine::Image*> icons;
    HealthBar* bar = nullptr;
};

TEST_F(HealthBarTest, LivesRunOutAndRefillWithTheIconsFollowing) {
    EXPECT_EQ(FilledIcons(), 3);
    ExpectEmptyTail();
    struct Step {
        bool result;
        int left;
    };
    // The hit that takes the last life already returns false, and one more leaves the health at 0
    // instead of going below it.
    const Step steps[] = {{true, 2}, {true, 1}, {false, 0}, {false, 0}};
    for (const Step& s : steps) {
        EXPECT_EQ(bar->TryDecrementHealth(), s.result) << s.left;
        EXPECT_EQ(bar->Health(), s.left);
        t.Frame();
        EXPECT_EQ(FilledIcons(), s.left);
        EXPECT_EQ(icons[0]->GetSprite(), s.left > 0 ? filled : empty);
        ExpectEmptyTail();
    }
    bar->Refill();
    t.Frame();
    EXPECT_EQ(FilledIcons(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(icons[static_cast<std::size_t>(i)]->GetSprite(), filled);
    ExpectEmptyTail();
}

TEST_F(HealthBarTest, ShowAndHideFadeTheRowFromTheOtherEnd) {
    // A half-visible row proves that Show resets the alpha itself and does not carry on from the
    // current value.
    group->SetAlpha(0.5f);
    engine::Task<> show = bar->Show();
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0) << "starts from hidden whatever it showed";
    t.Seconds(0.1f);
    EXPECT_GT(group->GetAlpha(), 0.1f);
    EXPECT_LT(group->GetAlpha(), 0.95f);
    EXPECT_FALSE(show.IsCompleted());
    // 0.1 s and 0.15 s make 0.25 s in all, by which time the fade must be over.
    t.Seconds(0.15f);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1);
    engine::Task<> hide = bar->Hide();
    t.Seconds(0.25f);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0);
}

}  // namespace
}  // namespace UI::Components::HealthBar
