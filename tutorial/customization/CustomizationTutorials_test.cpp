/*
 * Drives the customization tab and items screens in simulated time, under the hand-pointing
 * managers, and checks where the hand stands, which analytics events go out and whether the step
 * is stored as done. The fixture binds a fake tutorial service, a header and per-screen installers
 * while the bed is being built, so a screen pushed later picks up its tutorial by itself. Tests
 * click buttons through their callbacks, let seconds pass, then read the hand, the event list and
 * the fake's completed set. The remote item list and stored progress must be set before a screen
 * is opened, since the tutorial depends on them from that moment.
 */
#include "tutorial/customization/CustomizationTutorials.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "customization/screens/CustomizationControls.h"
#include "customization/screens/CustomizationItemsScreen.h"
#include "customization/screens/CustomizationScreen.h"
#include "customization/screens/CustomizationSlider.h"
#include "customization/screens/testing/CustomizationScreensTestBed.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/ObjectInjection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "home/testing/ContextsTestBed.h"
#include "ui/header/Header.h"
#include "ui/kit/style/Metrics.h"

namespace Game::Tutorial::Customization {
namespace {

namespace Screens = UI::Root::ScreensNavigator::Screens::Customization;
using Game::Home::Testing::FakeTutorial;
using Game::Services::Customization::CustomizationType;
using Screens::CustomizationItemsScreen;
using Screens::CustomizationScreen;
using Screens::CustomizationToolButton;
using Screens::Testing::Events;
using Screens::Testing::ScreensBed;
using ::Services::Tutorial::TutorialStep;
using UI::Root::ScreensNavigator::Components::Header::Header;

// The customization tab and its items screens on the root stack, both carrying their tutorials, under a
// header whose close button pops the screen in front.
class CustomizationTutorialsTest : public ::testing::Test {
protected:
    CustomizationTutorialsTest() {
        // Made with the bindings, once the app stands; it needs the started project's root stack.
        engine::InjectGameObject(bed.bed.Container(), header->GetGameObject());
        // The header object is created switched off and turned on here, after injection, so it
        // becomes active with its dependencies in place.
        header->GetGameObject()->SetActive(true);
        // A free hat: owned from the start and not worn.
        bed.remoteConfig->values["customizationTutorialItemIds"] = R"(["hat_free"])";
    }

    // The close button is assigned straight into the header's field, standing in for the layout
    // that would otherwise supply it.
    static Header* MakeHeader() {
        engine::GameObject* object = engine::GameObject::Create("Header", nullptr, false);
        auto* made = object->AddComponent<Header>();
        made->_closeButton = engine::GameObject::Create("Close", object->GetTransform())->AddComponent<engine::Button>();
        return made;
    }
    // Called from the bed's constructor, before the fixture's own constructor body. Installers are
    // keyed by the screen's full type name and dereference the component found on the root, so a
    // name must be registered for the screen type its lambda asks for.
    void Bind(engine::Container& c) {
        header = MakeHeader();
        c.Bind<::Services::Tutorial::ITutorialService>().FromInstance(tutorial);
        c.Bind<Header>().FromWeak(engine::Ref<Header>(header).Weak());
        auto installers = std::make_shared<::Services::Tutorial::TutorialInstallers>();
        installers->AddForScreen(std::string(CustomizationScreen::TypeName.fullName),
                                 [](engine::Container& container, engine::GameObject* root) {
                                     InstallCustomizationScreenTutorial(container, *root->GetComponent<CustomizationScreen>());
                                 });
        installers->AddForScreen(std::string(CustomizationItemsScreen::TypeName.fullName),
                                 [](engine::Container& container, engine::GameObject* root) {
                                     InstallCustomizationItemsScreenTutorial(
                                         container, *root->GetComponent<CustomizationItemsScreen>());
                                 });
        c.Bind<::Services::Tutorial::TutorialInstallers>().FromInstance(installers);
    }

