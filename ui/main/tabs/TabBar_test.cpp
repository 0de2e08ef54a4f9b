/*
 * Tests the tab bar and its tabs on real engine objects, stepping time with TestApp, and checks
 * the customization icon on its own. The fixture builds a bar of three tabs, chooses the first and
 * runs one frame, so each bar test starts from a settled selection. The tests then call SelectTab,
 * SetActive or SetLocked directly and read back sizes, scales, alphas and active flags.
 */
#include "ui/main/tabs/TabBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/ObjectInjection.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/main/tabs/CustomizationTabBarIcon.h"
#include "ui/main/tabs/TabBabTabIcon.h"
#include "ui/main/tabs/TabBarOffsetProvider.h"
#include "ui/main/tabs/TabBarTab.h"
#include "ui/main/tabs/TabBarTabActiveBackground.h"
#include "ui/main/testing/KeyedRemoteConfig.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs {
namespace {

constexpr engine::Vector2 kInactive{60, 60};
constexpr engine::Vector2 kActive{98, 60};

// Counts the calls a tab makes on its parts.
class CountingContent final : public TabBarTabContent {
public:
    // Has no early return, so a repeated call from the tab would show in the count.
    void SetActive(bool isActive, bool, float) override {
        _isActive = isActive;
        ++calls;
    }
    int calls = 0;
};

struct BuiltTab {
    TabBarTab* tab;
    CountingContent* counter;
    TabBabTabIcon* icon;
    TabBarTabActiveBackground* plate;
    engine::Image* lock;
};

class TabBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        bar = engine::RectTransform::Create("Bar")->GetGameObject()->AddComponent<TabBar>();
        // The offset test expects its rectangle to rise by this height of 70.
        bar->GetGameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({300, 70});
        std::vector<TabBarTab*> list;
        // The order fixes the indices the tests use: tabs[0] is Quorbeline, tabs[1] Games and
        // tabs[2] Tasks.
        for (const char* id : {"Quorbeline", "Games", "Tasks"}) {
            tabs.push_back(Build(id));
            list.push_back(tabs.back().tab);
        }
        bar->SetTabs(list);
        // Without animation, so the starting selection leaves no tween for AnyTweens to find.
        bar->SelectTab("Quorbeline", false);
        app.Frame();
    }

    BuiltTab Build(const std::string& id) {
        engine::RectTransform* rect = engine::RectTransform::Create(id, bar->GetTransform());
        // Configure applies no size, so the rectangle gets the inactive one here to match the
        // tab's starting state.
        rect->SetSizeDelta(kInactive);
        rect->GetGameObject()->AddComponent<engine::Image>();
        rect->GetGameObject()->AddComponent<engine::Button>();
        auto* counter = rect->GetGameObject()->AddComponent<CountingContent>();
        engine::RectTransform* iconRect = engine::RectTransform::Create("Icon", rect->GetTransform());
        iconRect->SetSizeDelta({60, 60});
        iconRect->GetGameObject()->AddComponent<engine::Image>();
        auto* icon = iconRect->GetGameObject()->AddComponent<TabBabTabIcon>();
        engine::RectTransform* plateRect = engine::RectTransform::Create("Plate", rect->GetTransform());
        plateRect->GetGameObject()->AddComponent<engine::CanvasGroup>();
        auto* plate = plateRect->GetGameObject()->AddComponent<TabBarTabActiveBackground>();
        // Off from the start, like a plate whose tab is not chosen; SetActive has to switch it on
        // itself.
        plateRect->GetGameObject()->SetActive(false);
        engine::RectTransform* lockRect = engine::RectTransform::Create("Lock", rect->GetTransform());
        auto* lock = lockRect->GetGameObject()->AddComponent<engine::Image>();
        lockRect->GetGameObject()->SetActive(false);
        auto* tab = rect->GetGameObject()->AddComponent<TabBarTab>();
        tab->Configure(id, {counter, icon, plate}, lock, kInactive, kActive);
        return {tab, counter, icon, plate, lock};
    }

    static engine::Vector2 Size(engine::Component* c) {
        return c->GetGameObject()->GetComponent<engine::RectTransform>()->GetSizeDelta();
    }
    static float Scale(engine::Component* c) { return c->GetTransform()->GetLocalScale().x; }
    static float Alpha(TabBarTabActiveBackground* plate) {
        return plate->GetGameObject()->GetComponent<engine::CanvasGroup>()->GetAlpha();
    }
    // Covers the tab, icon, plate and padlock; a newly tweened part must be added here or it goes
    // unnoticed.
    bool AnyTweens() const {
        for (const BuiltTab& t : tabs)
            if (engine::Tweens::IsTweening(t.tab->GetGameObject()->GetComponent<engine::RectTransform>()) ||
                engine::Tweens::IsTweening(t.icon->GetGameObject()) ||
                engine::Tweens::IsTweening(t.plate->GetTransform()) || engine::Tweens::IsTweening(t.lock->GetGameObject()))
                return true;
        return false;
    }

    engine::testing::TestApp app;
    TabBar* bar = nullptr;
    std::vector<BuiltTab> tabs;
};

