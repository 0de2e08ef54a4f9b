/*
 * Drives real navigators through operations given as text, steps frames, and compares what the
 * observer caused with an expected list. ObserverRig adds the navigators and installs the
 * observer; a test may navigate before Start, which starts the container and adds the listeners.
 * Reacting children and listeners write to the same trace, so one list shows the order across
 * both. Reports empties that trace, so each call gives only what came since the last one.
 */
#include "foundation/navigation/observer/NavigatorObserver.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/observer/NavigatorObserverInstaller.h"
#include "foundation/navigation/testing/NavigatorTestBed.h"
#include "foundation/navigation/testing/TestScreen.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"

namespace Navigation {
namespace {

using Testing::NavigatorTestBed;
using Testing::TestScreen;
using Testing::TestScreenTemplate;
using Trace = std::vector<std::string>;

using ScreenA = TestScreen<StackScreen, "Navigation.Testing.ObservedA">;
using ScreenB = TestScreen<StackScreen, "Navigation.Testing.ObservedB">;
using ScreenC = TestScreen<StackScreen, "Navigation.Testing.ObservedC">;
using LayeredScreen = TestScreen<StackScreen, "Navigation.Testing.LayeredScreen">;
using ModalM1 = TestScreen<QueueScreen, "Navigation.Testing.ModalM1">;
using ModalM2 = TestScreen<QueueScreen, "Navigation.Testing.ModalM2">;
using PetQ = TestScreen<StackScreen, "Navigation.Testing.PetQ">;
using PetR = TestScreen<StackScreen, "Navigation.Testing.PetR">;

// Takes the base class so that stack and queue screens both fit. Null gives "none", the word
// expected when a navigator shows nothing.
std::string NameOf(const BaseScreen* screen) {
    return screen ? screen->GetGameObject()->GetName() : "none";
}

// The root screens (A, B, C, H), root modals (M1, M2) and care screens (Q, R) navigators and the observer,
// whose reports and the reacting components' calls go into the trace. Each screen has one reacting child,
// "<screen>-panel"; H has a deeper hierarchy.
class ObserverRig {
public:
    NavigatorTestBed bed;
    std::shared_ptr<StackNavigator> root;
    std::shared_ptr<QueueNavigator> modals;
    std::shared_ptr<StackNavigator> pet;
    std::shared_ptr<NavigatorObserver> observer;

    ObserverRig() {
        // In H, "." puts a recorder on the screen's own object. "panel" must be listed before
        // "panel/button", because the template looks the parent up by name, and "~hidden" makes an
        // inactive child that must stay out of the reports.
        bed.AddStack(NavigatorsIds::RootScreens,
                     {TestScreenTemplate<ScreenA>("A", false, {"A-panel"}),
                      TestScreenTemplate<ScreenB>("B", false, {"B-panel"}),
                      TestScreenTemplate<ScreenC>("C", false, {"C-panel"}),
                      TestScreenTemplate<LayeredScreen>(
                          "H", false, {".", "panel", "panel/button", "~hidden", "footer"})});
        bed.AddQueue(NavigatorsIds::RootModals, {TestScreenTemplate<ModalM1>("M1", false, {"M1-panel"}),
                                                 TestScreenTemplate<ModalM2>("M2", false, {"M2-panel"})});
        bed.AddStack(NavigatorsIds::Quorbeline, {TestScreenTemplate<PetQ>("Q", false, {"Q-panel"}),
                                                 TestScreenTemplate<PetR>("R", false, {"R-panel"})});
        bed.Container().Install(
            *engine::GameObject::Create("observer")->AddComponent<NavigatorObserverInstaller>());
        // Resolved before the start, so a test can navigate first and see what the observer makes
        // of screens already on display.
        root = bed.Stack(NavigatorsIds::RootScreens);
        modals = bed.Queue(NavigatorsIds::RootModals);
        pet = bed.Stack(NavigatorsIds::Quorbeline);
    }

    // Navigation before the start is what the observer finds when it initializes.
    void Start() {
        bed.Start();
        observer = bed.Container().Resolve<NavigatorObserver>();
        auto* t = bed.trace.get();
        // The observer fires its events only from Tick, so listeners added here, before the first
        // stepped frame, miss nothing. They hold a raw pointer to the trace, which the bed keeps
        // alive.
        observer->RootNavigatorScreenChanged().AddListener(
            {t, [t](StackScreen* s) { t->Add("root " + NameOf(s)); }});
        observer->OnModalChange().AddListener({t, [t](QueueScreen* s) { t->Add("modal " + NameOf(s)); }});
        observer->QuorbelineNavigatorChanged().AddListener(
            {t, [t](StackScreen* s) { t->Add("pet " + NameOf(s)); }});
    }

    // Text operations let a table case mix navigation and frames in one sequence. An unknown one
    // fails the test rather than passing unnoticed. "root destroy top" goes around the navigator
    // and needs a screen on display, since it uses GetCurrent directly.
    void Run(const std::string& op) {
        if (op == "root push A")
            root->Push<ScreenA>();
        else if (op == "root push B")
            root->Push<ScreenB>();
        else if (op == "root push C")
            root->Push<ScreenC>();
        else if (op == "root push H")
            root->Push<LayeredScreen>();
        else if (op == "root pop")
            root->Pop();
        else if (op == "root destroy top")
            engine::GameObject::DestroyImmediate(root->GetCurrent()->GetGameObject());
        else if (op == "modal enqueue M1")
            modals->Enqueue<ModalM1>();
        else if (op == "modal enqueue M2")
            modals->Enqueue<ModalM2>();
        else if (op == "modal dequeue")
            modals->Dequeue();
        else if (op == "pet push Q")
            pet->Push<PetQ>();
        else if (op == "pet replace R")
            pet->ReplaceWith<PetR>();
        else if (op == "pet pop")
            pet->Pop();
        else if (op == "frame")
            bed.app.Frame();
        else
            ADD_FAILURE() << "unknown operation " << op;
    }
    void RunAll(const std::vector<std::string>& ops) {
        for (const auto& op : ops) Run(op);
    }