    void Seconds(double s) { bed.bed.app.Seconds(s); }
    // The 1.5 s cover 0.6 s of start and 0.6 s of delay, leaving about 0.3 s for the hand to
    // become visible.
    CustomizationScreen* OpenTab() {
        auto* tab = bed.screens->Push<CustomizationScreen>();
        Seconds(1.5);
        return tab;
    }
    static CustomizationToolButton* Category(CustomizationScreen* tab, CustomizationType type) {
        for (const auto& ref : tab->CustomizationToolButtons())
            if (ref.Get() && ref.Get()->CustomizationType() == type) return ref.Get();
        return nullptr;
    }
    // Null means that no hand object exists at this path, which the tests take as "no tutorial
    // installed"; an installed but idle hand is found and merely fails Shown.
    static engine::Image* HandOf(engine::Component* screen, const std::string& path) {
        engine::Transform* found = screen ? screen->GetTransform()->Find(path) : nullptr;
        return found ? found->GetGameObject()->GetComponent<engine::Image>() : nullptr;
    }
    static engine::Image* TabHand(CustomizationScreen* tab) { return HandOf(tab, "CustomizationHand"); }
    engine::Image* ItemsHand() const { return HandOf(bed.Items(), "SafeArea/CustomizationItemsHand"); }
    // A hidden hand may stay active and just be transparent, so activity alone proves nothing;
    // alpha must also be above one half.
    static bool Shown(engine::Image* hand) {
        return hand && hand->GetGameObject()->ActiveInHierarchy() && hand->GetColor().a > 0.5f;
    }
    // Where the hand stands from the target, in world units of the hand's parent.
    static engine::Vector3 Offset(engine::Image* hand, const engine::Component* target) {
        // Both positions are brought into the parent's local space before subtracting, and
        // dividing by WorldUnit makes the result comparable with the managers' constants: a hand
        // 0.4 * WorldUnit to the right of its target gives x = 0.4. The hand must have a parent.
        engine::Transform* parent = hand->GetTransform()->GetParent();
        return (hand->GetTransform()->GetLocalPosition() - parent->InverseTransformPoint(target->GetTransform()->GetPosition())) /
               UI::Kit::Style::Metrics::WorldUnit;
    }
    // Nothing in this chain is checked, so the items screen must be open and hold a tile for the
    // item.
    engine::Button* SelectButton(const Services::Customization::ICustomizationService::Item& item) const {
        return bed.Tile(item)->ViewHandler()->SelectView()->SelectButton();
    }
    Events TutorialEvents() const {
        Events out;
        for (const std::string& e : bed.analytics->events)
            if (e.rfind("customization_tutorial/", 0) == 0) out.push_back(e.substr(0, e.find(' ')));
        return out;
    }
    bool Completed() const { return tutorial->completed.contains(TutorialStep::CustomizationScreen); }

    // This and the header pointer must stay declared above the bed. Members are initialised in
    // order and the bed's constructor calls Bind, which reads the tutorial and assigns the header;
    // declared later, the header's nullptr initialiser would wipe that assignment.
    std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
    Header* header = nullptr;
    ScreensBed bed{{}, {}, [this](engine::Container& c) { Bind(c); }};
};

TEST_F(CustomizationTutorialsTest, TheHandLeadsFromTheItemsCategoryToItsSelectButtonWhosePressFinishesTheStep) {
    auto* tab = bed.screens->Push<CustomizationScreen>();
    Seconds(1.0);
    EXPECT_FALSE(Shown(TabHand(tab))) << "0.6 s to start, 0.6 s more to point";
    Seconds(0.5);
    CustomizationToolButton* hat = Category(tab, CustomizationType::Hat);
    ASSERT_TRUE(Shown(TabHand(tab)));
    const engine::Vector3 offset = Offset(TabHand(tab), hat);
    EXPECT_NEAR(offset.x, CustomizationScreenTutorialManager::kHandOffsetX, 0.01f);
    EXPECT_NEAR(offset.y, CustomizationScreenTutorialManager::kHandOffsetY, 0.01f);
    EXPECT_EQ(TutorialEvents(), Events{"customization_tutorial/started"});

    // The press both hides the tab's hand and opens the items screen for hats, where the second
    // manager takes over.
    hat->ButtonComponent()->OnClick().Invoke();
    Seconds(0.3);
    EXPECT_FALSE(Shown(TabHand(tab)));
    ASSERT_NE(bed.Items(), nullptr);
    ASSERT_EQ(bed.Items()->Type(), CustomizationType::Hat);
    Seconds(1.0);
    engine::Button* select = SelectButton(bed.items.freeHat);
    ASSERT_TRUE(Shown(ItemsHand()));
    EXPECT_NEAR(Offset(ItemsHand(), select).x, 0, 0.01f);
    EXPECT_NEAR(Offset(ItemsHand(), select).y, CustomizationItemsScreenTutorialManager::kHandOffsetY, 0.01f);
    // The row scrolls under the hand, which keeps to the button.
    engine::RectTransform* content = bed.Items()->Slider()->scrollItemsContainer.Get();
    content->SetAnchoredPosition(content->GetAnchoredPosition() + engine::Vector2(-120, 0));
    // Scrolling raises no press or activation, so the hand can catch up only by being placed again
    // as frames pass.
    bed.bed.app.Frames(2);
    EXPECT_NEAR(Offset(ItemsHand(), select).x, 0, 0.01f);
    EXPECT_FALSE(Completed());

    select->OnClick().Invoke();
    Seconds(0.3);
    // "started" comes once, from the tab; the items screen adds the chosen item and the completion
    // without a start of its own.
    EXPECT_EQ(TutorialEvents(), (Events{"customization_tutorial/started", "customization_tutorial/hat_free_chosen",
                                        "customization_tutorial/completed"}));
    EXPECT_TRUE(Completed());
    EXPECT_EQ(bed.service->CurrentProfile().hat, bed.items.freeHat);
    EXPECT_FALSE(Shown(ItemsHand()));
    // Well past the 0.6 s delay, so a showing still pending after the press would be caught here.
    Seconds(2);
    EXPECT_FALSE(Shown(ItemsHand())) << "the hand is gone for good";

    bed.Items()->HandleClosePress();
    // Long enough for the tab to have pointed again, as it does within 0.9 s when the step is
    // still open.
    Seconds(1.5);
    ASSERT_EQ(bed.screens->GetCurrent(), tab);
    EXPECT_FALSE(Shown(TabHand(tab))) << "back on the tab with the step done";
    EXPECT_EQ(TutorialEvents().size(), 3u);
}

// Expects three starts: the first opening, the return from the items screen, and the pair of main
// screen activations, which counts as one.
TEST_F(CustomizationTutorialsTest, BackFromTheItemsWithoutChoosingTheHandPointsAgain) {
    CustomizationScreen* tab = OpenTab();
    Category(tab, CustomizationType::Hat)->ButtonComponent()->OnClick().Invoke();
    Seconds(1.0);
    ASSERT_NE(bed.Items(), nullptr);
    bed.Items()->HandleClosePress();
    // At 0.3 s after closing, the 0.6 s delay has not run out; the next 0.6 s bring it to 0.9 s
    // and the hand is back.
    Seconds(0.3);
    ASSERT_EQ(bed.screens->GetCurrent(), tab);
    EXPECT_FALSE(Shown(TabHand(tab)));
    Seconds(0.6);
    EXPECT_TRUE(Shown(TabHand(tab)));
    // A tab of the main screen is in front again when the main screen is.
    tab->OnMainScreenActivation();
    // The second activation replaces the re-target still pending from the first, so the pair adds
    // a single "started".
    tab->OnMainScreenActivation();
    Seconds(0.8);
    EXPECT_TRUE(Shown(TabHand(tab)));
    EXPECT_EQ(TutorialEvents(), (Events{"customization_tutorial/started", "customization_tutorial/started",
                                        "customization_tutorial/started"}))
        << "one pointing per return, however often it is told";
    EXPECT_FALSE(Completed());
}

TEST_F(CustomizationTutorialsTest, TheHeadersCloseReportsCompletedButLeavesTheStepForTheNextVisit) {
    CustomizationScreen* tab = OpenTab();
    // A Ref rather than the raw pointer, because the screen is destroyed during the test and the
    // Ref then reads as null.
    const engine::Ref<CustomizationScreen> closed(tab);
    ASSERT_TRUE(Shown(TabHand(tab)));
    header->CloseButton()->OnClick().Invoke();
    Seconds(0.3);
    EXPECT_EQ(TutorialEvents(), (Events{"customization_tutorial/started", "customization_tutorial/completed"}));
    EXPECT_FALSE(Completed());
    EXPECT_NE(bed.screens->GetCurrent(), tab) << "the close took the screen away";
    Seconds(1);
    ASSERT_EQ(closed.Get(), nullptr);

    // The header outlives the tab, so a listener left on its close button would add a third event
    // here.
    header->CloseButton()->OnClick().Invoke();
    Seconds(0.3);
    EXPECT_EQ(TutorialEvents().size(), 2u) << "the tutorial went with its screen";

    // The step was never stored as completed, so a new tab gets its tutorial again.
    CustomizationScreen* again = OpenTab();
    EXPECT_TRUE(Shown(TabHand(again)));
    EXPECT_EQ(TutorialEvents().back(), "customization_tutorial/started");
}

// All cases run on one bed, so each sets its own inputs and undoes them at the end. The columns
// separate a hand that exists (itemsTutorial) from one that is visible: the worn hat installs the
// items tutorial yet shows no hand, as the step completes on opening.
TEST_F(CustomizationTutorialsTest, WhatTheItemsScreenDoesByTheTutorialItem) {
    struct Case {
        const char* what;
        const char* ids;
        bool wear;
        // Marked taught in the stored dictionary.
        const char* taught;
        bool tabHand;
        bool itemsTutorial;
        bool completedAtOnce;
    };
    const Case cases[] = {
        {"worn already: the step at once, no hand", R"(["hat_free"])", true, nullptr, true, true, true},
        {"not owned: no items tutorial", R"(["hat_coins"])", false, nullptr, true, false, false},
        {"the first taught: the next one", R"(["hat_coins", "hat_free"])", false, "hat_coins", true, true, false},
        {"unreadable list: nothing anywhere", "[hat_free", false, nullptr, false, false, false},
        {"unknown id: nothing anywhere", R"(["cat_hat"])", false, nullptr, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tutorial->completed.clear();
        bed.analytics->events.clear();
        bed.remoteConfig->values["customizationTutorialItemIds"] = c.ids;
        // The stored key is the prefix plus the item id, here
        // "CUSTOMIZATION_TUTORIAL_STEPS/hat_coins"; with that id taught, the list ["hat_coins",
        // "hat_free"] leads to hat_free.
        if (c.taught) bed.store->SetInt(std::string("CUSTOMIZATION_TUTORIAL_STEPS/") + c.taught, 1);
        if (c.wear) bed.service->TrySelectItem(bed.items.freeHat);

        CustomizationScreen* tab = OpenTab();
        EXPECT_EQ(Shown(TabHand(tab)), c.tabHand);
        bed.OpenItems(CustomizationType::Hat);
        Seconds(1.0);
        EXPECT_EQ(ItemsHand() != nullptr, c.itemsTutorial);
        const bool pointing = c.itemsTutorial && !c.completedAtOnce;
        EXPECT_EQ(Shown(ItemsHand()), pointing);
        if (pointing) {
            EXPECT_NEAR(Offset(ItemsHand(), SelectButton(bed.items.freeHat)).y,
                        CustomizationItemsScreenTutorialManager::kHandOffsetY, 0.01f);
        }
        EXPECT_EQ(Completed(), c.completedAtOnce);
        // The items screen adds no event in these cases, not even for the worn hat, where the step
        // completes without a press.
        EXPECT_EQ(TutorialEvents(), c.tabHand ? Events{"customization_tutorial/started"} : Events{});

        bed.Items()->HandleClosePress();
        Seconds(0.5);
        bed.screens->Pop();
        Seconds(0.5);
        // The hat comes off once both screens are gone. Left on, it would make the third case,
        // which also ends at hat_free, complete at once instead of pointing.
        bed.service->RemoveItem(CustomizationType::Hat);
        if (c.taught) bed.store->DeleteKey(std::string("CUSTOMIZATION_TUTORIAL_STEPS/") + c.taught);
    }
}

// The tutorial item is a hat, so the nose row has no tile for it: the hand is created but stays
// unseen and the step stays open.
TEST_F(CustomizationTutorialsTest, AnotherCategoryHasNoTutorialItemToPointAt) {
    bed.OpenItems(CustomizationType::Nose);
    Seconds(1.0);
    ASSERT_NE(ItemsHand(), nullptr) << "installed: the item is owned and the step open";
    EXPECT_FALSE(Shown(ItemsHand()));
    EXPECT_FALSE(Completed());
}

// The completed step is set before either screen opens, because the installers decide at that
// point; the hands are then absent rather than hidden.
TEST_F(CustomizationTutorialsTest, NothingIsInstalledOnceTheStepIsDone) {
    tutorial->completed.insert(TutorialStep::CustomizationScreen);
    CustomizationScreen* tab = OpenTab();
    EXPECT_EQ(TabHand(tab), nullptr);
    bed.OpenItems(CustomizationType::Hat);
    Seconds(1.0);
    EXPECT_EQ(ItemsHand(), nullptr);
    EXPECT_TRUE(TutorialEvents().empty());
}

}  // namespace
}  // namespace Game::Tutorial::Customization