TEST_F(TabBarTest, AnUnknownIdOrTheChosenOneChangesNothing) {
    ASSERT_EQ(bar->ActiveTabId(), "Quorbeline");
    // Ids compare by exact case, so the lower-case spelling is as unknown as Shop.
    bar->SelectTab("quorbeline", true);
    bar->SelectTab("Shop", true);
    EXPECT_EQ(bar->ActiveTabId(), "Quorbeline");
    EXPECT_TRUE(tabs[0].tab->IsActive());
    const int calls = tabs[0].counter->calls + tabs[1].counter->calls;
    // The bar still finds this tab and calls SetActive on all three, but each returns early
    // because its state is unchanged.
    bar->SelectTab("Quorbeline", true);
    EXPECT_EQ(tabs[0].counter->calls + tabs[1].counter->calls, calls) << "no part is called again";
    EXPECT_FALSE(AnyTweens());
}

TEST_F(TabBarTest, AChosenTabWidensItsIconRisesAndThePlatesSwap) {
    bar->SelectTab("Games", true);
    EXPECT_EQ(bar->ActiveTabId(), "Games");
    EXPECT_TRUE(tabs[1].plate->GetGameObject()->ActiveSelf()) << "the new plate is on from the start";
    // Half of the 0.3 second selection: a linear width is near 60 + 38 / 2 = 79, well inside the
    // bounds of 65 and 93.
    app.Seconds(0.15);
    const engine::Vector2 half = Size(tabs[1].tab);
    EXPECT_GT(half.x, kInactive.x + 5);
    EXPECT_LT(half.x, kActive.x - 5) << "the width is tweened";
    // Now 0.45 seconds in, past the end of the 0.3 second tweens, so end values can be compared.
    app.Seconds(0.3);
    EXPECT_EQ(Size(tabs[1].tab), kActive);
    EXPECT_EQ(Size(tabs[0].tab), kInactive);
    // Build never configures the icon, so these are the defaults of TabBabTabIcon: position 0, 20
    // and size 75 by 75.
    EXPECT_EQ(tabs[1].icon->GetGameObject()->GetComponent<engine::RectTransform>()->GetAnchoredPosition(),
              engine::Vector2(0, 20));
    EXPECT_EQ(Size(tabs[1].icon), engine::Vector2(75, 75));
    EXPECT_NEAR(Scale(tabs[1].plate), 1, 1e-4f);
    EXPECT_NEAR(Alpha(tabs[1].plate), 1, 1e-4f);
    EXPECT_FALSE(tabs[0].plate->GetGameObject()->ActiveSelf()) << "the old plate ends off";
    EXPECT_NEAR(Scale(tabs[0].plate), 0.01f, 1e-5f);
    EXPECT_NEAR(Alpha(tabs[0].plate), 0, 1e-4f);
}

TEST_F(TabBarTest, AHiddenBarNeverAnimates) {
    bar->SetActive(false);
    bar->SelectTab("Tasks", true);
    EXPECT_FALSE(AnyTweens());
    // The final size with no frame in between shows that the change was immediate.
    EXPECT_EQ(Size(tabs[2].tab), kActive);
    EXPECT_FALSE(tabs[0].plate->GetGameObject()->ActiveSelf());
    bar->SetActive(true);
    bar->SelectTab("Games", true);
    EXPECT_TRUE(AnyTweens());
}