    // Only what the observer did: reports and reactions, not the screens' own hooks.
    Trace Reports() {
        Trace out;
        // Screen hooks read "A.OnAppear" and finished holds "-- A.OnAppear done", while reactions
        // and reports read "A-panel appear" and "root A". A dot or a leading "--" therefore marks
        // a line to drop, and object names in these tests must not contain a dot.
        for (auto& entry : bed.trace->Take())
            if (entry.find('.') == std::string::npos && entry.rfind("--", 0) != 0) out.push_back(entry);
        return out;
    }
};

// A, Q and M1 are all on display before the start. Initialize takes A and M1 as already seen but
// leaves the pet navigator at none, so the first frame reports Q alone, though the getters give
// all three.
TEST(NavigatorObserverTest, ReportsWhatIsOnDisplayWhenItStartsOnlyForThePetScreens) {
    ObserverRig rig;
    rig.RunAll({"root push A", "pet push Q", "modal enqueue M1"});
    rig.Start();
    // Empties the trace, so that the next expectation covers the one frame only.
    rig.Reports();
    rig.Run("frame");
    EXPECT_EQ(rig.Reports(), (Trace{"Q-panel appear", "pet Q"}));
    EXPECT_EQ(NameOf(rig.observer->GetCurrentRootScreenNavigatorScreen()), "A");
    EXPECT_EQ(NameOf(rig.observer->GetCurrentModal()), "M1");
    EXPECT_EQ(NameOf(rig.observer->GetCurrentQuorbelineNavigatorScreen()), "Q");
    EXPECT_EQ(rig.observer->GetRootNavigator(), rig.root);
    rig.Run("frame");
    EXPECT_TRUE(rig.Reports().empty()) << "no change, no report";
}

TEST(NavigatorObserverTest, ReportsTheChangesOfAFrameOnTheNextOneRootThenModalThenPet) {
    struct Case {
        const char* name;
        std::vector<std::string> setup;  // after the start, from root A and pet Q, then one frame
        std::vector<std::string> ops;    // within one frame
        Trace expected;
    };
    // The operations of "all three navigators" run pet, modal, root, yet the reports come root,
    // modal, pet: the order is the observer's, not that of the changes. In the two-push case the
    // frame finds A as last seen and C on display, so B never shows up. In the last case A's
    // object is gone by the time B is seen, so there is no "A-panel disappear".
    const std::vector<Case> cases = {
        {"a push and a pop", {}, {"root push B", "root pop"}, {}},
        {"two pushes: one change, from the first screen to the last",
         {},
         {"root push B", "root push C"},
         {"A-panel disappear", "C-panel appear", "root C"}},
        {"all three navigators",
         {},
         {"pet replace R", "modal enqueue M1", "root push B"},
         {"A-panel disappear", "B-panel appear", "root B", "M1-panel appear", "modal M1", "Q-panel disappear",
          "R-panel appear", "pet R"}},
        {"a modal waiting behind the head changes nothing", {"modal enqueue M1"}, {"modal enqueue M2"}, {}},
        {"the next modal comes up",
         {"modal enqueue M1", "modal enqueue M2"},
         {"modal dequeue"},
         {"M1-panel disappear", "M2-panel appear", "modal M2"}},
        {"the modal queue empties (the queue itself fires nothing)",
         {"modal enqueue M1"},
         {"modal dequeue"},
         {"M1-panel disappear", "modal none"}},
        {"the pet stack empties", {}, {"pet pop"}, {"Q-panel disappear", "pet none"}},
        {"a destroyed screen counts as none",
         {"root destroy top"},
         {"root push B"},
         {"B-panel appear", "root B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so no screen, queue entry or last-seen reference carries over.
        ObserverRig rig;
        rig.RunAll({"root push A", "pet push Q"});
        rig.Start();
        rig.RunAll(c.setup);
        // Lets the observer catch up with the setup. It also uses up the first report of pet Q,
        // which would otherwise land in every expected list.
        rig.Run("frame");
        rig.Reports();
        rig.RunAll(c.ops);
        EXPECT_TRUE(rig.Reports().empty()) << "nothing is reported within the frame of the change";
        rig.Run("frame");
        EXPECT_EQ(rig.Reports(), c.expected);
    }
}

TEST(NavigatorObserverTest, CallsTheActiveReactingComponentsInHierarchyOrder) {
    ObserverRig rig;
    rig.Start();
    // The recorder adds its line before it throws, so "panel appear" is still expected below. The
    // button and footer lines after it show that the remaining components ran.
    rig.bed.trace->throwing = {"panel appear"};
    engine::Log::Capture log;
    rig.RunAll({"root push H", "frame"});
    EXPECT_EQ(rig.Reports(), (Trace{"H appear", "panel appear", "button appear", "footer appear", "root H"}))
        << "a failing component is logged and the others still run";
    EXPECT_TRUE(log.Contains("NavigatorObserver OnAppear"));
    // Only "panel appear" was set to throw, so no disappear call fails here. The pop leaves the
    // root stack empty, hence "root none".
    rig.RunAll({"root pop", "frame"});
    EXPECT_EQ(rig.Reports(),
              (Trace{"H disappear", "panel disappear", "button disappear", "footer disappear", "root none"}));
}

}  // namespace
}  // namespace Navigation