TEST_F(TabBarTest, ThePadlockGrowsAwayWhenUnlockedAndShrinksInWhenLocked) {
    BuiltTab& games = tabs[1];
    games.tab->SetLocked(true, false, 0.15f);
    EXPECT_TRUE(games.lock->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(games.lock->GetAlpha(), 1);

    games.tab->SetLocked(false, true, 0.15f);
    // No time has passed yet, so the padlock still shows the start values of unlocking, scale 1
    // and alpha 1.
    EXPECT_FLOAT_EQ(Scale(games.lock), 1);
    EXPECT_FLOAT_EQ(games.lock->GetAlpha(), 1);
    // Twice the 0.15 second tween, enough for the fade's completion to switch the object off.
    app.Seconds(0.3);
    EXPECT_NEAR(Scale(games.lock), 1.2f, 1e-4f);
    EXPECT_NEAR(games.lock->GetAlpha(), 0, 1e-4f);
    EXPECT_FALSE(games.lock->GetGameObject()->ActiveSelf()) << "off once faded";

    games.tab->SetLocked(true, true, 0.15f);
    EXPECT_TRUE(games.lock->GetGameObject()->ActiveSelf()) << "on at once";
    EXPECT_FLOAT_EQ(Scale(games.lock), 1.2f);
    EXPECT_FLOAT_EQ(games.lock->GetAlpha(), 0);
    app.Seconds(0.3);
    EXPECT_NEAR(Scale(games.lock), 1, 1e-4f);
    EXPECT_NEAR(games.lock->GetAlpha(), 1, 1e-4f);
    EXPECT_TRUE(games.lock->GetGameObject()->ActiveSelf());
}

TEST_F(TabBarTest, ATabTakesPressesOnlyWhileNeitherChosenNorLocked) {
    struct Case {
        bool active, locked, lockFirst, interactable;
    };
    // All four pairs of active and locked, each in both setter orders, since the result must not
    // depend on which came last.
    for (const Case c : {Case{false, false, false, true}, Case{true, false, false, false},
                         Case{false, true, false, false}, Case{true, true, false, false},
                         Case{false, true, true, false}, Case{true, true, true, false},
                         Case{true, false, true, false}, Case{false, false, true, true}}) {
        // A tab outside the bar's own list, so the bar never changes its state during the case.
        BuiltTab t = Build("Case");
        // Start from the opposite states so each setter really runs.
        t.tab->SetActive(!c.active, false, 0);
        // For active false and locked true, the tab is now active and still unlocked, so both
        // calls that follow change something.
        t.tab->SetLocked(!c.locked, false, 0);
        if (c.lockFirst) {
            t.tab->SetLocked(c.locked, false, 0);
            t.tab->SetActive(c.active, false, 0);
        } else {
            t.tab->SetActive(c.active, false, 0);
            t.tab->SetLocked(c.locked, false, 0);
        }
        EXPECT_EQ(t.tab->Button()->GetInteractable(), c.interactable)
            << "active " << c.active << " locked " << c.locked << " lock first " << c.lockFirst;
    }
}

TEST_F(TabBarTest, TheOffsetProviderKeepsItsRectangleClearOfTheBar) {
    engine::RectTransform* rect = engine::RectTransform::Create("Content");
    rect->Stretch();
    auto* provider = rect->GetGameObject()->AddComponent<TabBarOffsetProvider>();
    provider->SetTabBar(bar);
    // The frame runs the provider's Start, so the bar has to be set before it.
    app.Frame();
    EXPECT_FLOAT_EQ(rect->GetOffsetMin().y, 70);
}

TEST(CustomizationTabBarIconTest, TheRemoteNamePicksASpriteOfItsListOrKeepsTheDefault) {
    engine::testing::TestApp app;
    auto named = [](const char* name) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->SetName(name);
        return sprite;
    };
    const auto fallback = named("top-hat");
    const std::vector<std::shared_ptr<engine::Sprite>> variants{named(""), named("crown"), named("bow")};
    struct Case {
        nlohmann::ordered_json remote;
        bool updatable;
        std::string expected;
    };
    // No sprite in the list is named cape, and crown is ignored when updatable is false, so both
    // expect top-hat.
    for (const Case& c : {Case{"crown", true, "crown"}, Case{"bow", true, "bow"}, Case{"", true, "top-hat"},
                          Case{nullptr, true, "top-hat"}, Case{"cape", true, "top-hat"},
                          Case{"crown", false, "top-hat"}}) {
        engine::ProjectContext project;
        auto config = std::make_shared<Main::Testing::KeyedRemoteConfig>();
        // The key is spelled out rather than taken from SpriteNameKey, so changing the constant
        // makes the updatable crown and bow cases fail.
        config->values["customizationBarIcon"] = c.remote;
        project.GetContainer()->Bind<Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<Services::RemoteConfig::IRemoteConfigService>(config));
        // Created inactive so that Awake waits until Configure and the injection are done.
        engine::GameObject* object = engine::GameObject::Create("Icon", nullptr, false);
        auto* image = object->AddComponent<engine::Image>();
        auto* icon = object->AddComponent<CustomizationTabBarIcon>();
        icon->Configure(c.updatable, fallback, variants);
        engine::InjectGameObject(*project.GetContainer(), object);
        object->SetActive(true);
        EXPECT_EQ(image->GetSprite()->GetName(), c.expected) << c.remote.dump();
        engine::GameObject::Destroy(object);
        app.Frame();
    }
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs
